#pragma once
#include <QObject>

#include <functional>
#include <vector>

class QWidget;
namespace grid {
class DBGridEh;
}

// Moves the keyboard from panel to panel: Ctrl+Tab and Ctrl+Shift+Tab, F6 and
// Shift+F6 go from grid to grid, the window's grids in their order, those on screen
// only. Tab after a grid's last cell and Shift+Tab before its first go on through
// the tab stops: the grids outside `pages`, then in `pages` its tabs and, on the
// page shown, every control that takes the keyboard (numbers, look-up boxes, check
// boxes, tabs of a page, its grids) in the order they stand.
class PanelFocusCycle : public QObject {
public:
    PanelFocusCycle(QWidget& window, std::vector<grid::DBGridEh*> grids, QWidget* pages = nullptr);
    // From the grid that has the focus (or from outside them all) to the next or
    // previous grid on screen; `fromTab` starts on the first or last cell.
    void step(bool next, bool fromTab = false);
    // From the tab stop that has the focus to the next or previous one.
    void tabStep(bool next);
    // The tab stops on screen, in their order.
    std::vector<QWidget*> tabStops() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int stopHoldingFocus(const std::vector<QWidget*>& stops) const;
    static void addStopsWithin(QWidget* parent, std::vector<QWidget*>& stops);

    std::vector<grid::DBGridEh*> grids_;
    QWidget* pages_;
};
