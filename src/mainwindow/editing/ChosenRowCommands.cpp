// Commands on several rows chosen together in the satellite, transponder and
// channel grids (Shift and Ctrl clicks, Ctrl+A). With one row chosen the
// single-row commands run as they always did; with several, the delete commands
// take all of them, a drag or Ctrl+Up/Ctrl+Down moves them as one block and a flag
// box sets its flag on all of them. Each is one step of the undo history.
#include "mainwindow/editing/RowCommands.h"

#include "gridview/DBCheckBoxEh.h"
#include "gridview/DBGridEh.h"
#include "mainwindow/Caption.h"
#include "mainwindow/editing/ChosenRows.h"
#include "mainwindow/editing/MoveFeedback.h"
#include "mainwindow/frame/MainStatusBar.h"
#include "mainwindow/pages/ChannelPage.h"

#include "datamodule/TDM_7xx.h"
#include "datamodule/operations/SelectionEditing.h"

namespace {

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

void RowCommands::wireSelectionCommands()
{
    for (grid::DBGridEh* g : {c_.SatDBGrid, c_.TpDBGrid, c_.channelPages[0]->grid, c_.channelPages[1]->grid}) {
        g->setMultiSelect(true);
        connect(g, &grid::DBGridEh::blockMoveKey, this,
                [this, g](int direction) { shell_.guarded([&] { moveChosenRows(g, direction); }); });
    }
    for (ChannelPage* page : c_.channelPages)
        for (size_t i = 0; i < page->flags.size(); ++i)
            connect(page->flags[i], &grid::DBCheckBoxEh::clickHandler, this, [this, page, i](bool checked) {
                shell_.guarded([&] { channelFlagClicked(page, ChannelPage::flagFields()[i], checked); });
            });
}

bool RowCommands::deleteChosenRows(grid::DBGridEh* g)
{
    const std::vector<int> codes = ChosenRows::codes(dm_, g);
    if (codes.size() < 2)
        return false;
    dm::MemTable* table = g->table();
    shell_.undoableStep(StepName::tr(QT_TRANSLATE_NOOP("Caption", "удалить "))
                            + ChosenRows::plural(chosenRowsOf(dm_, table), codes.size()),
                        [&] {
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
void RowCommands::moveChosenRows(grid::DBGridEh* g, int direction)
{
    dm::MemTable* table = g->table();
    if (!table || table->isEmpty())
        return;
    MoveFeedback::refusedBySort(*c_.TBXStatusBar1, *table);
    std::vector<dm::RowId> rows = g->selectedRowIds();
    if (rows.empty())
        rows.push_back(table->currentRow());
    const std::vector<int> codes = ChosenRows::codes(dm_, *table, rows);
    shell_.undoableStep(StepName::tr(QT_TRANSLATE_NOOP("Caption", "переместить "))
                            + ChosenRows::plural(chosenRowsOf(dm_, table), codes.size()),
                        [&] { dm::ops::SelectionEditing::MoveBlock(*table, codes, direction); });
    g->selectRowIds(rows);
}

// A drag that started on a row of several chosen ones moves all of them: directly
// before the drop row when dragged up, directly after it when dragged down.
bool RowCommands::dropChosenRows(grid::DBGridEh* g, int downRecNo)
{
    if (!g->draggingSelection())
        return false;
    dm::MemTable* table = g->table();
    const int dropRecNo = table->recNo();
    if (dropRecNo == downRecNo || table->isEmpty())
        return true;
    const std::vector<dm::RowId> rows = g->selectedRowIds();
    const std::vector<int> codes = ChosenRows::codes(dm_, g);
    const int target = dm_.codeOf(*table).asInteger();
    shell_.undoableStep(
        StepName::tr(QT_TRANSLATE_NOOP("Caption", "переместить "))
            + ChosenRows::plural(chosenRowsOf(dm_, table), codes.size()),
        [&] { dm::ops::SelectionEditing::MoveBlockNextTo(*table, codes, target, dropRecNo > downRecNo); });
    g->selectRowIds(rows);
    return true;
}

// The box has already posted the current channel; the other chosen channels follow,
// and both together are one step.
void RowCommands::channelFlagClicked(ChannelPage* page, const QByteArray& field, bool checked)
{
    const std::vector<dm::RowId> rows = page->grid->selectedRowIds();
    const std::vector<int> codes = ChosenRows::codes(dm_, page->grid);
    if (codes.size() < 2)
        return;
    const StepName caption = QString::fromLatin1(field.mid(2))
                             + (checked ? StepName::tr(QT_TRANSLATE_NOOP("Caption", ": включить для "))
                                        : StepName::tr(QT_TRANSLATE_NOOP("Caption", ": выключить для ")))
                             + ChosenRows::plural(StepName::tr(QT_TRANSLATE_NOOP("Caption", "выбранных каналов")),
                                                  codes.size());
    const bool joined = shell_.joinDirectEdit(caption, [&] {
        const dm::Bookmark current = dm_.ServiceTable.bookmark();
        dm::ops::SelectionEditing(dm_, nav_).SetChannelFlag(codes, field, checked);
        dm_.ServiceTable.gotoBookmark(current);
    });
    if (!joined)
        return;
    page->grid->selectRowIds(rows);
}
