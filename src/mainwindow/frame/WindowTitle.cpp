/*
 * Composes the window and message-box captions from a fixed program name, the build's version
 * constant and, for an open list, its path and the file's version text.
 */
#include "mainwindow/frame/WindowTitle.h"

#include "ProgramInfo.h"
#include "mainwindow/Caption.h"

namespace WindowTitle {

QString applicationName()
{
    return QStringLiteral("Channel Editor for Zelbrin 7X0");
}

QString atStart()
{
    return applicationName() + QStringLiteral(" v") + QLatin1String(ProgramInfo::Version);
}

QString forOpenFile(const QString& path, const QString& version, bool readOnly)
{
    // Example: path "a.fdu" with version "V2" gives "Channel Editor for Zelbrin 7X0 [a.fdu][V2]".
    const QString title = applicationName() + QStringLiteral(" [") + path + QStringLiteral("][") + version
                          + QStringLiteral("]");
    return readOnly ? title + Caption::tr(" — только для чтения") : title;
}

QString boxTitle()
{
    return QStringLiteral("Channel Editor");
}

} // namespace WindowTitle
