/*
 * Implements the private core of MemTable: typed reads and writes of cells, calculated and lookup
 * fields, and the bookkeeping of row order and filter visibility. Rows live in d.rows by RowId,
 * and d.order lists them in the current order with NoRow holes left by deletions. Two Fenwick
 * trees over the slots of d.order count live and visible rows, so mapping a visible position to a
 * row and back takes logarithmic time. Reads go through activeRow. Writes go only into the edit
 * buffer and then run the field's on-change handler. A filter change either works through lazily
 * built equality indexes or re-evaluates every row.
 */
#include "tableengine/MemTableImpl.h"

#include "tableengine/Cp1251.h"
#include "tableengine/FieldText.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace dm {

namespace {
// The constructor throws TableError when more stored slots than this are declared.
constexpr int MaxStoredFields = 64;
// Used to fold a fraction of a day into a time of day.
constexpr qint64 MsecsPerDay = 24 * 60 * 60 * 1000;

// Kinds whose cell holds a plain integer; only these can serve as the indexed Code field.
bool isIntegerKind(FieldKind k)
{
    return k == FieldKind::AutoInc || k == FieldKind::Integer || k == FieldKind::Boolean;
}
} // namespace

// Names must differ ignoring case, so each field is compared with every earlier one. Stored fields
// get consecutive slots in declaration order; the rest keep -1. For example, Code (AutoInc), Name
// (Text 40), Total (Calculated) and Price (Float) get slots 0, 1, -1 and 2, with textSizes {-1,
// 40, -1}.
MemTable::Impl::Impl(MemTable& owner, QByteArray tableName, std::vector<FieldDef> fields, bool isFiltered)
    : self(owner), name(std::move(tableName)), defs(std::move(fields)), filtered(isFiltered)
{
    onChange.resize(defs.size());
    slotOfField.assign(defs.size(), -1);
    std::vector<int> textSizes;
    for (int i = 0; i < int(defs.size()); ++i) {
        const FieldDef& f = defs[i];
        for (int j = 0; j < i; ++j)
            if (defs[j].name.compare(f.name, Qt::CaseInsensitive) == 0)
                throw TableError("Duplicate field name " + f.name.toStdString() + " in " + name.toStdString());
        if (!f.isStored())
            continue;
        slotOfField[i] = slotCount++;
        // One entry per stored slot: its byte size for text, -1 otherwise. A negative text size is
        // clamped to 0.
        textSizes.push_back(f.kind == FieldKind::Text ? std::max(f.size, 0) : -1);
        // Only the first AutoInc field is remembered.
        if (f.kind == FieldKind::AutoInc && autoIncField < 0)
            autoIncField = i;
        // The name must match case-sensitively, and a Code field of text kind is not indexed.
        if (f.name == "Code" && isIntegerKind(f.kind))
            codeField = i;
    }
    if (slotCount > MaxStoredFields)
        throw TableError("Too many fields in table " + name.toStdString());
    shape = RowShape::of(textSizes);
    // An all-unset row, which a row scope reads when its row has vanished.
    emptyRow = RowPtr(TableRow::create(shape));
}

// ---------------------------------------------------------------- reading

const TableRow* MemTable::Impl::activeRow() const
{
    // A scope (a RowScope or a running calculation) wins over the buffer, and the buffer wins over
    // the current row. This is why Field reads during an edit see the pending values.
    if (scope)
        return scope;
    if (buf)
        return buf.data();
    if (d.cur != NoRow)
        return d.rows[d.cur].data();
    return nullptr;
}

// Decodes the 64-bit cell by kind. Calculated and lookup fields (slot -1) and unset cells give an
// invalid QVariant.
QVariant MemTable::Impl::storedValue(const TableRow& row, int field) const
{
    const int s = slotOfField[field];
    if (s < 0 || !row.isSet(s))
        return {};
    const qint64 raw = row.cells[s];
    switch (defs[field].kind) {
    case FieldKind::AutoInc:
    case FieldKind::Integer: return int(raw);
    case FieldKind::Boolean: return raw != 0;
    // Float cells hold the bits of the double, not a converted integer.
    case FieldKind::Float: return std::bit_cast<double>(raw);
    case FieldKind::Text: return row.textAt(s);
    // Time cells hold milliseconds since midnight, and date cells hold a Julian day.
    case FieldKind::Time: return QTime::fromMSecsSinceStartOfDay(int(raw));
    case FieldKind::Date: return QDate::fromJulianDay(raw);
    default: return {};
    }
}

