#pragma once
// One stored row of a MemTable: an 8-byte cell per stored field (in the same
// allocation as the row), a bit per field that says whether it is set, and the
// row's text values packed in one byte pool. Posted rows are immutable and shared
// between a table and its snapshots; an edit works on a copy that replaces the
// shared row when posted.

#include "MemTable.h"

#include <QByteArray>
#include <QSharedData>
#include <vector>

namespace dm {

struct TableRow : QSharedData {
    RowId id = NoRow;
    int cellCount = 0;
    quint64 setMask = 0;            // bit s: cell s holds a value
    QByteArray text;                // text values, each located by its cell (offset << 32 | length)
    qint64* cells;                  // cellCount cells, right behind the row

    static TableRow* create(int cellCount);
    TableRow* clone() const;
    static void operator delete(void* p) { ::operator delete(p); }

    bool isSet(int cell) const { return setMask & (quint64(1) << cell); }
    void markSet(int cell) { setMask |= quint64(1) << cell; }
    void markUnset(int cell) { setMask &= ~(quint64(1) << cell); cells[cell] = 0; }

    QByteArray textAt(int cell) const;
    // Rebuilds the pool so edits leave no dead bytes behind; `textCells` lists
    // every text cell of the table.
    void setText(int cell, const QByteArray& value, const std::vector<int>& textCells);

private:
    TableRow() = default;
    TableRow(const TableRow&) = delete;
};

using RowPtr = QExplicitlySharedDataPointer<TableRow>;

} // namespace dm
