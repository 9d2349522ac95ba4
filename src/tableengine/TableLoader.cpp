#include "tableengine/TableLoader.h"

#include "tableengine/MemTableImpl.h"

#include <algorithm>
#include <bit>

namespace dm {

TableLoader::TableLoader(MemTable& table) : table_(table), d_(*table.d), cells_(table)
{
    d_.requireBrowseOrPost();
    booleanSlot_.assign(size_t(d_.slotCount), 0);
    for (size_t f = 0; f < d_.defs.size(); ++f)
        if (const int s = d_.slotOfField[f]; s >= 0)
            booleanSlot_[size_t(s)] = d_.defs[f].kind == FieldKind::Boolean;
    codeSlot_ = d_.codeField >= 0 ? d_.slotOfField[size_t(d_.codeField)] : -1;
    autoIncSlot_ = d_.autoIncField >= 0 ? d_.slotOfField[size_t(d_.autoIncField)] : -1;
}

// The views hear of the loader only once it changes something: a renumbering that
// finds every number already right leaves them, and what they show, alone.
void TableLoader::changing()
{
    if (changing_)
        return;
    changing_ = true;
    // Values are written in place: the indexes built for filters are rebuilt on next use.
    d_.equalityIndexes.clear();
    d_.beginReset();
}

TableLoader::~TableLoader()
{
    finish();
    if (block_)
        block_->done();
}

void TableLoader::reserve(size_t rows)
{
    TableData& t = d_.d;
    const size_t ids = t.rows.size() + rows;
    t.rows.reserve(ids);
    t.slotOf.reserve(ids);
    t.visibleById.reserve(ids);
    t.order.reserve(t.order.size() + rows);
    t.codeIndex.reserve(size_t(t.aliveCount) + rows);
    if (block_)
        block_->done();
    block_ = rows > 0 ? RowBlock::create(d_.shape, int(rows)) : nullptr;
}

TableRow* TableLoader::newRow()
{
    if (TableRow* row = block_ ? block_->take(d_.shape) : nullptr)
        return row;
    // No room reserved: blocks that grow with the rows read so far.
    if (block_)
        block_->done();
    block_ = RowBlock::create(d_.shape, std::max(64, committed_));
    return block_->take(d_.shape);
}

void TableLoader::begin()
{
    changing();
    building_ = RowPtr(newRow());
    building_->id = d_.d.nextRowId++;
    if (autoIncSlot_ >= 0)
        setInt(autoIncSlot_, d_.d.nextCode);
}

int TableLoader::code() const
{
    return codeSlot_ >= 0 && building_->isSet(codeSlot_) ? int(building_->cells[codeSlot_]) : -1;
}

void TableLoader::setCode(int code)
{
    if (codeSlot_ >= 0)
        setInt(codeSlot_, code);
}

void TableLoader::setText(int slot, const QByteArray& bytes)
{
    building_->setText(slot, bytes, d_.shape); // a sized field's room holds no more than its size
}

void TableLoader::setFloat(int slot, double value)
{
    building_->cells[slot] = std::bit_cast<qint64>(value);
    building_->markSet(slot);
}

void TableLoader::setTime(int slot, const QTime& value)
{
    if (value.isValid())
        setRaw(slot, value.msecsSinceStartOfDay());
}

void TableLoader::setDate(int slot, const QDate& value)
{
    if (value.isValid())
        setRaw(slot, value.toJulianDay());
}

RowId TableLoader::commit()
{
    TableData& t = d_.d;
    const TableRow& row = *building_;
    const RowId id = row.id;
    if (codeSlot_ >= 0 && row.isSet(codeSlot_)) {
        const int code = int(row.cells[codeSlot_]);
        t.nextCode = std::max(t.nextCode, code + 1);
        t.codeIndex.add(code, id);
    }
    // The row moves into the table: no count of its holders goes up and down.
    if (t.rows.size() == id) { // ids are given out one after another: the usual case
        t.rows.push_back(std::move(building_));
        t.slotOf.push_back(-1);
        t.visibleById.push_back(0);
    } else {
        if (t.rows.size() < id) {
            t.rows.resize(id + 1);
            t.slotOf.resize(id + 1, -1);
            t.visibleById.resize(id + 1, 0);
        }
        t.rows[id] = std::move(building_);
    }
    if (!t.sortFields.isEmpty())
        t.stored.push_back(id);
    // Visibility and the counts are settled once, in finish().
    t.slotOf[id] = int(t.order.size());
    t.order.push_back(id);
    ++t.aliveCount;
    ++committed_;
    last_ = id;
    return id;
}

RowId TableLoader::rowOfCode(int code) const
{
    return d_.d.codeIndex.find(code);
}

void TableLoader::updateInt(RowId row, int slot, int value)
{
    const TableRow& stored = *d_.d.rows[row];
    if (stored.isSet(slot) && stored.cells[slot] == storedForm(slot, value))
        return;
    changing();
    store(writable(row), slot, value);
}

void TableLoader::updateText(RowId row, int slot, const QByteArray& bytes)
{
    changing();
    writable(row).setText(slot, bytes, d_.shape);
}

TableRow& TableLoader::writable(RowId row)
{
    RowPtr& stored = d_.d.rows[row];
    if (stored->ref.loadRelaxed() > 1) // shared with a snapshot
        stored = RowPtr(stored->clone());
    return *stored;
}

void TableLoader::finish()
{
    if (finished_)
        return;
    finished_ = true;
    if (!changing_)
        return;
    TableData& t = d_.d;
    d_.equalityIndexes.clear(); // in case a filter was set while the rows came in
    const bool everyRowPasses = !d_.filtered || (t.filter.isEmpty() && !t.textTest);
    if (!everyRowPasses) {
        for (RowId id : t.order)
            if (id != NoRow)
                t.visibleById[id] = d_.passes(*t.rows[id]);
        d_.rebuildCounts();
    } else if (committed_ > 0) {
        for (size_t i = t.order.size() - size_t(committed_); i < t.order.size(); ++i)
            t.visibleById[t.order[i]] = 1;
        d_.rebuildCounts();
    }
    if (last_ != NoRow && t.visibleById[last_]) {
        t.cur = last_;
        t.eof = t.bof = false;
    }
    d_.endReset();
    d_.scrolled();
    if (committed_ > 0 && table_.afterLoad)
        table_.afterLoad(table_);
}

} // namespace dm
