/*
 * Tests how MemTable orders and positions rows: walking and recNo under a filter, locating by Code
 * or by field value, bookmarks that follow a row by identity, moveRecord and moveCurrentRecord
 * placing a row before a target, sorting on a semicolon-separated field list and clearing it to
 * restore the stored order, and the visible-position accessors. Positions given to moves and
 * reported by recNo count hidden rows; walks, locate and the visible accessors see only rows that
 * pass the filter. Each test starts from the five rows OrderTest builds.
 */
#include "TableRecorders.h"

#include <gtest/gtest.h>

using namespace dm;
using namespace dmtest;

namespace {

// Rows A..E with N 1..5; B and D are radio (TypCh 0), the others TV.
class OrderTest : public ::testing::Test {
protected:
    MemTable table{"T", sampleFields(), true};
    void SetUp() override
    {
        const char* names[] = {"A", "B", "C", "D", "E"};
        for (int i = 0; i < 5; ++i)
            addRow(table, i + 1, names[i], i % 2 == 0 ? 1 : 0);
    }
};

TEST_F(OrderTest, WalkVisitsTheVisibleRowsAndRecNoCountsTheHiddenOnes)
{
    table.setFilter("TypCh=1");
    std::vector<int> recNos;
    // Past the last visible row next sets eof without leaving E, which ends the loop.
    for (table.first(); !table.eof(); table.next())
        recNos.push_back(table.recNo());
    // recNo counts hidden rows, so A, C and E report 1, 3 and 5.
    EXPECT_EQ(recNos, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(table["Name"].asString(), "E"); // next at the end stays on the last row
    table.prior();
    EXPECT_EQ(table["Name"].asString(), "C");
    table.prior();
    table.prior();
    // From C the first prior reaches A; the second finds nothing before it and sets bof.
    EXPECT_TRUE(table.bof());
    EXPECT_EQ(table["Name"].asString(), "A");
    table.last();
    EXPECT_TRUE(table.eof());
    EXPECT_EQ(table.recNo(), 5);
}

TEST_F(OrderTest, LocateByCodeFindsOnlyVisibleRows)
{
    table.setFilter("TypCh=1");
    // Code 2 is C, which passes TypCh=1.
    EXPECT_TRUE(table.locateCode(2));
    EXPECT_EQ(table["Name"].asString(), "C");
    EXPECT_FALSE(table.locateCode(1)); // B is hidden by the filter
    EXPECT_FALSE(table.locateCode(77));
    EXPECT_EQ(table["Name"].asString(), "C"); // no move on failure
    // The value may be a QByteArray or a QString; both match the Name text.
    EXPECT_TRUE(table.locate("Name", QByteArray("E")));
    EXPECT_EQ(table.recNo(), 5);
    EXPECT_TRUE(table.locate("Name", QStringLiteral("A")));
    EXPECT_EQ(table.recNo(), 1);
}

TEST_F(OrderTest, LocatePostsAPendingRowFirst)
{
    // append leaves F unposted; locateCode posts it before searching, which is why totalCount
    // becomes 6 and F can then be found.
    table.append();
    table["Name"].setAsString("F");
    EXPECT_TRUE(table.locateCode(0));
    EXPECT_EQ(table.totalCount(), 6);
    EXPECT_TRUE(table.locate("Name", QByteArray("F")));
}

TEST_F(OrderTest, BookmarksSurviveMovesAndFailForDeletedOrHiddenRows)
{
    // Code 3 is D; its bookmark must follow D by identity, not by position.
    table.locateCode(3);
    const Bookmark d = table.bookmark();
    table.first();
    // Moving row 4 before row 1 gives D A B C E, so D's recNo becomes 1.
    EXPECT_TRUE(table.moveRecord(4, 1));
    EXPECT_TRUE(table.gotoBookmark(d));
    EXPECT_EQ(table["Name"].asString(), "D");
    EXPECT_EQ(table.recNo(), 1);
    table.setFilter("TypCh=1");
    // D fails TypCh=1, so the bookmark is refused while that filter is set.
    EXPECT_FALSE(table.gotoBookmark(d));
    table.setFilter("");
    table.gotoBookmark(d);
    table.deleteRecord();
    EXPECT_FALSE(table.gotoBookmark(d));
    // addRow makes F current under a fresh id.
    addRow(table, 6, "F", 1);
    EXPECT_NE(table.currentRow(), d); // row ids are never reused
    EXPECT_FALSE(table.gotoBookmark(d));
}

// from and to are 1-based stored positions; accepted is the expected result of moveRecord and
// order the Name column afterwards.
struct MoveCase {
    int from;
    int to;
    bool accepted;
    const char* order;
};

class MoveRecord : public OrderTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveRecord, PutsTheRowDirectlyBeforeTheTargetRow)
{
    const MoveCase c = GetParam();
    EXPECT_EQ(table.moveRecord(c.from, c.to), c.accepted);
    EXPECT_EQ(column(table, "Name"), c.order);
}

// 2 to 3 is accepted yet changes nothing, since B already sits just before C; equal positions, 0
// and positions beyond 5 are refused.
INSTANTIATE_TEST_SUITE_P(Cases, MoveRecord,
                         ::testing::Values(MoveCase{3, 1, true, "C A B D E"}, MoveCase{1, 3, true, "B A C D E"},
                                           MoveCase{1, 5, true, "B C D A E"}, // no target after the last row
                                           MoveCase{5, 1, true, "E A B C D"}, MoveCase{2, 3, true, "A B C D E"},
                                           MoveCase{2, 2, false, "A B C D E"}, MoveCase{0, 1, false, "A B C D E"},
                                           MoveCase{1, 6, false, "A B C D E"}, MoveCase{6, 1, false, "A B C D E"}));

TEST_F(OrderTest, MoveCountsHiddenRowsAndKeepsTheCurrentRow)
{
    table.setFilter("TypCh=1"); // A C E visible
    table.last();
    // The target is a stored position counting hidden rows: 2 is B, so E lands between A and B.
    EXPECT_TRUE(table.moveCurrentRecord(2)); // E before B
    EXPECT_EQ(table["Name"].asString(), "E");
    EXPECT_EQ(table.recNo(), 2);
    EXPECT_EQ(column(table, "Name"), "A E C");
    table.setFilter("");
    EXPECT_EQ(column(table, "Name"), "A E B C D");
}

TEST_F(OrderTest, MoveIsRefusedWhileSorted)
{
    // Descending by Name gives E D C B A; while any sort is set moveRecord returns false and
    // changes nothing.
    table.sortOn("Name", true);
    EXPECT_FALSE(table.moveRecord(1, 3));
    EXPECT_EQ(column(table, "Name"), "E D C B A");
}

TEST_F(OrderTest, SortOrdersByTheListAndEmptyRestoresTheStoredOrder)
{
    table.locateCode(1); // B
    // Descending on TypCh then Name: TV rows E C A, then radio D B; B was current and stays
    // current at recNo 5, so recNo follows the sorted order.
    table.sortOn("TypCh;Name", true);
    EXPECT_EQ(column(table, "Name"), "E C A D B");
    EXPECT_EQ(table["Name"].asString(), "B");
    EXPECT_EQ(table.recNo(), 5);
    EXPECT_TRUE(table.isSorted());
    EXPECT_EQ(table.sortFields(), "TypCh;Name");
    table.sortOn("TypCh;Name", false);
    EXPECT_EQ(column(table, "Name"), "B D A C E");
    // AA is current after addRow, so the next delete removes it; deleting C as well leaves A B D E
    // once the sort is cleared.
    addRow(table, 6, "AA", 1); // a new row goes to the end until the next sort
    EXPECT_EQ(column(table, "Name"), "B D A C E AA");
    table.deleteRecord();
    table.locateCode(2);
    table.deleteRecord();
    table.sortOn("", false);
    EXPECT_FALSE(table.isSorted());
    EXPECT_EQ(column(table, "Name"), "A B D E");
}

TEST_F(OrderTest, SortKeepsEqualKeysInStoredOrderAndAcceptsCalculatedFields)
{
    // Label is calculated as N % 2, giving B and D 0 and A, C and E 1; ties keep stored order in
    // both directions.
    table.onCalcFields = [](MemTable& m) { m["Label"].setAsInteger(m["N"].asInteger() % 2); };
    table.sortOn("Label", false);
    EXPECT_EQ(column(table, "Name"), "B D A C E");
    table.sortOn("Label", true);
    EXPECT_EQ(column(table, "Name"), "A C E B D");
    // An unknown field throws TableError and leaves the previous sort list in place.
    EXPECT_THROW(table.sortOn("Nope", false), TableError);
    EXPECT_EQ(table.sortFields(), "Label");
}

TEST_F(OrderTest, SortKeepsTheCurrentRowOfAFilteredView)
{
    table.setFilter("TypCh=0");
    table.last(); // D
    // Only B and D are visible; descending by Name puts D first, and D stays current.
    table.sortOn("Name", true);
    EXPECT_EQ(table["Name"].asString(), "D");
    EXPECT_EQ(column(table, "Name"), "D B");
}

TEST_F(OrderTest, VisibleAccessMatchesTheWalk)
{
    table.setFilter("TypCh=0");
    EXPECT_EQ(table.visibleCount(), 2);
    // Visible position 1 of B D is D; a position past the end or below zero gives NoRow.
    const RowId d = table.visibleRowAt(1);
    EXPECT_EQ(table.visiblePosOf(d), 1);
    EXPECT_EQ(table.visibleRowAt(2), NoRow);
    EXPECT_EQ(table.visibleRowAt(-1), NoRow);
    EXPECT_TRUE(table.gotoVisiblePos(1));
    EXPECT_EQ(table["Name"].asString(), "D");
    EXPECT_EQ(table.currentVisiblePos(), 1);
    EXPECT_FALSE(table.gotoVisiblePos(2));
    table.setFilter("TypCh=1");
    // D is still stored but hidden now, so visiblePosOf gives -1 and passesFilter false.
    EXPECT_EQ(table.visiblePosOf(d), -1);
    EXPECT_FALSE(table.passesFilter(d));
}

TEST_F(OrderTest, RefreshPostsAndKeepsAVisibleCurrentRow)
{
    // Code 2 is C at recNo 3; refresh posts the pending N of 30, returns to Browse and keeps C
    // current.
    table.locateCode(2);
    table.edit();
    table["N"].setAsInteger(30);
    table.refresh();
    EXPECT_EQ(table.state(), MemTable::State::Browse);
    EXPECT_EQ(table["N"].asInteger(), 30);
    EXPECT_EQ(table.recNo(), 3);
}

} // namespace
