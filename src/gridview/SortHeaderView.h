#pragma once
#include <QHeaderView>

#include <functional>

namespace grid {

class SortMarkerList;

// Column titles with sort markers: a triangle pointing up or down and, when
// several columns are marked, the column's place in the sort order.
class SortHeaderView : public QHeaderView {
    Q_OBJECT
public:
    explicit SortHeaderView(const SortMarkerList& markers, QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    const SortMarkerList& markers_;
};

} // namespace grid
