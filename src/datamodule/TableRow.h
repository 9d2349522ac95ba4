#pragma once
// One stored row of a MemTable: an 8-byte slot per stored field, a bit per field
// that says whether it is set, and the row's text values packed in one byte pool.
// Posted rows are immutable and shared between a table and its snapshots; an edit
// works on a copy that replaces the shared row when posted.

#include "MemTable.h"

#include <QByteArray>
#include <QSharedData>
#include <vector>

namespace dm {

struct TableRow : QSharedData {
    RowId id = NoRow;
    quint64 setMask = 0;            // bit s: stored slot s holds a value
    QByteArray text;                // text values, each located by its slot (offset << 32 | length)
    std::vector<qint64> cells;

    explicit TableRow(int slotCount) : cells(slotCount, 0) {}

    bool isSet(int slot) const { return setMask & (quint64(1) << slot); }
    void markSet(int slot) { setMask |= quint64(1) << slot; }
    void markUnset(int slot) { setMask &= ~(quint64(1) << slot); cells[slot] = 0; }

    QByteArray textAt(int slot) const;
    // Rebuilds the pool so edits leave no dead bytes behind; `textSlots` lists
    // every text slot of the table.
    void setText(int slot, const QByteArray& value, const std::vector<int>& textSlots);
};

using RowPtr = QExplicitlySharedDataPointer<TableRow>;

} // namespace dm
