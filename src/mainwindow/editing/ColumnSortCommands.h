#pragma once
#include "mainwindow/ShellServices.h"
#include "mainwindow/editing/GridColumnSort.h"

#include <QObject>

#include <array>
#include <memory>
#include <vector>

// The title markers of the four sortable grids, kept with each state of the history.
struct ColumnSortMarks {
    std::vector<GridColumnSort::Marks> grids;
};

namespace dm {
class MemTable;
}
namespace grid {
class DBGridEh;
}

// A click on a column title of the satellite, transponder or a channel grid sorts
// that grid's table. The sort is the table's own order, so the next save writes
// and numbers the rows in it: a sort that changes the order is a step of the history.
class ColumnSortCommands : public QObject {
public:
    // SatDBGrid, TpDBGrid and the TV and radio channel grids.
    ColumnSortCommands(const std::array<grid::DBGridEh*, 4>& grids, ShellServices& shell, QObject* parent);
    ~ColumnSortCommands() override;

    void TpDBGridTitleClick(grid::DBGridEh* sender, int column);
    void clearColumnSorts(const dm::MemTable* onlyOf = nullptr); // of every grid, or of the grids that show `onlyOf`
    std::shared_ptr<const ColumnSortMarks> marks() const;
    void showMarks(const ColumnSortMarks* marks); // null: no markers

private:
    ShellServices& shell_;
    std::vector<std::unique_ptr<GridColumnSort>> titleSorts_;
};
