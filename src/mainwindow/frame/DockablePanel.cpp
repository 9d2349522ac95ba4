#include "mainwindow/frame/DockablePanel.h"

#include "gridview/DBGridEh.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

namespace {
// Enough of the panel's frame to take hold of it with the mouse.
constexpr QSize GraspableSize(40, 16);

bool onSomeScreen(const QRect& frame)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect seen = screen->availableGeometry() & frame;
        if (seen.width() >= GraspableSize.width() && seen.height() >= GraspableSize.height())
            return true;
    }
    return false;
}
} // namespace

DockablePanel::DockablePanel(const QString& objectName, const QString& caption, const QString& gridName,
                             QWidget* parent)
    : QDockWidget(caption, parent), toolbar_(new QToolBar), grid_(new grid::DBGridEh)
{
    setObjectName(objectName);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea
                    | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    toolbar_->setObjectName(objectName + QStringLiteral("_Toolbar"));
    toolbar_->setIconSize(QSize(16, 16));
    grid_->setObjectName(gridName);

    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar_);
    layout->addWidget(grid_, 1);
    setWidget(body);
}

void DockablePanel::settleFloating(QWidget& owner)
{
    if (!isFloating())
        return;
    if (!onSomeScreen(frameGeometry())) {
        setFloating(false);
        return;
    }
    if (isHidden() || !windowHandle() || !owner.windowHandle())
        return;
    // A panel shown before the window had its own native window got no owner, and
    // the window manager stacks it like any other window. The owner counts when the
    // panel is mapped, so it is shown once more with it.
    windowHandle()->setTransientParent(owner.windowHandle());
    QTimer::singleShot(0, this, [this] {
        if (!isFloating() || isHidden())
            return;
        hide();
        show();
        raise();
    });
}
