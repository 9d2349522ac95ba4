#pragma once
#include <QString>

// The window caption: the program's version until a list is open, then the
// list's path and the version text of its file.
namespace WindowTitle {
QString applicationName(); // "Channel Editor for Zelbrin 7X0"
QString atStart();         // with the program version
QString forOpenFile(const QString& path, const QString& version);
} // namespace WindowTitle
