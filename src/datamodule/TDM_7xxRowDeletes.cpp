// TDM_7xx: deleting the rows a test picks, for the commands that delete what
// hangs on a satellite or transponder.
#include "datamodule/TDM_7xx.h"

#include <vector>

namespace dm {

namespace {

void deleteRowsWhere(TDM_7xx& dm, MemTable& table, const TDM_7xx::RowTest& test)
{
    std::vector<RowId> doomed;
    bool hidden = false;
    for (const RowId row : table.allRows()) {
        const MemTable::RowScope scope(table, row);
        if (test()) {
            doomed.push_back(row);
            hidden = hidden || !table.passesFilter(row);
        }
    }
    if (doomed.empty())
        return;
    dm.DetachControls();
    try {
        // Only the current row can be deleted, and a row the filter hides cannot be current.
        if (hidden)
            table.setFilter(QString());
        // A delete makes the next row current, often the next one to go.
        for (const RowId row : doomed)
            if ((table.state() == MemTable::State::Browse && table.currentRow() == row) || table.gotoBookmark(row))
                table.deleteRecord();
    } catch (...) {
        dm.AttachControls();
        throw;
    }
    dm.AttachControls();
}

} // namespace

void TDM_7xx::DeleteServicesWhere(const RowTest& test)
{
    deleteRowsWhere(*this, ServiceTable, test);
}
void TDM_7xx::DeleteTranspondersWhere(const RowTest& test)
{
    deleteRowsWhere(*this, TrTable, test);
}

} // namespace dm
