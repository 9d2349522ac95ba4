/*
 * Builds the window's environment from the running application and fills only the members that are
 * still empty, so a caller can preset some and keep them.
 */
#include "mainwindow/MainWindowEnvironment.h"

#include "mainwindow/WindowDialogs.h"
#include "mainwindow/platform/FileAssociation.h"
#include "mainwindow/platform/RemovableDrives.h"
#include "mainwindow/platform/ScreenFit.h"

#include <QCoreApplication>
#include <QDir>

MainWindowEnvironment MainWindowEnvironment::fromApplication()
{
    MainWindowEnvironment env;
    // mid(1) drops the program name, so starting with no arguments gives an empty list.
    env.arguments = QCoreApplication::arguments().mid(1);
    env.completeFromApplication();
    return env;
}

void MainWindowEnvironment::completeFromApplication()
{
    if (executablePath.isEmpty())
        executablePath = QCoreApplication::applicationFilePath();
    // The '/' is appended before the conversion, so the result always ends with a native
    // separator.
    if (programDir.isEmpty())
        programDir = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    if (!dialogs)
        dialogs = std::make_shared<WindowDialogs>();
    if (!drives)
        drives = platform::RemovableDrives::createDefault();
    if (!fileAssociation)
        fileAssociation = platform::FileAssociation::createDefault();
    if (!today)
        today = [] { return QDate::currentDate(); };
    if (!systemLocale)
        systemLocale = [] { return QLocale::system(); };
    if (!screenArea)
        screenArea = platform::ScreenFit::availableAreaOf;
}
