#pragma once
#include "datamodule/TDM_7xx.h"

namespace dm::ops {

struct ReferenceOrderOptions {
    // Give matched channels the favourite groups they have in the reference.
    bool copyFavourites = false;
};

struct ReferenceOrderSummary {
    int matchedById = 0;        // SvcId with the transponder's OrgNetId and TsId
    int matchedByName = 0;      // the rest, by kind and name
    int unmatched = 0;          // channels of the open list with no counterpart
    int referenceUnused = 0;    // channels of the reference with no counterpart
    int favouritesChanged = 0;  // matched channels whose groups were rewritten
    int membershipsDropped = 0; // reference memberships of groups with no counterpart here
    bool sortDropped = false;   // a column sort was in force and has been dropped
};

// Puts the open list's channels in the order of a reference list (another .fdu
// loaded into a second database). A channel matches a reference channel with the
// same SvcId on a transponder with the same OrgNetId and TsId; the channels left
// over on both sides then match by kind (TV/radio) and name, compared without
// surrounding blanks and without regard to case. Each reference channel matches
// at most one channel, the first in list order. Matched channels come first, in
// the reference's order; the unmatched follow in their own relative order.
//
// Favourite groups, when copied, are matched by name (same comparison), and a
// reference group whose name no group here has goes to the group here at the same
// position N; a membership with neither is dropped and counted. Copying replaces
// a matched channel's memberships (its FavTable rows and mask bits 0-15; bits
// above 15 name no group and are kept); unmatched channels keep theirs.
//
// The favourites of every group are then put in channel order and numbered
// 1, 2, ... as a save and reload would number them. One bulk operation with the
// views detached; the filters and current rows are kept.
class ReferenceOrder {
public:
    ReferenceOrder(TDM_7xx& db, TDM_7xx& reference) : db_(db), reference_(reference) {}

    ReferenceOrderSummary Apply(const ReferenceOrderOptions& options = {});

private:
    TDM_7xx& db_;
    TDM_7xx& reference_;
};

} // namespace dm::ops
