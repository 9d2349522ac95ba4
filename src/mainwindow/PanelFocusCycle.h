#pragma once
#include <QObject>

#include <functional>
#include <vector>

class QWidget;
namespace grid {
class DBGridEh;
}

// Moves the keyboard from panel to panel: Tab after a grid's last cell and
// Shift+Tab before its first, Ctrl+Tab and Ctrl+Shift+Tab, F6 and Shift+F6. The
// panels are the window's grids in their order, those on screen only.
class PanelFocusCycle : public QObject {
public:
    PanelFocusCycle(QWidget& window, std::vector<grid::DBGridEh*> grids);
    // From the grid that has the focus (or from outside them all) to the next or
    // previous grid on screen; `fromTab` starts on the first or last cell.
    void step(bool next, bool fromTab = false);

private:
    std::vector<grid::DBGridEh*> grids_;
};
