/*
 * Chooses the removable-drive lister at compile time: the Windows one under Q_OS_WIN, the Linux
 * one on every other platform.
 */
#include "mainwindow/platform/RemovableDrives.h"

#ifdef Q_OS_WIN
#include "mainwindow/platform/WindowsRemovableDrives.h"
#else
#include "mainwindow/platform/LinuxRemovableDrives.h"
#endif

namespace platform {

std::unique_ptr<RemovableDrives> RemovableDrives::createDefault()
{
#ifdef Q_OS_WIN
    return std::make_unique<WindowsRemovableDrives>();
#else
    return std::make_unique<LinuxRemovableDrives>();
#endif
}

} // namespace platform
