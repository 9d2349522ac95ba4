#pragma once
#include <QString>

namespace platform {

// Where the settings file "Quorvan.ini" lives: beside the executable, or in the
// user's configuration directory when the program directory cannot be written.
class SettingsFile {
public:
    static constexpr const char* FileName = "Quorvan.ini";

    // Full path of the settings file. `fallbackDir` empty means the
    // application's configuration directory (QStandardPaths::AppConfigLocation).
    static QString locate(const QString& programDir, const QString& fallbackDir = {});
    // Whether a file can be created (or the settings file rewritten) in `dir`.
    static bool canWriteIn(const QString& dir);
};

} // namespace platform
