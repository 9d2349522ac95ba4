#pragma once
// Private inside of MemTable, shared by the files that implement it.

#include "tableengine/CodeIndex.h"
#include "tableengine/EqualityIndex.h"
#include "tableengine/Fenwick.h"
#include "tableengine/MemTable.h"
#include "tableengine/RowFilter.h"
#include "tableengine/TableRow.h"

#include <map>
#include <optional>

namespace dm {

// Everything a snapshot keeps. Rows are shared, so copying this costs a pointer
// per row, not the rows themselves.
struct TableData {
    std::vector<RowPtr> rows;      // by RowId; null once deleted (index 0 unused)
    std::vector<int> slotOf;       // by RowId: index into `order`, -1 when gone
    std::vector<char> visibleById; // by RowId: passes the filter
    std::vector<RowId> order;      // current order; NoRow marks a deleted row until compaction
    std::vector<RowId> stored;     // stored order while a sort is in force (may hold deleted ids)
    Fenwick alive;                 // over `order`: 1 for a live row
    Fenwick visible;               // over `order`: 1 for a live row that passes the filter
    int aliveCount = 0;
    int visibleCount = 0;
    int dead = 0; // NoRow entries in `order`
    CodeIndex codeIndex;
    RowId nextRowId = 1;
    int nextCode = 0;
    QString filterText;
    RowFilter filter;
    int textFilterField = -1; // with textTest: the find condition on top of `filter`
    MemTable::TextTest textTest;
    QString sortFields;
    bool descending = false;
    RowId cur = NoRow;
    bool eof = true;
    bool bof = true;
};

struct MemTable::Snapshot {
    QByteArray tableName;
    std::vector<QByteArray> fieldNames;
    TableData data;
};

struct MemTable::Impl {
    Impl(MemTable& owner, QByteArray tableName, std::vector<FieldDef> fields, bool isFiltered);

    MemTable& self;
    QByteArray name;
    std::vector<FieldDef> defs;
    bool filtered;
    std::vector<int> slotOfField; // by field index: stored slot, -1 for lookup and calculated
    RowShape shape;
    int slotCount = 0;
    int codeField = -1; // the field named "Code", indexed for locate and lookups
    int autoIncField = -1;
    std::vector<std::function<void(Field)>> onChange;

    bool active = false;
    State state = State::Inactive;
    TableData d;
    RowPtr buf;      // the row being inserted or edited
    RowPtr emptyRow; // what a row scope on a vanished row reads

    // Active record override: a row scope, or the row being calculated.
    const TableRow* scope = nullptr;
    struct CalcFrame {
        const TableRow* row;
        std::vector<QVariant> values; // by field index
    };
    CalcFrame* calc = nullptr;

    // Built on first use by an equality filter, then kept in step; not part of snapshots.
    std::map<int, EqualityIndex> equalityIndexes;

    int disableDepth = 0;
    TableNotifier notifier;
    std::shared_ptr<quint64> changes = std::make_shared<quint64>(0); // see MemTable::changeCount

    // ---- reading
    const TableRow* activeRow() const;
    QVariant read(const TableRow* row, int field); // any kind; invalid when unset
    QVariant storedValue(const TableRow& row, int field) const;
    std::optional<double> number(const TableRow& row, int field) const;
    std::optional<int> codeOf(const TableRow& row) const;
    QVariant calculated(const TableRow* row, int field);
    QVariant lookedUp(const TableRow* row, int field);
    // The lookupResult value of the first row (current order) whose `keyName` equals `key`.
    QVariant lookupValue(const QByteArray& keyName, const QVariant& key, const QByteArray& resultName);

    // ---- writing the active buffer
    void write(int field, const QVariant& value);
    void storeInto(TableRow& row, int field, const QVariant& value) const;

    // ---- structure
    bool passes(const TableRow& row) const;
    RowId visibleAt(int pos) const;
    int visiblePos(RowId id) const; // -1 when hidden or gone
    void appendSlot(RowId id, bool isVisible);
    void rebuildCounts();
    void renumberSlots(); // after `order` was rebuilt without deleted rows
    void compactIfNeeded();
    void resetData();
    RowId neighbourAfterRemoval(RowId id, bool* movedBack) const;
    void setVisible(RowId id, bool isVisible); // with observer notices
    void indexRow(RowId id, const TableRow& row);
    void unindexRow(RowId id, const TableRow& row);
    EqualityIndex& equalityIndex(int field);
    // Re-evaluates visibility after a filter change: through an equality index when
    // the old and the new visible rows are few, else over all rows.
    void applyFilter();
    bool applyFilterThroughIndex();
    void reevaluateAll();

    // ---- cursor placement inside a reset (the reset tells the views)
    void moveToFirstVisible();
    void keepCurrentOrFirstVisible();

    // ---- cursor and views
    void requireActive() const;
    void requireBrowseOrPost();
    void setCurrent(RowId id);
    void scrolled();
    bool notifying() const { return disableDepth == 0; }
    // Sends a notifier signal unless the controls are disabled.
    template <class... Params, class... Args>
    void tell(void (TableNotifier::*signal)(Params...), Args... args)
    {
        if (notifying())
            (notifier.*signal)(args...);
    }
    void noteChange() { ++*changes; }
    // Structural changes the views cannot follow row by row: begin before, end after.
    void beginReset();
    void endReset();
};

} // namespace dm
