#pragma once
// The file as it was before the first save over it in this run, kept beside it
// as PATH.bak. Later saves of the run leave that copy alone, so it always holds
// what the user had before the editor touched the file.

#include <QSet>
#include <QString>

namespace fdu {

class OriginalBackup {
public:
    static QString backupPath(const QString& path);

    // Called right before `path` is replaced. Copies the existing file to its
    // backup unless this run did so already. Empty on success, else the message.
    QString keep(const QString& path);
    bool kept(const QString& path) const;

private:
    static QString key(const QString& path);
    QSet<QString> kept_;
};

} // namespace fdu
