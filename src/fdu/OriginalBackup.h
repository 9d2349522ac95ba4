#pragma once
// The file as it was before the first save over it since the list was opened,
// kept beside it as PATH.bak. Later saves of the same list leave that copy
// alone, so while a list is open PATH.bak holds the file as the open found it
// (or, for a file first written by a save as, as it was before that). Opening a
// list starts afresh: its first save over a file replaces PATH.bak with that
// file as it then is. One fdutool command is one open.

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
    // A list was opened: the next save over any file keeps that file again.
    void startAfresh() { kept_.clear(); }

private:
    static QString key(const QString& path);
    QSet<QString> kept_;
};

} // namespace fdu
