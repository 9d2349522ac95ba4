/*
 * Tests what a MemTable announces: each RecordingObserver attached to it logs notices such as ins,
 * rem, chg, reset and cur with visible positions, and the tests compare those logs. Covered are
 * posts and deletes, nested disableControls that hold back notices and end in one reset, events
 * that run meanwhile, resets after filter, sort and move, observers attaching and detaching in any
 * order, and the aboutToPost and aboutToDelete signals firing ahead of the beforePost and
 * beforeDelete handlers. Snapshots are restored, compared with the stored rows and refused when
 * taken from another table.
 */
#include "TableRecorders.h"
#include "tableengine/TableLoader.h"

#include <functional>

#include <gtest/gtest.h>

using namespace dm;
using namespace dmtest;
using Log = std::vector<std::string>;

namespace {

// Three rows, N 1 to 3, Codes 0 to 2, all TypCh 1; the observer attaches after loading, so its log
// starts empty.
class ViewsTest : public ::testing::Test {
protected:
    MemTable table{"T", sampleFields(), true};
    RecordingObserver obs;
    void SetUp() override
    {
        for (int n = 1; n <= 3; ++n)
            addRow(table, n, "x", 1);
        obs.attach(table);
    }
};

TEST_F(ViewsTest, RowChangesReachTheViewAtVisiblePositions)
{
    // append creates a pending row that no view sees; the post inserts it at position 3 and moves
    // the cursor there.
    table.append();
    EXPECT_EQ(table.visibleCount(), 3); // not visible until posted
    EXPECT_TRUE(obs.log.empty());
    table.post();
    table.first();
    table.next();
    table.edit();
    table["N"].setAsInteger(20);
    table.post();
    table.deleteRecord();
    // ins 3 and cur 3 come from the post, cur 0 and cur 1 from first and next, chg 1 from the
    // edit, then rem 1 and cur 1 from the delete, as the next row moves up into position 1.
    EXPECT_EQ(obs.log, (Log{"ins 3", "/ins", "cur 3", "cur 0", "cur 1", "chg 1", "rem 1", "/rem", "cur 1"}));
}

TEST_F(ViewsTest, DisabledControlsNestAndTheOutermostEnableSendsOneReset)
{
    // Two disables need two enables; the add, filter, cursor move and delete in between fold into
    // the single reset.
    table.disableControls();
    table.disableControls();
    addRow(table, 4, "y", 1);
    table.setFilter("N > 1");
    table.first();
    table.deleteRecord();
    table.enableControls();
    EXPECT_TRUE(obs.log.empty());
    EXPECT_TRUE(table.controlsDisabled());
    table.enableControls();
    EXPECT_FALSE(table.controlsDisabled());
    EXPECT_EQ(obs.log, (Log{"reset", "/reset", "cur 0"}));
    table.enableControls(); // an unmatched enable changes nothing
    EXPECT_EQ(obs.log.size(), 3u);
}

TEST_F(ViewsTest, EventsStillRunWhileControlsAreDisabled)
{
    int scrolls = 0;
    // afterScroll runs for first and next even while the views hear nothing.
    table.afterScroll = [&](MemTable&) { ++scrolls; };
    table.disableControls();
    table.first();
    table.next();
    table.enableControls();
    EXPECT_EQ(scrolls, 2);
}

TEST_F(ViewsTest, FilterSortAndMoveResetTheView)
{
    // N > 1 keeps N 2 and 3 and the cursor lands on the first of them, hence cur 0.
    table.setFilter("N > 1");
    EXPECT_EQ(obs.log, (Log{"reset", "/reset", "cur 0"}));
    obs.log.clear();
    // Descending, N 3 comes first and the current N 2 moves to position 1.
    table.sortOn("N", true);
    EXPECT_EQ(obs.log, (Log{"reset", "/reset", "cur 1"}));
    table.sortOn("", false);
    obs.log.clear();
    EXPECT_TRUE(table.moveRecord(3, 1)); // N 3 1 2, the current N 2 now second of the visible
    EXPECT_EQ(obs.log, (Log{"reset", "/reset", "cur 1"}));
}

TEST_F(ViewsTest, ObserverRemovedHearsNothing)
{
    obs.detach(table);
    addRow(table, 4, "y", 1);
    EXPECT_TRUE(obs.log.empty());
}

// Views come and go in any order; each hears every notice while it is attached.
TEST_F(ViewsTest, AnyNumberOfViewsComeAndGoInAnyOrder)
{
    RecordingObserver second, third;
    second.attach(table);
    third.attach(table);
    obs.detach(table); // the first to come is the first to go
    table.first();
    obs.attach(table); // and comes back last
    second.detach(table);
    table.next();
    {
        RecordingObserver passing;
        passing.attach(table);
    } // gone without a word to the table
    // The insert reaches only the two observers still attached: obs and third.
    addRow(table, 4, "y", 1);
    EXPECT_EQ(obs.log, (Log{"cur 1", "ins 3", "/ins", "cur 3"}));
    EXPECT_EQ(second.log, (Log{"cur 0"}));
    // third, attached throughout, hears all: cur 0 from first, cur 1 from next, then the insert.
    EXPECT_EQ(third.log, (Log{"cur 0", "cur 1", "ins 3", "/ins", "cur 3"}));
}

// The modification tracker and the undo history hear a post or delete before the
// table's own rule runs, whoever else listens or sets a rule later.
TEST_F(ViewsTest, PostAndDeleteAreAnnouncedBeforeTheRulesEvenWhileControlsAreOff)
{
    std::vector<std::string> heard;
    QObject first, later;
    // The first connection is made before the handlers are set, the second after, and controls are
    // off, yet each signal still comes first.
    QObject::connect(&table.notifier(), &TableNotifier::aboutToPost, &first,
                     [&] { heard.push_back("post N " + std::to_string(table["N"].asInteger())); });
    table.beforePost = [&](MemTable&) { heard.push_back("rule"); };
    QObject::connect(&table.notifier(), &TableNotifier::aboutToDelete, &later, [&] { heard.push_back("delete"); });
    table.beforeDelete = [&](MemTable&) { heard.push_back("delete rule"); };
    table.disableControls();
    table.edit();
    table["N"].setAsInteger(30);
    table.post();
    table.deleteRecord();
    table.enableControls();
    // The signal reports N 30, so aboutToPost sees the edited value before it is stored.
    EXPECT_EQ(heard, (std::vector<std::string>{"post N 30", "rule", "delete", "delete rule"}));
}

TEST_F(ViewsTest, SnapshotRestoresRowsOrderFilterCounterAndCurrentRow)
{
    table.setFilter("N > 1");
    table.last();
    // The snapshot holds N 2 and 3 visible under N > 1 with N 3 current.
    const auto snap = table.snapshot();
    const RowId current = table.currentRow();

    table.edit();
    table["Name"].setAsString("changed");
    table.post();
    table.first();
    table.deleteRecord();
    addRow(table, 9, "new", 1);
    table.setFilter("");
    // A rename, a delete, an added row, a cleared filter and a move all come after the snapshot
    // and must be undone.
    EXPECT_TRUE(table.moveRecord(1, 3));

    obs.log.clear();
    table.restore(snap);
    // Restore sends one reset and returns the cursor to N 3 at visible position 1.
    EXPECT_EQ(obs.log, (Log{"reset", "/reset", "cur 1"}));
    EXPECT_EQ(table.filter(), "N > 1");
    EXPECT_EQ(column(table, "Name"), "x x");
    EXPECT_EQ(table.currentRow(), current);
    table.setFilter("");
    EXPECT_EQ(column(table, "N"), "1 2 3");
    table.append();
    // Codes 0 to 2 existed at the snapshot, so the restored counter gives 3 again, although Code 3
    // was handed out afterwards.
    EXPECT_EQ(table["Code"].asInteger(), 3); // the counter as it was at the snapshot
    table.post();
    // The new row reuses Code 3 but not the old row id.
    EXPECT_NE(table.currentRow(), current);

    // The snapshot is unaffected by what happened after it was taken.
    table.restore(snap);
    table.setFilter("");
    // Three rows again: the row appended after the first restore did not reach the snapshot.
    EXPECT_EQ(table.totalCount(), 3);
}

// The problems panel asks after each reset whether the table still holds the rows
// it last checked; what only changes the view must say yes, any stored change no.
TEST_F(ViewsTest, HoldsTheStoredRowsOfASnapshotUntilARowOrTheOrderChanges)
{
    // holds is true where only the view changes or an edit is cancelled, and false where stored
    // values, the set of rows or the stored order change.
    const struct {
        const char* what;
        std::function<void(MemTable&)> change;
        bool holds;
    } changes[] = {
        {"a filter", [](MemTable& t) { t.setFilter("N > 1"); }, true},
        {"a sort", [](MemTable& t) { t.sortOn("Name", true); }, true},
        {"another current row", [](MemTable& t) { t.last(); }, true},
        {"an edit cancelled",
         [](MemTable& t) {
             t.edit();
             t["N"].setAsInteger(7);
             t.cancel();
         },
         true},
        {"a value posted",
         [](MemTable& t) {
             t.edit();
             t["N"].setAsInteger(7);
             t.post();
         },
         false},
        {"a row added", [](MemTable& t) { addRow(t, 4, "y", 0); }, false},
        {"a row deleted", [](MemTable& t) { t.deleteRecord(); }, false},
        {"a row moved", [](MemTable& t) { ASSERT_TRUE(t.moveRecord(1, 3)); }, false},
        {"a value loaded in place",
         [](MemTable& t) {
             // The loader writes straight into storage; Code 0 is the first row.
             TableLoader rows(t);
             rows.updateInt(rows.rowOfCode(0), rows.slot("N"), 9);
         },
         false},
    };
    for (const auto& c : changes) {
        // A fresh table per change keeps the changes from building on each other.
        MemTable t("T", sampleFields(), true);
        for (int n = 1; n <= 3; ++n)
            addRow(t, n, "x", 1);
        t.first();
        const auto seen = t.snapshot();
        c.change(t);
        EXPECT_EQ(t.holdsStoredRowsOf(*seen), c.holds) << c.what;
    }
}

TEST_F(ViewsTest, SnapshotOfAnotherTableIsRefused)
{
    // A one-field table named T2; restoring its snapshot must throw and leave the three rows.
    std::vector<FieldDef> other(1);
    other[0].name = "X";
    MemTable t2("T2", other, false);
    EXPECT_THROW(table.restore(t2.snapshot()), TableError);
    EXPECT_EQ(table.totalCount(), 3);
}

TEST_F(ViewsTest, RestoreDropsAPendingEdit)
{
    const auto snap = table.snapshot();
    table.edit();
    table["N"].setAsInteger(50);
    // Restore drops the pending N of 50 and returns to Browse, so the later post finds no edit and
    // N stays 1 2 3.
    table.restore(snap);
    EXPECT_EQ(table.state(), MemTable::State::Browse);
    table.post();
    EXPECT_EQ(column(table, "N"), "1 2 3");
}

} // namespace
