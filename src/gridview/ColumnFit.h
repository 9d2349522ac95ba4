#pragma once
#include <vector>

namespace grid {

// What one shown column asks of a grid that fits its columns to its width.
struct ColumnNeed {
    int design = 0;     // width given or set by the user; the share of extra width follows it
    int minimum = 0;    // narrower than this the column cannot be read
    bool fixed = false; // keeps `design` whatever the width
    int wanted = 0;     // shows its widest value uncut; below `minimum` counts as `minimum`
};

// Widths for the columns, in the order given. When every column can have its wanted
// width, extra width is spread in proportion to the design widths, no column going
// below its wanted width: a column whose share would be too small keeps it and the
// others share the rest. With less room, columns give up width between wanted and
// minimum in proportion to what they have to give, so none is squeezed while another
// still has more than it needs. When even the minimums do not fit, every column gets
// its minimum and the grid scrolls sideways.
std::vector<int> fitColumnWidths(const std::vector<ColumnNeed>& columns, int available);

} // namespace grid
