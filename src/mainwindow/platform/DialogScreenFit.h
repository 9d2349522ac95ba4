#pragma once
#include <QObject>
#include <QRect>

#include <functional>

class QWidget;

namespace platform {

// Every dialog of the program (its own, the file and print dialogs, message boxes)
// fits the free area of its parent's screen as it is shown: a large scale or a small
// screen never leaves a dialog's buttons off the screen.
class DialogScreenFit : public QObject {
public:
    // The free area of the screen a window is on.
    using AreaOf = std::function<QRect(const QWidget&)>;

    // Watches the application's windows for as long as `owner` lives.
    DialogScreenFit(AreaOf areaOf, QObject* owner);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AreaOf areaOf_;
};

} // namespace platform
