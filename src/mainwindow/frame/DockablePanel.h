#pragma once
#include <QDockWidget>

class QToolBar;
namespace grid {
class DBGridEh;
}

// A panel that docks on any side of the window or floats: a toolbar with the
// panel's field editors above its grid.
class DockablePanel : public QDockWidget {
    Q_OBJECT
public:
    DockablePanel(const QString& objectName, const QString& caption, const QString& gridName,
                  QWidget* parent = nullptr);
    QToolBar* toolbar() const { return toolbar_; }
    grid::DBGridEh* grid() const { return grid_; }
    // A floating panel restored at a place no screen shows docks back; one that
    // can be seen is kept above `owner`, so it does not vanish behind the window.
    void settleFloating(QWidget& owner);

private:
    QToolBar* toolbar_;
    grid::DBGridEh* grid_;
};
