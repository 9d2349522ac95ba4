/*
 * Builds one icon that holds the embedded PNG for each of six sizes, each registered at its own
 * size.
 */
#include "mainwindow/frame/ProgramIcon.h"

namespace ProgramIcon {

QIcon icon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/desktop/%1x%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace ProgramIcon
