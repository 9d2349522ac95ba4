#pragma once
#include "mainwindow/platform/FileAssociation.h"

#include <QByteArray>
#include <QStringList>

#include <functional>

namespace platform {

// Linux desktops: makes the editor the default application for "*.fdu" unless the
// user (or the system) has another installed application as the default.
// Writes what desktop-file-utils and shared-mime-info would write, so file
// managers, `gio` and `xdg-mime` follow it even where those tools are missing:
// the MIME package and the glob list of the user's MIME database, a desktop entry
// with its icon, and the default in mimeapps.list. When an installed desktop
// entry of the same id already starts this executable, the per-user entry, MIME
// package and icon are not written (and earlier ones are removed), so they never
// hide the system's, and mimeapps.list is left as it is: the installed entry
// already gives the desktop the program for the type. The per-user entry stays out of the menus unless it stands
// in for an installed entry that starts another copy of the program. Files are rewritten only when their contents
// change.
class XdgFileAssociation : public FileAssociation {
public:
    static constexpr const char* MimeType = "application/x-zelbrin-fdu";

    struct Dirs {
        QString dataHome;                                      // $XDG_DATA_HOME, or ~/.local/share
        QString configHome;                                    // $XDG_CONFIG_HOME, or ~/.config
        QStringList dataDirs;                                  // $XDG_DATA_DIRS, or /usr/local/share and /usr/share
        QStringList configDirs = {QStringLiteral("/etc/xdg")}; // $XDG_CONFIG_DIRS, or /etc/xdg
        static Dirs fromEnvironment();
    };

    // Runs after a file changed so the desktop rebuilds its caches; given the data home.
    using Refresh = std::function<void(const QString& dataHome)>;

    // `refresh` defaults to starting update-mime-database and update-desktop-database
    // where installed.
    explicit XdgFileAssociation(Dirs dirs = Dirs::fromEnvironment(), Refresh refresh = {});

    bool registerFileType(const QString& executablePath) override;

    static QString desktopId(); // "<application id>.desktop"
    const Dirs& dirs() const { return dirs_; }
    QString mimePackagePath() const;
    QString globsPath() const;
    QString desktopEntryPath() const;
    QString iconPath() const;
    QString mimeAppsPath() const;

    static QByteArray mimePackage();
    QByteArray desktopEntry(const QString& executablePath) const;
    // The first desktop entry of our id in the system data dirs; empty when none.
    QString systemEntryPath() const;
    // The installed application the desktop opens our type with now: the first
    // installed entry among the defaults of the mimeapps.list files, in the order the
    // desktop reads them. Empty when there is none.
    QByteArray currentDefault() const;
    // Whether that entry starts `executablePath`.
    bool systemEntryStarts(const QString& executablePath) const;
    // The executable as it stands in the Exec key: in double quotes with ", `, $
    // and \ backslash-escaped, then the key's own escaping (\ doubled, % doubled).
    // Empty for a path with control characters, which no Exec line can carry.
    static QString quoteExecArgument(const QString& path);

private:
    bool writeUserEntry(const QString& executablePath, bool& changed);
    bool removeUserEntry(bool& changed);
    bool isInstalled(const QByteArray& desktopId) const;
    // The user's glob list with `glob` for our type (none when empty).
    bool updateGlobs(const QByteArray& glob, bool& changed);

    Dirs dirs_;
    Refresh refresh_;
};

} // namespace platform
