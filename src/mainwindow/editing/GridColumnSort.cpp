#include "mainwindow/editing/GridColumnSort.h"

#include "gridview/DBGridEh.h"
#include "gridview/TableModel.h"

namespace {

grid::SortMarker gridMarker(dm::ops::SortMarker marker)
{
    switch (marker) {
    case dm::ops::SortMarker::Up: return grid::SortMarker::Up;
    case dm::ops::SortMarker::Down: return grid::SortMarker::Down;
    case dm::ops::SortMarker::None: break;
    }
    return grid::SortMarker::None;
}

} // namespace

dm::ops::ColumnSorting& GridColumnSort::sorting()
{
    // The grid's columns come from its table; when they change, the old markers
    // mean nothing any more (the grid drops them too).
    std::vector<QByteArray> keys;
    for (int c = 0; c < grid_->tableModel()->columnCount(); ++c)
        keys.push_back(grid_->sortFieldOf(c));
    if (!sorting_ || keys != keys_) {
        keys_ = keys;
        sorting_.emplace(keys);
    }
    return *sorting_;
}

bool GridColumnSort::titleClick(int column)
{
    dm::MemTable* table = grid_->table();
    if (!table)
        return false;
    dm::ops::ColumnSorting& s = sorting();
    const dm::ops::ColumnSorting before = s;
    try {
        s.TitleClick(column, *table);
    } catch (...) {
        s = before;
        throw;
    }
    showMarkers();
    return true;
}

void GridColumnSort::clear()
{
    if (sorting_)
        sorting_->clear();
    grid_->clearSortMarkers();
}

void GridColumnSort::showMarks(const Marks& marks)
{
    sorting_ = marks.sorting;
    keys_ = marks.keys;
    if (sorting_)
        showMarkers();
    else
        grid_->clearSortMarkers();
}

void GridColumnSort::showMarkers()
{
    // Set again in marking order, so the grid numbers the columns as they sort.
    grid_->clearSortMarkers();
    for (int column : sorting_->markedColumns())
        grid_->setSortMarker(column, gridMarker(sorting_->marker(column)));
}
