/*
 * Turns the timers tab's menu items and weekday boxes into undoable steps of the timer editing
 * operations. Each handler names its step and builds a fresh TimerEditing over the data module
 * inside it. The weekday boxes share one handler, which finds the day from the box's object name.
 */
#include "mainwindow/editing/TimerCommands.h"

#include "gridview/DBCheckBoxEh.h"
#include "mainwindow/Caption.h"
#include "mainwindow/editing/EditingMenus.h"
#include "mainwindow/pages/TimersPage.h"

#include "datamodule/TDM_7xx.h"
#include "datamodule/operations/TimerEditing.h"

#include <QAction>

TimerCommands::TimerCommands(dm::TDM_7xx& db, const Controls& controls, ShellServices& shell, QObject* parent)
    : QObject(parent), dm_(db), shell_(shell)
{
    connectGuarded(shell_.guard(), controls.menus->TBXItem20, &QAction::triggered, this,
                   &TimerCommands::TBXItem20Click); // "Добавить таймер"
    connectGuarded(shell_.guard(), controls.menus->TBXItem21, &QAction::triggered, this,
                   &TimerCommands::TBXItem21Click); // "Удалить таймер"
    // the weekday boxes of "Дни недели"
    for (grid::DBCheckBoxEh* box : controls.TabSheet5->weekdayBoxes)
        connect(box, &grid::DBCheckBoxEh::clickHandler, this,
                [this, box](bool checked) { shell_.guarded([&] { DBCheckBoxEh_1Click(box, checked); }); });
}

void TimerCommands::TBXItem20Click()
{
    shell_.undoableStep(StepName::tr(QT_TRANSLATE_NOOP("Caption", "добавить таймер")),
                        [this] { dm::ops::TimerEditing(dm_).AddTimer(); });
}

void TimerCommands::TBXItem21Click()
{
    // The "Удалить таймер" item switches the timer off through SwitchOffTimer, and its caption
    // says so.
    shell_.undoableStep(StepName::tr(QT_TRANSLATE_NOOP("Caption", "выключить таймер")),
                        [this] { dm::ops::TimerEditing(dm_).SwitchOffTimer(); });
}

void TimerCommands::DBCheckBoxEh_1Click(const QObject* box, bool checked)
{
    // WeekdayOfBox takes the day from the box's object name, so renaming a box changes which day
    // it sets.
    const int weekday = dm::ops::TimerEditing::WeekdayOfBox(box->objectName());
    shell_.undoableStep(StepName::tr(QT_TRANSLATE_NOOP("Caption", "изменить дни таймера")),
                        [&] { dm::ops::TimerEditing(dm_).WeekdayBoxClicked(weekday, checked); });
}
