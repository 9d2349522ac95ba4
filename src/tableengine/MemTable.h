#pragma once
// An in-memory table with a cursor, in the style the whole editor is written in:
// append/edit/post/cancel/delete on the current row, a filter text, a sort, and
// events (after insert, before post, before delete, after scroll, on calc, field
// on change). Text fields hold 8-bit Windows-1251 bytes, cut to the field size.
//
// Complexity contract (the benchmarks hold us to it): append, post, delete,
// locate by Code, RecNo, next/prior and visible-row access are O(1) or O(log n);
// setting a filter or a sort is O(n) or O(n log n); nothing is quadratic.

#include "tableengine/FieldDef.h"
#include "tableengine/TableNotifier.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace dm {

class MemTable;
struct TableRow;

// Thrown by table operations that the table refuses (the message is shown to the
// user by the window's error handler), e.g. "Cannot perform this operation on an
// empty dataset".
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown by setFilter for a text it cannot parse or that names an unknown field.
class FilterError : public TableError {
public:
    using TableError::TableError;
};

// Stable identity of a row for the lifetime of the table (until close/open);
// never reused, so a bookmark of a deleted row simply fails to resolve.
using RowId = quint32;
constexpr RowId NoRow = 0;

using Bookmark = RowId;

// A handle on one field of a table. Reads and writes go to the table's active
// record: the current row (or the insert/edit buffer), or, while a row scope or
// the on-calc event is running, the row being drawn/calculated.
class Field {
public:
    Field(MemTable* table, int index) : table_(table), index_(index) {}

    const FieldDef& def() const;
    int index() const { return index_; }
    MemTable* table() const { return table_; }
    const QByteArray& name() const;

    bool isNull() const;
    int asInteger() const;       // unset reads 0; boolean reads 0/1
    double asFloat() const;      // unset reads 0.0
    bool asBoolean() const;      // unset reads false
    QByteArray asString() const; // Windows-1251 bytes; unset reads ""
    QTime asTime() const;        // time-of-day fields; unset reads 00:00:00
    QDate asDate() const;        // date fields; unset reads an invalid date
    QVariant value() const;      // typed value (int, double, bool, QByteArray, QTime, QDate) or invalid

    // Setting requires the table to be in insert or edit state (TableError otherwise),
    // except for calculated fields inside the on-calc event. Text is cut to def().size.
    // A time field keeps only the time of day. Runs the field's on-change handler.
    void setAsInteger(int v);
    void setAsFloat(double v);
    void setAsBoolean(bool v);
    void setAsString(const QByteArray& v);
    void setAsTime(const QTime& v);
    void setAsDate(const QDate& v);
    void setValue(const QVariant& v); // converts from the QVariant's type
    void clear();                     // back to unset

private:
    MemTable* table_;
    int index_;
};

class MemTable {
public:
    enum class State { Inactive, Browse, Insert, Edit };

    // `filtered`: whether setFilter has any effect on this table.
    MemTable(QByteArray name, std::vector<FieldDef> fields, bool filtered);
    ~MemTable();

    // Value semantics for undo: a snapshot holds rows, order, sort, filter text,
    // counter and current row; it shares row storage with the table (copy-on-write),
    // so taking one is cheap. restore() posts nothing, runs no events and sends one reset.
    struct Snapshot;
    std::shared_ptr<const Snapshot> snapshot() const;
    void restore(const std::shared_ptr<const Snapshot>& s);
    // Comparisons of two snapshots of one table, a filter aside. The stored order is
    // the one a save writes when no sort is in force.
    // The very same rows (by identity, so cheap) in the same stored order; equal
    // values in rows stored apart count as different.
    static bool sameStoredRows(const Snapshot& a, const Snapshot& b);
    // Whether the table still keeps the rows of `s`: the same row objects in the same
    // stored order. Copies nothing, for a watcher that meets many resets that only
    // changed what is shown (a filter, a sort).
    bool holdsStoredRowsOf(const Snapshot& s) const;
    // Rows of equal values in the same stored order.
    static bool sameStoredValues(const Snapshot& a, const Snapshot& b);
    // Whether a save of either writes the rows in the same order, a sort in force included.
    static bool sameWrittenOrder(const Snapshot& a, const Snapshot& b);
    static bool sameNextCode(const Snapshot& a, const Snapshot& b);
    struct SortOrder {
        QString fields; // "" = the stored order
        bool descending = false;
    };
    static SortOrder sortOf(const Snapshot& s);
    // A rough count of the bytes `s` keeps alive on its own (the row handles and
    // indexes; the rows themselves are mostly shared with the table).
    static size_t approximateBytes(const Snapshot& s);

    const QByteArray& name() const;

    // ---- schema
    const std::vector<FieldDef>& fieldDefs() const;
    int fieldIndex(const QByteArray& name) const; // -1 when unknown
    Field field(const QByteArray& name);          // TableError for an unknown name
    Field field(int index);
    Field operator[](const char* name) { return field(QByteArray::fromRawData(name, qstrlen(name))); }

    // ---- lifecycle
    void open(); // empty, unsorted, unfiltered, Code counter at 0
    void close();
    bool active() const;
    State state() const;

    // ---- editing the current row
    void append();       // posts a pending row first; new row in insert state with the next Code, then afterInsert
    void edit();         // on an empty table starts an insert instead (append)
    void post();         // beforePost, then stores the row; no-op in browse state
    void cancel();       // drops the pending insert or edit
    void deleteRecord(); // beforeDelete, then removes the current row; TableError on an empty table

