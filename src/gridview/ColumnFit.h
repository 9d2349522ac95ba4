#pragma once
#include <vector>

namespace grid {

// What one shown column asks of a grid that fits its columns to its width.
struct ColumnNeed {
    int design = 0;     // width given or set by the user; the share of extra width follows it
    int minimum = 0;    // narrower than this the column cannot be read
    bool fixed = false; // keeps `design` whatever the width
};

// Widths for the columns, in the order given. Extra width is spread in proportion
// to the design widths, but no column goes below its minimum: a column whose share
// would be too small keeps its minimum and the others share the rest. When even the
// minimums do not fit, every column gets its minimum and the grid scrolls sideways.
std::vector<int> fitColumnWidths(const std::vector<ColumnNeed>& columns, int available);

} // namespace grid