// Feeds the filter's numeric comparisons. A boolean reads 0 or 1, a date its Julian day, and a
// float its own value.
std::optional<double> MemTable::Impl::number(const TableRow& row, int field) const
{
    const int s = slotOfField[field];
    if (s < 0 || !row.isSet(s))
        return std::nullopt;
    if (defs[field].kind == FieldKind::Float)
        return std::bit_cast<double>(row.cells[s]);
    return double(row.cells[s]);
}

// The key for d.codeIndex. It is empty when the table has no Code field or the cell is unset.
std::optional<int> MemTable::Impl::codeOf(const TableRow& row) const
{
    if (codeField < 0)
        return std::nullopt;
    const int s = slotOfField[codeField];
    if (!row.isSet(s))
        return std::nullopt;
    return int(row.cells[s]);
}

QVariant MemTable::Impl::read(const TableRow* row, int field)
{
    // No active record (for example an empty table) reads as invalid.
    if (!row)
        return {};
    switch (defs[field].kind) {
    case FieldKind::Calculated: return calculated(row, field);
    case FieldKind::Lookup: return lookedUp(row, field);
    default: return storedValue(*row, field);
    }
}

// Every read of a calculated field reruns the whole on-calc event for that row, with the row as
// scope and a fresh frame, and keeps only the one field asked for.
QVariant MemTable::Impl::calculated(const TableRow* row, int field)
{
    // This stops a read inside the event of the row being calculated from recursing.
    if (calc && calc->row == row)
        return calc->values[field]; // read inside the on-calc event: what it has set so far
    if (!self.onCalcFields)
        return {};
    CalcFrame frame{row, std::vector<QVariant>(defs.size())};
    CalcFrame* outerCalc = calc;
    const TableRow* outerScope = scope;
    calc = &frame;
    scope = row;
    // The outer frame and scope are restored on a throw as well, so `calc` never keeps pointing at
    // this stack frame after it is gone.
    try {
        self.onCalcFields(self);
    } catch (...) {
        calc = outerCalc;
        scope = outerScope;
        throw;
    }
    calc = outerCalc;
    scope = outerScope;
    return frame.values[field];
}

// The key is read with read(), so it may itself be a calculated or lookup field. An unset key
// gives an invalid value without asking the other table.
QVariant MemTable::Impl::lookedUp(const TableRow* row, int field)
{
    const FieldDef& f = defs[field];
    if (!f.lookupTable)
        return {};
    const int keyIndex = self.fieldIndex(f.keyField);
    if (keyIndex < 0)
        return {};
    const QVariant key = read(row, keyIndex);
    if (!key.isValid())
        return {};
    // The other table may run its own on-calc event, which needs a non-const table.
    return const_cast<MemTable*>(f.lookupTable)->d->lookupValue(f.lookupKey, key, f.lookupResult);
}

// Both paths consider every live row, whatever the filter. With Code as the key, the index may
// return several rows with equal codes, and the one at the smallest slot wins. For example, code 7
// at slots 5 and 2 yields the row at slot 2. Any other key scans d.order and skips holes.
QVariant MemTable::Impl::lookupValue(const QByteArray& keyName, const QVariant& key, const QByteArray& resultName)
{
    const int keyIndex = self.fieldIndex(keyName);
    const int resultIndex = self.fieldIndex(resultName);
    if (keyIndex < 0 || resultIndex < 0)
        return {};
    const TableRow* found = nullptr;
    if (keyIndex == codeField) {
        int bestSlot = -1;
        d.codeIndex.forEach(key.toInt(), [&](RowId id) {
            const int slot = d.slotOf[id];
            if (bestSlot < 0 || slot < bestSlot) {
                bestSlot = slot;
                found = d.rows[id].data();
            }
        });
    } else {
        for (RowId id : d.order) {
            if (id != NoRow && storedValue(*d.rows[id], keyIndex) == key) {
                found = d.rows[id].data();
                break;
            }
        }
    }
    return found ? read(found, resultIndex) : QVariant();
}

