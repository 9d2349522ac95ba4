/*
 * Builds every caption from the application name: with the program version at start, with the path
 * and the list version in brackets for an open file, and with the path alone after Save As.
 */
#include "mainwindow/WindowTitle.h"

namespace WindowTitle {

QString applicationName()
{
    return QStringLiteral("Channel Editor for Zelbrin 7X0");
}

QString atStart()
{
    return applicationName() + QStringLiteral(" v1.0.2.4");
}

QString forOpenFile(const QString& path, const QString& version)
{
    return applicationName() + QStringLiteral(" [") + path + QStringLiteral("][") + version + QStringLiteral("]");
}

QString forSavedAs(const QString& path)
{
    return applicationName() + QStringLiteral(" [") + path + QStringLiteral("]");
}

} // namespace WindowTitle
