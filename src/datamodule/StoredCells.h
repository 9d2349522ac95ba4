#pragma once
// The stored values of a table's rows, read by RowId with no cursor, row scope,
// events or QVariant: for passes over every row, like a look-up built while a
// file loads.

#include "MemTable.h"

#include <vector>

namespace dm {

class StoredCells {
public:
    explicit StoredCells(const MemTable& table) : table_(table) {}

    // The storage slot of a stored field; TableError for an unknown, calculated
    // or looked-up field.
    int slot(const char* fieldName) const;
    // The same by field index; -1 when the field is not stored.
    static int storageSlot(const MemTable& table, int fieldIndex);

    std::vector<RowId> rowsInOrder() const;   // every live row, the filter ignored
    int intAt(RowId row, int slot) const;     // unset, or a row that is gone, reads 0

private:
    const MemTable& table_;
};

} // namespace dm
