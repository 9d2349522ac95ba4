#include "gridview/ColumnFit.h"

#include <algorithm>

namespace grid {

std::vector<int> fitColumnWidths(const std::vector<ColumnNeed>& columns, int available)
{
    std::vector<int> widths(columns.size(), 0);
    std::vector<bool> settled(columns.size(), false);
    for (size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].fixed) {
            widths[c] = columns[c].design;
            settled[c] = true;
            available -= columns[c].design;
        }
    }
    // Each pass settles the columns whose share falls below their minimum; the
    // rest share what is left in the next pass, so it ends after at most n passes.
    for (bool again = true; again;) {
        again = false;
        long long total = 0;
        int minimums = 0;
        for (size_t c = 0; c < columns.size(); ++c)
            if (!settled[c]) {
                total += std::max(columns[c].design, 1);
                minimums += columns[c].minimum;
            }
        if (total == 0)
            break;
        if (minimums >= available) {
            for (size_t c = 0; c < columns.size(); ++c)
                if (!settled[c])
                    widths[c] = columns[c].minimum;
            break;
        }
        int used = 0;
        size_t last = columns.size();
        for (size_t c = 0; c < columns.size(); ++c) {
            if (settled[c])
                continue;
            widths[c] = int(std::max(columns[c].design, 1) * available / total);
            used += widths[c];
            last = c;
        }
        widths[last] += available - used; // the rounding goes to the last column
        for (size_t c = 0; c < columns.size(); ++c) {
            if (!settled[c] && widths[c] < columns[c].minimum) {
                widths[c] = columns[c].minimum;
                settled[c] = true;
                available -= columns[c].minimum;
                again = true;
            }
        }
    }
    return widths;
}

} // namespace grid
