/*
 * Draws a horizontal header whose sections can be clicked, adding a sort marker from a shared
 * SortMarkerList at each marked section's right edge. The list is held by reference and read on
 * every paint, so its owner must outlive the header and must repaint it after changing the
 * markers. Section size hints reserve the marker's room.
 */
#include "gridview/SortHeaderView.h"

#include "gridview/SortMarkerList.h"

#include <QPainter>

namespace grid {
namespace {

constexpr int MarkerRoom = 18; // pixels at the right edge of a title for the marker

} // namespace

SortHeaderView::SortHeaderView(const SortMarkerList& markers, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), markers_(markers)
{
    setSectionsClickable(true);
    setHighlightSections(false);
}

void SortHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    // The base painting is wrapped in save and restore, so the marker starts from a clean painter
    // state.
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();

    const SortMarker marker = markers_.marker(logicalIndex);
    if (marker == SortMarker::None)
        return;
    QString text = marker == SortMarker::Up ? QStringLiteral("\u25B2") : QStringLiteral("\u25BC");
    // With one marked column no number is drawn; with several, the column's 1-based place in the
    // sort order follows the triangle.
    if (markers_.markedColumns().size() > 1)
        text += QString::number(markers_.orderOf(logicalIndex));
    painter->save();
    QFont small = painter->font();
    // A three-quarter size font, so the triangle and its number fit in the reserved room.
    small.setPointSizeF(small.pointSizeF() * 0.75);
    painter->setFont(small);
    painter->setPen(palette().color(QPalette::ButtonText));
    // The marker sits in the last 18 pixels of the section, 2 pixels short of its right edge.
    const QRect markerRect(rect.right() - MarkerRoom, rect.top(), MarkerRoom - 2, rect.height());
    painter->drawText(markerRect, Qt::AlignRight | Qt::AlignVCenter, text);
    painter->restore();
}

QSize SortHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    // Every section is widened by the marker's room whether marked or not, so marking a column
    // does not resize it.
    size.rwidth() += MarkerRoom;
    return size;
}

} // namespace grid
