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

namespace {

// The window manager's frame around `window`; before the window is shown its own
// is not known, so what a window manager usually adds.
QMargins frameOf(const QWidget& window)
{
    const QMargins frame(window.geometry().left() - window.frameGeometry().left(),
                         window.geometry().top() - window.frameGeometry().top(),
                         window.frameGeometry().right() - window.geometry().right(),
                         window.frameGeometry().bottom() - window.geometry().bottom());
    if (!frame.isNull())
        return frame;
    const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return QMargins(border, title + border, border, border);
}

void fitInto(QWidget& window, const QRect& available, const QMargins& frame, bool move)
{
    const QRect outer = window.geometry().marginsAdded(frame);
    const QRect inner = fitted(outer, available).marginsRemoved(frame);
    if (inner.size() != window.size())
        window.resize(inner.size());
    if (move && inner.topLeft() != window.geometry().topLeft())
        window.move(inner.topLeft() - QPoint(frame.left(), frame.top()));
}

} // namespace

void fitWindow(QWidget& window, const QRect& available, const QSize& minimum)
{
    if (available.isEmpty())
        return;
    const QMargins frame = frameOf(window);
    if (minimum.isValid())
        window.setMinimumSize(minimum.boundedTo(available.marginsRemoved(frame).size())); // grows the window too
    if (window.isMaximized() || window.isFullScreen())
        return;
    // A window never placed is placed by the window manager, inside the screen.
    fitInto(window, available, frame, window.testAttribute(Qt::WA_Moved));
}

void fitDialog(QWidget& dialog, const QRect& available)
{
    if (available.isEmpty())
        return;
    const QMargins frame = frameOf(dialog);
    const QSize room = available.marginsRemoved(frame).size();
    if (dialog.minimumWidth() > room.width() || dialog.minimumHeight() > room.height())
        dialog.setMinimumSize(dialog.minimumSize().boundedTo(room));
    // A dialog places itself each time it is shown (centred on its parent); the
    // corrected place is no position of the user's either.
    const bool moved = dialog.testAttribute(Qt::WA_Moved);
    fitInto(dialog, available, frame, true);
    dialog.setAttribute(Qt::WA_Moved, moved);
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
