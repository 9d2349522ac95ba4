#include "mainwindow/editing/ColumnSortCommands.h"

#include "mainwindow/editing/GridTitleSort.h"
#include "mainwindow/grid/DBGridEh.h"

ColumnSortCommands::ColumnSortCommands(const std::array<grid::DBGridEh*, 4>& grids, EditingHooks hooks, QObject* parent)
    : QObject(parent), hooks_(std::move(hooks))
{
    for (grid::DBGridEh* g : grids) {
        titleSorts_.push_back(std::make_unique<GridTitleSort>(g));
        connect(g, &grid::DBGridEh::titleClick, this,
                [this, g](int column) { hooks_.guarded([&] { TpDBGridTitleClick(g, column); }); });
    }
}

ColumnSortCommands::~ColumnSortCommands() = default;

void ColumnSortCommands::TpDBGridTitleClick(grid::DBGridEh* sender, int column)
{
    for (const auto& sort : titleSorts_)
        if (sort->grid() == sender && sort->titleClick(column))
            hooks_.markModified();
}

void ColumnSortCommands::clearColumnSorts(const dm::MemTable* onlyOf)
{
    for (const auto& sort : titleSorts_)
        if (!onlyOf || sort->grid()->table() == onlyOf)
            sort->clear();
}
