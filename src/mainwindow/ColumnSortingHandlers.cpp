// TfrmMain: a click on a column title of the satellite, transponder or a channel
// grid sorts that grid's table. The sort is the table's own order, so the next
// save writes and numbers the rows in it.
#include "mainwindow/TfrmMain.h"

#include "mainwindow/ChannelPage.h"
#include "mainwindow/GridTitleSort.h"
#include "mainwindow/grid/DBGridEh.h"

void TfrmMain::wireColumnSorting()
{
    for (grid::DBGridEh* g : {SatDBGrid, TpDBGrid, TabSheet3->grid, TabSheet4->grid}) {
        titleSorts_.push_back(std::make_unique<GridTitleSort>(g));
        connect(g, &grid::DBGridEh::titleClick, this,
                [this, g](int column) { guarded([&] { TpDBGridTitleClick(g, column); }); });
    }
}

void TfrmMain::TpDBGridTitleClick(grid::DBGridEh* sender, int column)
{
    for (const auto& sort : titleSorts_)
        if (sort->grid() == sender && sort->titleClick(column))
            markModified();
}

void TfrmMain::clearColumnSorts(const dm::MemTable* onlyOf)
{
    for (const auto& sort : titleSorts_)
        if (!onlyOf || sort->grid()->table() == onlyOf)
            sort->clear();
}
