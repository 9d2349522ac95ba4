#pragma once
// Whether a value from a list fits the receiver's field for it, converted to the
// field's unit: a transponder's Freq (MHz) and Sr (kS/s) as the channel database
// declares them, a satellite's USALS position in tenths of a degree.

#include <QString>

#include <optional>

namespace scan::fit {

// A converted value, or why there is none (English, "FileMessage" context).
struct Fitted {
    std::optional<int> value;
    QString why;
};

// kHz to whole MHz, nearest; a value below 1 GHz is taken for a unit mistake, not guessed.
Fitted frequencyMhz(qint64 kHz);
// Symbols per second to whole kS/s, nearest; below 100 kS/s likewise refused.
Fitted symbolRateKs(qint64 symbolsPerSecond);
// Tenths of a degree, east positive; beyond 180° either way is no position.
Fitted usalsTenths(qint64 tenths);

} // namespace scan::fit
