/*
 * Keeps the marked columns in marking order in order_, with each column's marker at the same index
 * in markers_. setMarker keeps both lists the same length and holds each column at most once.
 */
#include "gridview/SortMarkerList.h"

namespace grid {

SortMarker SortMarkerList::marker(int column) const
{
    const int i = order_.indexOf(column);
    // The index into order_ is also the index of that column's marker.
    return i < 0 ? SortMarker::None : markers_[i];
}

void SortMarkerList::setMarker(int column, SortMarker marker)
{
    const int i = order_.indexOf(column);
    if (marker == SortMarker::None) {
        if (i >= 0) {
            order_.removeAt(i);
            markers_.removeAt(i);
        }
    } else if (i >= 0) {
        markers_[i] = marker;
    } else {
        order_.append(column);
        markers_.append(marker);
    }
}

void SortMarkerList::clear()
{
    order_.clear();
    markers_.clear();
}

int SortMarkerList::orderOf(int column) const
{
    // indexOf gives -1 for an unmarked column, so the result is 0; the first column marked gives
    // 1.
    return order_.indexOf(column) + 1;
}

} // namespace grid
