#pragma once
#include "mainwindow/platform/RemovableDrives.h"

#include <QByteArray>
#include <QString>

namespace platform {

// Mount points of block devices whose disk reports itself removable in
// /sys/block/<disk>/removable; a partition counts as its parent disk. Optical
// discs report removable too but cannot take a file, so their file systems are left out.
class LinuxRemovableDrives : public RemovableDrives {
public:
    explicit LinuxRemovableDrives(QString mountInfoPath = QStringLiteral("/proc/self/mountinfo"),
                                  QString sysBlockDir = QStringLiteral("/sys/block"));

    QStringList roots() const override;

    struct Mount {
        QString source; // e.g. /dev/sdb1
        QString mountPoint;
        QString fsType;
    };
    // Parses mountinfo text; octal escapes such as \040 are decoded.
    static QList<Mount> parseMountInfo(const QByteArray& text);
    static QString decodeOctalEscapes(const QByteArray& field);
    // Whether the disk of a device name (sdb1 -> sdb) is removable.
    bool isRemovableDevice(const QString& deviceName) const;

private:
    QString diskOf(const QString& deviceName) const;

    QString mountInfoPath_;
    QString sysBlockDir_;
};

} // namespace platform
