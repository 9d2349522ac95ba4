#pragma once
#include "FileAssociation.h"

#include <QByteArray>

namespace platform {

// Linux desktops: a MIME type package for "*.fdu" and a desktop entry that opens
// such files with the editor, both in the user's XDG data directory. Files are
// rewritten only when their contents change.
class XdgFileAssociation : public FileAssociation {
public:
    static constexpr const char* MimeType = "application/x-zelbrin-fdu";
    static constexpr const char* BaseName = "zelbrin-channel-editor";

    // `dataHome`: empty means $XDG_DATA_HOME, or ~/.local/share when that is unset.
    explicit XdgFileAssociation(QString dataHome = {});

    bool registerFileType(const QString& executablePath) override;

    QString dataHome() const { return dataHome_; }
    QString mimePackagePath() const;
    QString desktopEntryPath() const;

    QByteArray mimePackage() const;
    QByteArray desktopEntry(const QString& executablePath) const;
    // The executable as an Exec argument: in double quotes, with ", `, $ and \ escaped.
    static QString quoteExecArgument(const QString& path);

private:
    QString dataHome_;
};

} // namespace platform