    // ---- walking the rows the filter lets through, in the current order
    void first();
    void last();
    void next();  // at the last row sets eof()
    void prior(); // at the first row sets bof()
    bool eof() const;
    bool bof() const;
    bool isEmpty() const;    // no visible row (a row being inserted does not count)
    int recordCount() const; // visible rows; a row being inserted is not counted
    int totalCount() const;  // all rows, the filter ignored
    int nextCode() const;    // the Code the next appended row gets
    // 1-based place of the current row in the current order, counting rows the
    // filter hides; 0 when there is no current row. While a row is being inserted:
    // the place it will take at the end, totalCount() + 1.
    int recNo() const;

    // Exact match; posts a pending row first; the found row becomes current (it must
    // pass the filter); false and no move when nothing matches. "Code" goes through an index.
    bool locate(const QByteArray& fieldName, const QVariant& value);
    bool locateCode(int code) { return locate("Code", code); }
    // The key every data table carries; for code that works on any table.
    Field codeField() { return field("Code"); }

    // ---- filter (only on tables made with filtered = true; elsewhere stored and ignored)
    // Applies at once and makes the first visible row current. "" lets every row through.
    // Forms: FIELD op NUMBER joined by "and" (any case), op one of = <> < > <= >=, blanks optional.
    void setFilter(const QString& text);
    QString filter() const;
    bool passesFilter(RowId row) const;
    // A second condition on top of the filter text (the find field): only rows whose
    // text field `fieldName` the test accepts pass. An empty test drops it, and so
    // does the next setFilter. Applies at once; the current row stays current while
    // it passes, else the first visible row becomes current. Snapshots keep it.
    using TextTest = std::function<bool(const QByteArray& text)>;
    void setTextFilter(const QByteArray& fieldName, TextTest test);
    bool hasTextFilter() const;

    // ---- order
    // Only while no sort is in force, from != to, both 1..totalCount(): takes the row at
    // place `from` and puts it directly before the row that stood at place `to`.
    // Returns false and changes nothing otherwise.
    bool moveRecord(int from, int to);
    bool moveCurrentRecord(int to) { return moveRecord(recNo(), to); }
    // "Name;N" style list; "" restores the stored order. Posts a pending row first.
    // The current row stays current unless the filter hides it.
    void sortOn(const QString& fieldList, bool descending);
    QString sortFields() const;
    bool sortDescending() const;
    bool isSorted() const;
    // Every row in the current order, the filter ignored (read them with a RowScope).
    std::vector<RowId> allRows() const;
    // Bulk reorder in one pass: `rows` must name every row of the table exactly once.
    // Only while no sort is in force; returns false and changes nothing otherwise.
    bool setRowOrder(const std::vector<RowId>& rows);

    void refresh(); // posts a pending row; re-evaluates filter visibility; one reset to views

    // ---- views
    void disableControls(); // nests; while disabled the notifier holds back what views follow
    void enableControls();  // on the outermost enable: one reset + current-row notice
    bool controlsDisabled() const;
    // Where the table's changes are announced (see TableNotifier).
    TableNotifier& notifier() const;
    // Moves on with every change to what the table holds or shows: a row stored or
    // removed, a new order or filter, a reset (a load, an undo step, open, close).
    // Views that keep display-ready values compare it to know when to drop them;
    // the cursor moving does not count.
    using ChangeCount = std::shared_ptr<const quint64>;
    ChangeCount changeCount() const;
    // From now on this table moves `other`'s count: the tables of one database share
    // one, since a shown value may be looked up or calculated from another of them.
    void shareChangeCount(const MemTable& other);

    // ---- bookmarks and row identity
    Bookmark bookmark() const;     // NoRow when there is no current row
    bool gotoBookmark(Bookmark b); // false when the row is gone or hidden
    RowId currentRow() const;

    // ---- access by visible position without moving the cursor (for grid models)
    int visibleCount() const;          // == recordCount()
    RowId visibleRowAt(int pos) const; // 0-based visible position -> row
    int visiblePosOf(RowId row) const; // -1 when hidden or gone
    int currentVisiblePos() const;     // -1 when none
    bool gotoVisiblePos(int pos);      // makes that row current (posts a pending row first)
    // The value of any field (calculated and lookup included) of the row at a visible position.
    QVariant valueAt(int pos, int fieldIndex) const;

    // Makes `row` the active record for Field reads while the scope lives, without
    // moving the cursor or firing events (cell drawing reads the drawn row this way).
    class RowScope {
    public:
        RowScope(MemTable& t, RowId row);
        ~RowScope();
        RowScope(const RowScope&) = delete;
        RowScope& operator=(const RowScope&) = delete;

    private:
        MemTable& table_;
        RowId saved_;
        const TableRow* savedRow_ = nullptr;
    };

    // ---- events
    std::function<void(MemTable&)> afterInsert;
    std::function<void(MemTable&)> beforePost;
    std::function<void(MemTable&)> beforeDelete;
    std::function<void(MemTable&)> afterScroll;
    // After a file's rows were loaded in one go (see TableLoader), with the last of them current.
    std::function<void(MemTable&)> afterLoad;
    std::function<void(MemTable&)> onCalcFields; // sets the calculated fields of the active record
    void setOnChange(const QByteArray& fieldName, std::function<void(Field)> handler);

private:
    friend class Field;
    friend class TableLoader;
    friend class StoredCells;
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace dm
