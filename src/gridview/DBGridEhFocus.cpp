// DBGridEh: where the keyboard is and where it goes. Tab stays in the current
// row, the focused grid's current row stands out, a double click or typing finds
// a cell it can edit, and a drag shows where the row will land.
#include "gridview/DBGridEh.h"

#include "gridview/SortHeaderView.h"
#include "gridview/TableModel.h"

#include <QHeaderView>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

namespace grid {

// Styles that draw the current row of an unfocused grid like a focused one get a
// paler colour for it.
void DBGridEh::useDistinctInactiveHighlight()
{
    QPalette colours = palette();
    const QColor active = colours.color(QPalette::Active, QPalette::Highlight);
    if (colours.color(QPalette::Inactive, QPalette::Highlight) != active)
        return;
    const QColor base = colours.color(QPalette::Active, QPalette::Base);
    const auto mix = [](int a, int b) { return (a * 2 + b * 3) / 5; };
    colours.setColor(
        QPalette::Inactive, QPalette::Highlight,
        QColor(mix(active.red(), base.red()), mix(active.green(), base.green()), mix(active.blue(), base.blue())));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, colours.color(QPalette::Active, QPalette::Text));
    setPalette(colours);
}

bool DBGridEh::focusNextPrevChild(bool next)
{
    if (stepWithinRow(next))
        return true;
    if (isSignalConnected(QMetaMethod::fromSignal(&DBGridEh::leaveGrid))) {
        emit leaveGrid(next);
        return true;
    }
    return QAbstractScrollArea::focusNextPrevChild(next);
}

bool DBGridEh::stepWithinRow(bool next)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return false;
    for (int v = header_->visualIndex(current.column()) + (next ? 1 : -1); v >= 0 && v < header_->count();
         v += next ? 1 : -1) {
        const int column = header_->logicalIndex(v);
        if (isColumnHidden(column))
            continue;
        const QModelIndex index = model_->index(current.row(), column);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        scrollTo(index);
        return true;
    }
    return false;
}

// The grid with the keyboard draws its current row in the highlight colour, the
// others in the inactive one, so the user sees where the keys go.
void DBGridEh::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    viewport()->update();
}

void DBGridEh::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

void DBGridEh::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    drawDropLine();
}

void DBGridEh::drawDropLine()
{
    const dm::MemTable* t = table();
    const int over = t ? t->currentVisiblePos() : -1;
    if (!dropIndicator_ || pressedRow_ < 0 || over < 0 || over == pressedRow_ || t->isSorted())
        return;
    const int top = rowViewportPosition(over);
    const int y = over < pressedRow_ ? top : top + rowHeight(over);
    QPainter painter(viewport());
    // The row under the mouse is drawn in the highlight colour; the line stands out from it.
    painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Text), 3));
    painter.drawLine(0, y, viewport()->width(), y);
}

// `column` itself when it can be edited, else the first shown column that can.
int DBGridEh::editableColumnFrom(int column) const
{
    if (model_->isColumnEditable(column))
        return column;
    for (int v = 0; v < header_->count(); ++v) {
        const int c = header_->logicalIndex(v);
        if (!isColumnHidden(c) && model_->isColumnEditable(c))
            return c;
    }
    return -1;
}

void DBGridEh::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    const int editable = index.isValid() && !searchPreferred_ && allowed_.testFlag(AllowUpdate)
                             ? editableColumnFrom(index.column())
                             : -1;
    if (editable < 0 || editable == index.column()) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    // A double click on a cell that cannot be edited edits the row's editable one.
    const QModelIndex target = model_->index(index.row(), editable);
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
    edit(target, QAbstractItemView::DoubleClicked, event);
}

} // namespace grid
