// TfrmMain: commands on several rows chosen together in the satellite, transponder
// and channel grids (Shift and Ctrl clicks, Ctrl+A). With one row chosen the
// single-row commands run as they always did; with several, the delete commands
// take all of them, a drag or Ctrl+Up/Ctrl+Down moves them as one block, the group
// submenu adds all of them and a flag box sets its flag on all of them. Each is one
// step of the undo history.
#include "mainwindow/TfrmMain.h"

#include "mainwindow/Caption.h"
#include "mainwindow/ChannelPage.h"
#include "mainwindow/EditingMenus.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/MoveFeedback.h"
#include "mainwindow/grid/DBCheckBoxEh.h"
#include "mainwindow/grid/DBGridEh.h"
#include "mainwindow/history/WindowHistory.h"

#include "datamodule/Cp1251.h"
#include "datamodule/TDM_7xx.h"
#include "datamodule/operations/SelectionEditing.h"
#include "fdu/CFdu.h"

#include <QMenu>

namespace {

StepName plural(const StepName& what, size_t count)
{
    return what + QStringLiteral(" (%1)").arg(count);
}

// "выбранные спутники" and the like, for the captions of the steps.
StepName chosenRowsOf(dm::TDM_7xx& db, const dm::MemTable* table)
{
    if (table == &db.SatelliteTable)
        return StepName::tr(QT_TRANSLATE_NOOP("Caption", "выбранные спутники"));
    if (table == &db.TrTable)
        return StepName::tr(QT_TRANSLATE_NOOP("Caption", "выбранные транспондеры"));
    return StepName::tr(QT_TRANSLATE_NOOP("Caption", "выбранные каналы"));
}

} // namespace

void TfrmMain::wireSelectionCommands()
{
    for (grid::DBGridEh* g : {SatDBGrid, TpDBGrid, TabSheet3->grid, TabSheet4->grid}) {
        g->setMultiSelect(true);
        connect(g, &grid::DBGridEh::blockMoveKey, this,
                [this, g](int direction) { guarded([&] { moveChosenRows(g, direction); }); });
    }
    for (ChannelPage* page : {TabSheet3, TabSheet4})
        for (size_t i = 0; i < page->flags.size(); ++i)
            connect(page->flags[i], &grid::DBCheckBoxEh::clickHandler, this, [this, page, i](bool checked) {
                guarded([&] { channelFlagClicked(page, ChannelPage::flagFields()[i], checked); });
            });
}

grid::DBGridEh* TfrmMain::channelGrid() const
{
    return nav_.tab() == dm::RadioTab ? TabSheet4->grid : TabSheet3->grid;
}

std::vector<int> TfrmMain::chosenCodes(grid::DBGridEh* g)
{
    std::vector<int> codes;
    dm::MemTable* table = g->table();
    if (!table)
        return codes;
    const dm::Field code = dm_.codeOf(*table);
    for (const dm::RowId row : g->selectedRowIds()) {
        const dm::MemTable::RowScope scope(*table, row);
        codes.push_back(code.asInteger());
    }
    return codes;
}

bool TfrmMain::deleteChosenRows(grid::DBGridEh* g)
{
    const std::vector<int> codes = chosenCodes(g);
    if (codes.size() < 2)
        return false;
    dm::MemTable* table = g->table();
    undoableStep(
        StepName::tr(QT_TRANSLATE_NOOP("Caption", "удалить ")) + plural(chosenRowsOf(dm_, table), codes.size()), [&] {
            dm::ops::SelectionEditing editing(dm_, nav_);
            if (table == &dm_.SatelliteTable)
                editing.DeleteSatellites(codes);
            else if (table == &dm_.TrTable)
                editing.DeleteTransponders(codes);
            else
                editing.DeleteChannels(codes);
        });
    return true;
}

