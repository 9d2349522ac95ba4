#pragma once
#include "mainwindow/editing/EditingHooks.h"

#include <QObject>

#include <array>
#include <memory>
#include <vector>

class GridTitleSort;
namespace dm {
class MemTable;
}
namespace grid {
class DBGridEh;
}

// A click on a column title of the satellite, transponder or a channel grid sorts
// that grid's table. The sort is the table's own order, so the next save writes
// and numbers the rows in it.
class ColumnSortCommands : public QObject {
public:
    // SatDBGrid, TpDBGrid and the TV and radio channel grids.
    ColumnSortCommands(const std::array<grid::DBGridEh*, 4>& grids, EditingHooks hooks, QObject* parent);
    ~ColumnSortCommands() override;

    void TpDBGridTitleClick(grid::DBGridEh* sender, int column);
    void clearColumnSorts(const dm::MemTable* onlyOf = nullptr); // of every grid, or of the grids that show `onlyOf`

private:
    EditingHooks hooks_;
    std::vector<std::unique_ptr<GridTitleSort>> titleSorts_;
};
