/*
 * Checks the filter language of a filtered MemTable against six sample rows: which rows each
 * accepted expression leaves visible, which texts are refused with FilterError while the previous
 * text, visible rows and current row stay, and where the cursor lands after a new filter. A table
 * built with false as its third argument keeps the filter text but shows every row. Posts and
 * appends that change a row's visibility reach an attached RecordingObserver as remove or insert
 * notices at visible positions. The last test changes rows between filters on one field, so each
 * refilter must agree with the current data.
 */
#include "TableRecorders.h"

#include <gtest/gtest.h>

using namespace dm;
using namespace dmtest;

namespace {

// Six rows with N 1 to 6, whose Codes run 0 to 5 in the same order, and TypCh 1, 0, 1, unset, 0,
// 1, so each case can name its survivors by N alone.
class FilterTest : public ::testing::Test {
protected:
    MemTable table{"T", sampleFields(), true};
    void SetUp() override
    {
        addRow(table, 1, "a", 1);
        addRow(table, 2, "b", 0);
        addRow(table, 3, "c", 1);
        addRow(table, 4, "d", -1); // type not set yet
        addRow(table, 5, "e", 0);
        addRow(table, 6, "f", 1);
    }
};

// text is the filter as typed; visibleN is the expected N column of the visible rows, space
// separated, in the form column returns.
struct FilterCase {
    const char* text;
    const char* visibleN;
};

class FilterForms : public FilterTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FilterForms, ShowsExactlyTheMatchingRows)
{
    table.setFilter(QString::fromLatin1(GetParam().text));
    EXPECT_EQ(column(table, "N"), GetParam().visibleN);
    // recordCount follows the filter and must equal visibleCount, while totalCount keeps counting
    // all six stored rows.
    EXPECT_EQ(table.recordCount(), table.visibleCount());
    EXPECT_EQ(table.totalCount(), 6);
}

// Blank and space-only text show every row; field names and and are matched without regard to
// case; a decimal literal is compared with the integer N, so N < 2.5 keeps 1 and 2; the unset type
// of row 4 also fails TypCh <> 1; Code = 2 finds N 3 because Codes start at 0.
INSTANTIATE_TEST_SUITE_P(AllForms, FilterForms,
                         ::testing::Values(FilterCase{"", "1 2 3 4 5 6"}, FilterCase{"   ", "1 2 3 4 5 6"},
                                           FilterCase{"TypCh=1", "1 3 6"},
                                           FilterCase{"TypCh=0", "2 5"}, // an unset type passes neither
                                           FilterCase{"TypCh <> 1", "2 5"}, FilterCase{"N > 3", "4 5 6"},
                                           FilterCase{"N>=3 and TypCh = 1", "3 6"}, FilterCase{"n<=2 AND typch=0", "2"},
                                           FilterCase{"TypCh = 1 and N =6", "6"}, FilterCase{"N = 4 and TypCh = 0", ""},
                                           FilterCase{"Code = 2", "3"}, FilterCase{"N < 2.5", "1 2"},
                                           FilterCase{"N > -1", "1 2 3 4 5 6"}, FilterCase{"  TypCh=1  ", "1 3 6"},
                                           FilterCase{"TypCh=7", ""}));

class MalformedFilters : public FilterTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MalformedFilters, AreRefusedAndTheOldFilterStays)
{
    // After TypCh=1 and one next the current row is N 3; the refused filter must leave it there,
    // along with the old text and visible rows.
    table.setFilter("TypCh=1");
    table.next();
    const RowId current = table.currentRow();
    EXPECT_THROW(table.setFilter(QString::fromLatin1(GetParam())), FilterError);
    EXPECT_EQ(table.filter(), "TypCh=1");
    EXPECT_EQ(column(table, "N"), "1 3 6");
    EXPECT_EQ(table.currentRow(), current);
}

// Refused forms: a missing operand, a doubled operator, a leading or dangling and, or, and glued
// to its neighbours, two comparisons with no joiner, non-numeric or trailing-junk values, a bare
// decimal point and an unknown field.
INSTANTIATE_TEST_SUITE_P(All, MalformedFilters,
                         ::testing::Values("TypCh", "TypCh=", "=1", "TypCh==1", "TypCh=1 and", "TypCh=1 or N=2",
                                           "TypCh=1andN=2", "TypCh=1 N=2", "TypCh = abc", "TypCh=1x", "N=1.", "and N=1",
                                           "Nope=1",
                                           "Name=1",    // text holds no number
                                           "Label=1")); // calculated: no stored value to test

TEST_F(FilterTest, ErrorNamesTheUnknownField)
{
    try {
        table.setFilter("SatIdx=3");
        FAIL();
    } catch (const FilterError& e) {
        // The message must carry the field name as written, so it can be found by search.
        EXPECT_NE(std::string(e.what()).find("SatIdx"), std::string::npos);
    }
}