// Ctrl+Up or Ctrl+Down: the chosen rows, or the current one, step over the row shown
// next to them and stay chosen, so the keys can be pressed again.
void TfrmMain::moveChosenRows(grid::DBGridEh* g, int direction)
{
    dm::MemTable* table = g->table();
    if (!table || table->isEmpty())
        return;
    MoveFeedback::refusedBySort(*TBXStatusBar1, *table);
    std::vector<dm::RowId> rows = g->selectedRowIds();
    if (rows.empty())
        rows.push_back(table->currentRow());
    const dm::Field code = dm_.codeOf(*table);
    std::vector<int> codes;
    for (const dm::RowId row : rows) {
        const dm::MemTable::RowScope scope(*table, row);
        codes.push_back(code.asInteger());
    }
    undoableStep(StepName::tr(QT_TRANSLATE_NOOP("Caption", "переместить "))
                     + plural(chosenRowsOf(dm_, table), codes.size()),
                 [&] { dm::ops::SelectionEditing::MoveBlock(*table, codes, direction); });
    g->selectRowIds(rows);
}

// A drag that started on a row of several chosen ones moves all of them: directly
// before the drop row when dragged up, directly after it when dragged down.
bool TfrmMain::dropChosenRows(grid::DBGridEh* g, int downRecNo)
{
    if (!g->draggingSelection())
        return false;
    dm::MemTable* table = g->table();
    const int dropRecNo = table->recNo();
    if (dropRecNo == downRecNo || table->isEmpty())
        return true;
    const std::vector<dm::RowId> rows = g->selectedRowIds();
    const std::vector<int> codes = chosenCodes(g);
    const int target = dm_.codeOf(*table).asInteger();
    undoableStep(StepName::tr(QT_TRANSLATE_NOOP("Caption", "переместить "))
                     + plural(chosenRowsOf(dm_, table), codes.size()),
                 [&] { dm::ops::SelectionEditing::MoveBlockNextTo(*table, codes, target, dropRecNo > downRecNo); });
    g->selectRowIds(rows);
    return true;
}

bool TfrmMain::addChosenChannelsToGroup(int groupCode)
{
    grid::DBGridEh* channels = channelGrid();
    const std::vector<dm::RowId> rows = channels->selectedRowIds();
    const std::vector<int> codes = chosenCodes(channels);
    if (codes.size() < 2)
        return false;
    QString group;
    if (dm_.GroupFavTable.locateCode(groupCode))
        group = dm::Cp1251::toUnicode(dm_.groupFav.name.asString());
    undoableStep(StepName::tr(QT_TRANSLATE_NOOP("Caption", "добавить "))
                     + plural(StepName::tr(QT_TRANSLATE_NOOP("Caption", "выбранные каналы")), codes.size())
                     + StepName::tr(QT_TRANSLATE_NOOP("Caption", " в группу ")) + group,
                 [&] { dm::ops::SelectionEditing(dm_, nav_).AddChannelsToGroup(codes, groupCode, fdu().FavCount); });
    channels->selectRowIds(rows);
    return true;
}

// The box has already posted the current channel; the other chosen channels follow,
// and both together are one step.
void TfrmMain::channelFlagClicked(ChannelPage* page, const QByteArray& field, bool checked)
{
    const std::vector<dm::RowId> rows = page->grid->selectedRowIds();
    const std::vector<int> codes = chosenCodes(page->grid);
    if (codes.size() < 2)
        return;
    const StepName caption = QString::fromLatin1(field.mid(2))
                             + (checked ? StepName::tr(QT_TRANSLATE_NOOP("Caption", ": включить для "))
                                        : StepName::tr(QT_TRANSLATE_NOOP("Caption", ": выключить для ")))
                             + plural(StepName::tr(QT_TRANSLATE_NOOP("Caption", "выбранных каналов")), codes.size());
    const bool joined = history_->joinLooseChange(caption, [&] {
        const dm::Bookmark current = dm_.ServiceTable.bookmark();
        dm::ops::SelectionEditing(dm_, nav_).SetChannelFlag(codes, field, checked);
        dm_.ServiceTable.gotoBookmark(current);
    });
    if (!joined)
        return;
    page->grid->selectRowIds(rows);
}
