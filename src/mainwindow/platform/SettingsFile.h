#pragma once
#include <QString>

namespace platform {

// Where the settings file "Quorvan.ini" lives: beside the executable, or in the
// user's configuration directory when the program directory cannot be written or
// is a folder of the search path (/usr/bin of an installed package, which even
// root must not fill with one user's settings).
class SettingsFile {
public:
    static constexpr const char* FileName = "Quorvan.ini";

    // Full path of the settings file. `fallbackDir` empty means the
    // application's configuration directory (QStandardPaths::AppConfigLocation).
    static QString locate(const QString& programDir, const QString& fallbackDir = {});
    // Whether a file can be created (or the settings file rewritten) in `dir`.
    static bool canWriteIn(const QString& dir);
    // Whether `dir` is one of the folders of $PATH.
    static bool isOnSearchPath(const QString& dir);
};

} // namespace platform
