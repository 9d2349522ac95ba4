#pragma once
// One stored row of a MemTable: an 8-byte cell per stored field and, in the same
// allocation, room for the text of every text field that has a most-characters
// size; a bit per field says whether it is set. Text fields without a size share
// one byte pool. Posted rows are immutable and shared between a table and its
// snapshots; an edit works on a copy that replaces the shared row when posted.

#include "tableengine/MemTable.h"

#include <QByteArray>
#include <QSharedData>
#include <new>
#include <vector>

namespace dm {

// Where a table's rows keep their cells and texts; worked out once per table.
class RowBlock;

struct RowShape {
    int cellCount = 0;
    int inlineBytes = 0;         // room behind the cells for the sized text fields
    std::vector<int> inlineAt;   // by cell: offset of the field's room, -1 when it has none
    std::vector<int> inlineSize; // by cell: size of that room
    std::vector<int> poolCells;  // text cells without a size: their values share `text`

    // `textSizes`: by cell, -1 for a field that holds no text, else the most characters (0: no limit).
    static RowShape of(const std::vector<int>& textSizes);
};

// Room for many rows of one shape in one allocation, for a table that takes a
// file's rows in one go; it is freed with the last of its rows.
class RowBlock {
public:
    // Held by its maker until the maker calls done().
    static RowBlock* create(const RowShape& shape, int rows);
    TableRow* take(const RowShape& shape); // the next free room as a new row; nullptr when full
    void done();                           // the maker takes no more rows
    void release();                        // a row is gone; frees the block after the last

private:
    RowBlock() = default;
    void drop(int count);
    // Counts every room not yet taken and every row made, plus the maker: a row
    // costs no atomic step when it is made, only when it goes.
    QAtomicInt live_;
    size_t rowBytes_ = 0;
    int capacity_ = 0;
    int used_ = 0;
};

struct TableRow : QSharedData {
    RowId id = NoRow;
    int cellCount = 0;
    int inlineBytes = 0;
    quint64 setMask = 0; // bit s: cell s holds a value
    QByteArray text;     // pooled text values, each located by its cell (offset << 32 | length)
    qint64* cells;       // cellCount cells, right behind the row, then inlineBytes of text

    static TableRow* create(const RowShape& shape); // in an allocation of its own
    TableRow* clone() const;
    // A row from a block gives its room back to the block, not to the heap.
    static void operator delete(TableRow* row, std::destroying_delete_t);
    static size_t bytesFor(const RowShape& shape);

    bool isSet(int cell) const { return setMask & (quint64(1) << cell); }
    void markSet(int cell) { setMask |= quint64(1) << cell; }
    void markUnset(int cell)
    {
        setMask &= ~(quint64(1) << cell);
        cells[cell] = 0;
    }

    QByteArray textAt(int cell) const;
    // Stores `value` (already cut to the field's size) and marks the cell set. A
    // pooled value rebuilds the pool so edits leave no dead bytes behind.
    void setText(int cell, const QByteArray& value, const RowShape& shape);
    // Same values in every cell and text (rows of one table).
    bool sameAs(const TableRow& other) const;

private:
    friend class RowBlock;
    // A row with its cells and room at `place`, which the caller fills or has zeroed.
    static TableRow* makeAt(void* place, int cellCount, int inlineBytes);
    static size_t bytesFor(int cellCount, int inlineBytes);
    size_t payloadBytes() const { return sizeof(qint64) * size_t(cellCount) + size_t(inlineBytes); }
    RowBlock* block_ = nullptr;
    char* inlineText() { return reinterpret_cast<char*>(cells + cellCount); }
    const char* inlineText() const { return reinterpret_cast<const char*>(cells + cellCount); }
    void setPooledText(int cell, const QByteArray& value, const std::vector<int>& poolCells);

    TableRow() = default;
    TableRow(const TableRow&) = delete;
};

using RowPtr = QExplicitlySharedDataPointer<TableRow>;

} // namespace dm
