/*
 * Tests ColumnSorting, which turns clicks on the transponder grid's column titles into per-column
 * markers, a semicolon-joined sortFields list and a direction. When TitleClick gets the table, the
 * sort is applied and the rows are checked. When it gets a flag, only the markers, sortFields and
 * descending() are checked. Repeated clicks on one column cycle it through Up, Down and None.
 * Columns are listed in the order they were marked, and every marked column shares one direction.
 */
#include "datamodule/operations/ColumnSorting.h"
#include "CommandTest.h"

using dm::ops::ColumnSorting;
using dm::ops::SortMarker;

namespace {

class ColumnSortingTest : public CommandTest {
protected:
    void SetUp() override
    {
        const int sat = addSatellite("Sat");
        // Freq, Sr, Polar (V = 0, H = 1)
        const int rows[][3] = {{11000, 27500, 1}, {10700, 22000, 0}, {11000, 22000, 0}, {10700, 27500, 1}};
        for (const auto& r : rows) {
            addTransponder(sat, r[0]);
            // addTransponder leaves the new row current, so that row is edited to set its Sr and
            // Polar.
            db.TrTable.edit();
            db.TrTable.field("Sr").setAsInteger(r[1]);
            db.TrTable.field("Polar").setAsInteger(r[2]);
            db.TrTable.post();
        }
        // Every test starts on the first row in stored order.
        db.TrTable.first();
    }

    // The transponder grid's columns that matter here.
    enum { Freq, Sr, Polar };
    // The Polar column gets the sort key of the Polar_Lookup field. The tests expect this key to
    // be "Polar", so rows are ordered by the stored code rather than by the letter shown.
    ColumnSorting sorting{{"Freq", "Sr", ColumnSorting::SortKeyOf(*polarField())}};

    const dm::FieldDef* polarField() { return &db.TrTable.fieldDefs()[db.TrTable.fieldIndex("Polar_Lookup")]; }

    // Freq then Sr joined in one string, so a single comparison pins the order of both columns.
    std::string rows() { return column(db.TrTable, "Freq") + " / " + column(db.TrTable, "Sr"); }
};

// The third click must drop the sort entirely and give back the stored order that was captured
// before the first click.
TEST_F(ColumnSortingTest, ThreeClicksGoUpDownAndBackToStoredOrder)
{
    const std::string stored = rows();
    sorting.TitleClick(Sr, db.TrTable);
    EXPECT_EQ(sorting.marker(Sr), SortMarker::Up);
    EXPECT_EQ(column(db.TrTable, "Sr"), "22000 22000 27500 27500");

    sorting.TitleClick(Sr, db.TrTable);
    EXPECT_EQ(sorting.marker(Sr), SortMarker::Down);
    EXPECT_TRUE(db.TrTable.sortDescending());
    EXPECT_EQ(column(db.TrTable, "Sr"), "27500 27500 22000 22000");

    sorting.TitleClick(Sr, db.TrTable);
    EXPECT_EQ(sorting.marker(Sr), SortMarker::None);
    EXPECT_FALSE(db.TrTable.isSorted());
    EXPECT_EQ(rows(), stored);
}

// Ascending Freq then Sr gives 10700/22000, 10700/27500, 11000/22000, 11000/27500. The third click
// on Sr makes both markers Down and reverses the whole list.
TEST_F(ColumnSortingTest, SecondColumnSortsWithinTheFirstAndSharesItsDirection)
{
    sorting.TitleClick(Freq, db.TrTable);
    sorting.TitleClick(Sr, db.TrTable);
    EXPECT_EQ(sorting.sortFields(), "Freq;Sr");
    EXPECT_EQ(rows(), "10700 10700 11000 11000 / 22000 27500 22000 27500");

    sorting.TitleClick(Sr, db.TrTable);
    EXPECT_EQ(sorting.marker(Freq), SortMarker::Down);
    EXPECT_EQ(sorting.marker(Sr), SortMarker::Down);
    EXPECT_EQ(rows(), "11000 11000 10700 10700 / 27500 22000 27500 22000");

    // unmarking Sr keeps Freq down and the sort descending
    sorting.TitleClick(Sr, db.TrTable);
    EXPECT_EQ(sorting.sortFields(), "Freq");
    EXPECT_EQ(sorting.marker(Freq), SortMarker::Down);
    EXPECT_TRUE(db.TrTable.sortDescending());
    EXPECT_EQ(column(db.TrTable, "Freq"), "11000 11000 10700 10700");
}

// Trace: Sr, Freq and Polar are each marked Up in that order. Freq goes to Down, then None, which
// removes it from the list, then Up again, which appends it to the end, giving Sr;Polar;Freq with
// the direction ascending again.
TEST_F(ColumnSortingTest, MarkingOrderDecidesTheSortKeys)
{
    sorting.TitleClick(Sr, false);
    sorting.TitleClick(Freq, false);
    sorting.TitleClick(Polar, false);
    EXPECT_EQ(sorting.sortFields(), "Sr;Freq;Polar");

    // a column unmarked and marked again goes to the end
    sorting.TitleClick(Freq, false); // down: every marked column follows
    sorting.TitleClick(Freq, true);  // none
    sorting.TitleClick(Freq, true);  // up again
    EXPECT_EQ(sorting.sortFields(), "Sr;Polar;Freq");
    EXPECT_FALSE(sorting.descending());
    EXPECT_EQ(sorting.marker(Sr), SortMarker::Up);
}

// V is stored as 0 and H as 1, so ascending puts both V rows first.
TEST_F(ColumnSortingTest, PolarisationSortsByItsStoredCode)
{
    sorting.TitleClick(Polar, db.TrTable);
    EXPECT_EQ(sorting.sortFields(), "Polar");
    EXPECT_EQ(column(db.TrTable, "Polar_Lookup"), "V V H H");
}

// After clear, a click starts the cycle again at Up instead of going on from Down.
TEST_F(ColumnSortingTest, ClearDropsEveryMarker)
{
    sorting.TitleClick(Freq, false);
    sorting.TitleClick(Freq, false);
    sorting.clear();
    EXPECT_EQ(sorting.marker(Freq), SortMarker::None);
    EXPECT_EQ(sorting.sortFields(), "");
    sorting.TitleClick(Freq, false);
    EXPECT_EQ(sorting.marker(Freq), SortMarker::Up);
}

} // namespace
