/*
 * Lists the roots of mounted volumes that Windows reports as removable drives, in native form such
 * as "E:\"; on other platforms the list is always empty.
 */
#include "mainwindow/platform/WindowsRemovableDrives.h"

#ifdef Q_OS_WIN
#include <QDir>
#include <QStorageInfo>
#include <windows.h>
#endif

namespace platform {

QStringList WindowsRemovableDrives::roots() const
{
    QStringList roots;
#ifdef Q_OS_WIN
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = QDir::toNativeSeparators(volume.rootPath());
        // Only plain three-character drive roots like "E:\" are checked; A: is skipped, and so are
        // longer roots such as volumes mounted in folders.
        if (root.startsWith(u'A') || root.size() != 3)
            continue;
        if (GetDriveTypeW(reinterpret_cast<LPCWSTR>(root.utf16())) == DRIVE_REMOVABLE)
            roots.append(root);
    }
#endif
    return roots;
}

} // namespace platform
