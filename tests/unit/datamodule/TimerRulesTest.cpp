/*
 * Tests the timer table's rules: the defaults filled in when a new timer is posted, the day names
 * spelled from the weekday mask, the end time computed from start and duration, and the weekday
 * boxes written on scrolling. The fixture fixes the clock and logs what the database sends to the
 * window.
 */
#include "RuleRecorders.h"
#include "TableRecorders.h"
#include "datamodule/TDM_7xx.h"
#include "tableengine/Cp1251.h"

#include <gtest/gtest.h>

using namespace dm;
using namespace dmtest;

namespace {

class TimerRules : public ::testing::Test {
protected:
    TDM_7xx dm;
    RecordingHooks hooks;
    MemTable& timers = dm.AlarmTable;
    void SetUp() override
    {
        // Connected before any post so that rule output is logged; the fixed clock makes the
        // defaults predictable.
        hooks.listenTo(dm);
        dm.now = [] { return QDateTime(QDate(2024, 3, 15), QTime(14, 5, 30, 250)); };
    }
};

// The file keeps whole minutes: a timer added at 14:05:30 starts at 14:05.
TEST_F(TimerRules, NewTimerStartsAtTheCurrentWholeMinuteForOneHourOnce)
{
    timers.append();
    timers.post();
    // Seconds and milliseconds are dropped: 14:05:30.250 gives 14:05, and with one hour the end is
    // 15:05.
    EXPECT_EQ(timers["STime"].asTime(), QTime(14, 5));
    EXPECT_EQ(timers["LongTime"].asTime(), QTime(1, 0));
    EXPECT_EQ(timers["ETime"].asTime(), QTime(15, 5));
    EXPECT_EQ(timers["SDate"].asDate(), QDate(2024, 3, 15));
    EXPECT_EQ(Cp1251::toUnicode(timers["alarmModeName"].asString()), QString::fromUtf8("Один раз"));
    EXPECT_EQ(timers["alarmTypeName"].asString(), "Recording");
    EXPECT_EQ(timers["alarmDays"].asInteger(), 0);
    EXPECT_EQ(timers["alarmDaysName"].asString(), "");
    EXPECT_EQ(timers["SvcIdx"].asInteger(), 0);
    EXPECT_TRUE(timers["alarmSvcType"].isNull());
}

struct DaysCase {
    int mask;
    const char* names;
};

class WeekdayNames : public TimerRules, public ::testing::WithParamInterface<DaysCase> {};

TEST_P(WeekdayNames, SpellTheMaskMondayFirst)
{
    timers.append();
    timers["alarmDays"].setAsInteger(GetParam().mask);
    timers.post();
    EXPECT_EQ(timers["alarmDaysName"].asString(), GetParam().names);
}

// Bit 1 is Mo and bit 7 is Su: 6 gives Mo.Tu. and 128 gives Su. Bit 0 alone names nothing, and
// 0x110 names only Th. because bit 8 is ignored. -1 has every bit set, so all seven days are
// named.
INSTANTIATE_TEST_SUITE_P(Masks, WeekdayNames,
                         ::testing::Values(DaysCase{6, "Mo.Tu."}, DaysCase{128, "Su."},
                                           DaysCase{254, "Mo.Tu.We.Th.Fr.Sa.Su."}, DaysCase{1, ""},
                                           DaysCase{0x100 | 0x10, "Th."}, DaysCase{-1, "Mo.Tu.We.Th.Fr.Sa.Su."}));

struct EndCase {
    QTime start;
    QTime length;
    QTime end;
};

class EndTime : public TimerRules, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndTime, FollowsStartAndDurationAndWrapsAtMidnight)
{
    timers.append();
    timers["STime"].setAsTime(GetParam().start);
    timers["LongTime"].setAsTime(GetParam().length);
    timers.post();
    EXPECT_EQ(timers["ETime"].asTime(), GetParam().end);
}

// 22:00 plus 3:00 wraps to 01:00, and 23:30 plus 1:00 to 00:30; a zero length ends at the start.
INSTANTIATE_TEST_SUITE_P(Cases, EndTime,
                         ::testing::Values(EndCase{QTime(22, 0), QTime(3, 0), QTime(1, 0)},
                                           EndCase{QTime(10, 0), QTime(2, 30), QTime(12, 30)},
                                           EndCase{QTime(23, 30), QTime(1, 0), QTime(0, 30)},
                                           EndCase{QTime(0, 0), QTime(0, 0), QTime(0, 0)}));

TEST_F(TimerRules, EditingTheEndChangesNeitherStartNorDuration)
{
    timers.append();
    timers.post();
    timers.edit();
    timers["ETime"].setAsTime(QTime(20, 0));
    timers.post();
    EXPECT_EQ(timers["STime"].asTime(), QTime(14, 5));
    EXPECT_EQ(timers["LongTime"].asTime(), QTime(1, 0));
    timers.edit();
    timers["LongTime"].setAsTime(QTime(2, 30));
    timers.post();
    // The end follows start plus duration: 14:05 plus 2:30.
    EXPECT_EQ(timers["ETime"].asTime(), QTime(16, 35));
}

TEST_F(TimerRules, ScrollingSetsTheWeekdayBoxesOnlyWhileThePanelIsShown)
{
    timers.append();
    timers["alarmDays"].setAsInteger(0x22);
    timers.post();
    timers.append();
    timers.post();
    // Drops the output of the posts, so only the scrolling below is checked.
    hooks.calls.clear();
    timers.first();
    EXPECT_TRUE(hooks.calls.isEmpty());
    hooks.panelVisible = true;
    // 0x22 sets bits 1 and 5, so boxes 1 and 5 are checked. This second call writes all seven
    // boxes although the current row does not move.
    timers.first();
    EXPECT_EQ(hooks.calls,
              QStringList({"box 1 = 1", "box 2 = 0", "box 3 = 0", "box 4 = 0", "box 5 = 1", "box 6 = 0", "box 7 = 0"}));
}

} // namespace
