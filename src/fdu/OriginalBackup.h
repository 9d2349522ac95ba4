#pragma once
// The file as it was before the first save over it since the list was opened,
// kept beside it as PATH.bak. Later saves of the same list leave that copy
// alone, so while a list is open PATH.bak holds the file as the open found it
// (or, for a file first written by a save as, as it was before that). Opening a
// list starts afresh: its first save over a file replaces PATH.bak with that
// file as it then is. One fdutool command is one open.
//
// The files the list was made from (the file opened, a scan table, the other
// list of a merge, a JSON document) are never replaced by a backup: when
// PATH.bak is one of them, the save goes ahead without a backup and says so.

#include <QSet>
#include <QString>
#include <QStringList>

namespace fdu {

class OriginalBackup {
public:
    static QString backupPath(const QString& path);

    struct Outcome {
        QString error;  // the backup could not be written: the save must not go on
        QString notice; // no backup was made, and why; the save goes on
    };
    // Called right before `path` is replaced. Copies the existing file to its
    // backup unless this run did so already or the backup's place holds an input.
    Outcome keep(const QString& path);
    bool kept(const QString& path) const;
    // A list was opened from `openedFrom` (empty: from memory): the next save over
    // any file keeps that file again, and the inputs are that file alone.
    void startAfresh(const QString& openedFrom = {});
    // One more file the list was made from.
    void addInput(const QString& path);

private:
    static QString key(const QString& path);
    QSet<QString> kept_;
    QStringList inputs_;
};

} // namespace fdu
