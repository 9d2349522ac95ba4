#pragma once
#include "datamodule/operations/ColumnSorting.h"

#include <optional>

namespace grid {
class DBGridEh;
}

// The title-click sort of one grid: the column sorting operation decides the
// markers and the sort of the grid's table, and the grid's titles show them.
class GridColumnSort {
public:
    explicit GridColumnSort(grid::DBGridEh* grid) : grid_(grid) {}

    grid::DBGridEh* grid() const { return grid_; }
    // Cycles the column's marker and sorts the table; false when the grid has no
    // table (detached). A sort the table refuses leaves markers and order as they were.
    bool titleClick(int column);
    // Drops every marker (the table is back in its stored order).
    void clear();

    // The markers as they stand, to be shown again later with the table's sort.
    struct Marks {
        std::optional<dm::ops::ColumnSorting> sorting;
        std::vector<QByteArray> keys;
    };
    Marks marks() const { return {sorting_, keys_}; }
    // Shows `marks` again; the table's sort is put back by whoever kept it.
    void showMarks(const Marks& marks);

private:
    dm::ops::ColumnSorting& sorting();
    void showMarkers();

    grid::DBGridEh* grid_;
    std::optional<dm::ops::ColumnSorting> sorting_;
    std::vector<QByteArray> keys_;
};
