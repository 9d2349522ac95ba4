/*
 * Rebuilds the favourites' order and numbering from the service order. It first maps each service
 * Code to its place in ServiceTable, then gathers every FavTable row with its service's place and
 * stable-sorts the rows by that place: favourites of one service keep their relative order, and
 * those whose service is missing get INT_MAX and go last. Unless FavTable is sorted, that becomes
 * its row order. Then each group's favourites are numbered 1, 2, ... in that order, and the
 * per-group totals are stored in FavCount.
 */
#include "datamodule/operations/FavouriteNumbering.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

namespace dm::ops {

void FavouriteNumbering::Renumber(TDM_7xx& db)
{
    std::unordered_map<int, int> placeOfService;
    {
        MemTable& services = db.ServiceTable;
        const Field& code = db.service.code;
        int place = 0;
        for (const RowId row : services.allRows()) {
            MemTable::RowScope scope(services, row);
            // try_emplace keeps the first place when two services share a Code.
            placeOfService.try_emplace(code.asInteger(), place++);
        }
    }

    MemTable& favourites = db.FavTable;
    const Field &service = db.fav.serviceCode, &group = db.fav.groupFavCode;
    Field& n = db.fav.n;
    struct Entry {
        RowId row;
        int place;
        int group;
        int n;
    };
    std::vector<Entry> entries;
    for (const RowId row : favourites.allRows()) {
        MemTable::RowScope scope(favourites, row);
        const auto it = placeOfService.find(service.asInteger());
        entries.push_back({row, it == placeOfService.end() ? INT_MAX : it->second, group.asInteger(), n.asInteger()});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.place < b.place; });

    if (!favourites.isSorted()) {
        std::vector<RowId> order;
        order.reserve(entries.size());
        for (const Entry& e : entries)
            order.push_back(e.row);
        favourites.setRowOrder(order);
    }

    std::unordered_map<int, int> countOfGroup;
    for (const Entry& e : entries) {
        const int number = ++countOfGroup[e.group];
        // A row already holding its number is not edited. A row the bookmark no longer reaches is
        // skipped, but it still counts toward its group's total.
        if (number == e.n || !favourites.gotoBookmark(e.row))
            continue;
        favourites.edit();
        n.setAsInteger(number);
        favourites.post();
    }

    FavCounters counters{};
    for (const auto& [code, count] : countOfGroup)
        if (code >= 0 && code < int(counters.size()))
            counters[size_t(code)] = uint32_t(count);
    db.FavCount = counters;
}

} // namespace dm::ops
