// TfrmMain: the timers tab. Adding a timer, switching one off and the seven
// weekday boxes, through the timer editing operations.
#include "mainwindow/Caption.h"
#include "mainwindow/TfrmMain.h"

#include "mainwindow/EditingMenus.h"
#include "mainwindow/TimersPage.h"
#include "mainwindow/grid/DBCheckBoxEh.h"

#include "datamodule/TDM_7xx.h"
#include "datamodule/operations/TimerEditing.h"

#include <QAction>

// Each weekday box passes itself along, so the handler can find its weekday from the box's object
// name; the click runs guarded.
void TfrmMain::wireTimersCommands()
{
    connectHandler(menus->TBXItem20, &QAction::triggered, &TfrmMain::TBXItem20Click);
    connectHandler(menus->TBXItem21, &QAction::triggered, &TfrmMain::TBXItem21Click);
    for (grid::DBCheckBoxEh* box : TabSheet5->weekdayBoxes)
        connect(box, &grid::DBCheckBoxEh::clickHandler, this,
                [this, box](bool checked) { guarded([&] { DBCheckBoxEh_1Click(box, checked); }); });
}

void TfrmMain::TBXItem20Click()
{
    // Each timer command is one undoable step, run on a fresh TimerEditing over the data module.
    undoableStep(StepName::tr(QT_TRANSLATE_NOOP("Caption", "добавить таймер")),
                 [this] { dm::ops::TimerEditing(dm_).AddTimer(); });
}

void TfrmMain::TBXItem21Click()
{
    undoableStep(StepName::tr(QT_TRANSLATE_NOOP("Caption", "выключить таймер")),
                 [this] { dm::ops::TimerEditing(dm_).SwitchOffTimer(); });
}

void TfrmMain::DBCheckBoxEh_1Click(const QObject* box, bool checked)
{
    // The change captures weekday and checked by reference, so undoableStep must run it before
    // this handler returns.
    const int weekday = dm::ops::TimerEditing::WeekdayOfBox(box->objectName());
    undoableStep(StepName::tr(QT_TRANSLATE_NOOP("Caption", "изменить дни таймера")),
                 [&] { dm::ops::TimerEditing(dm_).WeekdayBoxClicked(weekday, checked); });
}
