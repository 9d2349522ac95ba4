/*
 * Creates a save's scratch state with every key's new place unset. After a save, it writes the
 * numbers the save chose back into the satellite, transponder and service tables. applyRenumbering
 * gives each table its own scoped TableLoader, which ends before the next one starts. Satellites
 * and transponders are numbered by their place in the written order; services take the numbers the
 * writer recorded.
 */
#include "fdu/SaveContext.h"

#include "datamodule/TDM_7xx.h"
#include "tableengine/TableLoader.h"

namespace fdu {

// The key maps are sized by the format constants and start at NotWritten; the group name block
// starts as a copy of the file state's.
SaveContext::SaveContext(dm::TDM_7xx& database, const FileState& state)
    : db(database), file(state), satNewIndex(size_t(format::SatIndexMapSize), NotWritten),
      tpNewIndex(size_t(format::TpIndexMapSize), NotWritten), GroupNames(state.GroupNames)
{
}

void applyRenumbering(dm::TDM_7xx& db, const Renumbering& renumbering)
{
    {
        dm::TableLoader satellites(db.SatelliteTable);
        const int n = satellites.slot(db.satellite.n);
        // Place j gives N = j + 1, so the first satellite written gets N 1.
        for (size_t j = 0; j < renumbering.satellites.size(); ++j)
            satellites.updateInt(renumbering.satellites[j], n, int(j + 1));
    }
    {
        dm::TableLoader transponders(db.TrTable);
        const int n = transponders.slot(db.transponder.n), nameIndex = transponders.slot(db.transponder.nameIndex);
        for (size_t j = 0; j < renumbering.transponders.size(); ++j) {
            transponders.updateInt(renumbering.transponders[j], n, int(j + 1));
            // The third transponder written gets N 3 and NameIndex 2, since NameIndex is
            // zero-based.
            transponders.updateInt(renumbering.transponders[j], nameIndex, int(j));
        }
    }
    dm::TableLoader services(db.ServiceTable);
    const int n = services.slot(db.service.n), nameIndex = services.slot(db.service.nameIndex);
    for (const Renumbering::Service& s : renumbering.services) {
        // Services carry their own numbers because N counts within each service type rather than
        // across the table.
        services.updateInt(s.row, n, s.n);
        services.updateInt(s.row, nameIndex, s.nameIndex);
    }
}

} // namespace fdu
