#pragma once
#include <QString>

#include <memory>

class QLockFile;

// Marks a channel list as open in this editor, so a second editor (a second
// double click on the same file) can tell and ask before opening it too. The mark
// is a lock file beside the settings file, one per list; a mark left by an editor
// that has ended is taken over.
class OpenListLock {
public:
    explicit OpenListLock(QString settingsDir);
    ~OpenListLock();
    OpenListLock(const OpenListLock&) = delete;
    OpenListLock& operator=(const OpenListLock&) = delete;

    // Marks `listPath` open here; false when another editor has it open. The mark
    // of the list held so far is given up only by `keep`, once the new list is open.
    bool take(const QString& listPath);
    // The taken mark becomes this editor's own, replacing the one held so far
    // (none: the list is open read-only).
    void keep();
    // Gives up a mark taken and not kept (the list was not opened after all).
    void drop();
    void release();

    QString heldPath() const { return heldPath_; }
    // The lock file of a list: its canonical path's hash, in the settings folder.
    QString lockFileOf(const QString& listPath) const;

private:
    QString dir_;
    std::unique_ptr<QLockFile> held_;
    QString heldPath_;
    std::unique_ptr<QLockFile> taken_;
    QString takenPath_;
    bool takingHeld_ = false; // the list taken is the one held
};
