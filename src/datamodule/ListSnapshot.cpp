#include "datamodule/ListSnapshot.h"

#include "datamodule/MemTableImpl.h"

namespace dm::ops {
namespace {

// The rows of a table in the order the file would get them without a sort.
std::vector<RowId> storedOrder(const TableData& t)
{
    std::vector<RowId> ids;
    const std::vector<RowId>& source = t.sortFields.isEmpty() ? t.order : t.stored;
    ids.reserve(source.size());
    for (const RowId id : source)
        if (id != NoRow && id < t.rows.size() && t.rows[id])
            ids.push_back(id);
    return ids;
}

// The live rows in the order a save writes them: the current order, sorted or not.
std::vector<RowId> writtenOrder(const TableData& t)
{
    std::vector<RowId> ids;
    ids.reserve(t.order.size());
    for (const RowId id : t.order)
        if (id != NoRow && id < t.rows.size() && t.rows[id])
            ids.push_back(id);
    return ids;
}

// Whether both tables keep the same rows in the same stored order, rows matched by `same`.
template <typename SameRow>
bool sameStoredRows(const TableData& a, const TableData& b, SameRow same)
{
    const std::vector<RowId> order = storedOrder(a);
    if (order != storedOrder(b))
        return false;
    for (const RowId id : order)
        if (!same(a.rows[id], b.rows[id]))
            return false;
    return true;
}

} // namespace

std::shared_ptr<const DatabaseState> DatabaseState::capture(const TDM_7xx& db, const DatabaseState* previous)
{
    auto state = std::make_shared<DatabaseState>();
    const auto tables = db.dataTables();
    for (size_t i = 0; i < tables.size(); ++i)
        state->tables_[i] = tables[i]->snapshot();
    if (previous && *previous->satNames_ == db.SatNameCache)
        state->satNames_ = previous->satNames_;
    else
        state->satNames_ = std::make_shared<const SatNames>(db.SatNameCache);
    if (previous && *previous->tpFreqs_ == db.TpFreqCache)
        state->tpFreqs_ = previous->tpFreqs_;
    else
        state->tpFreqs_ = std::make_shared<const TpFreqs>(db.TpFreqCache);
    return state;
}

void DatabaseState::restoreInto(TDM_7xx& db) const
{
    Tables all;
    all.fill(true);
    restoreInto(db, all);
}

void DatabaseState::restoreInto(TDM_7xx& db, const Tables& which) const
{
    // The caches first: the calculated columns read them while the tables tell their views.
    db.SatNameCache = *satNames_;
    db.TpFreqCache = *tpFreqs_;
    const auto tables = db.dataTables();
    for (size_t i = 0; i < tables.size(); ++i)
        if (which[i])
            tables[i]->restore(tables_[i]);
}

DatabaseState::Tables DatabaseState::tablesDifferingFrom(const TDM_7xx& db) const
{
    Tables differ{};
    const auto tables = db.dataTables();
    for (size_t i = 0; i < tables.size(); ++i) {
        const auto live = tables[i]->snapshot();
        differ[i] = live->data.nextCode != tables_[i]->data.nextCode || !sameRows(*live, *tables_[i]);
    }
    return differ;
}

bool DatabaseState::sameContent(const DatabaseState& other) const
{
    for (size_t i = 0; i < tables_.size(); ++i)
        if (!sameStoredRows(tables_[i]->data, other.tables_[i]->data,
                            [](const RowPtr& x, const RowPtr& y) { return x->sameAs(*y); }))
            return false;
    return (satNames_ == other.satNames_ || *satNames_ == *other.satNames_)
           && (tpFreqs_ == other.tpFreqs_ || *tpFreqs_ == *other.tpFreqs_);
}

bool DatabaseState::sameWrittenOrder(const DatabaseState& other) const
{
    for (size_t i = 0; i < tables_.size(); ++i) {
        const TableData& a = tables_[i]->data;
        const TableData& b = other.tables_[i]->data;
        if ((!a.sortFields.isEmpty() || !b.sortFields.isEmpty()) && writtenOrder(a) != writtenOrder(b))
            return false;
    }
    return true;
}

DatabaseState::Sort DatabaseState::sortOf(size_t index) const
{
    const TableData& t = tables_.at(index)->data;
    return {t.sortFields, t.descending};
}

bool DatabaseState::sameRows(const MemTable::Snapshot& a, const MemTable::Snapshot& b)
{
    return sameStoredRows(a.data, b.data, [](const RowPtr& x, const RowPtr& y) { return x == y; });
}

size_t DatabaseState::approximateBytes() const
{
    // Per row: its handle, slot, flag, place in the order, two tree counts and a
    // node of the Code index.
    constexpr size_t PerRow = sizeof(RowPtr) + sizeof(int) + 1 + sizeof(RowId) + 2 * sizeof(int) + 48;
    size_t bytes = sizeof(*this);
    for (const auto& table : tables_)
        bytes += table->data.rows.size() * PerRow;
    return bytes;
}

} // namespace dm::ops
