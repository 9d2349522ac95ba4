#pragma once
// The stored values of a table's rows, read by RowId with no cursor, row scope,
// events or QVariant: for passes over every row, like a look-up built while a
// file loads.

#include "tableengine/MemTable.h"
#include "tableengine/TableRow.h"

#include <vector>

namespace dm {

class StoredCells {
public:
    explicit StoredCells(const MemTable& table);

    // The storage slot of a stored field; TableError for an unknown, calculated
    // or looked-up field.
    int slot(const char* fieldName) const;
    int slot(const Field& field) const;
    // The same by field index; -1 when the field is not stored.
    static int storageSlot(const MemTable& table, int fieldIndex);

    int intAt(RowId row, int slot) const // unset, or a row that is gone, reads 0
    {
        const TableRow* r = rowOf(row);
        return r && r->isSet(slot) ? int(r->cells[slot]) : 0;
    }
    QByteArray textAt(RowId row, int slot) const // unset, or a row that is gone, reads empty
    {
        const TableRow* r = rowOf(row);
        return r ? r->textAt(slot) : QByteArray();
    }
    bool isSetAt(RowId row, int slot) const // false for a row that is gone
    {
        const TableRow* r = rowOf(row);
        return r && r->isSet(slot);
    }

private:
    const TableRow* rowOf(RowId row) const; // nullptr when gone

    const MemTable& table_;
    const std::vector<RowPtr>& rows_;
};

inline const TableRow* StoredCells::rowOf(RowId row) const
{
    return row != NoRow && row < rows_.size() ? rows_[row].data() : nullptr;
}

} // namespace dm
