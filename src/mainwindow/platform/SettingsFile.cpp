/*
 * Chooses where the settings file lives. It stays beside the program when that folder is writable
 * and not on PATH. Otherwise it goes to a per-user configuration folder, and a file already beside
 * the program is copied there the first time.
 */
#include "mainwindow/platform/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace platform {

bool SettingsFile::canWriteIn(const QString& dir)
{
    if (dir.isEmpty() || !QDir(dir).exists())
        return false;
    // Permissions alone do not tell (read-only mounts, root); try it.
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".quorvan-probe-XXXXXX")));
    // The probe is a QTemporaryFile, so it is removed when it goes out of scope.
    if (!probe.open())
        return false;
    QFile existing(QDir(dir).filePath(QLatin1String(FileName)));
    // An existing settings file must also open for reading and writing; a missing one counts as
    // writable, because the probe already succeeded.
    return !existing.exists() || existing.open(QIODevice::ReadWrite);
}

bool SettingsFile::isOnSearchPath(const QString& dir)
{
    // canonicalPath resolves links and is empty for a folder that does not exist, so a missing
    // folder never matches a PATH entry.
    const QString canonical = QDir(dir).canonicalPath();
    if (dir.isEmpty() || canonical.isEmpty())
        return false;
    const QStringList searchPath = qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& entry : searchPath)
        if (QDir(entry).canonicalPath() == canonical)
            return true;
    return false;
}

QString SettingsFile::locate(const QString& programDir, const QString& fallbackDir)
{
    if (!isOnSearchPath(programDir) && canWriteIn(programDir))
        return QDir(programDir).filePath(QLatin1String(FileName));
    const QString dir = fallbackDir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                                              : fallbackDir;
    // mkpath's result is not checked; a folder that cannot be made shows up later as a file that
    // cannot be written.
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(QLatin1String(FileName));
    // The first time, carry over the settings that stand beside the program.
    const QString beside = QDir(programDir).filePath(QLatin1String(FileName));
    // The copy is made only while no file exists at the new path, so later runs keep the user's
    // own copy.
    if (!programDir.isEmpty() && !QFile::exists(path) && QFile::exists(beside))
        QFile::copy(beside, path);
    return path;
}

} // namespace platform
