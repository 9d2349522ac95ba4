/*
 * Tests TableLoader, which writes rows straight into a MemTable: begin, setCode, setText, setInt
 * and commit build each new row through field slots, while rowOfCode, updateInt, updateText and
 * intAt change stored rows in place. The tests expect loaded rows to read back like appended ones,
 * with text cut to the field width, nonzero flags read as true and the Code counter continuing
 * after a loaded Code. They also expect an active filter to follow loads and updates, earlier
 * snapshots to stay untouched, views to hear one reset per load and nothing for updates that
 * change nothing, and afterLoad to run once per load.
 */
#include "tableengine/TableLoader.h"
#include "TableRecorders.h"

#include <gtest/gtest.h>

using namespace dm;
using namespace dmtest;

namespace {

// Loads rows (name, typCh, flag); the last one with an explicit Code of 10.
void loadRows(MemTable& t)
{
    // slot turns a stored field name into the index that every setter takes.
    TableLoader rows(t);
    const int name = rows.slot("Name"), typCh = rows.slot("TypCh"), flag = rows.slot("Flag");
    struct Row {
        const char* name;
        int typCh;
        int flag;
    };
    // The second name is longer than the field's eight bytes, and its flag 7 is a nonzero value
    // for a boolean.
    for (const Row& r : {Row{"first", 1, 0}, Row{"second-too-long", 0, 7}, Row{"third", 1, 1}}) {
        rows.begin();
        // Only the third row, with TypCh 1 and flag 1, gets the explicit Code 10; the others take
        // 0 and 1 from the counter.
        if (r.typCh == 1 && r.flag == 1)
            rows.setCode(10);
        rows.setText(name, r.name);
        rows.setInt(typCh, r.typCh);
        rows.setInt(flag, r.flag);
        rows.commit();
    }
}

TEST(TableLoader, RowsReadBackLikeAppendedRowsWithCodesTextCutAndBooleans)
{
    MemTable t("T", sampleFields(), true);
    t.open();
    loadRows(t);
    ASSERT_EQ(t.totalCount(), 3);
    t.first();
    EXPECT_EQ(t["Code"].asInteger(), 0);
    EXPECT_EQ(t["Name"].asString(), "first");
    t.next();
    EXPECT_EQ(t["Name"].asString(), "second-t"); // cut to the field's 8 bytes
    // Flag 7 is stored as true and reads back as 1.
    EXPECT_TRUE(t["Flag"].asBoolean());
    EXPECT_EQ(t["Flag"].asInteger(), 1);
    t.next();
    EXPECT_EQ(t["Code"].asInteger(), 10);
    // Code 1 went to the second row from the counter.
    EXPECT_TRUE(t.locateCode(1));
    t.append();
    EXPECT_EQ(t["Code"].asInteger(), 11); // the counter follows the loaded Codes
    t.cancel();
}

TEST(TableLoader, AFilterInForceSeesTheLoadedRowsAndUpdates)
{
    MemTable t("T", sampleFields(), true);
    t.open();
    // The filter is set before loading, and the two TypCh 1 rows show without refiltering.
    t.setFilter("TypCh = 1");
    loadRows(t);
    EXPECT_EQ(t.recordCount(), 2);
    EXPECT_EQ(t.totalCount(), 3);
    {
        // After the second row is updated to TypCh 1 all three pass.
        TableLoader rows(t);
        rows.updateInt(rows.rowOfCode(1), rows.slot("TypCh"), 1);
    }
    EXPECT_EQ(t.recordCount(), 3);
    t.setFilter("TypCh = 0");
    EXPECT_TRUE(t.isEmpty());
}

TEST(TableLoader, UpdatesLeaveASnapshotTakenBeforeThemAlone)
{
    MemTable t("T", sampleFields(), false);
    t.open();
    loadRows(t);
    // Taken before any update.
    const auto before = t.snapshot();
    {
        TableLoader rows(t);
        const RowId row = rows.rowOfCode(0);
        rows.updateText(row, rows.slot("Name"), "renamed");
        // Two updates to one text field: the last one is kept.
        rows.updateText(row, rows.slot("Name"), "again");
        rows.updateInt(row, rows.slot("N"), 42);
        EXPECT_EQ(rows.intAt(row, rows.slot("N")), 42);
    }
    t.first();
    EXPECT_EQ(t["Name"].asString(), "again");
    t.restore(before);
    t.first();
    EXPECT_EQ(t["Name"].asString(), "first");
    // N was never loaded, so after restore it is null again and 42 is gone.
    EXPECT_TRUE(t["N"].isNull());
}

TEST(TableLoader, ViewsHearOneResetAndTheCursorEndsOnTheLastRow)
{
    MemTable t("T", sampleFields(), false);
    t.open();
    RecordingObserver views;
    views.attach(t);
    loadRows(t);
    // Three commits give one reset, and the cursor ends at visible position 2, the row with Code
    // 10.
    EXPECT_EQ(views.log, (std::vector<std::string>{"reset", "/reset", "cur 2"}));
    EXPECT_EQ(t["Code"].asInteger(), 10);
    views.detach(t);
}

// The save renumbers every row through a loader; where every number is already
// right, the views must not reset (and lose nothing, repaint nothing).
TEST(TableLoader, UpdatesThatChangeNothingTellTheViewsNothing)
{
    // Value 5 into Flag gives a nonzero number to a boolean already true and reads back as 1; N
    // starts null, so even 0 counts as a change.
    const struct {
        const char* what;
        const char* field;
        int value;
        bool changes;
    } updates[] = {
        {"the number it has", "TypCh", 1, false},
        {"a boolean stored as true given another true", "Flag", 5, false},
        {"another number", "TypCh", 0, true},
        {"a boolean made false", "Flag", 0, true},
        {"0 to a field that holds nothing", "N", 0, true},
    };
    for (const auto& u : updates) {
        MemTable t("T", sampleFields(), false);
        t.open();
        loadRows(t);
        RecordingObserver views;
        views.attach(t);
        {
            TableLoader rows(t);
            rows.updateInt(rows.rowOfCode(10), rows.slot(u.field), u.value);
        }
        EXPECT_EQ(!views.log.empty(), u.changes) << u.what;
        t.locateCode(10);
        EXPECT_FALSE(t[u.field].isNull()) << u.what;
        EXPECT_EQ(t[u.field].asInteger(), u.value == 5 ? 1 : u.value) << u.what;
        views.detach(t);
    }
}

TEST(TableLoader, AfterLoadRunsOnceWithTheLastRowCurrentAndNotForUpdatesAlone)
{
    MemTable t("T", sampleFields(), false);
    t.open();
    std::vector<int> seen;
    // afterLoad records the current Code; seeing only 10 shows it ran once with the last row
    // current and not for the update block.
    t.afterLoad = [&](MemTable& m) { seen.push_back(m["Code"].asInteger()); };
    loadRows(t);
    {
        TableLoader rows(t);
        rows.updateInt(rows.rowOfCode(0), rows.slot("N"), 3);
    }
    EXPECT_EQ(seen, std::vector<int>{10});
}

TEST(TableLoader, RefusesAFieldItDoesNotStore)
{
    MemTable t("T", sampleFields(), false);
    t.open();
    TableLoader rows(t);
    // Label is calculated and Nope unknown; neither has a stored slot, so both throw TableError.
    EXPECT_THROW(rows.slot("Label"), TableError);
    EXPECT_THROW(rows.slot("Nope"), TableError);
}

} // namespace
