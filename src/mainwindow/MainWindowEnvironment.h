#pragma once
// What the window takes from the world around it. The program passes the real
// pieces (fromApplication); tests pass fakes and temporary directories.

#include "mainwindow/platform/TrayIcon.h"

#include <QDate>
#include <QLocale>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;
class WindowDialogs;
namespace platform {
class FileAssociation;
class RemovableDrives;
}

struct MainWindowEnvironment {
    QString executablePath;
    QString programDir;          // ends with a separator; empty: the executable's directory
    QString settingsFallbackDir; // empty: the user's configuration directory
    QStringList arguments;       // the command line without the program name
    std::shared_ptr<WindowDialogs> dialogs;
    std::shared_ptr<platform::RemovableDrives> drives;
    std::shared_ptr<platform::FileAssociation> fileAssociation;
    platform::TrayIcon::Availability trayAvailable; // empty: ask the desktop
    std::function<QDate()> today;
    std::function<QLocale()> systemLocale;           // picks the language when the settings name none
    std::function<QRect(const QWidget&)> screenArea; // the free area of the window's screen

    // The running program's own: its command line, the platform's drives and
    // file association, real dialogs, the system clock and locale.
    static MainWindowEnvironment fromApplication();
    // Fills every empty member with the running program's own.
    void completeFromApplication();
};
