// TfrmMain: add, delete and reorder satellites, transponders and channels, and
// "Clear LNB". The work is done by the channel editing operations; the handlers
// only say which, each as one step of the undo history.
#include "mainwindow/Caption.h"
#include "mainwindow/TfrmMain.h"

#include "mainwindow/ChannelPage.h"
#include "mainwindow/EditingMenus.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/MoveFeedback.h"
#include "mainwindow/SpinEditItem.h"
#include "mainwindow/StepCaption.h"
#include "mainwindow/grid/DBGridEh.h"
#include "mainwindow/history/WindowHistory.h"

#include "datamodule/TDM_7xx.h"
#include "datamodule/operations/ChannelEditing.h"
#include "datamodule/operations/RecordMoves.h"

#include <QAction>

// Each call gets a new ChannelEditing over dm_ and nav_, so nothing is carried between commands.
dm::ops::ChannelEditing TfrmMain::channelEditing()
{
    return dm::ops::ChannelEditing(dm_, nav_);
}

void TfrmMain::wireEditingCommands()
{
    const auto clicked = &QAction::triggered;
    connectHandler(menus->TBXItem16, clicked, &TfrmMain::TBXItem16Click);
    // TBXItem11 and TBXItem7 both add a transponder; further down, TBXItem15 and TBXItem12 both
    // add a channel.
    connectHandler(menus->TBXItem11, clicked, &TfrmMain::TBXItem7Click);
    connectHandler(menus->TBXItem17, clicked, &TfrmMain::TBXItem17Click);
    connectHandler(menus->TBXItem4, clicked, &TfrmMain::TBXItem4Click);
    connectHandler(menus->TBXItem7, clicked, &TfrmMain::TBXItem7Click);
    connectHandler(menus->TBXItem12, clicked, &TfrmMain::TBXItem12Click);
    connectHandler(menus->TBXItem5, clicked, &TfrmMain::TBXItem5Click);
    connectHandler(menus->TBXItem19, clicked, &TfrmMain::TBXItem19Click);
    connectHandler(menus->TBXItem15, clicked, &TfrmMain::TBXItem12Click);
    connectHandler(menus->TBXItem2, clicked, &TfrmMain::TBXItem2Click);
    connectHandler(TBXItem18, clicked, &TfrmMain::TBXItem18Click);

    auto onTyped = [this](SpinEditItem* spin, void (TfrmMain::*handler)(const QString&)) {
        connect(spin, &SpinEditItem::userChanged, this,
                [this, handler](const QString& text) { guarded([&] { (this->*handler)(text); }); });
    };
    onTyped(TabSheet3->spinEdit, &TfrmMain::TBXSpinEditItem1Change);
    onTyped(TabSheet4->spinEdit, &TfrmMain::TBXSpinEditItem1Change);
    onTyped(TBXSpinEditItem3, &TfrmMain::TBXSpinEditItem3Change);
    onTyped(TBXSpinEditItem4, &TfrmMain::TBXSpinEditItem4Change);

    for (grid::DBGridEh* list : {SatDBGrid, TpDBGrid})
        connect(list, &grid::DBGridEh::mouseUp, this, [this, list] { guarded([&] { TpDBGridMouseUp(list); }); });
    connectHandler(TabSheet3->grid, &grid::DBGridEh::mouseUp, &TfrmMain::SVC_TVGridEhMouseUp);
    connectHandler(TabSheet4->grid, &grid::DBGridEh::mouseUp, &TfrmMain::SVC_TVGridEhMouseUp);
    // The commands for chosen rows are wired in the same call, so this one call sets up all
    // editing input.
    wireSelectionCommands();
}

// The caption names the row before the command changes it.
StepName TfrmMain::currentRowCaption(const StepName& verb, dm::MemTable& table)
{
    return StepCaption::ofCurrentRow(dm_, verb, table);
}

void TfrmMain::TBXItem16Click()
{
    // QT_TRANSLATE_NOOP marks the Russian text for extraction under the Caption context and
    // returns it unchanged; StepName::tr then makes it the step's name. undoableStep runs the
    // lambda as one step of the undo history.
    undoableStep(StepName::tr(QT_TRANSLATE_NOOP("Caption", "добавить спутник")),
                 [this] { channelEditing().AddSatellite(); });
}

void TfrmMain::TBXItem7Click()
{
    undoableStep(StepName::tr(QT_TRANSLATE_NOOP("Caption", "добавить транспондер")),
                 [this] { channelEditing().AddTransponder(); });
}

void TfrmMain::TBXItem12Click()
{
    undoableStep(StepName::tr(QT_TRANSLATE_NOOP("Caption", "добавить канал")),
                 [this] { channelEditing().AddChannel(); });
}

void TfrmMain::TBXItem2Click()
{
    // When rows are chosen in the channel grid, deleteChosenRows deletes them and returns true, so
    // the single-row delete below is skipped.
    if (deleteChosenRows(channelGrid()))
        return;
    // The caption is built before undoableStep runs the lambda, while the current service row
    // still exists.
    undoableStep(currentRowCaption(StepName::tr(QT_TRANSLATE_NOOP("Caption", "удалить")), dm_.ServiceTable),
                 [this] { channelEditing().DeleteChannel(); });
}

