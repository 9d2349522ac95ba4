#pragma once
// A satellite and its transponders as a scan table or a satellites.xml gives
// them, in the units of the source: kHz, symbols per second, tenths of a degree.

#include <QString>

#include <optional>
#include <vector>

namespace scan {

enum class Polarisation { Vertical, Horizontal, Left, Right };

struct ScanTransponder {
    int line = 0;           // where its block or element starts in the file, from 1
    QString deliverySystem; // "DVBS", "DVBS2", … as the file names it
    qint64 frequencyKhz = 0;
    qint64 symbolRate = 0; // symbols per second
    Polarisation polarisation = Polarisation::Vertical;
    // A stream id or a scrambling sequence: a transponder record cannot say which
    // stream of the carrier to take.
    bool needsStreamSelection = false;
};

struct ScanSatellite {
    QString name;
    std::optional<int> positionTenths; // east positive, west negative
    std::vector<ScanTransponder> transponders;
};

// What a reader made of a file: its satellites, or why it was refused.
struct ScanFile {
    std::vector<ScanSatellite> satellites;
    QString error;            // English, for the file layer's message context; empty when read
    bool isScanTable = false; // one satellite of a dvbv5 scan table, not a satellites.xml
    bool ok() const { return error.isEmpty(); }
};

// The longest file either reader accepts: far beyond any real list, short of
// what would keep the editor busy.
constexpr qint64 MaxSourceBytes = 8 * 1024 * 1024;

} // namespace scan
