/*
 * Chooses the file-type registration at compile time: the Windows implementation under Q_OS_WIN,
 * the XDG one on every other platform.
 */
#include "mainwindow/platform/FileAssociation.h"

#ifdef Q_OS_WIN
#include "mainwindow/platform/WindowsFileAssociation.h"
#else
#include "mainwindow/platform/XdgFileAssociation.h"
#endif

namespace platform {

std::unique_ptr<FileAssociation> FileAssociation::createDefault()
{
#ifdef Q_OS_WIN
    return std::make_unique<WindowsFileAssociation>();
#else
    return std::make_unique<XdgFileAssociation>();
#endif
}

} // namespace platform
