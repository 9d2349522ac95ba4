#include "mainwindow/frame/WindowTitle.h"

#include "ProgramInfo.h"

namespace WindowTitle {

QString applicationName()
{
    return QStringLiteral("Channel Editor for Zelbrin 7X0");
}

QString atStart()
{
    return applicationName() + QStringLiteral(" v") + QLatin1String(ProgramInfo::Version);
}

QString forOpenFile(const QString& path, const QString& version)
{
    return applicationName() + QStringLiteral(" [") + path + QStringLiteral("][") + version + QStringLiteral("]");
}

} // namespace WindowTitle
