#pragma once
#include <QIcon>
#include <QObject>

#include <functional>
#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace platform {

// The notification-area icon. Exists only where the desktop has a tray; the
// window hides into it on minimise only when it exists.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    using Availability = std::function<bool()>;

    // nullptr when no tray is available (`available` defaults to
    // QSystemTrayIcon::isSystemTrayAvailable).
    static std::unique_ptr<TrayIcon> create(const QIcon& icon, const QString& toolTip, QMenu* menu,
                                            const Availability& available = {});
    ~TrayIcon() override;

    void show();
    void hide();
    bool isVisible() const;

signals:
    void restoreRequested(); // double click on the icon

private:
    TrayIcon(const QIcon& icon, const QString& toolTip, QMenu* menu);
    QSystemTrayIcon* icon_;
};

} // namespace platform
