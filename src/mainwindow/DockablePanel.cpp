/*
 * Builds a dock panel that can be docked on any side, floated, moved or closed. It holds a toolbar
 * of 16-pixel icons above a grid that takes all the spare height.
 */
#include "DockablePanel.h"

#include "grid/DBGridEh.h"

#include <QToolBar>
#include <QVBoxLayout>

DockablePanel::DockablePanel(const QString& objectName, const QString& caption, const QString& gridName,
                             QWidget* parent)
    : QDockWidget(caption, parent)
    , toolbar_(new QToolBar)
    , grid_(new grid::DBGridEh)
{
    setObjectName(objectName);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea
                    | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                | QDockWidget::DockWidgetFloatable);
    // The toolbar's name is built from the panel's, so a panel named "Sats" gets a toolbar named
    // "Sats_Toolbar".
    toolbar_->setObjectName(objectName + QStringLiteral("_Toolbar"));
    toolbar_->setIconSize(QSize(16, 16));
    grid_->setObjectName(gridName);

    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Adding the parentless toolbar and grid to the layout reparents them to body, and setWidget
    // hands body to the dock.
    layout->addWidget(toolbar_);
    // Stretch factor 1 gives the grid every pixel the toolbar does not need.
    layout->addWidget(grid_, 1);
    setWidget(body);
}