// ---------------------------------------------------------------- writing

void MemTable::Impl::storeInto(TableRow& row, int field, const QVariant& given) const
{
    const int s = slotOfField[field];
    const FieldDef& f = defs[field];
    const bool isText = given.typeId() == QMetaType::QString || given.typeId() == QMetaType::QByteArray;
    // Text given to a non-text field is parsed as that field's text form, with byte arrays read as
    // Latin-1.
    const QVariant value = isText && f.kind != FieldKind::Text
                               ? parseFieldText(f, given.typeId() == QMetaType::QString
                                                       ? given.toString()
                                                       : QString::fromLatin1(given.toByteArray()))
                               : given;
    // An invalid or null value unsets the cell. A text cell also drops its stored bytes.
    if (!value.isValid() || value.isNull()) {
        if (f.kind == FieldKind::Text)
            row.setText(s, QByteArray(), shape);
        row.markUnset(s);
        return;
    }
    switch (f.kind) {
    case FieldKind::AutoInc:
    case FieldKind::Integer:
        // Doubles are rounded to the nearest integer. Other values are cut to 32 bits, so
        // 4294967297 is stored as 1.
        row.cells[s] = value.typeId() == QMetaType::Double ? qint64(std::llround(value.toDouble()))
                                                           : qint64(qint32(value.toLongLong()));
        break;
    case FieldKind::Boolean: row.cells[s] = value.toBool() ? 1 : 0; break;
    case FieldKind::Float: row.cells[s] = std::bit_cast<qint64>(value.toDouble()); break;
    case FieldKind::Text: {
        QByteArray bytes;
        if (value.typeId() == QMetaType::QString) {
            // A QString must convert entirely to Windows-1251, or TableError is thrown and the
            // cell stays unchanged. Byte arrays are stored as they are.
            if (!Cp1251::fromUnicode(value.toString(), bytes))
                throw TableError("The text \"" + value.toString().toStdString()
                                 + "\" has characters that "
                                   "field "
                                 + f.name.toStdString() + " cannot hold");
        } else {
            bytes = value.toByteArray();
        }
        // The cut counts bytes, and a size of 0 or less means no limit.
        if (f.size > 0 && bytes.size() > f.size)
            bytes.truncate(f.size);
        row.setText(s, bytes, shape);
        return;
    }
    case FieldKind::Time: {
        qint64 ms = 0;
        if (value.typeId() == QMetaType::QTime)
            ms = value.toTime().msecsSinceStartOfDay();
        else if (value.typeId() == QMetaType::QDateTime)
            ms = value.toDateTime().time().msecsSinceStartOfDay();
        else {
            // a date-time as a fraction of days: only the time of day remains
            const double days = value.toDouble();
            // For example, 2.75 days gives 64800000 ms (18:00), and -0.25 also gives 18:00 because
            // floor is taken first. The modulo turns a fraction that rounds up to a whole day into
            // 0.
            ms = std::llround((days - std::floor(days)) * MsecsPerDay) % MsecsPerDay;
        }
        // An invalid QTime unsets the cell instead of storing the ms worked out above.
        if (value.typeId() == QMetaType::QTime && !value.toTime().isValid()) {
            row.markUnset(s);
            return;
        }
        row.cells[s] = ms;
        break;
    }
    // A number counts whole days from 1899-12-30 and drops the fraction, so 1.5 gives 1899-12-31.
    case FieldKind::Date: {
        QDate date;
        if (value.typeId() == QMetaType::QDate)
            date = value.toDate();
        else if (value.typeId() == QMetaType::QDateTime)
            date = value.toDateTime().date();
        else
            date = QDate(1899, 12, 30).addDays(qint64(std::floor(value.toDouble())));
        if (!date.isValid()) {
            row.markUnset(s);
            return;
        }
        row.cells[s] = date.toJulianDay();
        break;
    }
    // Other kinds store nothing and leave the cell's set flag as it was.
    default: return;
    }
    row.markSet(s);
}

