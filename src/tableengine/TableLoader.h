#pragma once
// Fills an open table with the rows of a file at the speed of a plain array:
// every row is built straight into storage, with no cursor walk, no events and
// no view notices per row. Rows get the Codes append() would give them; the
// defaults of an interactive append do not apply (the file gives every value).
// Views hear one reset when the loader finishes, and none when it changed nothing.

#include "tableengine/MemTable.h"
#include "tableengine/StoredCells.h"
#include "tableengine/TableRow.h"

#include <vector>

namespace dm {

class TableLoader {
public:
    explicit TableLoader(MemTable& table); // the table must be open; a pending edit is posted
    ~TableLoader();                        // finishes
    TableLoader(const TableLoader&) = delete;
    TableLoader& operator=(const TableLoader&) = delete;

    // The storage slot of a stored field, resolved once before the rows are read;
    // TableError for an unknown, calculated or looked-up field.
    int slot(const char* fieldName) const { return cells_.slot(fieldName); }
    int slot(const Field& field) const { return cells_.slot(field); }

    // Room for `rows` more rows, so committing them allocates nothing but the rows.
    void reserve(size_t rows);

    // ---- a new row: begin, set, commit
    void begin();     // with the next Code, everything else unset
    int code() const; // the Code of the row being built
    void setCode(int code);
    void setInt(int slot, int value) { store(*building_, slot, value); } // a boolean field stores value != 0
    void setText(int slot, const QByteArray& bytes);                     // Windows-1251 bytes, cut to the field size
    void setFloat(int slot, double value);
    void setTime(int slot, const QTime& value); // time-of-day fields; an invalid time stays unset
    void setDate(int slot, const QDate& value); // date fields; an invalid date stays unset
    // For callers that already know the field's kind: an integer as it is, a boolean as 0 or 1.
    void setRaw(int slot, qint64 value)
    {
        building_->cells[slot] = value;
        building_->markSet(slot);
    }
    // The row being built, for readers that fill many cells in one go (setRaw's rules apply).
    TableRow& building() { return *building_; }
    RowId commit();

    // ---- rows already committed (values given once other sections are read)
    RowId rowOfCode(int code) const; // NoRow when no row has it
    std::vector<RowId> rowsInOrder() const { return table_.allRows(); }
    int intAt(RowId row, int slot) const { return cells_.intAt(row, slot); } // unset reads 0
    void updateInt(RowId row, int slot, int value);
    void updateText(RowId row, int slot, const QByteArray& bytes);

    // Puts the cursor on the last row read and tells the views once. Idempotent.
    void finish();

private:
    TableRow* newRow();
    TableRow& writable(RowId row);
    void changing();
    qint64 storedForm(int slot, int value) const { return booleanSlot_[size_t(slot)] ? (value != 0) : qint64(value); }
    void store(TableRow& row, int slot, int value) const
    {
        row.cells[slot] = storedForm(slot, value);
        row.markSet(slot);
    }

    MemTable& table_;
    MemTable::Impl& d_;
    StoredCells cells_;
    std::vector<char> booleanSlot_;
    int codeSlot_ = -1;
    int autoIncSlot_ = -1;
    RowPtr building_;
    RowBlock* block_ = nullptr; // where new rows are made; held until the loader ends
    RowId last_ = NoRow;
    int committed_ = 0;
    bool finished_ = false;
    bool changing_ = false; // the views have been told a reset is under way
};

} // namespace dm
