// Reading and setting the order of all rows at once, for bulk reordering that
// would be quadratic as a series of single moves.
#include "tableengine/MemTableImpl.h"

namespace dm {

std::vector<RowId> MemTable::allRows() const
{
    std::vector<RowId> rows;
    rows.reserve(size_t(d->d.aliveCount));
    for (const RowId id : d->d.order)
        if (id != NoRow && d->d.rows[id])
            rows.push_back(id);
    return rows;
}

bool MemTable::setRowOrder(const std::vector<RowId>& rows)
{
    d->requireBrowseOrPost();
    TableData& t = d->d;
    if (isSorted() || rows.size() != size_t(t.aliveCount))
        return false;
    std::vector<char> seen(t.rows.size(), 0);
    for (const RowId id : rows) {
        if (id == NoRow || id >= t.rows.size() || !t.rows[id] || seen[id])
            return false;
        seen[id] = 1;
    }
    d->beginReset();
    t.order = rows;
    t.dead = 0;
    for (size_t i = 0; i < t.order.size(); ++i)
        t.slotOf[t.order[i]] = int(i);
    d->rebuildCounts();
    d->endReset();
    return true;
}

} // namespace dm
