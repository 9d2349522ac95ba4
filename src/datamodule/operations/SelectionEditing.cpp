/*
 * Carries out the grid's commands on several rows named by Code. Deletions first collect every
 * dependent Code with one scan per table (codesWhere), then delete children before parents with
 * the views detached, and put back the filter the deletion cleared. Block moves turn the Codes
 * into flags over the table's row order (rowsOf), pick a position counted among the unchosen rows,
 * and rebuild the order once (placeBlock). The group and flag commands locate each service by Code
 * and change only the rows that differ.
 */
#include "datamodule/operations/SelectionEditing.h"

#include "datamodule/operations/ControlsDetached.h"

#include <algorithm>
#include <unordered_set>

namespace dm::ops {

namespace {

using CodeSet = std::unordered_set<int>;

// The Codes of the rows whose `field` holds one of `values`, in table order.
std::vector<int> codesWhere(const Field& code, const Field& f, const CodeSet& values)
{
    std::vector<int> codes;
    MemTable& table = *code.table();
    for (const RowId row : table.allRows()) {
        // The scope makes `row` current, so the reads of `f` and `code` below take that row's
        // values.
        const MemTable::RowScope scope(table, row);
        if (values.count(f.asInteger()))
            codes.push_back(code.asInteger());
    }
    return codes;
}

// The rows of the table in its order, and which of them are in the block.
struct Rows {
    std::vector<RowId> all;
    std::vector<char> chosen; // by place in `all`
    int count = 0;
};

Rows rowsOf(MemTable& table, const std::vector<int>& codes)
{
    // A set, so a duplicate Code counts once and a Code missing from the table is ignored; `count`
    // is the number of rows found.
    const CodeSet wanted(codes.begin(), codes.end());
    Rows rows;
    rows.all = table.allRows();
    rows.chosen.assign(rows.all.size(), 0);
    const Field code = table.codeField();
    for (size_t i = 0; i < rows.all.size(); ++i) {
        const MemTable::RowScope scope(table, rows.all[i]);
        if (wanted.count(code.asInteger())) {
            rows.chosen[i] = 1;
            ++rows.count;
        }
    }
    return rows;
}

// The rows not in the block with the block put in at `place` (counted among them).
bool placeBlock(MemTable& table, const Rows& rows, size_t place)
{
    std::vector<RowId> block;
    std::vector<RowId> rest;
    for (size_t i = 0; i < rows.all.size(); ++i)
        (rows.chosen[i] ? block : rest).push_back(rows.all[i]);
    // The place is clamped, so a place past the last unchosen row puts the block at the end.
    // Example: rows A B* C D* E with place 2 give rest A C E, block B D and order A C B D E.
    place = std::min(place, rest.size());
    std::vector<RowId> order(rest.begin(), rest.begin() + std::ptrdiff_t(place));
    order.insert(order.end(), block.begin(), block.end());
    order.insert(order.end(), rest.begin() + std::ptrdiff_t(place), rest.end());
    // An unchanged order returns false without touching the table, so a move that leaves every row
    // in place reports that nothing moved.
    if (order == rows.all)
        return false;
    return table.setRowOrder(order);
}

// How many rows outside the block stand before place `i` of `all`.
size_t restBefore(const Rows& rows, size_t i)
{
    size_t n = 0;
    for (size_t j = 0; j < i; ++j)
        n += rows.chosen[j] ? 0 : 1;
    return n;
}

} // namespace

void SelectionEditing::deleteCodes(MemTable& table, const std::vector<int>& codes)
{
    table.setFilter(QString());
    for (const int code : codes)
        if (table.locateCode(code))
            table.deleteRecord();
}

void SelectionEditing::DeleteSatellites(const std::vector<int>& codes)
{
    if (codes.empty())
        return;
    const CodeSet satellites(codes.begin(), codes.end());
    const ControlsDetached detached(db_);
    db_.TrTable.setFilter(QString());
    db_.ServiceTable.setFilter(QString());
    // Both lists are taken before anything is deleted. Services are found by their own satellite
    // index, not through the transponders, and both go before the satellites they belong to.
    const std::vector<int> transponders = codesWhere(db_.transponder.code, db_.transponder.satIdx, satellites);
    const std::vector<int> services = codesWhere(db_.service.code, db_.service.satIdx, satellites);
    deleteCodes(db_.TrTable, transponders);
    deleteCodes(db_.ServiceTable, services);
    deleteCodes(db_.SatelliteTable, codes);
    // As after one satellite: the next selection, or the deleted one left shown.
    nav_.satelliteDeleted(codes.front());
}

void SelectionEditing::DeleteTransponders(const std::vector<int>& codes)
{
    if (codes.empty())
        return;
    const CodeSet transponders(codes.begin(), codes.end());
    // Saved before deleteCodes clears it and put back afterwards; the service table's filter is
    // cleared here and is not restored.
    const QString transponderFilter = db_.TrTable.filter();
    const ControlsDetached detached(db_);
    db_.ServiceTable.setFilter(QString());
    deleteCodes(db_.ServiceTable, codesWhere(db_.service.code, db_.service.tpIdx, transponders));
    deleteCodes(db_.TrTable, codes);
    db_.TrTable.setFilter(transponderFilter);
    nav_.transponderDeleted(codes.front());
}

void SelectionEditing::DeleteChannels(const std::vector<int>& codes)
{
    if (codes.empty())
        return;
    MemTable& services = db_.ServiceTable;
    // Read before deleteCodes clears it, so the grid shows the same filter after the deletion.
    const QString filter = services.filter();
    const ControlsDetached detached(db_);
    deleteCodes(services, codes);
    services.setFilter(filter);
}

bool SelectionEditing::MoveBlock(MemTable& table, const std::vector<int>& codes, int direction)
{
    if (table.isSorted())
        return false;
    const Rows rows = rowsOf(table, codes);
    if (rows.count == 0)
        return false;
    const auto chosen = [&](size_t i) { return rows.chosen[i] != 0; };
    const size_t n = rows.all.size();
    size_t first = 0;
    // Both scans stop because count > 0 ensures at least one chosen row.
    while (!chosen(first))
        ++first;
    size_t last = n - 1;
    while (!chosen(last))
        --last;
    if (direction < 0) {
        // Walks upward from the row just above the block and skips rows the filter hides, so the
        // block jumps over them. Example: A B* C D* E moving up stops at A (i 0, restBefore 0),
        // giving B D A C E.
        for (size_t i = first; i-- > 0;)
            if (!chosen(i) && table.passesFilter(rows.all[i]))
                return placeBlock(table, rows, restBefore(rows, i));
        // No shown row above, so the block gathers at its first row: A B* C D* becomes A B D C.
        return placeBlock(table, rows, restBefore(rows, first));
    }
    // Example: A B* C D* E moving down stops at E (i 4); restBefore is 2, plus 1 gives 3, and the
    // order becomes A C E B D.
    for (size_t i = last + 1; i < n; ++i)
        if (!chosen(i) && table.passesFilter(rows.all[i]))
            return placeBlock(table, rows, restBefore(rows, i) + 1);
    // No shown row below, so the block gathers at its last row: A B* C D* becomes A C B D.
    return placeBlock(table, rows, restBefore(rows, last));
}

bool SelectionEditing::MoveBlockNextTo(MemTable& table, const std::vector<int>& codes, int targetCode, bool after)
{
    if (table.isSorted())
        return false;
    const Rows rows = rowsOf(table, codes);
    const Field code = table.codeField();
    for (size_t i = 0; i < rows.all.size(); ++i) {
        const MemTable::RowScope scope(table, rows.all[i]);
        if (code.asInteger() != targetCode)
            continue;
        if (rows.chosen[i])
            return false;
        // Example: rows A B* C with target C give restBefore 1; after gives place 2 and the order
        // A C B, while before gives place 1, the same order, and so false.
        return placeBlock(table, rows, restBefore(rows, i) + (after ? 1 : 0));
    }
    // A target Code that is not in the table moves nothing.
    return false;
}

int SelectionEditing::AddChannelsToGroup(const std::vector<int>& serviceCodes, int groupCode)
{
    MemTable& services = db_.ServiceTable;
    const Field& favIdx = db_.service.favIdx;
    FavouriteEditing favourites(db_, nav_);
    int added = 0;
    const ControlsDetached detached(db_);
    for (const int code : serviceCodes) {
        if (!services.locateCode(code))
            continue;
        // The value before the call; a service already in the group keeps the same favIdx and is
        // not counted.
        const int before = favIdx.asInteger();
        favourites.AddToGroup(groupCode);
        // Located again because the current row after AddToGroup need not be this service; a Code
        // that can no longer be found is not counted.
        if (services.locateCode(code) && favIdx.asInteger() != before)
            ++added;
    }
    return added;
}

void SelectionEditing::SetChannelFlag(const std::vector<int>& serviceCodes, const QByteArray& field, bool on)
{
    MemTable& services = db_.ServiceTable;
    Field flag = services.field(field);
    for (const int code : serviceCodes) {
        // A null flag counts as different, so it is written even when `on` is false; a Code that
        // is not found is skipped.
        if (!services.locateCode(code) || (!flag.isNull() && flag.asBoolean() == on))
            continue;
        // Each changed service is edited and posted on its own.
        services.edit();
        flag.setAsBoolean(on);
        services.post();
    }
}

} // namespace dm::ops
