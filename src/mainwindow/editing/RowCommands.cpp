// Add, delete and reorder satellites, transponders and channels, and "Clear
// LNB". The work is done by the channel editing operations; the handlers only say
// which, each as one step of the undo history.
#include "mainwindow/editing/RowCommands.h"

#include "gridview/DBGridEh.h"
#include "mainwindow/Caption.h"
#include "mainwindow/editing/ChosenRows.h"
#include "mainwindow/editing/EditingMenus.h"
#include "mainwindow/editing/MoveFeedback.h"
#include "mainwindow/editing/PressedRows.h"
#include "mainwindow/frame/MainStatusBar.h"
#include "mainwindow/frame/SpinEditItem.h"
#include "mainwindow/history/StepCaption.h"
#include "mainwindow/pages/ChannelPage.h"

#include "datamodule/TDM_7xx.h"
#include "datamodule/operations/ChannelEditing.h"
#include "datamodule/operations/RecordMoves.h"

#include <QAction>

// The constructor wires every command at once, so every pointer in the Controls, both channel
// pages included, must be set before it is built.
RowCommands::RowCommands(dm::TDM_7xx& db, dm::Navigation& nav, PressedRows& pressed, const Controls& controls,
                         ShellServices& shell, QObject* parent)
    : QObject(parent), dm_(db), nav_(nav), pressed_(pressed), c_(controls), shell_(shell)
{
    wireCommands();
}

dm::ops::ChannelEditing RowCommands::channelEditing()
{
    return dm::ops::ChannelEditing(dm_, nav_);
}

grid::DBGridEh* RowCommands::channelGrid() const
{
    return ChosenRows::channelGrid(nav_, c_.channelPages);
}

// Every handler connected here runs under the shell's guard. Menu items and the channel grids go
// through connectGuarded, and the spin edits and the two list grids through shell_.guarded.
void RowCommands::wireCommands()
{
    const auto clicked = &QAction::triggered;
    auto connectHandler = [this](auto* sender, auto signal, void (RowCommands::*handler)()) {
        connectGuarded(shell_.guard(), sender, signal, this, handler);
    };
    EditingMenus* menus = c_.menus;
    connectHandler(menus->TBXItem16, clicked, &RowCommands::TBXItem16Click); // "Добавить спутник"
    // The satellites' "Добавить транспондер" shares TBXItem7Click with the transponders' own item,
    // as TBXItem15 below shares TBXItem12Click.
    connectHandler(menus->TBXItem11, clicked, &RowCommands::TBXItem7Click); // "Добавить транспондер" on the satellites
    connectHandler(menus->TBXItem17, clicked, &RowCommands::TBXItem17Click); // "Удалить спутник"
    connectHandler(menus->TBXItem4, clicked, &RowCommands::TBXItem4Click); // "Удалить каналы" of the satellite
    connectHandler(menus->TBXItem7, clicked, &RowCommands::TBXItem7Click); // "Добавить транспондер"
    connectHandler(menus->TBXItem12, clicked, &RowCommands::TBXItem12Click); // "Добавить канал"
    connectHandler(menus->TBXItem5, clicked, &RowCommands::TBXItem5Click);   // "Удалить транспондер"
    connectHandler(menus->TBXItem19, clicked, &RowCommands::TBXItem19Click); // "Удалить каналы" of the transponder
    connectHandler(menus->TBXItem15, clicked, &RowCommands::TBXItem12Click); // "Добавить канал" on the channels
    connectHandler(menus->TBXItem2, clicked, &RowCommands::TBXItem2Click); // "Удалить канал"
    connectHandler(c_.TBXItem18, clicked, &RowCommands::TBXItem18Click);   // "Clear LNB"

    // The spin-edit handlers take the typed text, which the argument-less member pointers of
    // connectHandler cannot carry, so they get a lambda of their own.
    auto onTyped = [this](SpinEditItem* spin, void (RowCommands::*handler)(const QString&)) {
        connect(spin, &SpinEditItem::userChanged, this,
                [this, handler](const QString& text) { shell_.guarded([&] { (this->*handler)(text); }); });
    };
    onTyped(c_.channelPages[0]->spinEdit, &RowCommands::TBXSpinEditItem1Change);
    onTyped(c_.channelPages[1]->spinEdit, &RowCommands::TBXSpinEditItem1Change);
    onTyped(c_.TBXSpinEditItem3, &RowCommands::TBXSpinEditItem3Change);
    onTyped(c_.TBXSpinEditItem4, &RowCommands::TBXSpinEditItem4Change);

    wireTypedNumbers();
    // The satellite and transponder grids pass themselves, since TpDBGridMouseUp takes the table
    // from the grid released; the channel grids need no sender, their table being ServiceTable.
    for (grid::DBGridEh* list : {c_.SatDBGrid, c_.TpDBGrid})
        connect(list, &grid::DBGridEh::mouseUp, this, [this, list] { shell_.guarded([&] { TpDBGridMouseUp(list); }); });
    for (ChannelPage* page : c_.channelPages)
        connectHandler(page->grid, &grid::DBGridEh::mouseUp, &RowCommands::SVC_TVGridEhMouseUp);
    wireSelectionCommands();
}