void MemTable::Impl::write(int field, const QVariant& value)
{
    const FieldDef& f = defs[field];
    // A calculated field is written into the running frame only, never into a row. Its text is
    // converted to Windows-1251 bytes and cut to the size.
    if (f.kind == FieldKind::Calculated) {
        if (!calc)
            throw TableError("Cannot modify the calculated field " + f.name.toStdString() + " outside its calculation");
        QVariant v = value;
        if (f.calcKind == FieldKind::Text && v.typeId() == QMetaType::QString) {
            QByteArray bytes;
            Cp1251::fromUnicode(v.toString(), bytes);
            v = bytes;
        }
        if (f.calcKind == FieldKind::Text && f.size > 0 && v.toByteArray().size() > f.size)
            v = v.toByteArray().left(f.size);
        calc->values[field] = v;
        return;
    }
    if (f.kind == FieldKind::Lookup)
        throw TableError("Field " + f.name.toStdString() + " cannot be modified");
    // A write while a RowScope is open fails even in edit or insert state.
    if (!buf || scope)
        throw TableError("Dataset " + name.toStdString() + " not in edit or insert mode");
    storeInto(*buf, field, value);
    // The handler runs after the value is stored, so it reads the new value through its Field.
    if (onChange[field])
        onChange[field](Field(&self, field));
}

// ---------------------------------------------------------------- structure

bool MemTable::Impl::passes(const TableRow& row) const
{
    // On an unfiltered table the filter text and the text test are both ignored.
    if (!filtered)
        return true;
    if (!d.filter.isEmpty() && !d.filter.passes([&](int field) { return number(row, field); }))
        return false;
    // An unset text cell is tested as empty bytes.
    return !d.textTest || d.textTest(storedValue(row, d.textFilterField).toByteArray());
}

RowId MemTable::Impl::visibleAt(int pos) const
{
    if (pos < 0 || pos >= d.visibleCount)
        return NoRow;
    // findKth returns the slot of the pos-th (0-based) visible row in d.order.
    const int slot = d.visible.findKth(pos);
    return slot < 0 ? NoRow : d.order[slot];
}

int MemTable::Impl::visiblePos(RowId id) const
{
    if (id == NoRow || id >= d.slotOf.size() || d.slotOf[id] < 0 || !d.visibleById[id])
        return -1;
    // Counts the visible slots before this one. With visible flags 1,0,1,1 over slots 0..3, the
    // row at slot 3 is at position 2.
    return d.visible.prefix(d.slotOf[id]);
}

void MemTable::Impl::appendSlot(RowId id, bool isVisible)
{
    const int slot = int(d.order.size());
    d.order.push_back(id);
    d.slotOf[id] = slot;
    d.visibleById[id] = isVisible;
    ++d.aliveCount;
    if (isVisible)
        ++d.visibleCount;
    // Past the trees' capacity both are rebuilt from d.order, which also recounts the totals
    // raised above.
    if (slot >= d.alive.capacity()) {
        rebuildCounts();
        return;
    }
    d.alive.add(slot, 1);
    if (isVisible)
        d.visible.add(slot, 1);
}

// Holes count as neither alive nor visible, and the totals are recounted from scratch.
void MemTable::Impl::rebuildCounts()
{
    const std::vector<RowId>& order = d.order;
    int aliveCount = 0, visibleCount = 0;
    d.alive.build(int(order.size()), [&](int i) {
        const bool alive = order[size_t(i)] != NoRow;
        aliveCount += alive;
        return alive;
    });
    d.visible.build(int(order.size()), [&](int i) {
        const RowId id = order[size_t(i)];
        const bool visible = id != NoRow && d.visibleById[id];
        visibleCount += visible;
        return visible;
    });
    d.aliveCount = aliveCount;
    d.visibleCount = visibleCount;
}

