#pragma once
#include "datamodule/TDM_7xx.h"

namespace dm::ops {

// The file keeps no favourite order: a group's favourites are its channels in
// channel order. After the channels have been reordered in bulk this puts the
// favourite rows in channel order (favourites of missing channels last) and
// numbers each group's favourites 1, 2, ... as a save and reload would.
class FavouriteNumbering {
public:
    // Sets the running counters (TDM_7xx::FavCount) to the favourites per group Code.
    // Expects FavTable unfiltered (rows are edited by bookmark).
    static void Renumber(TDM_7xx& db);
};

} // namespace dm::ops
