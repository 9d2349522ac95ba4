#include "gridview/ColumnFit.h"

#include <algorithm>

namespace grid {
namespace {

int wantedOf(const ColumnNeed& c)
{
    return std::max(c.wanted, c.minimum);
}

// Spreads `available` over the unsettled columns in proportion to their design
// widths, none below its floor. Each pass settles the columns whose share falls
// below their floor; the rest share what is left in the next pass, so it ends
// after at most n passes.
void shareInProportion(const std::vector<ColumnNeed>& columns, const std::vector<int>& floors,
                       std::vector<bool>& settled, std::vector<int>& widths, int available)
{
    for (bool again = true; again;) {
        again = false;
        long long total = 0;
        for (size_t c = 0; c < columns.size(); ++c)
            if (!settled[c])
                total += std::max(columns[c].design, 1);
        if (total == 0)
            return;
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
            if (!settled[c] && widths[c] < floors[c]) {
                widths[c] = floors[c];
                settled[c] = true;
                available -= floors[c];
                again = true;
            }
        }
    }
}

// Every unsettled column between its minimum and its wanted width, each giving up
// the same part of what it has to give.
void squeezeTowardsMinimums(const std::vector<ColumnNeed>& columns, const std::vector<bool>& settled,
                            std::vector<int>& widths, int available)
{
    long long slack = 0;
    int minimums = 0;
    for (size_t c = 0; c < columns.size(); ++c)
        if (!settled[c]) {
            slack += wantedOf(columns[c]) - columns[c].minimum;
            minimums += columns[c].minimum;
        }
    const long long room = available - minimums;
    int used = 0;
    size_t last = columns.size();
    for (size_t c = 0; c < columns.size(); ++c) {
        if (settled[c])
            continue;
        const long long give = wantedOf(columns[c]) - columns[c].minimum;
        widths[c] = columns[c].minimum + int(slack > 0 ? give * room / slack : 0);
        used += widths[c];
        if (give > 0 || last == columns.size())
            last = c;
    }
    if (last < columns.size())
        widths[last] += available - used; // the rounding goes to the last column that can take it
}

} // namespace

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
    int minimums = 0;
    int wanted = 0;
    std::vector<int> floors(columns.size(), 0);
    for (size_t c = 0; c < columns.size(); ++c)
        if (!settled[c]) {
            minimums += columns[c].minimum;
            wanted += wantedOf(columns[c]);
            floors[c] = wantedOf(columns[c]);
        }
    if (minimums >= available) {
        for (size_t c = 0; c < columns.size(); ++c)
            if (!settled[c])
                widths[c] = columns[c].minimum;
    } else if (wanted > available) {
        squeezeTowardsMinimums(columns, settled, widths, available);
    } else {
        shareInProportion(columns, floors, settled, widths, available);
    }
    return widths;
}

} // namespace grid
