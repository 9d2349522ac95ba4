#pragma once
#include <QString>

// The window caption: the program's version until a list is open, then the
// list's path and the version text of its file.
namespace WindowTitle {
QString applicationName(); // "Channel Editor for Zelbrin 7X0"
QString atStart();         // with the program version
// `readOnly`: the list is open in another editor too and this one cannot write it.
QString forOpenFile(const QString& path, const QString& version, bool readOnly = false);
// Message boxes: short enough that a window manager never cuts it.
QString boxTitle(); // "Channel Editor"
} // namespace WindowTitle
