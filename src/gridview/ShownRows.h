#pragma once
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace dm {
class MemTable;
}

namespace grid {

// What one cell shows, worked out once.
struct ShownCell {
    QString text;           // as displayed ("" for unset)
    signed char truth = -1; // boolean fields: -1 unset, 0 false, 1 true
};

// The display-ready cells of the rows a model has served, by visible position.
// A row is built whole on its first request, since a view asks every column of
// a row in turn. A row built before the table's database last changed
// (dm::MemTable::changeCount) is built again: a cell may show a value looked up
// or calculated from another table of it, so a change there may make it stale.
// Stale rows are rebuilt in place when asked for, so a change costs nothing
// until the view paints again.
class ShownRows {
public:
    // Fills the cells of a visible row; false when the table has no such row.
    using Builder = std::function<bool(int row, std::vector<ShownCell>& cells)>;

    explicit ShownRows(Builder build) : build_(std::move(build)) {}

    // nullptr when the row is not there or the column is out of range.
    const ShownCell* cell(int row, int column, int rowCount);
    // For changes the tables do not see: other columns, another table.
    void clear() { rows_.clear(); }
    // The table whose database's changes make the rows stale; nullptr: none.
    void countChangesOf(const dm::MemTable* table);

private:
    static constexpr quint64 NeverBuilt = ~quint64(0);
    struct Row {
        quint64 stamp = NeverBuilt; // the change stamp the cells were built at
        std::vector<ShownCell> cells;
    };

    const Row* builtRow(int row, int rowCount);

    Builder build_;
    std::shared_ptr<const quint64> changes_;
    std::vector<Row> rows_;
};

} // namespace grid