void TfrmMain::TBXItem5Click()
{
    if (deleteChosenRows(TpDBGrid))
        return;
    undoableStep(currentRowCaption(StepName::tr(QT_TRANSLATE_NOOP("Caption", "удалить")), dm_.TrTable),
                 [this] { channelEditing().DeleteTransponder(); });
}

void TfrmMain::TBXItem17Click()
{
    if (deleteChosenRows(SatDBGrid))
        return;
    undoableStep(currentRowCaption(StepName::tr(QT_TRANSLATE_NOOP("Caption", "удалить")), dm_.SatelliteTable),
                 [this] { channelEditing().DeleteSatellite(); });
}

void TfrmMain::TBXItem4Click()
{
    // The trailing space in the text joins it to the current satellite's label.
    undoableStep(StepName::tr(QT_TRANSLATE_NOOP("Caption", "удалить каналы спутника "))
                     + StepCaption::rowLabel(dm_, dm_.SatelliteTable),
                 [this] { channelEditing().DeleteSatelliteChannels(); });
}

void TfrmMain::TBXItem19Click()
{
    undoableStep(StepName::tr(QT_TRANSLATE_NOOP("Caption", "удалить каналы транспондера "))
                     + StepCaption::rowLabel(dm_, dm_.TrTable),
                 [this] { channelEditing().DeleteTransponderChannels(); });
}

void TfrmMain::TBXItem18Click()
{
    // This caption is not translated: it is "Clear LNB " followed by the current satellite's
    // label.
    undoableStep(QStringLiteral("Clear LNB ") + StepCaption::rowLabel(dm_, dm_.SatelliteTable),
                 [this] { channelEditing().ClearLnb(); });
}

// Each key typed into a number spin edit moves the row; the moves of one row in a
// row of keys are one step.
void TfrmMain::typedMove(dm::MemTable& table, const std::function<void()>& move)
{
    // The merge key joins the table name and the row's bookmark read before the move. A table
    // named T at bookmark 7 gives "T:7", so another row or another table gives a different key.
    history_->setMergeKey(QString::fromLatin1(table.name()) + QLatin1Char(':') + QString::number(table.bookmark()));
    try {
        undoableStep(currentRowCaption(StepName::tr(QT_TRANSLATE_NOOP("Caption", "переместить")), table), move);
    } catch (...) {
        history_->setMergeKey(QString());
        throw;
    }
    history_->setMergeKey(QString());
}

void TfrmMain::TBXSpinEditItem1Change(const QString& text)
{
    // Only non-empty text gets the sort feedback on the status bar before the move. Empty text
    // goes straight to typedMove.
    if (!text.isEmpty())
        MoveFeedback::refusedBySort(*TBXStatusBar1, dm_.ServiceTable);
    // The lambda captures text by reference, which is sound because typedMove runs it before this
    // handler returns.
    typedMove(dm_.ServiceTable, [&] { channelEditing().MoveChannelTo(text); });
}

void TfrmMain::TBXSpinEditItem3Change(const QString& text)
{
    if (!text.isEmpty())
        MoveFeedback::refusedBySort(*TBXStatusBar1, dm_.SatelliteTable);
    typedMove(dm_.SatelliteTable, [&] { channelEditing().MoveSatelliteTo(text); });
}

void TfrmMain::TBXSpinEditItem4Change(const QString& text)
{
    if (!text.isEmpty())
        MoveFeedback::refusedBySort(*TBXStatusBar1, dm_.TrTable);
    typedMove(dm_.TrTable, [&] { channelEditing().MoveTransponderTo(text); });
}

void TfrmMain::TpDBGridMouseUp(grid::DBGridEh* sender)
{
    dm::MemTable* table = sender ? sender->table() : nullptr;
    // The sort feedback is shown only when the row was released away from ListDownRecNo, the
    // record number it was pressed on.
    if (table && table->recNo() != ListDownRecNo)
        MoveFeedback::refusedBySort(*TBXStatusBar1, *table);
    // A null table stops here. When the grid has rows chosen, dropChosenRows moves them and the
    // single-row move is skipped.
    if (!table || dropChosenRows(sender, ListDownRecNo))
        return;
    // The caption names the row at ListDownRecNo rather than the current row.
    undoableStep(
        StepCaption::ofRowAt(dm_, StepName::tr(QT_TRANSLATE_NOOP("Caption", "переместить")), *table, ListDownRecNo),
        [&] { dm::ops::MoveDraggedRecord(*table, ListDownRecNo); });
}

void TfrmMain::SVC_TVGridEhMouseUp()
{
    if (dm_.ServiceTable.recNo() != SvcDownRecNo)
        MoveFeedback::refusedBySort(*TBXStatusBar1, dm_.ServiceTable);
    // Either channel page's grid may hold the chosen rows. The first one whose dropChosenRows
    // returns true ends the handler.
    for (grid::DBGridEh* channels : {TabSheet3->grid, TabSheet4->grid})
        if (dropChosenRows(channels, SvcDownRecNo))
            return;
    // Otherwise, a single service record is moved from SvcDownRecNo, as one undo step named after
    // that row.
    undoableStep(StepCaption::ofRowAt(dm_, StepName::tr(QT_TRANSLATE_NOOP("Caption", "переместить")), dm_.ServiceTable,
                                      SvcDownRecNo),
                 [this] { dm::ops::MoveDraggedRecord(dm_.ServiceTable, SvcDownRecNo); });
}
