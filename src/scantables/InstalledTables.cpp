/*
 * Lists a folder's scan tables without opening them: each readable file, in case-blind name order,
 * gives an entry whose satellite name and position come from its file name alone.
 */
#include "scantables/InstalledTables.h"

#include "scantables/SourceFile.h"

#include <QDir>

namespace scan {

QString installedTablesFolder()
{
    return QStringLiteral("/usr/share/dvb/dvb-s");
}

std::vector<InstalledTable> installedTables(const QString& folder)
{
    std::vector<InstalledTable> tables;
    const QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase))
        tables.push_back(
            {satelliteNameFromFileName(info.fileName()), info.filePath(), positionFromFileName(info.fileName())});
    return tables;
}

} // namespace scan