// The caption names the row before the command changes it.
StepName RowCommands::currentRowCaption(const StepName& verb, dm::MemTable& table)
{
    return StepCaption::ofCurrentRow(dm_, verb, table);
}

// An add has no row to name yet, so its caption is the verb alone, unlike the deletes and moves
// below.
void RowCommands::TBXItem16Click()
{
    shell_.undoableStep(StepName::tr(QT_TRANSLATE_NOOP("Caption", "добавить спутник")),
                        [this] { channelEditing().AddSatellite(); });
}

void RowCommands::TBXItem7Click()
{
    shell_.undoableStep(StepName::tr(QT_TRANSLATE_NOOP("Caption", "добавить транспондер")),
                        [this] { channelEditing().AddTransponder(); });
}

void RowCommands::TBXItem12Click()
{
    shell_.undoableStep(StepName::tr(QT_TRANSLATE_NOOP("Caption", "добавить канал")),
                        [this] { channelEditing().AddChannel(); });
}

void RowCommands::TBXItem2Click()
{
    // When deleteChosenRows returns true, two or more rows chosen in the channel grid were handled
    // there and the single-row delete is skipped.
    if (deleteChosenRows(channelGrid()))
        return;
    // The caption is built before the step runs, while the current row is still the one about to
    // go.
    shell_.undoableStep(currentRowCaption(StepName::tr(QT_TRANSLATE_NOOP("Caption", "удалить")), dm_.ServiceTable),
                        [this] { channelEditing().DeleteChannel(); });
}

void RowCommands::TBXItem5Click()
{
    if (deleteChosenRows(c_.TpDBGrid))
        return;
    shell_.undoableStep(currentRowCaption(StepName::tr(QT_TRANSLATE_NOOP("Caption", "удалить")), dm_.TrTable),
                        [this] { channelEditing().DeleteTransponder(); });
}

void RowCommands::TBXItem17Click()
{
    if (deleteChosenRows(c_.SatDBGrid))
        return;
    shell_.undoableStep(currentRowCaption(StepName::tr(QT_TRANSLATE_NOOP("Caption", "удалить")), dm_.SatelliteTable),
                        [this] { channelEditing().DeleteSatellite(); });
}

void RowCommands::TBXItem4Click()
{
    // The label of the current satellite is read when the caption is built, before its channels
    // are deleted.
    shell_.undoableStep(StepName::tr(QT_TRANSLATE_NOOP("Caption", "удалить каналы спутника "))
                            + StepCaption::rowLabel(dm_, dm_.SatelliteTable),
                        [this] { channelEditing().DeleteSatelliteChannels(); });
}

void RowCommands::TBXItem19Click()
{
    shell_.undoableStep(StepName::tr(QT_TRANSLATE_NOOP("Caption", "удалить каналы транспондера "))
                            + StepCaption::rowLabel(dm_, dm_.TrTable),
                        [this] { channelEditing().DeleteTransponderChannels(); });
}

void RowCommands::TBXItem18Click()
{
    // This caption is not passed through StepName::tr, so it stays as written in any language.
    shell_.undoableStep(QStringLiteral("Clear LNB ") + StepCaption::rowLabel(dm_, dm_.SatelliteTable),
                        [this] { channelEditing().ClearLnb(); });
}

// Each key typed into a number spin edit moves the row; the moves of one row in a
// row of keys are one step.
void RowCommands::typedMove(dm::MemTable& table, const QString& text, const std::function<void()>& move)
{
    // An empty text, while the box is being cleared, skips the sort feedback but still goes
    // through the step below.
    if (!text.isEmpty())
        MoveFeedback::refusedBySort(*c_.TBXStatusBar1, table);
    // The key is the table's name and the current row's bookmark, e.g. "T:42" for bookmark 42 of a
    // table named T; successive keys typed on one row give the same key.
    shell_.setMergeKey(QString::fromLatin1(table.name()) + QLatin1Char(':') + QString::number(table.bookmark()));
    // The key is cleared on both paths, and the exception passed on, so a failed move leaves no
    // key for a later step to carry.
    try {
        shell_.undoableStep(currentRowCaption(StepName::tr(QT_TRANSLATE_NOOP("Caption", "переместить")), table), move);
    } catch (...) {
        shell_.setMergeKey(QString());
        throw;
    }
    shell_.setMergeKey(QString());
}

