#pragma once
#include "scantables/ScanList.h"

namespace scan {

// The position a scan table's file name ends with: "Hotbird-13.0E" gives 130,
// "Amos-4.0W" gives -40; none when the name does not end with one.
std::optional<int> positionFromFileName(const QString& fileName);
// The satellite's name in a scan table's file name: "Hotbird-13.0E" gives "Hotbird 13.0E".
QString satelliteNameFromFileName(const QString& fileName);
// 130 gives "13.0E", -40 gives "4.0W".
QString positionText(int tenths);

// Reads a satellites.xml (its first character '<') or a dvbv5 scan table,
// whose one satellite takes its name and position from the file name. A file
// larger than MaxSourceBytes is refused before it is read.
ScanFile readSourceFile(const QString& path);

} // namespace scan