void MemTable::Impl::renumberSlots()
{
    for (size_t i = 0; i < d.order.size(); ++i)
        d.slotOf[d.order[i]] = int(i);
    // The caller has already removed the holes from d.order, so nothing is dead any more.
    d.dead = 0;
    rebuildCounts();
}

void MemTable::Impl::compactIfNeeded()
{
    // Compacts only when there are at least 32 holes and they make up half of d.order or more. Out
    // of 100 slots, 40 holes are kept and 60 are compacted.
    if (d.dead < 32 || d.dead * 2 < int(d.order.size()))
        return;
    std::erase(d.order, NoRow);
    // Deleted rows are also dropped from the stored order kept while a sort is in force.
    std::erase_if(d.stored, [this](RowId id) { return !d.rows[id]; });
    renumberSlots();
}

void MemTable::Impl::resetData()
{
    buf.reset();
    equalityIndexes.clear();
    d = TableData();
    // RowId 0 (NoRow) gets a placeholder entry in each by-RowId vector, so real ids start at 1.
    d.rows.resize(1);
    d.slotOf.resize(1, -1);
    // assign, not resize: GCC 12 at -O3 reports a false out-of-bounds memmove for
    // resize of an empty vector<char>.
    d.visibleById.assign(1, 0);
    rebuildCounts();
}

// Picks the row to make current once `id` goes: the next visible row if there is one, else the
// previous one (setting movedBack), else NoRow. With 5 visible rows and `id` at position 4, the
// row at position 3 is returned.
RowId MemTable::Impl::neighbourAfterRemoval(RowId id, bool* movedBack) const
{
    *movedBack = false;
    const int slot = d.slotOf[id];
    const int visibleUpTo = d.visible.prefix(slot + 1); // visible rows up to and including `id`
    if (visibleUpTo < d.visibleCount)
        return visibleAt(visibleUpTo);
    const int before = d.visible.prefix(slot);
    if (before > 0) {
        *movedBack = true;
        return visibleAt(before - 1);
    }
    return NoRow;
}

// Nothing changes for an unchanged flag. The position, the count of visible slots before this one,
// is the same for the notices before and after.
void MemTable::Impl::setVisible(RowId id, bool isVisible)
{
    if (bool(d.visibleById[id]) == isVisible)
        return;
    const int slot = d.slotOf[id];
    const int pos = d.visible.prefix(slot);
    if (isVisible) {
        tell(&TableNotifier::rowAboutToBeInserted, pos);
        d.visibleById[id] = 1;
        d.visible.add(slot, 1);
        ++d.visibleCount;
        noteChange();
        tell(&TableNotifier::rowInserted, pos);
    } else {
        tell(&TableNotifier::rowAboutToBeRemoved, pos);
        d.visibleById[id] = 0;
        d.visible.add(slot, -1);
        --d.visibleCount;
        noteChange();
        tell(&TableNotifier::rowRemoved, pos);
    }
}

// Keeps the Code index and every equality index built so far in step with a row. Unset cells are
// not indexed.
void MemTable::Impl::indexRow(RowId id, const TableRow& row)
{
    if (const auto code = codeOf(row))
        d.codeIndex.add(*code, id);
    for (auto& [field, index] : equalityIndexes)
        if (const int s = slotOfField[field]; row.isSet(s))
            index.add(row.cells[s], id);
}

void MemTable::Impl::unindexRow(RowId id, const TableRow& row)
{
    for (auto& [field, index] : equalityIndexes)
        if (const int s = slotOfField[field]; row.isSet(s))
            index.remove(row.cells[s], id);
    if (const auto code = codeOf(row))
        d.codeIndex.remove(*code, id);
}

// Built on first request by scanning every live row, and kept from then on.
EqualityIndex& MemTable::Impl::equalityIndex(int field)
{
    const auto it = equalityIndexes.find(field);
    if (it != equalityIndexes.end())
        return it->second;
    EqualityIndex& index = equalityIndexes[field];
    const int s = slotOfField[field];
    for (RowId id : d.order)
        if (id != NoRow && d.rows[id]->isSet(s))
            index.add(d.rows[id]->cells[s], id);
    return index;
}

