/*
 * Moves the keyboard between grids: each grid's leaveGrid signal and five application-wide
 * shortcuts call step. step picks the neighbouring grid among those visible and enabled, wrapping
 * at both ends. A step that comes from Tab puts the current cell on the first or last shown column
 * in on-screen order; a shortcut step tries the Name column when it is editable. Either way the
 * current row stays and only the column changes.
 */
#include "mainwindow/PanelFocusCycle.h"

#include "mainwindow/grid/DBGridEh.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QShortcut>

namespace {

bool onScreen(const grid::DBGridEh* g)
{
    return g->isVisible() && g->isEnabled();
}

// The first (or last) shown column of the current row becomes current.
void enterAtEdge(grid::DBGridEh& g, bool first)
{
    const QHeaderView* header = g.horizontalHeader();
    // No valid current index means no current row, so the cell is left where it is.
    const int row = g.currentIndex().isValid() ? g.currentIndex().row() : -1;
    if (row < 0)
        return;
    for (int i = 0; i < header->count(); ++i) {
        // logicalIndex maps a screen position to a model column, so a header the user reordered is
        // respected; going backward walks from the last screen position.
        const int column = header->logicalIndex(first ? i : header->count() - 1 - i);
        if (!g.isColumnHidden(column)) {
            // NoUpdate moves the current cell without touching the rows chosen in the multi-row
            // selection.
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
    if (row < 0 || column < 0 || g.isColumnHidden(column))
        return;
    const QModelIndex name = g.model()->index(row, column);
    if (g.model()->flags(name) & Qt::ItemIsEditable)
        g.selectionModel()->setCurrentIndex(name, QItemSelectionModel::NoUpdate);
}

} // namespace

PanelFocusCycle::PanelFocusCycle(QWidget& window, std::vector<grid::DBGridEh*> grids)
    : QObject(&window), grids_(std::move(grids))
{
    for (grid::DBGridEh* g : grids_)
        connect(g, &grid::DBGridEh::leaveGrid, this, [this](bool next) { step(next, true); });
    const auto bind = [&](QKeyCombination keys, bool next) {
        auto* shortcut = new QShortcut(QKeySequence(keys), &window);
        // Floating panels are windows of their own; the keys work there too.
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, next] { step(next); });
    };
    bind(Qt::CTRL | Qt::Key_Tab, true);
    // Shift+Tab is bound both as Backtab and as Tab with Shift, since the key may arrive as
    // either.
    bind(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, false);
    bind(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, false);
    bind(QKeyCombination(Qt::Key_F6), true);
    bind(Qt::SHIFT | Qt::Key_F6, false);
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
    // Starts just outside the range, so with no grid focused the next step lands on index 0 and
    // the previous step on count - 1; for example, count 3 backward gives at 3, then 2.
    int at = next ? -1 : count;
    for (int i = 0; i < count; ++i)
        if (focus && (focus == shown[size_t(i)] || shown[size_t(i)]->isAncestorOf(focus)))
            at = i;
    // The double modulo keeps the index non-negative: at 0 stepping back gives (-1 % 3 + 3) % 3 =
    // 2.
    grid::DBGridEh* target = shown[size_t(((at + (next ? 1 : -1)) % count + count) % count)];
    if (fromTab)
        enterAtEdge(*target, next);
    else
        enterAtName(*target);
    // Activating the window first lets focus reach a grid inside a floating panel, which is a
    // window of its own.
    target->activateWindow();
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}
