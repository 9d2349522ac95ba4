/*
 * Caches the display cells of each visible row, built by a callback the owner supplies. Each row
 * carries the value of the table's change counter it was built at. A row whose stamp differs from
 * the counter's current value is rebuilt when next asked for. clear() drops all rows for changes
 * the counter does not see.
 */
#include "gridview/ShownRows.h"

#include "tableengine/MemTable.h"

namespace grid {

void ShownRows::countChangesOf(const dm::MemTable* table)
{
    changes_ = table ? table->changeCount() : nullptr;
}

const ShownCell* ShownRows::cell(int row, int column, int rowCount)
{
    const Row* built = builtRow(row, rowCount);
    if (!built || column < 0 || column >= int(built->cells.size()))
        return nullptr;
    return &built->cells[size_t(column)];
}

const ShownRows::Row* ShownRows::builtRow(int row, int rowCount)
{
    if (row < 0 || row >= rowCount)
        return nullptr;
    // The cache follows the row count the caller passes; resizing keeps rows already built at
    // positions that remain.
    if (rows_.size() != size_t(rowCount))
        rows_.resize(size_t(rowCount));
    Row& r = rows_[size_t(row)];
    // Without a counter every stamp is 0, so each row is built once and stays until clear().
    const quint64 now = changes_ ? *changes_ : 0;
    if (r.stamp == now)
        return &r;
    // The row is marked unbuilt first, so a failed build leaves it to be rebuilt on the next
    // request.
    r.stamp = NeverBuilt;
    if (!build_(row, r.cells))
        return nullptr;
    r.stamp = now;
    return &r;
}

} // namespace grid
