// The table rules reach the window's controls: spin edits without their change
// handlers, and the weekday boxes only while their panel is shown.
#include "MainWindowHarness.h"
#include "SmallChannelList.h"

#include "datamodule/TDM_7xx.h"
#include "gridview/DBCheckBoxEh.h"
#include "mainwindow/frame/SpinEditItem.h"
#include "mainwindow/pages/ChannelPage.h"
#include "mainwindow/pages/TimersPage.h"

#include <QDockWidget>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Reads the check state of each box in the order of weekdayBoxes, to compare with the seven-entry
// lists below.
QList<bool> weekdayStates(TfrmMain& w)
{
    QList<bool> states;
    for (grid::DBCheckBoxEh* box : ui(w).TabSheet5()->weekdayBoxes)
        states << box->isChecked();
    return states;
}

const QList<bool> MondayAndFriday = {true, false, false, false, true, false, false};
const QList<bool> NoDay = {false, false, false, false, false, false, false};

// Each test starts the window on the small channel list; a fatal failure in SetUp skips the test
// body.
class TableRulesReachTheWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        harness.start({harness.buildFdu(QStringLiteral("small.fdu"), smallChannelListJson())});
        ASSERT_TRUE(harness.window().isFileOpen());
    }
    MainWindowHarness harness;
};

TEST_F(TableRulesReachTheWindow, WeekdayBoxesFollowTheTimerWhileThePanelIsShownEvenOnAnotherTab)
{
    TfrmMain& w = harness.window();
    dm::MemTable& timers = harness.dm().AlarmTable;
    // The timers page is not the current tab, so the checks below show the boxes follow the shown
    // panel, not the current tab.
    ASSERT_NE(ui(w).PageControl1()->currentWidget(), ui(w).TabSheet5());
    ASSERT_EQ(timers["Code"].asInteger(), 1) << "the last timer read is current after the load";
    EXPECT_EQ(weekdayStates(w), MondayAndFriday) << "after a load the boxes show the current timer";
    // Moving to the first timer and back switches the boxes between its days and the last timer's
    // days.
    timers.first();
    EXPECT_EQ(weekdayStates(w), NoDay);
    timers.next();
    EXPECT_EQ(weekdayStates(w), MondayAndFriday);
    EXPECT_EQ(timers["alarmDays"].asInteger(), 34) << "setting the boxes writes nothing";

    // With the panel hidden, navigation no longer reaches the boxes, so they keep the last timer's
    // days.
    ui(w).TabSheet5()->TBXDockablePanel3->hide();
    timers.first();
    EXPECT_EQ(weekdayStates(w), MondayAndFriday) << "left as they were";
}

TEST_F(TableRulesReachTheWindow, ScrollingSetsSpinEditsWithoutRunningTheirHandlers)
{
    TfrmMain& w = harness.window();
    // userChanged marks changes the handlers run for; both spies must stay at zero while
    // navigation rewrites the texts.
    QSignalSpy tv(ui(w).TabSheet3()->spinEdit, &SpinEditItem::userChanged);
    QSignalSpy satellite(ui(w).TBXSpinEditItem3(), &SpinEditItem::userChanged);
    dm::MemTable& services = harness.dm().ServiceTable;
    services.last();
    // Both pages' spin edits show the N of the service table's current row.
    const QString n = QString::number(services["N"].asInteger());
    EXPECT_EQ(ui(w).TabSheet3()->spinEdit->text(), n);
    EXPECT_EQ(ui(w).TabSheet4()->spinEdit->text(), n);
    harness.dm().SatelliteTable.last();
    EXPECT_EQ(ui(w).TBXSpinEditItem3()->text(), QStringLiteral("4"));
    EXPECT_EQ(tv.count(), 0);
    EXPECT_EQ(satellite.count(), 0);
}

TEST(RuleSignals, NameTheStatusPanelsAndSpinEditsAndAskBeforeSettingTheWeekdayBoxes)
{
    dm::TDM_7xx db;
    // A bare data module with no window, so the spies see the rule signals directly.
    QSignalSpy panels(&db, &dm::TDM_7xx::statusPanelTextSet);
    QSignalSpy spins(&db, &dm::TDM_7xx::spinEditTextSet);
    QSignalSpy boxes(&db, &dm::TDM_7xx::weekdayBoxSet);
    db.SatelliteTable.append();
    db.SatelliteTable.post();
    db.TrTable.append();
    db.TrTable.post();
    // Exactly two status-panel texts: one for the satellite post, carrying the count 1, and one
    // for the transponder post.
    ASSERT_EQ(panels.count(), 2);
    EXPECT_EQ(panels.at(0).at(0).value<dm::StatusPanel>(), dm::StatusPanel::Satellites);
    EXPECT_EQ(panels.at(0).at(1).toString(), QStringLiteral("1"));
    EXPECT_EQ(panels.at(1).at(0).value<dm::StatusPanel>(), dm::StatusPanel::Transponders);
    // At least one spin-edit text is expected, and the last one names the transponder edit.
    ASSERT_GE(spins.count(), 1);
    EXPECT_EQ(spins.last().at(0).value<dm::SpinEdit>(), dm::SpinEdit::Transponder);

    db.AlarmTable.append();
    db.AlarmTable.post();
    // Without a window weekdayPanelVisible reports the panel hidden, so a timer post sets no
    // boxes; once it returns true, moving to the first timer emits one signal per day, Monday
    // first and Sunday last.
    EXPECT_EQ(boxes.count(), 0) << "the panel is not shown headless";
    db.weekdayPanelVisible = [] { return true; };
    db.AlarmTable.first();
    ASSERT_EQ(boxes.count(), 7);
    EXPECT_EQ(boxes.at(0).at(0).value<Qt::DayOfWeek>(), Qt::Monday);
    EXPECT_EQ(boxes.at(6).at(0).value<Qt::DayOfWeek>(), Qt::Sunday);
}

TEST(SpinEditItem, RunsItsHandlerForTypingAndArrowKeysOnly)
{
    // A widget can only be built once a Qt application object exists.
    ensureGuiApplication();
    SpinEditItem spin(QStringLiteral("TBXSpinEditItem9"));
    spin.setRange(1, 3000);
    spin.show();
    QSignalSpy changes(&spin, &SpinEditItem::userChanged);

    // setTextQuietly changes the text without emitting userChanged.
    spin.setTextQuietly(QStringLiteral("5"));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(spin.text(), QStringLiteral("5"));

    spin.selectAll();
    // With the text selected, typing replaces it, and each keystroke emits the text so far: 1,
    // then 12.
    QTest::keyClicks(&spin, QStringLiteral("12"));
    ASSERT_EQ(changes.count(), 2) << "one run per keystroke";
    EXPECT_EQ(changes.at(0).at(0).toString(), QStringLiteral("1"));
    EXPECT_EQ(changes.at(1).at(0).toString(), QStringLiteral("12"));

    // The Up arrow steps 12 to 13 and emits once.
    QTest::keyClick(&spin, Qt::Key_Up);
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(changes.at(2).at(0).toString(), QStringLiteral("13"));

    // Called directly, stepBy emits no userChanged, unlike the Up key above.
    spin.stepBy(1); // what a click on a spin button does
    EXPECT_EQ(changes.count(), 3);
}

} // namespace
