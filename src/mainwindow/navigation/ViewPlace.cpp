/*
 * Captures the navigation model's view, each grid's chosen rows, current column and scroll
 * positions, and the focused widget. showAgain puts them back in that order: first the view and
 * its rows, then the grids, then the focus.
 */
#include "mainwindow/navigation/ViewPlace.h"

#include "gridview/DBGridEh.h"

#include <QScrollBar>
#include <QWidget>

ViewPlace::ViewPlace(const dm::Navigation& nav, const QWidget& window) : view_(nav.view()), focus_(window.focusWidget())
{
    // Every DBGridEh under the window is recorded, hidden ones too. QPointer lets showAgain skip
    // any grid deleted in the meantime.
    for (grid::DBGridEh* g : window.findChildren<grid::DBGridEh*>())
        grids_.push_back({g, g->selectedRowIds(), g->currentIndex().column(), g->verticalScrollBar()->value(),
                          g->horizontalScrollBar()->value()});
}

void ViewPlace::showAgain(dm::Navigation& nav) const
{
    nav.show(view_);
    nav.showRows(view_);
    for (const GridPlace& place : grids_) {
        grid::DBGridEh* g = place.grid;
        if (!g || !g->model())
            continue;
        // The rows are laid out now rather than at the next frame, so the scroll
        // ranges are there to take the positions.
        g->doItemsLayout();
        const QModelIndex current = g->currentIndex();
        // Only the column is put back and the current row stays. NoUpdate leaves the selection to
        // selectRowIds below.
        if (current.isValid() && place.column >= 0 && place.column != current.column())
            g->selectionModel()->setCurrentIndex(g->model()->index(current.row(), place.column),
                                                 QItemSelectionModel::NoUpdate);
        if (!place.chosen.empty())
            g->selectRowIds(place.chosen);
        g->verticalScrollBar()->setValue(place.top);
        g->horizontalScrollBar()->setValue(place.left);
    }
    // Focus is given back only if it has moved elsewhere and the widget can still take it.
    if (focus_ && focus_ != focus_->window()->focusWidget() && focus_->isVisible() && focus_->isEnabled())
        focus_->setFocus(Qt::OtherFocusReason);
}
