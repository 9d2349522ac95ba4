#pragma once
#include "tableengine/FieldDef.h"
#include "tableengine/MemTable.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace dm::ops {

enum class SortMarker { None, Up, Down };

// The title-click sort of one grid, without the widget: each column's marker, the
// marked columns in the order they were marked, and the sort it asks of the table.
// A click cycles the column none -> up -> down -> none; all marked columns show the
// one direction of the sort. The sort is the table's own order, so every walk and
// the next save follow it.
class ColumnSorting {
public:
    // One sort key per grid column, in column order (see SortKeyOf).
    explicit ColumnSorting(std::vector<QByteArray> sortKeys);

    // The field a column sorts by: a look-up column sorts by its stored key
    // (the polarisation column by the code in "Polar", not by its letter).
    static QByteArray SortKeyOf(const FieldDef& field);

    // Updates the markers for a click on `column`; `tableDescending` is the table's
    // flag, which a click that unmarks a column leaves as it was.
    void TitleClick(int column, bool tableDescending);
    // The click, then the resulting sort applied to `table`.
    void TitleClick(int column, MemTable& table);

    SortMarker marker(int column) const;
    const std::vector<int>& markedColumns() const { return marked_; }
    // The marked columns' keys in marking order, joined by ";" ("" = stored order).
    QString sortFields() const;
    bool descending() const { return descending_; }

    // Drops every marker (a file was opened and the table is back in stored order).
    void clear();

private:
    void unmark(int column);

    std::vector<QByteArray> keys_;
    std::vector<SortMarker> markers_;
    std::vector<int> marked_;
    bool descending_ = false;
};

} // namespace dm::ops
