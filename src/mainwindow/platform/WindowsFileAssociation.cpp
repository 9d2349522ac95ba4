/*
 * Registers the ".fdu" extension for the current user in the Windows registry through QSettings.
 * The extension points to the class fdu.File, which gets a description, an icon taken from the
 * executable and an open command that passes the opened file. On other platforms nothing is
 * written and the result is false.
 */
#include "mainwindow/platform/WindowsFileAssociation.h"

#include <QDir>
#include <QSettings>

namespace platform {

bool WindowsFileAssociation::registerFileType(const QString& executablePath)
{
#ifdef Q_OS_WIN
    QSettings classes(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes"), QSettings::NativeFormat);
    const QString exe = QDir::toNativeSeparators(executablePath);
    classes.setValue(QStringLiteral(".fdu/."), QStringLiteral("fdu.File"));
    // Reading the class back means a write that did not land leaves `type` empty and skips the
    // class keys.
    const QString type = classes.value(QStringLiteral(".fdu/.")).toString();
    if (!type.isEmpty()) {
        classes.setValue(type + QStringLiteral("/."), QStringLiteral("Quorvan Settings file"));
        // ",1" selects the icon resource at index 1 inside the executable.
        classes.setValue(type + QStringLiteral("/DefaultIcon/."), exe + QStringLiteral(",1"));
        // With exe C:\Apps\editor.exe this yields "C:\Apps\editor.exe" "%1", and the shell
        // replaces %1 with the opened file's path.
        classes.setValue(type + QStringLiteral("/shell/open/command/."),
                         QStringLiteral("\"%1\" \"%2\"").arg(exe, QStringLiteral("%1")));
    }
    classes.sync();
    // Success needs both a store without errors after sync and the extension key read back.
    return classes.status() == QSettings::NoError && !type.isEmpty();
#else
    Q_UNUSED(executablePath);
    return false;
#endif
}

} // namespace platform
