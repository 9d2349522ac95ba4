#pragma once
#include <QString>

#include <optional>
#include <vector>

namespace scan {

// The Debian package that installs the satellites' scan tables, and where.
inline constexpr char ScanTablesPackage[] = "dtv-scan-tables";
QString installedTablesFolder(); // /usr/share/dvb/dvb-s

struct InstalledTable {
    QString name; // "Hotbird 13.0E"
    QString path;
    std::optional<int> positionTenths;
};

// One entry per file of `folder`, by name; none when the folder is missing.
std::vector<InstalledTable> installedTables(const QString& folder = installedTablesFolder());

} // namespace scan
