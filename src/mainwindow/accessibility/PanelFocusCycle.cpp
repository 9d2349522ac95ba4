/*
 * Keeps two focus cycles for the window. step moves among the grids that are visible and enabled,
 * driven by application-wide Ctrl+Tab and F6 shortcuts. tabStep moves among all tab stops, driven
 * by a grid's leaveGrid signal and by an application event filter that takes plain Tab from
 * controls that are not grids. Both rebuild their list from what is on screen at each call, find
 * the entry holding the focus and move one place with wrap-around, setting a grid's current cell
 * before it takes the focus.
 */
#include "mainwindow/accessibility/PanelFocusCycle.h"

#include "gridview/DBGridEh.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>

namespace {

bool onScreen(const grid::DBGridEh* g)
{
    return g->isVisible() && g->isEnabled();
}

// The first (or last) shown column of the current row becomes current.
void enterAtEdge(grid::DBGridEh& g, bool first)
{
    const QHeaderView* header = g.horizontalHeader();
    const int row = g.currentIndex().isValid() ? g.currentIndex().row() : -1;
    if (row < 0)
        return;
    for (int i = 0; i < header->count(); ++i) {
        // Walks header positions rather than logical columns, so a moved column counts where it is
        // shown. Entering backwards reads from the end: with 5 sections, i = 0 reads position 4.
        const int column = header->logicalIndex(first ? i : header->count() - 1 - i);
        if (!g.isColumnHidden(column)) {
            g.selectionModel()->setCurrentIndex(g.model()->index(row, column), QItemSelectionModel::NoUpdate);
            return;
        }
    }
}

// F6 lands on the names: the Name column of the current row, where it can be typed into.
void enterAtName(grid::DBGridEh& g)
{
    const int column = g.columnOfField("Name");
    const int row = g.currentIndex().isValid() ? g.currentIndex().row() : -1;
    // No current row, no Name column or a hidden one leaves the current cell as it was.
    if (row < 0 || column < 0 || g.isColumnHidden(column))
        return;
    const QModelIndex name = g.model()->index(row, column);
    if (g.model()->flags(name) & Qt::ItemIsEditable)
        g.selectionModel()->setCurrentIndex(name, QItemSelectionModel::NoUpdate);
}

} // namespace

PanelFocusCycle::PanelFocusCycle(QWidget& window, std::vector<grid::DBGridEh*> grids, QWidget* pages)
    : QObject(&window), grids_(std::move(grids)), pages_(pages)
{
    for (grid::DBGridEh* g : grids_)
        connect(g, &grid::DBGridEh::leaveGrid, this, [this](bool next) { tabStep(next); });
    // Tab in a control of the pages (a grid steps through its row itself).
    qApp->installEventFilter(this);
    const auto bind = [&](QKeyCombination keys, bool next) {
        auto* shortcut = new QShortcut(QKeySequence(keys), &window);
        // Floating panels are windows of their own; the keys work there too.
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, next] { step(next); });
    };
    bind(Qt::CTRL | Qt::Key_Tab, true);
    // Both forms of the reversed key are bound, since Shift with Tab can arrive as Backtab or as
    // Tab.
    bind(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, false);
    bind(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, false);
    bind(QKeyCombination(Qt::Key_F6), true);
    bind(Qt::SHIFT | Qt::Key_F6, false);
}

std::vector<QWidget*> PanelFocusCycle::tabStops() const
{
    std::vector<QWidget*> stops;
    for (grid::DBGridEh* g : grids_)
        if (onScreen(g) && !(pages_ && pages_->isAncestorOf(g)))
            stops.push_back(g);
    if (pages_)
        addStopsWithin(pages_, stops);
    return stops;
}

// The controls inside `parent` that take the keyboard, in the order they stand; a
// tab control's tabs come before its page.
void PanelFocusCycle::addStopsWithin(QWidget* parent, std::vector<QWidget*>& stops)
{
    const auto takesTab = [](QWidget* w) {
        return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
    };
    // A tab widget adds its tab bar and then only its shown page; hidden pages add nothing.
    if (auto* tabs = qobject_cast<QTabWidget*>(parent)) {
        if (takesTab(tabs->tabBar()))
            stops.push_back(tabs->tabBar());
        if (tabs->currentWidget())
            addStopsWithin(tabs->currentWidget(), stops);
        return;
    }
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || !w->isVisible() || w->isWindow())
            continue;
        if (takesTab(w))
            stops.push_back(w);
        // A grid, a number or a look-up box is one stop, whatever it holds.
        if (!qobject_cast<grid::DBGridEh*>(w) && !qobject_cast<QAbstractSpinBox*>(w) && !qobject_cast<QComboBox*>(w))
            addStopsWithin(w, stops);
    }
}

int PanelFocusCycle::stopHoldingFocus(const std::vector<QWidget*>& stops) const
{
    const QWidget* focus = QApplication::focusWidget();
    for (int i = 0; focus && i < int(stops.size()); ++i)
        if (focus == stops[size_t(i)] || stops[size_t(i)]->isAncestorOf(focus))
            return i;
    return -1;
}

void PanelFocusCycle::tabStep(bool next)
{
    const std::vector<QWidget*> stops = tabStops();
    if (stops.empty())
        return;
    const int count = int(stops.size());
    int at = stopHoldingFocus(stops);
    // With the focus outside every stop, -1 or count makes the step land on the first or the last
    // stop.
    if (at < 0)
        at = next ? -1 : count;
    // Adding count before the last modulo makes a backward step wrap: with 4 stops, going back
    // from 0 gives ((-1 % 4) + 4) % 4 = 3.
    QWidget* target = stops[size_t(((at + (next ? 1 : -1)) % count + count) % count)];
    if (auto* g = qobject_cast<grid::DBGridEh*>(target))
        enterAtEdge(*g, next);
    target->activateWindow();
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool PanelFocusCycle::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    // Ctrl or Alt with Tab belong to the shortcuts. Only the event sent to the focused widget
    // itself is taken, so the same key passed up to its parents is not handled twice.
    if (!tab || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || watched != QApplication::focusWidget())
        return false;
    const std::vector<QWidget*> stops = tabStops();
    const int at = stopHoldingFocus(stops);
    // A grid handles Tab itself and emits leaveGrid at its ends. A focus outside every stop is
    // left to the toolkit's own Tab.
    if (at < 0 || qobject_cast<grid::DBGridEh*>(stops[size_t(at)]))
        return false;
    tabStep(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
    return true;
}

void PanelFocusCycle::step(bool next, bool fromTab)
{
    std::vector<grid::DBGridEh*> shown;
    for (grid::DBGridEh* g : grids_)
        if (onScreen(g))
            shown.push_back(g);
    if (shown.empty())
        return;
    const QWidget* focus = QApplication::focusWidget();
    const int count = int(shown.size());
    // The start is before the first grid or after the last unless a shown grid holds the focus.
    int at = next ? -1 : count;
    for (int i = 0; i < count; ++i)
        if (focus && (focus == shown[size_t(i)] || shown[size_t(i)]->isAncestorOf(focus)))
            at = i;
    grid::DBGridEh* target = shown[size_t(((at + (next ? 1 : -1)) % count + count) % count)];
    // The shortcuts call with fromTab false, so they enter the Name cell. fromTab true places the
    // cell at an edge as Tab would.
    if (fromTab)
        enterAtEdge(*target, next);
    else
        enterAtName(*target);
    target->activateWindow();
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}
