#pragma once
// Bringing a satellite of a scan table or satellites.xml into the open list: what
// would happen (the plan, for a preview), then doing it. The satellite is found
// by its USALS position to 0.1°; a transponder is already there when the
// satellite has one of the same polarisation within 2 MHz, or when the source
// named it before (the same frequency in MHz and polarisation). Rows already in
// the list are never changed.

#include "scantables/ScanList.h"

#include <vector>

namespace dm {
class TDM_7xx;
}
namespace fdu {
class CFdu;
}

namespace scan {

// Two frequencies closer than this (MHz) name the same transponder.
constexpr int SameTransponderMhz = 2;

struct ImportPlan {
    struct Transponder {
        int freqMhz = 0;
        int srKs = 0;
        int polar = 0; // the PolarName code: 0 V, 1 H
        int line = 0;
    };
    struct NotTaken {
        int line = 0;
        QString why;
    };

    QString satelliteName; // as the list names it
    int positionTenths = 0;
    int existingCode = -1; // the satellite of the list at that position; -1: added
    QString existingName;  // its name there
    std::vector<Transponder> added;
    int alreadyThere = 0;     // the list has it already
    int repeatedInSource = 0; // the list file names it again (after one taken or already there)
    int circular = 0;         // of `added`: circular polarisation taken as H (left) or V (right)
    std::vector<NotTaken> notTaken;
    // Why nothing can be taken (no position, a name or key the file cannot hold, too many rows).
    QString refusal;

    bool addsSatellite() const { return existingCode < 0; }
    // A transponder to add and nothing refusing it: a satellite is never added empty.
    bool canTake() const { return refusal.isEmpty() && !added.empty(); }
};

// Looks at every satellite and transponder once; changes nothing.
ImportPlan planImport(dm::TDM_7xx& db, const ScanSatellite& source);

// Adds the plan's satellite when it is new, then its transponders, at the end
// of their tables with the controls detached; the new satellite becomes current.
// The plan must have been made on the database as it is.
void applyImport(dm::TDM_7xx& db, const ImportPlan& plan);

// The save's own check of the list against the file it must fit in: empty
// when it fits, else the message a save would give.
QString saveFitRefusal(const fdu::CFdu& file, dm::TDM_7xx& db);

// "Hot Bird 13E (13.0E): 93 transponders added, 2 already in the list, 1 not taken"
// (and "…, 3 repeated in the list file" when the file names one twice).
QString summaryText(const ImportPlan& plan);

} // namespace scan
