#pragma once
#include <QString>

// The window caption in its three forms.
namespace WindowTitle {
QString applicationName(); // "Channel Editor for Zelbrin 7X0"
QString atStart();         // with the program version
QString forOpenFile(const QString& path, const QString& version);
QString forSavedAs(const QString& path);
} // namespace WindowTitle
