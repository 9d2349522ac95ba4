#pragma once
#include "FileAssociation.h"

#include <QByteArray>

#include <functional>

namespace platform {

// Linux desktops: a MIME type package for "*.fdu" and a desktop entry that opens
// such files with the editor, both in the user's XDG data directory. Files are
// rewritten only when their contents change.
class XdgFileAssociation : public FileAssociation {
public:
    static constexpr const char* MimeType = "application/x-zelbrin-fdu";
    static constexpr const char* BaseName = "zelbrin-channel-editor";

    // Runs after a file changed so the desktop picks it up; given the data home.
    using Refresh = std::function<void(const QString& dataHome)>;

    // `dataHome`: empty means $XDG_DATA_HOME, or ~/.local/share when that is unset.
    // `refresh` defaults to starting update-mime-database and update-desktop-database
    // where installed.
    explicit XdgFileAssociation(QString dataHome = {}, Refresh refresh = {});

    bool registerFileType(const QString& executablePath) override;

    QString dataHome() const { return dataHome_; }
    QString mimePackagePath() const;
    QString desktopEntryPath() const;

    QByteArray mimePackage() const;
    QByteArray desktopEntry(const QString& executablePath) const;
    // The executable as it stands in the Exec key: in double quotes with ", `, $
    // and \ backslash-escaped, then the key's own escaping (\ doubled, % doubled).
    // Empty for a path with control characters, which no Exec line can carry.
    static QString quoteExecArgument(const QString& path);

private:
    QString dataHome_;
    Refresh refresh_;
};

} // namespace platform
