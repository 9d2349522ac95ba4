#include "mainwindow/platform/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace platform::ScreenFit {

QRect fitted(const QRect& frame, const QRect& available)
{
    if (available.isEmpty())
        return frame;
    QRect r = frame;
    r.setWidth(std::min(r.width(), available.width()));
    r.setHeight(std::min(r.height(), available.height()));
    if (r.right() > available.right())
        r.moveRight(available.right());
    if (r.bottom() > available.bottom())
        r.moveBottom(available.bottom());
    if (r.left() < available.left())
        r.moveLeft(available.left());
    if (r.top() < available.top())
        r.moveTop(available.top());
    return r;
}

void fitWindow(QWidget& window, const QRect& available)
{
    if (window.isMaximized() || window.isFullScreen() || available.isEmpty())
        return;
    QMargins frame(window.geometry().left() - window.frameGeometry().left(),
                   window.geometry().top() - window.frameGeometry().top(),
                   window.frameGeometry().right() - window.geometry().right(),
                   window.frameGeometry().bottom() - window.geometry().bottom());
    if (frame.isNull()) {
        // Not decorated yet: what a window manager usually adds.
        const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
        const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
        frame = QMargins(border, title + border, border, border);
    }
    const QRect outer = window.geometry().marginsAdded(frame);
    const QRect inner = fitted(outer, available).marginsRemoved(frame);
    if (inner.size() != window.size())
        window.resize(inner.size());
    // A window never placed is placed by the window manager, inside the screen.
    if (window.testAttribute(Qt::WA_Moved) && inner.topLeft() != window.geometry().topLeft())
        window.move(inner.topLeft() - QPoint(frame.left(), frame.top()));
}

QRect availableAreaOf(const QWidget& window)
{
    const QRect placed = window.testAttribute(Qt::WA_Moved) ? window.geometry() : QRect();
    QScreen* screen = placed.isValid() ? QGuiApplication::screenAt(placed.center()) : nullptr;
    if (!screen)
        screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace platform::ScreenFit
