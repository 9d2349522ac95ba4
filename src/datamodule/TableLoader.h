#pragma once
// Fills an open table with the rows of a file at the speed of a plain array:
// every row is built straight into storage, with no cursor walk, no events and
// no view notices per row. Rows get the Codes append() would give them; the
// defaults of an interactive append do not apply (the file gives every value).
// Views hear one reset when the loader finishes.

#include "MemTable.h"
#include "TableRow.h"

#include <vector>

namespace dm {

class TableLoader {
public:
    explicit TableLoader(MemTable& table);   // the table must be open; a pending edit is posted
    ~TableLoader();                          // finishes
    TableLoader(const TableLoader&) = delete;
    TableLoader& operator=(const TableLoader&) = delete;

    // The storage slot of a stored field, resolved once before the rows are read;
    // TableError for an unknown, calculated or looked-up field.
    int slot(const char* fieldName) const;
    // The same for any table, by field index; -1 when the field is not stored.
    static int storageSlot(const MemTable& table, int fieldIndex);

    // ---- a new row: begin, set, commit
    void begin();                            // with the next Code, everything else unset
    int code() const;                        // the Code of the row being built
    void setCode(int code);
    void setInt(int slot, int value);        // integer fields; boolean fields store value != 0
    void setText(int slot, const QByteArray& bytes);   // Windows-1251 bytes, cut to the field size
    void setFloat(int slot, double value);
    // For callers that already know the field's kind: an integer as it is, a boolean as 0 or 1.
    void setRaw(int slot, qint64 value) { building_->cells[slot] = value; building_->markSet(slot); }
    RowId commit();

    // ---- rows already committed (values given once other sections are read)
    RowId rowOfCode(int code) const;         // NoRow when no row has it
    std::vector<RowId> rowsInOrder() const;
    int intAt(RowId row, int slot) const;    // unset reads 0
    void updateInt(RowId row, int slot, int value);
    void updateText(RowId row, int slot, const QByteArray& bytes);

    // Puts the cursor on the last row read and tells the views once. Idempotent.
    void finish();

private:
    TableRow& writable(RowId row);
    void store(TableRow& row, int slot, int value) const;
    void storeText(TableRow& row, int slot, const QByteArray& bytes) const;

    MemTable& table_;
    MemTable::Impl& d_;
    std::vector<int> fieldOfSlot_;
    RowPtr building_;
    RowId last_ = NoRow;
    int committed_ = 0;
    bool finished_ = false;
};

} // namespace dm
