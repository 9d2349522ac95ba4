#include "FavouriteEditing.h"

#include "ControlsDetached.h"
#include "ControlsDisabled.h"
#include "Cp1251.h"
#include "CurrentRow.h"
#include "RecordMoves.h"

namespace dm::ops {

namespace {

// The receiver has 16 groups; group position N owns bit N-1 of a service's mask,
// and the window writes masks in 16 bits.
constexpr int GroupCount = 16;
constexpr uint32_t MaskBits = 0xFFFF;

uint32_t bitOfPosition(int position)
{
    return position >= 0 && position < GroupCount ? 1u << position : 0;
}

uint32_t bitOfGroupN(int n)
{
    return bitOfPosition(n - 1);
}

uint32_t maskOf(MemTable& services)
{
    return static_cast<uint32_t>(services.field("FavIdx").asInteger());
}

void setMask(MemTable& services, uint32_t mask)
{
    SetCurrentInteger(services, "FavIdx", static_cast<int>(mask & MaskBits));
}

} // namespace

std::vector<FavGroupItem> FavouriteEditing::GroupMenuItems()
{
    MemTable& groups = db_.GroupFavTable;
    const bool hasService = !db_.ServiceTable.isEmpty();
    const uint32_t mask = hasService ? maskOf(db_.ServiceTable) : 0;
    std::vector<FavGroupItem> items;
    for (groups.first(); !groups.eof(); groups.next()) {
        FavGroupItem item;
        item.caption = Cp1251::toUnicode(groups.field("Name").asString());
        item.groupCode = groups.field("Code").asInteger();
        const uint32_t bit = bitOfGroupN(groups.field("N").asInteger());
        item.member = (mask & bit) != 0;
        item.enabled = hasService && bit != 0 && !item.member;
        items.push_back(item);
    }
    return items;
}

void FavouriteEditing::AddToGroup(int groupCode)
{
    MemTable& services = db_.ServiceTable;
    MemTable& favourites = db_.FavTable;
    if (services.isEmpty() || !db_.GroupFavTable.locateCode(groupCode))
        return;
    const uint32_t bit = bitOfGroupN(db_.GroupFavTable.field("N").asInteger());
    const uint32_t stored = maskOf(services);
    // Tested by the bit, not by comparing 16-bit masks: a mask from the file may
    // carry bits above 15, and the service must not be added twice.
    if (bit == 0 || (stored & bit) != 0)
        return;

    favourites.append();   // the insert rule takes the group and the service
    if (groupCode >= 0 && groupCode < GroupCount) {
        ++counters_[groupCode];
        favourites.field("N").setAsInteger(static_cast<int>(counters_[groupCode]));
    }
    favourites.post();
    setMask(services, stored | bit);
}

void FavouriteEditing::RemoveFavourite()
{
    MemTable& favourites = db_.FavTable;
    MemTable& groups = db_.GroupFavTable;
    if (favourites.isEmpty())
        return;
    const int groupCode = favourites.field("GroupFav_Code").asInteger();
    if (groupCode >= 0 && groupCode < GroupCount && counters_[groupCode] > 0)
        --counters_[groupCode];

    // The delete rule clears the bit of the current group. When the favourites grid
    // shows other groups too (no filter), that is not always the favourite's own
    // group: make it current for the delete, then go back.
    if (!groups.isEmpty() && groups.field("Code").asInteger() == groupCode) {
        favourites.deleteRecord();
        return;
    }
    const ControlsDisabled still(groups);
    const Bookmark shown = groups.bookmark();
    groups.locateCode(groupCode);
    favourites.deleteRecord();
    if (shown != NoRow)
        groups.gotoBookmark(shown);
}

void FavouriteEditing::MoveFavouriteUp()
{
    moveFavourite(true);
}

void FavouriteEditing::MoveFavouriteDown()
{
    moveFavourite(false);
}

int FavouriteEditing::serviceRecNoOfCurrentFavourite()
{
    MemTable& services = db_.ServiceTable;
    return services.locateCode(db_.FavTable.field("Service_Code").asInteger()) ? services.recNo() : 0;
}

void FavouriteEditing::moveFavourite(bool up)
{
    MemTable& favourites = db_.FavTable;
    MemTable& services = db_.ServiceTable;
    if (favourites.isEmpty())
        return;
    const Bookmark moving = favourites.bookmark();
    const int favFrom = favourites.recNo();
    const int svcFrom = serviceRecNoOfCurrentFavourite();

    // At the first (last) favourite the cursor stays, so both moves below aim at
    // the favourite's own place and nothing moves.
    if (up)
        favourites.prior();
    else
        favourites.next();
    const int svcNeighbour = serviceRecNoOfCurrentFavourite();
    if (svcFrom != 0 && svcNeighbour != 0) {
        services.moveRecord(svcFrom, up ? svcNeighbour : svcNeighbour + 1);
        services.refresh();
    }
    const int favNeighbour = favourites.recNo();
    favourites.moveRecord(favFrom, up ? favNeighbour : favNeighbour + 1);
    favourites.refresh();
    favourites.gotoBookmark(moving);
    renumberShownFavourites();
}

FavouriteDrag FavouriteEditing::PressFavourite()
{
    FavouriteDrag start;
    if (db_.FavTable.isEmpty())
        return start;
    start.favRecNo = db_.FavTable.recNo();
    start.svcRecNo = serviceRecNoOfCurrentFavourite();
    return start;
}

void FavouriteEditing::DropFavourite(const FavouriteDrag& start)
{
    MemTable& favourites = db_.FavTable;
    MemTable& services = db_.ServiceTable;
    if (favourites.isEmpty())
        return;
    const int favDrop = favourites.recNo();
    if (favDrop == start.favRecNo)
        return;
    const int svcDrop = serviceRecNoOfCurrentFavourite();
    // Dragged down, both land after the drop row (see MoveDraggedRecord).
    const int past = favDrop > start.favRecNo ? 1 : 0;
    if (start.svcRecNo != 0 && svcDrop != 0) {
        services.moveRecord(start.svcRecNo, svcDrop + past);
        services.refresh();
    }
    favourites.moveRecord(start.favRecNo, favDrop + past);
    favourites.refresh();
    renumberShownFavourites();
}

void FavouriteEditing::renumberShownFavourites()
{
    MemTable& favourites = db_.FavTable;
    const ControlsDisabled still(favourites);
    const Bookmark current = favourites.bookmark();
    int n = 1;
    for (favourites.first(); !favourites.eof(); favourites.next())
        SetCurrentInteger(favourites, "N", n++);
    if (current != NoRow)
        favourites.gotoBookmark(current);
}

void FavouriteEditing::ReleaseGroup(int listDownRecNo)
{
    MemTable& groups = db_.GroupFavTable;
    // With no group there is nothing to rebuild from; the masks must not be wiped.
    if (groups.isEmpty())
        return;
    MoveDraggedRecord(groups, listDownRecNo);
    const Bookmark chosen = groups.bookmark();
    const ControlsDetached detached(db_);
    clearAllMasks();
    setMaskBitsFromFavourites();
    groups.gotoBookmark(chosen);
    nav_.FilterFavourites();
}

void FavouriteEditing::clearAllMasks()
{
    MemTable& services = db_.ServiceTable;
    // "<> 0" rather than "> 0": a mask from the file with bit 31 set is negative
    // and would otherwise keep stale group bits.
    services.setFilter(QStringLiteral("FavIdx <> 0"));
    // Each posted service leaves the filtered view, so start again from the first.
    while (!services.isEmpty()) {
        services.first();
        setMask(services, 0);
    }
    services.setFilter(QString());
}

void FavouriteEditing::setMaskBitsFromFavourites()
{
    MemTable& groups = db_.GroupFavTable;
    MemTable& favourites = db_.FavTable;
    MemTable& services = db_.ServiceTable;
    int position = 0;
    for (groups.first(); !groups.eof(); groups.next(), ++position) {
        const uint32_t bit = bitOfPosition(position);
        favourites.setFilter(QStringLiteral("GroupFav_Code = %1").arg(groups.field("Code").asInteger()));
        for (favourites.first(); bit != 0 && !favourites.eof(); favourites.next()) {
            if (services.locateCode(favourites.field("Service_Code").asInteger()))
                setMask(services, maskOf(services) | bit);
        }
        SetCurrentInteger(groups, "N", position + 1);
    }
}

} // namespace dm::ops
