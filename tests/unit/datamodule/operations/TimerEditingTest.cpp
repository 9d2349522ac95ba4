/*
 * Tests TimerEditing on the alarm table: a weekday box sets or clears one bit of alarmDays, a box
 * that already matches the timer writes nothing, switching off keeps the record, and with no timer
 * nothing is created. SetUp wraps the table's beforePost hook so every post the commands make is
 * counted in posts, while any rule already installed still runs. WeekdayOfBox maps a box name to
 * its weekday, returning 0 for a name it does not accept.
 */
#include "datamodule/operations/TimerEditing.h"
#include "CommandTest.h"

using dm::ops::TimerEditing;

namespace {

class TimerEditingTest : public CommandTest {
protected:
    void SetUp() override
    {
        // count the posts the commands make, keeping whatever rule was installed
        auto rule = db.AlarmTable.beforePost;
        // The old rule is captured by value, so it still runs after the counter; replacing it
        // outright would drop any check the table already had.
        db.AlarmTable.beforePost = [this, rule](dm::MemTable& t) {
            ++posts;
            if (rule)
                rule(t);
        };
    }

    int days() { return db.AlarmTable.field("alarmDays").asInteger(); }

    TimerEditing editing{db};
    int posts = 0;
};

TEST_F(TimerEditingTest, WeekdayBoxesSetAndClearTheirBits)
{
    addTimer(0);
    struct Step {
        int day;
        bool checked;
        int days;
    };
    // Day d is bit 1 << d: day 1 sets 2, then day 7 adds 128 for 130, and clearing day 1 leaves
    // 128.
    for (const Step& s : {Step{1, true, 2}, Step{7, true, 130}, Step{1, false, 128}}) {
        SCOPED_TRACE(s.day);
        editing.WeekdayBoxClicked(s.day, s.checked);
        EXPECT_EQ(days(), s.days);
    }
}

TEST_F(TimerEditingTest, BoxesThatMatchTheTimerWriteNothing)
{
    // 0x22 holds bits 1 and 5, so the loop below clicks exactly the boxes for days 1 and 5 as
    // checked and the others as unchecked.
    addTimer(0x22);
    posts = 0;
    // what setting the boxes from the timer after a scroll sends
    for (int day = 1; day <= 7; ++day)
        editing.WeekdayBoxClicked(day, day == 1 || day == 5);
    // No post at all proves that a click matching the stored bit leaves the record unedited.
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(days(), 0x22);
}

TEST_F(TimerEditingTest, SwitchingOffKeepsTheTimer)
{
    addTimer(0);
    // AddTimer appends a second record and leaves it current, with alarmMode 1.
    editing.AddTimer();
    EXPECT_EQ(db.AlarmTable.totalCount(), 2);
    EXPECT_EQ(db.AlarmTable.field("alarmMode").asInteger(), 1);

    // Switching off rewrites the current record to mode 0 and the name "Off" instead of deleting
    // it, so the count stays at 2.
    editing.SwitchOffTimer();
    EXPECT_EQ(db.AlarmTable.totalCount(), 2);
    EXPECT_EQ(db.AlarmTable.field("alarmMode").asInteger(), 0);
    EXPECT_EQ(db.AlarmTable.field("alarmModeName").asString(), "Off");
}

TEST_F(TimerEditingTest, WithoutATimerNothingIsCreated)
{
    editing.SwitchOffTimer();
    editing.WeekdayBoxClicked(3, true);
    EXPECT_TRUE(db.AlarmTable.isEmpty());
    EXPECT_EQ(posts, 0);
}

TEST_F(TimerEditingTest, WeekdayIsTheDigitThatEndsTheBoxName)
{
    EXPECT_EQ(TimerEditing::WeekdayOfBox("DBCheckBoxEh_1"), 1);
    EXPECT_EQ(TimerEditing::WeekdayOfBox("DBCheckBoxEh_7"), 7);
    // Only a single trailing digit from 1 to 7 counts: 0, 8, a missing digit, two digits and an
    // unrelated name all give 0.
    for (const char* other : {"DBCheckBoxEh_0", "DBCheckBoxEh_8", "DBCheckBoxEh_", "DBCheckBoxEh_12", "FilterItem"})
        EXPECT_EQ(TimerEditing::WeekdayOfBox(other), 0) << other;
}

} // namespace
