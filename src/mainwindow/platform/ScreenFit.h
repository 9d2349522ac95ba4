#pragma once
#include <QMargins>
#include <QRect>

class QWidget;

namespace platform {

// Keeps a window on its screen: never larger than the screen's free area (without
// panels and docks), and moved back inside it where it stands over an edge.
namespace ScreenFit {
// The frame rectangle `frame` made to fit `available`: first as small as needed,
// then moved as little as needed.
QRect fitted(const QRect& frame, const QRect& available);
// Applies it to a top-level window; `available` is the free area of its screen.
// Before the window is shown its frame is not known, so room is left for a title bar.
void fitWindow(QWidget& window, const QRect& available);
// The free area of the screen the window is on (or will be on).
QRect availableAreaOf(const QWidget& window);
} // namespace ScreenFit

} // namespace platform
