#include "mainwindow/platform/DialogScreenFit.h"

#include "mainwindow/platform/ScreenFit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace platform {

DialogScreenFit::DialogScreenFit(AreaOf areaOf, QObject* owner) : QObject(owner), areaOf_(std::move(areaOf))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool DialogScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType())
        return false;
    auto* dialog = static_cast<QWidget*>(watched);
    if (!dialog->isWindow() || dialog->windowType() != Qt::Dialog)
        return false;
    // The dialog first sizes and places itself as it does on every show (a message
    // box takes its size then, a dialog centres on its parent); the fit corrects that
    // before the window system sees it.
    watched->event(event);
    const QWidget* parent = dialog->parentWidget();
    ScreenFit::fitDialog(*dialog, areaOf_(parent ? *parent->window() : *dialog));
    return true; // delivered above
}

} // namespace platform
