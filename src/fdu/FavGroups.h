#pragma once
#include "fdu/LoadContext.h"
#include "fdu/SaveContext.h"
#include "fdu/Section.h"

#include "datamodule/TableFields.h"
#include "tableengine/TableLoader.h"

namespace fdu {

bool readFavGroups(LoadContext& load, const SectionView& section);
SectionOut writeFavGroups(SaveContext& save);

// The service a favourite entry is made for, as its reader has just stored it.
struct FavOwner {
    int serviceCode;
    int typCh;
    int satIdx;
};
// Where the favourites table stores what an entry gets, resolved once per section.
struct FavSlots {
    FavSlots(const dm::FavFields& fields, const dm::TableLoader& favourites);
    int group, service, typCh, n, satName;
};
// One favourite entry for every group bit of `favMask`.
void addFavEntries(LoadContext& load, uint32_t favMask, dm::TableLoader& favourites, const FavSlots& places,
                   const FavOwner& owner);

} // namespace fdu
