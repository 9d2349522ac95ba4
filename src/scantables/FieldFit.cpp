/*
 * Converts scan-table values into the units the channel database stores. It refuses values that
 * cannot be a satellite's, and values that do not fit the field ChannelSchema declares for
 * transponders. Each function returns a Fitted that holds either the converted value with an empty
 * message, or no value with a translated reason naming the input.
 */
#include "scantables/FieldFit.h"

#include "datamodule/ChannelSchema.h"
#include "scantables/ScanMessage.h"
#include "tableengine/FieldValues.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace scan::fit {

namespace {

constexpr qint64 LowestFrequencyKhz = 1'000'000;
constexpr qint64 LowestSymbolRate = 100'000;
constexpr qint64 HalfTurnTenths = 1800;
static_assert(HalfTurnTenths <= std::numeric_limits<int16_t>::max());

qint64 nearestThousandth(qint64 v)
{
    // Rounds to the nearest thousand, with halves going up; the inputs here are positive. Example:
    // 11727500 kHz gives 11728 MHz, and 11727499 kHz gives 11727.
    return (v + 500) / 1000;
}

Fitted refused(const char* english, qint64 value)
{
    return {std::nullopt, scanMessage(english).arg(value)};
}

// The transponder record's field a value goes into, as the channel database declares it.
const dm::FieldDef& transponderField(const char* name)
{
    // The field list is built once, on the first call, and kept. A name the schema lacks trips the
    // assert.
    static const std::vector<dm::FieldDef> fields = dm::ChannelSchema::transponderFields(nullptr);
    const auto it = std::find_if(fields.begin(), fields.end(), [&](const dm::FieldDef& f) { return f.name == name; });
    Q_ASSERT(it != fields.end());
    return *it;
}

Fitted tooLarge(const char* english, qint64 value, const dm::FieldDef& field)
{
    return {std::nullopt, scanMessage(english).arg(value).arg(field.maxValue)};
}

} // namespace

Fitted frequencyMhz(qint64 kHz)
{
    // The lower bound is checked before rounding, so 999999 kHz is refused even though it would
    // round to 1000 MHz.
    if (kHz < LowestFrequencyKhz)
        return refused(QT_TRANSLATE_NOOP("FileMessage", "frequency %1 kHz is below 1 GHz: not a satellite frequency"),
                       kHz);
    const qint64 mhz = nearestThousandth(kHz);
    if (const dm::FieldDef& freq = transponderField("Freq"); !dm::fitsField(freq, mhz))
        return tooLarge(QT_TRANSLATE_NOOP("FileMessage", "frequency %1 kHz does not fit the receiver's field (up to "
                                                         "%2 MHz)"),
                        kHz, freq);
    return {int(mhz), {}};
}

Fitted symbolRateKs(qint64 symbolsPerSecond)
{
    if (symbolsPerSecond < LowestSymbolRate)
        return refused(QT_TRANSLATE_NOOP("FileMessage", "symbol rate %1 symbols/s is below 100 kS/s"),
                       symbolsPerSecond);
    // Example: 27500000 symbols/s gives 27500 kS/s, which is then checked against the Sr field.
    const qint64 ks = nearestThousandth(symbolsPerSecond);
    if (const dm::FieldDef& sr = transponderField("Sr"); !dm::fitsField(sr, ks))
        return tooLarge(QT_TRANSLATE_NOOP("FileMessage", "symbol rate %1 symbols/s does not fit the receiver's field "
                                                         "(up to %2 kS/s)"),
                        symbolsPerSecond, sr);
    return {int(ks), {}};
}

Fitted usalsTenths(qint64 tenths)
{
    // Both ends, -1800 and 1800 tenths, are taken, and the static_assert above guarantees that
    // every accepted value fits a 16-bit integer.
    if (tenths < -HalfTurnTenths || tenths > HalfTurnTenths)
        return refused(QT_TRANSLATE_NOOP("FileMessage", "position %1 (tenths of a degree) is beyond 180°"), tenths);
    return {int(tenths), {}};
}

} // namespace scan::fit
