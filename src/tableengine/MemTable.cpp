/*
 * Implements the in-memory table. Rows live in a vector indexed by RowId, a slot order records
 * where each row sits, and Fenwick counters over the slots give live and visible positions without
 * walking the rows. Edits go through a buffer: append or edit fills it, post moves it into the
 * rows, indexes it and updates visibility, and cancel drops it. Cursor moves work on visible
 * positions and set eof and bof. Views hear of changes through the notifier, and enableControls
 * sends a reset once the outermost disable is undone. Snapshot comparisons match rows by pointer
 * or by value, in stored order.
 */
#include "tableengine/MemTableImpl.h"

namespace dm {

MemTable::MemTable(QByteArray name, std::vector<FieldDef> fields, bool filtered)
    : d(std::make_unique<Impl>(*this, std::move(name), std::move(fields), filtered))
{
    // The constructor opens the table, so a new table starts active, in Browse, with empty data.
    open();
}

MemTable::~MemTable() = default;

const QByteArray& MemTable::name() const
{
    return d->name;
}

// ---------------------------------------------------------------- schema

const std::vector<FieldDef>& MemTable::fieldDefs() const
{
    return d->defs;
}

int MemTable::fieldIndex(const QByteArray& name) const
{
    for (int i = 0; i < int(d->defs.size()); ++i) {
        const QByteArray& candidate = d->defs[i].name;
        // Names match case-insensitively. The size test skips the compare for names of a different
        // length.
        if (candidate.size() == name.size() && candidate.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

Field MemTable::field(const QByteArray& name)
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw TableError(d->name.toStdString() + ": Field '" + name.toStdString() + "' not found");
    return Field(this, i);
}

Field MemTable::field(int index)
{
    if (index < 0 || index >= int(d->defs.size()))
        throw TableError(d->name.toStdString() + ": field index out of range");
    return Field(this, index);
}

// ---------------------------------------------------------------- lifecycle

void MemTable::open()
{
    // Opening a table that is already open keeps its data. Only a change of active state resets
    // it.
    if (d->active)
        return;
    d->beginReset();
    d->resetData();
    d->active = true;
    d->state = State::Browse;
    d->endReset();
}

void MemTable::close()
{
    if (!d->active)
        return;
    d->beginReset();
    d->resetData();
    d->active = false;
    d->state = State::Inactive;
    d->endReset();
}

bool MemTable::active() const
{
    return d->active;
}
MemTable::State MemTable::state() const
{
    return d->state;
}

// ---------------------------------------------------------------- editing

void MemTable::append()
{
    d->requireBrowseOrPost();
    // Each new row takes a fresh id from nextRowId, and a cancelled insert does not give that id
    // back.
    RowPtr row(TableRow::create(d->shape));
    row->id = d->d.nextRowId++;
    // An AutoInc field is prefilled with nextCode. post later raises nextCode past the code the
    // row ends up with.
    if (d->autoIncField >= 0)
        d->storeInto(*row, d->autoIncField, d->d.nextCode);
    d->buf = row;
    d->state = State::Insert;
    if (afterInsert)
        afterInsert(*this);
    d->scrolled();
}

void MemTable::edit()
{
    d->requireActive();
    if (d->buf)
        return;
    // Editing with no current row starts an insert instead.
    if (d->d.cur == NoRow) {
        append();
        return;
    }
    // The buffer gets its own row from clone. post swaps it into rows[cur], and cancel simply
    // drops it.
    d->buf = RowPtr(d->d.rows[d->d.cur]->clone());
    d->state = State::Edit;
}

void MemTable::post()
{
    d->requireActive();
    if (!d->buf)
        return;
    emit d->notifier.aboutToPost();
    if (beforePost)
        beforePost(*this);
    if (!d->buf)
        return; // the before-post event cancelled the change
    TableData& t = d->d;
    const RowPtr row = d->buf;
    const RowId id = row->id;
    const bool inserting = d->state == State::Insert;
    // The buffer is cleared and the state returned to Browse before indexing and notices, so code
    // they reach finds no pending edit.
    d->buf.reset();
    d->state = State::Browse;

    if (d->autoIncField >= 0) {
        // nextCode becomes one past the posted code when that is higher: posting code 40 while
        // nextCode is 12 makes it 41. A lower code leaves nextCode alone.
        if (const QVariant code = d->storedValue(*row, d->autoIncField); code.isValid())
            t.nextCode = std::max(t.nextCode, code.toInt() + 1);
    }
    const bool visible = d->passes(*row);

    if (inserting) {
        // An id from append can lie past the end of the per-id arrays, so all three grow together
        // to id + 1.
        if (t.rows.size() <= id) {
            t.rows.resize(id + 1);
            t.slotOf.resize(id + 1, -1);
            t.visibleById.resize(id + 1, 0);
        }
        t.rows[id] = row;
        d->indexRow(id, *row);
        // While a sort is active, stored keeps the insertion order so that the unsorted order can
        // be recovered.
        if (!t.sortFields.isEmpty())
            t.stored.push_back(id);
        // A new row takes the last visible position, which is the old visibleCount.
        const int pos = t.visibleCount;
        // The about-to-insert and inserted notices bracket appendSlot. They are sent only for a
        // row that passes the filter.
        if (visible)
            d->tell(&TableNotifier::rowAboutToBeInserted, pos);
        d->appendSlot(id, visible);
        d->noteChange();
        if (visible) {
            d->tell(&TableNotifier::rowInserted, pos);
            d->setCurrent(id);
            t.eof = t.bof = false;
        }
        return;
    }

    if (id >= t.rows.size() || !t.rows[id])
        return; // the row was removed while it was being edited
    // The old row is unindexed before it is replaced, so the indexes drop the old values.
    d->unindexRow(id, *t.rows[id]);
    t.rows[id] = row;
    d->indexRow(id, *row);
    d->noteChange(); // a hidden row too: other tables may look it up
    // The row was visible and still is, so only a repaint of its position is announced.
    if (visible && t.visibleById[id]) {
        const int pos = d->visiblePos(id);
        d->tell(&TableNotifier::rowPosted, pos);
        return;
    }
    if (!visible && t.cur == id) {
        // The edited row no longer passes the filter: it leaves the view and the
        // cursor goes to its neighbour.
        bool movedBack = false;
        const RowId next = d->neighbourAfterRemoval(id, &movedBack);
        d->setVisible(id, false);
        d->setCurrent(next);
        t.eof = next == NoRow || movedBack;
        t.bof = next == NoRow;
        d->scrolled();
        return;
    }
    // This covers the remaining cases: a hidden row that now passes, or a visible row that is not
    // current and no longer passes. Only its visible flag changes.
    d->setVisible(id, visible);
}

void MemTable::cancel()
{
    d->requireActive();
    if (!d->buf)
        return;
    const bool inserting = d->state == State::Insert;
    d->buf.reset();
    d->state = State::Browse;
    // Only a cancelled insert calls scrolled. A cancelled edit leaves the cursor where it was.
    if (inserting)
        d->scrolled();
}

void MemTable::deleteRecord()
{
    d->requireActive();
    if (d->state == State::Insert) {
        cancel(); // deleting the row being inserted drops it
        return;
    }
    // Any pending edit is dropped before the delete.
    cancel();
    TableData& t = d->d;
    if (t.cur == NoRow)
        throw TableError("Cannot perform this operation on an empty dataset");
    // Remember the row: the before-delete rules may move the cursor of this table.
    const RowId victim = t.cur;
    emit d->notifier.aboutToDelete();
    if (beforeDelete)
        beforeDelete(*this);
    // Cancels again, dropping any edit that the before-delete notice or event started.
    cancel();
    // If the victim is already gone by now, nothing is left to delete.
    if (victim >= t.rows.size() || !t.rows[victim])
        return;

    const bool wasCurrent = t.cur == victim;
    bool movedBack = false;
    // The neighbour is chosen before the row is hidden, while its position is still known.
    // movedBack reports that the neighbour came from before it.
    const RowId next = wasCurrent ? d->neighbourAfterRemoval(victim, &movedBack) : t.cur;
    d->setVisible(victim, false);
    const int slot = t.slotOf[victim];
    d->unindexRow(victim, *t.rows[victim]);
    // The slot stays in order as a NoRow hole and is counted in dead, so other rows keep their
    // slots until compactIfNeeded runs.
    t.alive.add(slot, -1);
    --t.aliveCount;
    t.order[slot] = NoRow;
    t.slotOf[victim] = -1;
    t.rows[victim].reset();
    ++t.dead;
    d->noteChange();
    if (wasCurrent) {
        d->setCurrent(next);
        // With no neighbour, both flags are set. A neighbour taken from before the deleted row
        // also sets eof.
        t.eof = next == NoRow || movedBack;
        t.bof = next == NoRow;
    }
    d->compactIfNeeded();
    d->scrolled();
}

// ---------------------------------------------------------------- walking

void MemTable::first()
{
    d->requireBrowseOrPost();
    TableData& t = d->d;
    d->setCurrent(d->visibleAt(0));
    t.bof = true;
    // eof is set when no row became current.
    t.eof = t.cur == NoRow;
    d->scrolled();
}

void MemTable::last()
{
    d->requireBrowseOrPost();
    TableData& t = d->d;
    d->setCurrent(d->visibleAt(t.visibleCount - 1));
    t.eof = true;
    t.bof = t.cur == NoRow;
    d->scrolled();
}

void MemTable::next()
{
    d->requireBrowseOrPost();
    TableData& t = d->d;
    const int pos = d->visiblePos(t.cur);
    // At the last visible row, or with no current visible row, next only sets eof and the cursor
    // stays put.
    if (pos < 0 || pos + 1 >= t.visibleCount) {
        t.eof = true;
        return;
    }
    d->setCurrent(d->visibleAt(pos + 1));
    t.eof = t.bof = false;
    d->scrolled();
}

void MemTable::prior()
{
    d->requireBrowseOrPost();
    TableData& t = d->d;
    const int pos = d->visiblePos(t.cur);
    if (pos <= 0) {
        t.bof = true;
        return;
    }
    d->setCurrent(d->visibleAt(pos - 1));
    t.eof = t.bof = false;
    d->scrolled();
}

bool MemTable::eof() const
{
    // An empty view reports both eof and bof, whatever the flags hold.
    return d->d.eof || d->d.visibleCount == 0;
}
bool MemTable::bof() const
{
    return d->d.bof || d->d.visibleCount == 0;
}
bool MemTable::isEmpty() const
{
    return d->d.visibleCount == 0;
}
int MemTable::recordCount() const
{
    return d->d.visibleCount;
}
int MemTable::totalCount() const
{
    return d->d.aliveCount;
}

int MemTable::nextCode() const
{
    return d->d.nextCode;
}

int MemTable::recNo() const
{
    const TableData& t = d->d;
    // During an insert RecNo is one past the live rows: with 5 live rows it returns 6.
    if (d->state == State::Insert)
        return t.aliveCount + 1; // the place the appended row will take
    if (t.cur == NoRow)
        return 0;
    // RecNo is the 1-based place among live rows, hidden rows included. With live flags 1,0,1,1
    // and the current row in slot 3, prefix(4) gives 3.
    return t.alive.prefix(t.slotOf[t.cur] + 1);
}

bool MemTable::locate(const QByteArray& fieldName, const QVariant& value)
{
    d->requireBrowseOrPost();
    const int fi = fieldIndex(fieldName);
    if (fi < 0)
        throw TableError(d->name.toStdString() + ": Field '" + fieldName.toStdString() + "' not found");
    TableData& t = d->d;
    RowId found = NoRow;
    // The code field is searched through codeIndex. Among the matching visible rows, the one in
    // the lowest slot wins.
    if (fi == d->codeField) {
        bool ok = false;
        const int code = value.toInt(&ok);
        // A value that does not convert to an integer cannot match a code.
        if (!ok)
            return false;
        int bestSlot = -1;
        t.codeIndex.forEach(code, [&](RowId id) {
            const int slot = t.slotOf[id];
            if (t.visibleById[id] && (bestSlot < 0 || slot < bestSlot)) {
                bestSlot = slot;
                found = id;
            }
        });
    } else {
        QVariant wanted = value;
        // A QString searched in a text field is stored into a blank row and read back first. It
        // then compares in the same form as the stored text.
        if (d->defs[fi].kind == FieldKind::Text && wanted.typeId() == QMetaType::QString) {
            const RowPtr probe(TableRow::create(d->shape));
            d->storeInto(*probe, fi, wanted);
            wanted = d->storedValue(*probe, fi);
        }
        // Other fields are scanned over the visible rows in order. An unset cell never matches.
        for (int pos = 0; pos < t.visibleCount && found == NoRow; ++pos) {
            const RowId id = d->visibleAt(pos);
            const QVariant v = d->read(t.rows[id].data(), fi);
            if (v.isValid() && QVariant::compare(v, wanted) == QPartialOrdering::Equivalent)
                found = id;
        }
    }
    if (found == NoRow)
        return false;
    d->setCurrent(found);
    t.eof = t.bof = false;
    d->scrolled();
    return true;
}

// ---------------------------------------------------------------- views

void MemTable::disableControls()
{
    // Disables nest: each call needs its own enableControls.
    ++d->disableDepth;
}

void MemTable::enableControls()
{
    if (d->disableDepth == 0)
        return;
    if (--d->disableDepth > 0)
        return;
    // Views get one reset notice once the outermost disable is undone.
    d->beginReset();
    d->endReset();
}

bool MemTable::controlsDisabled() const
{
    return d->disableDepth > 0;
}

TableNotifier& MemTable::notifier() const
{
    return d->notifier;
}
MemTable::ChangeCount MemTable::changeCount() const
{
    return d->changes;
}
void MemTable::shareChangeCount(const MemTable& other)
{
    d->changes = other.d->changes;
}

Bookmark MemTable::bookmark() const
{
    return d->d.cur;
}
RowId MemTable::currentRow() const
{
    return d->d.cur;
}

bool MemTable::gotoBookmark(Bookmark b)
{
    d->requireBrowseOrPost();
    // A bookmark to a hidden or deleted row fails without moving the cursor.
    if (d->visiblePos(b) < 0)
        return false;
    d->setCurrent(b);
    d->d.eof = d->d.bof = false;
    d->scrolled();
    return true;
}

int MemTable::visibleCount() const
{
    return d->d.visibleCount;
}
RowId MemTable::visibleRowAt(int pos) const
{
    return d->visibleAt(pos);
}
int MemTable::visiblePosOf(RowId row) const
{
    return d->visiblePos(row);
}
int MemTable::currentVisiblePos() const
{
    return d->visiblePos(d->d.cur);
}

bool MemTable::gotoVisiblePos(int pos)
{
    d->requireBrowseOrPost();
    const RowId id = d->visibleAt(pos);
    if (id == NoRow)
        return false;
    d->setCurrent(id);
    d->d.eof = d->d.bof = false;
    d->scrolled();
    return true;
}

QVariant MemTable::valueAt(int pos, int fieldIndex) const
{
    const RowId id = d->visibleAt(pos);
    if (id == NoRow || fieldIndex < 0 || fieldIndex >= int(d->defs.size()))
        return {};
    return d->read(d->d.rows[id].data(), fieldIndex);
}

bool MemTable::passesFilter(RowId row) const
{
    const TableData& t = d->d;
    // Reads the stored visible flag and does not evaluate the filter again.
    return row != NoRow && row < t.rows.size() && t.rows[row] && t.visibleById[row];
}

// The previous scope row is saved and put back by the destructor, so scopes nest.
MemTable::RowScope::RowScope(MemTable& t, RowId row) : table_(t), saved_(row), savedRow_(t.d->scope)
{
    const TableData& data = t.d->d;
    const bool alive = row != NoRow && row < data.rows.size() && data.rows[row];
    // A NoRow or deleted row points reads at emptyRow instead of rows.
    t.d->scope = alive ? data.rows[row].data() : t.d->emptyRow.data();
}

MemTable::RowScope::~RowScope()
{
    table_.d->scope = savedRow_;
}

void MemTable::setOnChange(const QByteArray& fieldName, std::function<void(Field)> handler)
{
    // field(name) throws for an unknown name, so no handler is stored for it.
    d->onChange[field(fieldName).index()] = std::move(handler);
}

// ---------------------------------------------------------------- snapshot comparisons

namespace {

bool liveRow(const TableData& t, RowId id)
{
    return id != NoRow && id < t.rows.size() && t.rows[id];
}

// The rows of a table in the order the file would get them without a sort.
std::vector<RowId> storedOrder(const TableData& t)
{
    std::vector<RowId> ids;
    // Without a sort, the current order is the stored order. With a sort, the stored list keeps
    // it.
    const std::vector<RowId>& source = t.sortFields.isEmpty() ? t.order : t.stored;
    ids.reserve(source.size());
    for (const RowId id : source)
        if (liveRow(t, id))
            ids.push_back(id);
    return ids;
}

// The live rows in the order a save writes them: the current order, sorted or not.
std::vector<RowId> writtenOrder(const TableData& t)
{
    std::vector<RowId> ids;
    ids.reserve(t.order.size());
    for (const RowId id : t.order)
        if (liveRow(t, id))
            ids.push_back(id);
    return ids;
}

// Whether both tables keep the same rows in the same stored order, rows matched by `same`.
template <typename SameRow>
bool sameStoredOrder(const TableData& a, const TableData& b, SameRow same)
{
    const std::vector<RowId> order = storedOrder(a);
    // The id lists must match exactly before any row is compared. As a result, rows[id] is read
    // only for ids that are live in both tables.
    if (order != storedOrder(b))
        return false;
    for (const RowId id : order)
        if (!same(a.rows[id], b.rows[id]))
            return false;
    return true;
}

} // namespace

bool MemTable::sameStoredRows(const Snapshot& a, const Snapshot& b)
{
    // Compares pointers: true only when both snapshots hold the very same row objects.
    return sameStoredOrder(a.data, b.data, [](const RowPtr& x, const RowPtr& y) { return x == y; });
}

bool MemTable::holdsStoredRowsOf(const Snapshot& s) const
{
    return sameStoredOrder(s.data, d->d, [](const RowPtr& x, const RowPtr& y) { return x == y; });
}

bool MemTable::sameStoredValues(const Snapshot& a, const Snapshot& b)
{
    // Compares row contents through sameAs instead of pointers, so separate row objects holding
    // equal values match.
    return sameStoredOrder(a.data, b.data, [](const RowPtr& x, const RowPtr& y) { return x->sameAs(*y); });
}

bool MemTable::sameWrittenOrder(const Snapshot& a, const Snapshot& b)
{
    const bool sorted = !a.data.sortFields.isEmpty() || !b.data.sortFields.isEmpty();
    // When neither table is sorted, the save writes the stored order that the other comparisons
    // already check. Only a sort can make the written order differ.
    return !sorted || writtenOrder(a.data) == writtenOrder(b.data);
}

bool MemTable::sameNextCode(const Snapshot& a, const Snapshot& b)
{
    return a.data.nextCode == b.data.nextCode;
}

MemTable::SortOrder MemTable::sortOf(const Snapshot& s)
{
    return {s.data.sortFields, s.data.descending};
}

size_t MemTable::approximateBytes(const Snapshot& s)
{
    // Per row: its handle, slot, flag, place in the order, two tree counts and a
    // node of the Code index.
    constexpr size_t PerRow = sizeof(RowPtr) + sizeof(int) + 1 + sizeof(RowId) + 2 * sizeof(int) + 48;
    // Counts rows.size(), which includes the ids of deleted rows.
    return s.data.rows.size() * PerRow;
}

} // namespace dm
