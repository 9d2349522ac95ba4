#pragma once
#include "datamodule/Navigation.h"

#include <QPointer>

#include <vector>

class QWidget;
namespace grid {
class DBGridEh;
}

// Where the user works, kept across work that unbinds the grids from their tables
// (a save): the navigation model's view, and what only the widgets know, each
// grid's chosen rows, current column and scroll position, and the focused
// control. Taken before the work, shown again after it.
class ViewPlace {
public:
    ViewPlace(const dm::Navigation& nav, const QWidget& window);
    void showAgain(dm::Navigation& nav) const;

private:
    struct GridPlace {
        QPointer<grid::DBGridEh> grid;
        std::vector<dm::RowId> chosen;
        int column = -1;
        int top = 0;  // vertical scroll position
        int left = 0; // horizontal scroll position
    };
    dm::NavigationView view_;
    std::vector<GridPlace> grids_;
    QPointer<QWidget> focus_;
};
