#pragma once
#include <QMargins>
#include <QRect>
#include <QSize>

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
// With a `minimum`, the window gets it as its minimum size, as far as the screen has
// room, and grows to it (a size kept from a run at another scale or on a larger screen).
void fitWindow(QWidget& window, const QRect& available, const QSize& minimum = QSize());
// A dialog as it is shown, after it has sized and placed itself: made to fit
// `available` and moved wholly inside it. Its minimum size gives way where the
// screen is smaller.
void fitDialog(QWidget& dialog, const QRect& available);
// The free area of the screen the window is on (or will be on).
QRect availableAreaOf(const QWidget& window);
} // namespace ScreenFit

} // namespace platform
