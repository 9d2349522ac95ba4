/*
 * Wraps a QSystemTrayIcon that is built only when a tray is reported, so callers get either a
 * working icon or nullptr. A double click on the icon becomes restoreRequested; other activations
 * are ignored, and the context menu handles the right button.
 */
#include "mainwindow/platform/TrayIcon.h"

#include <QSystemTrayIcon>

namespace platform {

std::unique_ptr<TrayIcon> TrayIcon::create(const QIcon& icon, const QString& toolTip, QMenu* menu,
                                           const Availability& available)
{
    // A non-empty `available` replaces Qt's own check.
    const bool present = available ? available() : QSystemTrayIcon::isSystemTrayAvailable();
    if (!present)
        return nullptr;
    // Plain new, because the private constructor is out of reach of std::make_unique.
    return std::unique_ptr<TrayIcon>(new TrayIcon(icon, toolTip, menu));
}

// The QSystemTrayIcon is a child of this object, so Qt deletes it with the wrapper and the
// defaulted destructor needs no work.
TrayIcon::TrayIcon(const QIcon& icon, const QString& toolTip, QMenu* menu) : icon_(new QSystemTrayIcon(icon, this))
{
    icon_->setToolTip(toolTip);
    if (menu)
        icon_->setContextMenu(menu); // opens on the right button
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            emit restoreRequested();
    });
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::show()
{
    icon_->show();
}
void TrayIcon::hide()
{
    icon_->hide();
}
bool TrayIcon::isVisible() const
{
    return icon_->isVisible();
}

} // namespace platform