// N is the place the save gives a row: a number typed into it moves the row
// there, as the number spin edits do; anything else is refused with a notice.
void RowCommands::wireTypedNumbers()
{
    using MoveTo = bool (dm::ops::ChannelEditing::*)(const QString&);
    // takeNumber gives a grid's "N" column a taker; its result is empty when the typed text was
    // accepted, and otherwise the notice for the refusal.
    const auto takeNumber = [this](grid::DBGridEh* g, dm::MemTable& table, MoveTo moveTo) {
        g->setTypedTaker("N", [this, &table, moveTo](const QString& typed) {
            bool ok = false;
            // The text is trimmed first, so " 3 " gives 3, while "3a" or an empty text leaves ok
            // false.
            const int place = typed.trimmed().toInt(&ok);
            if (!ok)
                return Caption::tr("«%1» — не целое число.").arg(typed);
            // Zero and negatives are refused here, e.g. "0" gives "Номер 0 меньше 1."; no upper
            // limit is checked at this point.
            if (place < 1)
                return Caption::tr("Номер %1 меньше 1.").arg(place);
            shell_.guarded([&] {
                MoveFeedback::refusedBySort(*c_.TBXStatusBar1, table);
                // The place goes back to text because the move operations take a QString, as the
                // spin edits pass theirs. No merge key is set, so each number typed in N is a step
                // of its own.
                shell_.undoableStep(currentRowCaption(StepName::tr(QT_TRANSLATE_NOOP("Caption", "переместить")), table),
                                    [&] { (channelEditing().*moveTo)(QString::number(place)); });
            });
            return QString();
        });
    };
    takeNumber(c_.SatDBGrid, dm_.SatelliteTable, &dm::ops::ChannelEditing::MoveSatelliteTo);
    takeNumber(c_.TpDBGrid, dm_.TrTable, &dm::ops::ChannelEditing::MoveTransponderTo);
    for (ChannelPage* page : c_.channelPages)
        takeNumber(page->grid, dm_.ServiceTable, &dm::ops::ChannelEditing::MoveChannelTo);
}

void RowCommands::TBXSpinEditItem1Change(const QString& text)
{
    typedMove(dm_.ServiceTable, text, [&] { channelEditing().MoveChannelTo(text); });
}

void RowCommands::TBXSpinEditItem3Change(const QString& text)
{
    typedMove(dm_.SatelliteTable, text, [&] { channelEditing().MoveSatelliteTo(text); });
}

void RowCommands::TBXSpinEditItem4Change(const QString& text)
{
    typedMove(dm_.TrTable, text, [&] { channelEditing().MoveTransponderTo(text); });
}

void RowCommands::TpDBGridMouseUp(grid::DBGridEh* sender)
{
    // A null sender or a grid without a table ends the handler before any move.
    dm::MemTable* table = sender ? sender->table() : nullptr;
    // The record pressed, kept in PressedRows by WindowEditing's mouse-down handlers, is compared
    // with the current row; the sort feedback runs only when they differ.
    if (table && table->recNo() != pressed_.ListDownRecNo)
        MoveFeedback::refusedBySort(*c_.TBXStatusBar1, *table);
    // A true result from dropChosenRows ends the handler before the single-row move.
    if (!table || dropChosenRows(sender, pressed_.ListDownRecNo))
        return;
    // The caption names the row at the pressed record number, since by the release the current row
    // may be another one, as the check above shows.
    shell_.undoableStep(StepCaption::ofRowAt(dm_, StepName::tr(QT_TRANSLATE_NOOP("Caption", "переместить")), *table,
                                             pressed_.ListDownRecNo),
                        [&] { dm::ops::MoveDraggedRecord(*table, pressed_.ListDownRecNo); });
}

void RowCommands::SVC_TVGridEhMouseUp()
{
    if (dm_.ServiceTable.recNo() != pressed_.SvcDownRecNo)
        MoveFeedback::refusedBySort(*c_.TBXStatusBar1, dm_.ServiceTable);
    // Each channel page is tried in turn; the first page whose dropChosenRows returns true ends
    // the handler.
    for (ChannelPage* page : c_.channelPages)
        if (dropChosenRows(page->grid, pressed_.SvcDownRecNo))
            return;
    // Both channel grids share SvcDownRecNo and ServiceTable, so one move serves the TV and radio
    // pages alike.
    shell_.undoableStep(StepCaption::ofRowAt(dm_, StepName::tr(QT_TRANSLATE_NOOP("Caption", "переместить")),
                                             dm_.ServiceTable, pressed_.SvcDownRecNo),
                        [this] { dm::ops::MoveDraggedRecord(dm_.ServiceTable, pressed_.SvcDownRecNo); });
}
