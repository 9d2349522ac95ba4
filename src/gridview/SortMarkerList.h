#pragma once
#include "gridview/GridColumn.h"

#include <QList>

namespace grid {

// The sort markers of a grid's columns and the order in which the columns got
// them: a column going from none to up or down is appended, one going to none
// is removed, and a change between up and down keeps its place.
class SortMarkerList {
public:
    SortMarker marker(int column) const;
    void setMarker(int column, SortMarker marker);
    void clear();
    const QList<int>& markedColumns() const { return order_; } // in marking order
    int orderOf(int column) const;                             // 1-based, 0 when unmarked

private:
    QList<int> order_;
    QList<SortMarker> markers_; // parallel to order_
};

} // namespace grid