TEST_F(FilterTest, NewFilterMakesTheFirstPassingRowCurrent)
{
    // Starting from the last row shows that a new filter moves the cursor to the first passing
    // row, N 2, whose recNo 2 is its stored position.
    table.last();
    table.setFilter("TypCh=0");
    EXPECT_EQ(table["N"].asInteger(), 2);
    EXPECT_EQ(table.recNo(), 2);
    EXPECT_TRUE(table.bof());
    // With no passing row the current row becomes NoRow, recNo drops to 0 and eof is set.
    table.setFilter("TypCh=9");
    EXPECT_TRUE(table.isEmpty());
    EXPECT_TRUE(table.eof());
    EXPECT_EQ(table.currentRow(), NoRow);
    EXPECT_EQ(table.recNo(), 0);
}

TEST(UnfilteredTable, StoresTheTextButShowsEveryRow)
{
    // false builds a table that ignores its filter for display: the text is kept and read back,
    // both rows show, yet the text is still parsed, so an unknown field still throws.
    MemTable table("T", sampleFields(), false);
    addRow(table, 1, "a", 1);
    addRow(table, 2, "b", 0);
    table.setFilter("TypCh=1");
    EXPECT_EQ(table.filter(), "TypCh=1");
    EXPECT_EQ(column(table, "N"), "1 2");
    EXPECT_THROW(table.setFilter("Bogus=1"), FilterError);
}

TEST_F(FilterTest, PostThatChangesVisibilityMovesTheRowInOrOutOfView)
{
    RecordingObserver obs;
    table.setFilter("TypCh=1");
    obs.attach(table);
    table.next(); // N 3, visible position 1
    obs.log.clear();
    table.edit();
    table["TypCh"].setAsInteger(0);
    table.post();
    // Row N 3 leaves visible position 1, then the cursor is set to position 1, now held by N 6.
    EXPECT_EQ(obs.log, (std::vector<std::string>{"rem 1", "/rem", "cur 1"}));
    EXPECT_EQ(table["N"].asInteger(), 6); // the next visible row became current
    EXPECT_EQ(column(table, "N"), "1 6");

    table.setFilter("TypCh=0"); // 2 3 5
    // last puts the cursor on N 5, visible position 2 of the three, which the following post
    // removes from view.
    table.last();
    obs.log.clear();
    table.edit();
    table["TypCh"].setAsInteger(1);
    table.post();
    EXPECT_EQ(obs.log, (std::vector<std::string>{"rem 2", "/rem", "cur 1"}));
    EXPECT_TRUE(table.eof()); // no row after it: moved back to the previous one
    EXPECT_EQ(table["N"].asInteger(), 3);
}

TEST_F(FilterTest, AppendedRowThatFailsTheFilterStaysOutOfView)
{
    RecordingObserver obs;
    table.setFilter("TypCh=1");
    obs.attach(table);
    const RowId before = table.currentRow();
    // Row 7 has an unset type and fails TypCh=1: it is stored and counted by totalCount, but the
    // view hears nothing and the cursor stays.
    addRow(table, 7, "g", -1);
    EXPECT_TRUE(obs.log.empty());
    EXPECT_EQ(table.currentRow(), before);
    EXPECT_EQ(table.totalCount(), 7);
    addRow(table, 8, "h", 1);
    // Row 8 passes and lands after 1, 3, 6 at visible position 3, and the cursor follows it there.
    EXPECT_EQ(obs.log, (std::vector<std::string>{"ins 3", "/ins", "cur 3"}));
}

TEST_F(FilterTest, RefilteringThroughTheIndexFollowsLaterEdits)
{
    // The second filter on the same field uses the equality index; it must see
    // rows added, changed and deleted after the index was built.
    for (int i = 0; i < 20; ++i)
        addRow(table, 100, "z", 0);
    table.setFilter("N = 2");
    // Added after the first N filter; N = 3 must still find only c, and a later N=2 must include
    // x.
    addRow(table, 2, "x", 1);
    table.setFilter("N = 3");
    EXPECT_EQ(column(table, "Name"), "c");
    table.edit();
    // c changes from 3 to 2, so the next N=2 must list it between b and x in stored order.
    table["N"].setAsInteger(2);
    table.post();
    table.setFilter("N=2");
    EXPECT_EQ(column(table, "Name"), "b c x");
    // The N=2 filter left the cursor on b, the first passing row, so b is deleted and must
    // disappear from later results.
    table.deleteRecord();
    // c and x both have TypCh 1, so the combined filter keeps both.
    table.setFilter("N = 2 and TypCh = 1");
    EXPECT_EQ(column(table, "Name"), "c x");
}

} // namespace
