/*
 * Turns a grid's chosen rows into their codes and picks the channel grid of the tab shown, for the
 * commands that act on several rows at once.
 */
#include "mainwindow/editing/ChosenRows.h"

#include "gridview/DBGridEh.h"
#include "mainwindow/pages/ChannelPage.h"

#include "datamodule/Navigation.h"
#include "datamodule/TDM_7xx.h"

namespace ChosenRows {

std::vector<int> codes(dm::TDM_7xx& db, grid::DBGridEh* g)
{
    dm::MemTable* table = g->table();
    return table ? codes(db, *table, g->selectedRowIds()) : std::vector<int>();
}

std::vector<int> codes(dm::TDM_7xx& db, dm::MemTable& table, const std::vector<dm::RowId>& rows)
{
    std::vector<int> codes;
    const dm::Field code = db.codeOf(table);
    for (const dm::RowId row : rows) {
        // Each row is current only inside its scope, so the code field, taken once before the
        // loop, reads that row's value; no rows give no codes.
        const dm::MemTable::RowScope scope(table, row);
        codes.push_back(code.asInteger());
    }
    return codes;
}

StepName plural(const StepName& what, std::size_t count)
{
    return what + QStringLiteral(" (%1)").arg(count);
}

grid::DBGridEh* channelGrid(const dm::Navigation& nav, const std::array<ChannelPage*, 2>& channelPages)
{
    // Only the radio tab picks index 1; every other tab gets index 0.
    return nav.tab() == dm::RadioTab ? channelPages[1]->grid : channelPages[0]->grid;
}

} // namespace ChosenRows
