/*
 * Checks fitColumnWidths, which turns each column's design width, minimum, fixed flag and widest
 * value into pixel widths for a given available width. A table of cases pins down the sharing
 * rules and the minimum floor, and a sweep checks that the widths add up to the available width
 * whenever the minimums fit.
 */
#include "gridview/ColumnFit.h"

#include <gtest/gtest.h>

#include <numeric>

using grid::ColumnNeed;
using grid::fitColumnWidths;

namespace {

// One case: the columns' needs in the order {design, minimum, fixed, widest} as the initializers
// list them, the width to share, and the widths expected back.
struct FitCase {
    const char* what;
    std::vector<ColumnNeed> columns;
    int available;
    std::vector<int> widths;
};

TEST(ColumnFitTest, SharesTheWidthButNeverGoesBelowAColumnsMinimum)
{
    // Case eight traced: 150 is 60 short of the widest values 150+60, and the columns can give 100
    // and 40 above their minimums, so they give about 43 and 17, leaving 107 and 43.
    const FitCase cases[] = {
        {"room for all: in proportion to the design widths", {{100, 10}, {300, 10}}, 800, {200, 600}},
        {"a share below the minimum keeps the minimum, the rest share what is left",
         {{20, 60}, {100, 10}, {100, 10}},
         300,
         {60, 120, 120}},
        {"two columns settle at their minimums in one pass", {{10, 50}, {10, 50}, {200, 100}}, 220, {50, 50, 120}},
        {"too narrow for the minimums: every column at its minimum, the grid scrolls",
         {{100, 80}, {100, 90}},
         120,
         {80, 90}},
        {"a fixed column keeps its width whatever the room", {{40, 0, true}, {100, 30}}, 100, {40, 60}},
        {"rounding goes to the last column", {{1, 0}, {1, 0}, {1, 0}}, 100, {33, 33, 34}},
        {"room for every value: a column whose share is short of its widest value gets it first",
         {{100, 10, false, 150}, {300, 10}},
         400,
         {150, 250}},
        {"less room than the values want: each gives up in proportion to what it can give",
         {{100, 50, false, 150}, {100, 20, false, 60}},
         150,
         {107, 43}},
        {"a column at its widest value already gives nothing",
         {{100, 40, false, 40}, {100, 20, false, 120}},
         100,
         {40, 60}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int> widths = fitColumnWidths(c.columns, c.available);
        EXPECT_EQ(widths, c.widths);
        // Fixed columns are skipped, since they keep their width rather than obey a floor.
        for (size_t i = 0; i < widths.size(); ++i)
            if (!c.columns[i].fixed) {
                EXPECT_GE(widths[i], c.columns[i].minimum) << "column " << i;
            }
    }
}

TEST(ColumnFitTest, FillsTheWidthExactlyWhenTheMinimumsFit)
{
    const std::vector<ColumnNeed> columns = {
        {37, 20, false, 70}, {91, 45}, {13, 30, false, 95}, {58, 12, false, 40}, {20, 0, true}};
    // The minimums add up to 107 and the fixed column takes 20, so every width from 130 upward
    // fits them.
    for (int available = 130; available <= 700; available += 17) {
        const std::vector<int> widths = fitColumnWidths(columns, available);
        EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), available) << available;
    }
}

} // namespace
