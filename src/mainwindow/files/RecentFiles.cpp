/*
 * Reads and rewrites the recent-files section of an INI settings file, opening it afresh for each
 * call. add and remove both read the current list, change it and store the whole list back.
 */
#include "mainwindow/files/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace {
QString key(int index)
{
    return QStringLiteral("File%1").arg(index + 1);
}
}

RecentFiles::RecentFiles(QString iniPath) : iniPath_(std::move(iniPath)) {}

QStringList RecentFiles::paths() const
{
    QSettings ini(iniPath_, QSettings::IniFormat);
    ini.beginGroup(QLatin1String(Section));
    QStringList paths;
    for (int i = 0; i < MaxCount; ++i) {
        const QString path = ini.value(key(i)).toString();
        // Empty entries and duplicates are skipped, so gaps in the numbering close up.
        if (!path.isEmpty() && !paths.contains(path))
            paths << path;
    }
    return paths;
}

void RecentFiles::add(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = paths();
    list.removeAll(absolute);
    list.prepend(absolute);
    store(list.mid(0, MaxCount));
}

void RecentFiles::remove(const QString& path)
{
    QStringList list = paths();
    if (list.removeAll(path) > 0)
        store(list);
}

void RecentFiles::store(const QStringList& paths)
{
    QSettings ini(iniPath_, QSettings::IniFormat);
    // The whole section is removed before writing, so keys beyond the new count do not linger.
    ini.remove(QLatin1String(Section));
    ini.beginGroup(QLatin1String(Section));
    for (int i = 0; i < paths.size(); ++i)
        ini.setValue(key(i), paths[i]);
    ini.endGroup();
    ini.sync();
}
