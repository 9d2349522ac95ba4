#pragma once
#include <QString>
#include <QStringList>

// The lists last opened or saved, newest first, kept in the settings file in a
// section of their own ("File1" is the newest). Read from the file each time,
// so every part of the window sees the same list.
class RecentFiles {
public:
    static constexpr int MaxCount = 8;
    static constexpr const char* Section = "RecentFiles";

    explicit RecentFiles(QString iniPath);

    QStringList paths() const;
    // Puts `path` (made absolute) first; the oldest beyond MaxCount drop out.
    void add(const QString& path);
    void remove(const QString& path);

private:
    void store(const QStringList& paths);
    QString iniPath_;
};
