#pragma once
// Commands on several rows chosen together in a grid, named by their Codes: delete
// them with everything that hangs on them, move them as one block, put channels into
// a favourite group, set a flag on channels. Each runs in one pass over the tables
// (no row is looked for by walking the table once per chosen row).

#include "datamodule/Navigation.h"
#include "datamodule/TDM_7xx.h"
#include "datamodule/operations/FavouriteEditing.h"

#include <vector>

namespace dm::ops {

class SelectionEditing {
public:
    SelectionEditing(TDM_7xx& db, Navigation& nav) : db_(db), nav_(nav) {}

    // The satellites with their transponders and every service of theirs (and the
    // services' favourites); the filters are put back as after deleting one satellite.
    void DeleteSatellites(const std::vector<int>& codes);
    // The transponders with the services on them.
    void DeleteTransponders(const std::vector<int>& codes);
    // The services with their favourites; the channel grids keep their filter.
    void DeleteChannels(const std::vector<int>& codes);

    // Moves the rows one place up (direction < 0) or down, as one block in their own
    // order: the block goes before the nearest row above it that the filter shows (or
    // after the nearest one below). With no such row the block closes up where it
    // stands. False when nothing moved, or a sort is in force.
    static bool MoveBlock(MemTable& table, const std::vector<int>& codes, int direction);
    // The block dropped on the row `targetCode`: directly after it when `after`, else
    // directly before it. False when the target is part of the block or nothing moved.
    static bool MoveBlockNextTo(MemTable& table, const std::vector<int>& codes, int targetCode, bool after);

    // Adds each service to the group; members already in it are left alone.
    // Returns how many were added.
    int AddChannelsToGroup(const std::vector<int>& serviceCodes, int groupCode);
    // Sets a flag field ("IsSkip", "IsLock", "IsCas", "IsAc3") of each service.
    void SetChannelFlag(const std::vector<int>& serviceCodes, const QByteArray& field, bool on);

private:
    // Deletes the rows of `table` whose Code is in `codes`; the filter is dropped first.
    static void deleteCodes(MemTable& table, const std::vector<int>& codes);

    TDM_7xx& db_;
    Navigation& nav_;
};

} // namespace dm::ops