void MemTable::Impl::applyFilter()
{
    if (!applyFilterThroughIndex())
        reevaluateAll();
}

void MemTable::Impl::reevaluateAll()
{
    for (RowId id : d.order)
        if (id != NoRow)
            d.visibleById[id] = passes(*d.rows[id]);
    rebuildCounts();
}

// Works only while the rows shown now, and the rows holding the equality value, are each at most a
// quarter of d.order's slots (holes included), for a whole-number equality on a non-float field.
// For example, with 1000 slots, 200 shown and 30 candidates, it hides the 200 and tests only the
// 30 against the full filter. It returns false to fall back to reevaluateAll.
bool MemTable::Impl::applyFilterThroughIndex()
{
    const int few = int(d.order.size()) / 4;
    if (d.visibleCount > few)
        return false;
    const RowFilter::Condition* eq = nullptr;
    for (const RowFilter::Condition& c : d.filter.conditions()) {
        if (c.op == RowFilter::Op::Eq && defs[c.field].kind != FieldKind::Float && c.number == std::floor(c.number)) {
            eq = &c;
            break;
        }
    }
    if (!eq)
        return false;
    const auto* candidates = equalityIndex(eq->field).find(qint64(eq->number));
    if (candidates && int(candidates->size()) > few)
        return false;
    std::vector<RowId> shown;
    shown.reserve(d.visibleCount);
    // Collected first, since hiding rows during the walk would shift the positions that visibleAt
    // reads.
    for (int pos = 0; pos < d.visibleCount; ++pos)
        shown.push_back(visibleAt(pos));
    for (RowId id : shown) {
        d.visibleById[id] = 0;
        d.visible.add(d.slotOf[id], -1);
    }
    d.visibleCount = 0;
    // No row holds the value, so nothing stays visible.
    if (!candidates)
        return true;
    for (RowId id : *candidates) {
        if (passes(*d.rows[id])) {
            d.visibleById[id] = 1;
            d.visible.add(d.slotOf[id], 1);
            ++d.visibleCount;
        }
    }
    return true;
}

// ---------------------------------------------------------------- cursor and views

void MemTable::Impl::requireActive() const
{
    if (!active)
        throw TableError("Cannot perform this operation on a closed dataset");
}

void MemTable::Impl::requireBrowseOrPost()
{
    requireActive();
    // Posting runs beforePost through the public post, and a throw from it stops the caller.
    if (buf)
        self.post();
}

void MemTable::Impl::setCurrent(RowId id)
{
    // Views are told only of an actual move. The position is -1 when the new row is hidden or
    // NoRow. afterScroll is left to scrolled().
    if (d.cur == id)
        return;
    d.cur = id;
    const int pos = visiblePos(id);
    tell(&TableNotifier::currentRowChanged, pos);
}

void MemTable::Impl::moveToFirstVisible()
{
    // No notice is sent here, because the surrounding reset reports the current row. eof is set
    // only when nothing is visible.
    d.cur = visibleAt(0);
    d.bof = true;
    d.eof = d.cur == NoRow;
}

void MemTable::Impl::keepCurrentOrFirstVisible()
{
    if (visiblePos(d.cur) < 0)
        moveToFirstVisible();
}

void MemTable::Impl::scrolled()
{
    if (self.afterScroll)
        self.afterScroll(self);
}

// Both ends move the change stamp: values read in between (while a load fills
// the table) are stale once it ends.
void MemTable::Impl::beginReset()
{
    noteChange();
    tell(&TableNotifier::aboutToReset);
}

void MemTable::Impl::endReset()
{
    noteChange();
    tell(&TableNotifier::reset);
    // Cursor moves made during the reset sent nothing, so the current position is announced here.
    const int pos = visiblePos(d.cur);
    tell(&TableNotifier::currentRowChanged, pos);
}

} // namespace dm
