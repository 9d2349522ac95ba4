#include "datamodule/operations/FavouriteEditing.h"

#include "datamodule/operations/ControlsDetached.h"
#include "datamodule/operations/ControlsDisabled.h"
#include "datamodule/operations/CurrentRow.h"
#include "datamodule/operations/RecordMoves.h"
#include "tableengine/Cp1251.h"

#include <unordered_map>
#include <utility>

namespace dm::ops {

namespace {

// Group position N owns bit N-1 of a service's mask, and the window writes masks
// in 16 bits, one for each group the file holds.
constexpr int GroupCount = FavouriteGroupCount;
constexpr uint32_t MaskBits = 0xFFFF;

uint32_t bitOfPosition(int position)
{
    return position >= 0 && position < GroupCount ? 1u << position : 0;
}

uint32_t bitOfGroupN(int n)
{
    return bitOfPosition(n - 1);
}

uint32_t maskOf(const Field& favIdx)
{
    return static_cast<uint32_t>(favIdx.asInteger());
}

void setMask(const Field& favIdx, uint32_t mask)
{
    SetCurrentInteger(favIdx, static_cast<int>(mask & MaskBits));
}

} // namespace

std::vector<FavGroupItem> FavouriteEditing::GroupMenuItems()
{
    MemTable& groups = db_.GroupFavTable;
    const bool hasService = !db_.ServiceTable.isEmpty();
    const uint32_t mask = hasService ? maskOf(db_.service.favIdx) : 0;
    std::vector<FavGroupItem> items;
    for (groups.first(); !groups.eof(); groups.next()) {
        FavGroupItem item;
        item.caption = Cp1251::toUnicode(db_.groupFav.name.asString());
        item.groupCode = db_.groupFav.code.asInteger();
        item.n = db_.groupFav.n.asInteger();
        const uint32_t bit = bitOfGroupN(db_.groupFav.n.asInteger());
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
    const uint32_t bit = bitOfGroupN(db_.groupFav.n.asInteger());
    const uint32_t stored = maskOf(db_.service.favIdx);
    // Tested by the bit, not by comparing 16-bit masks: a mask from the file may
    // carry bits above 15, and the service must not be added twice.
    if (bit == 0 || (stored & bit) != 0)
        return;

    favourites.append(); // the insert rule takes the group and the service
    if (groupCode >= 0 && groupCode < GroupCount) {
        ++db_.FavCount[groupCode];
        db_.fav.n.setAsInteger(static_cast<int>(db_.FavCount[groupCode]));
    }
    favourites.post();
    setMask(db_.service.favIdx, stored | bit);
}

void FavouriteEditing::RemoveFavourite()
{
    MemTable& favourites = db_.FavTable;
    MemTable& groups = db_.GroupFavTable;
    if (favourites.isEmpty())
        return;
    const int groupCode = db_.fav.groupFavCode.asInteger();
    if (groupCode >= 0 && groupCode < GroupCount && db_.FavCount[groupCode] > 0)
        --db_.FavCount[groupCode];

    // The delete rule clears the bit of the current group. When the favourites grid
    // shows other groups too (no filter), that is not always the favourite's own
    // group: make it current for the delete, then go back.
    if (!groups.isEmpty() && db_.groupFav.code.asInteger() == groupCode) {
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
    return services.locateCode(db_.fav.serviceCode.asInteger()) ? services.recNo() : 0;
}

// A move works on the stored order; under a sort of either table it would move
// the channel without its favourite, so nothing moves.
bool FavouriteEditing::favouritesMovable() const
{
    return !db_.FavTable.isEmpty() && !db_.FavTable.isSorted() && !db_.ServiceTable.isSorted();
}

void FavouriteEditing::moveFavourite(bool up)
{
    MemTable& favourites = db_.FavTable;
    MemTable& services = db_.ServiceTable;
    if (!favouritesMovable())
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
    if (!favouritesMovable())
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
        SetCurrentInteger(db_.fav.n, n++);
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
    const std::unordered_map<int, int> positions = numberGroups();
    setMasksFromFavourites(positions);
    groups.gotoBookmark(chosen);
    nav_.FilterFavourites();
}

std::unordered_map<int, int> FavouriteEditing::numberGroups()
{
    MemTable& groups = db_.GroupFavTable;
    std::unordered_map<int, int> positions;
    int position = 0;
    for (groups.first(); !groups.eof(); groups.next(), ++position) {
        positions.emplace(db_.groupFav.code.asInteger(), position);
        SetCurrentInteger(db_.groupFav.n, position + 1);
    }
    return positions;
}

// Every service gets exactly the bits of the groups that list it, whatever its
// mask held (bits above 15 and all). Each table is read once in its order; the
// channel list ends unfiltered, on the service of the last favourite of the last
// group, as the group-by-group rebuild always left it.
void FavouriteEditing::setMasksFromFavourites(const std::unordered_map<int, int>& groupPositions)
{
    MemTable& favourites = db_.FavTable;
    MemTable& services = db_.ServiceTable;

    std::unordered_map<int, uint32_t> masks; // by service Code, for every service
    const Field& code = db_.service.code;
    for (const RowId row : services.allRows()) {
        const MemTable::RowScope scope(services, row);
        masks.emplace(code.asInteger(), 0);
    }

    const Field& group = db_.fav.groupFavCode;
    const Field& service = db_.fav.serviceCode;
    int lastPosition = -1;
    int lastService = 0;
    for (const RowId row : favourites.allRows()) {
        const MemTable::RowScope scope(favourites, row);
        const auto position = groupPositions.find(group.asInteger());
        const auto mask = masks.find(service.asInteger());
        if (position == groupPositions.end() || mask == masks.end() || bitOfPosition(position->second) == 0)
            continue;
        mask->second |= bitOfPosition(position->second);
        if (position->second >= lastPosition) {
            lastPosition = position->second;
            lastService = mask->first;
        }
    }

    std::vector<std::pair<RowId, uint32_t>> changed;
    const Field& favIdx = db_.service.favIdx;
    for (const RowId row : services.allRows()) {
        const MemTable::RowScope scope(services, row);
        const uint32_t wanted = masks[code.asInteger()];
        if (static_cast<uint32_t>(favIdx.asInteger()) != wanted)
            changed.emplace_back(row, wanted);
    }
    if (!services.filter().isEmpty() || services.hasTextFilter())
        services.setFilter(QString());
    for (const auto& [row, mask] : changed)
        if (services.gotoBookmark(row))
            setMask(favIdx, mask);
    if (lastPosition < 0 || !services.locateCode(lastService))
        services.first();
}

} // namespace dm::ops
