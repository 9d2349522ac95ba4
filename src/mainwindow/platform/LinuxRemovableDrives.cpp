/*
 * Lists the mount points of removable drives from the kernel's mount table and the block-device
 * entries in sysfs. roots() parses mountinfo, keeps mounts whose source lies under /dev/ and is
 * not an optical file system, and resolves a symlinked source to its device name. It then asks
 * sysfs whether that device's disk is removable. Both paths come from the constructor, so tests
 * can point it at prepared files.
 */
#include "mainwindow/platform/LinuxRemovableDrives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {
namespace {

// mountinfo lines are short; this bounds what a damaged or hostile file can make us hold.
constexpr qint64 MaxMountInfoSize = 4 * 1024 * 1024;

QByteArray readSmallFile(const QString& path, qint64 limit)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // At most `limit` bytes are read, and a file that cannot be opened reads as empty, which gives
    // no roots at all.
    return f.read(limit);
}

bool isOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

} // namespace

LinuxRemovableDrives::LinuxRemovableDrives(QString mountInfoPath, QString sysBlockDir)
    : mountInfoPath_(std::move(mountInfoPath)), sysBlockDir_(std::move(sysBlockDir))
{
}

QString LinuxRemovableDrives::decodeOctalEscapes(const QByteArray& field)
{
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && isOctalDigit(field[i + 1]) && isOctalDigit(field[i + 2])
            && isOctalDigit(field[i + 3])) {
            // Three octal digits make one byte: "\040" gives (0 << 6) | (4 << 3) | 0 = 32, a
            // space. A backslash without three digits after it is copied as it is.
            out += char(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return QString::fromUtf8(out);
}

// A line: id parent major:minor root mount-point options [optional...] - fstype source super-options
QList<LinuxRemovableDrives::Mount> LinuxRemovableDrives::parseMountInfo(const QByteArray& text)
{
    QList<Mount> mounts;
    for (const QByteArray& line : text.split('\n')) {
        // simplified() collapses runs of whitespace, so splitting on single spaces yields the
        // fields; a blank line gives one field and fails the size check.
        const QList<QByteArray> fields = line.simplified().split(' ');
        const int dash = fields.indexOf("-");
        // Six fixed fields (indices 0..5) come before the optional ones, so the "-" separator sits
        // at index 6 or later, with fstype and source after it.
        if (fields.size() < 5 || dash < 6 || dash + 2 >= fields.size())
            continue;
        Mount m;
        m.mountPoint = decodeOctalEscapes(fields[4]);
        m.fsType = decodeOctalEscapes(fields[dash + 1]);
        m.source = decodeOctalEscapes(fields[dash + 2]);
        if (!m.mountPoint.startsWith(u'/'))
            continue;
        mounts.append(m);
    }
    return mounts;
}

// A partition (sdb1) has no entry of its own in /sys/block; it is a
// sub-directory of its disk's entry (/sys/block/sdb/sdb1).
QString LinuxRemovableDrives::diskOf(const QString& deviceName) const
{
    // Rejects names that could reach outside the block directory, such as "../x" or "a/b".
    if (deviceName.isEmpty() || deviceName.contains(u'/') || deviceName.startsWith(u'.'))
        return {};
    const QDir block(sysBlockDir_);
    if (QFileInfo(block.filePath(deviceName)).isDir())
        return deviceName;
    const QStringList disks = block.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& disk : disks)
        if (deviceName.startsWith(disk) && QFileInfo(block.filePath(disk + u'/' + deviceName)).isDir())
            return disk;
    return {};
}

bool LinuxRemovableDrives::isRemovableDevice(const QString& deviceName) const
{
    const QString disk = diskOf(deviceName);
    if (disk.isEmpty())
        return false;
    // Only the first 16 bytes are read; the attribute counts as removable only when it reads "1"
    // after trimming.
    return readSmallFile(QDir(sysBlockDir_).filePath(disk + QStringLiteral("/removable")), 16).trimmed() == "1";
}

QStringList LinuxRemovableDrives::roots() const
{
    QStringList roots;
    for (const Mount& m : parseMountInfo(readSmallFile(mountInfoPath_, MaxMountInfoSize))) {
        if (!m.source.startsWith(QStringLiteral("/dev/")) || m.fsType == QLatin1String("iso9660")
            || m.fsType == QLatin1String("udf"))
            continue;
        // /dev/disk/by-... links name the device only through their target.
        const QFileInfo source(m.source);
        // /dev/disk/by-uuid/x pointing at /dev/sdb1 yields sdb1, the last part of the target.
        const QString device = source.isSymLink() ? QFileInfo(source.symLinkTarget()).fileName() : source.fileName();
        if (!isRemovableDevice(device))
            continue;
        QString root = m.mountPoint;
        // "/media/usb" becomes "/media/usb/"; a drive mounted twice at one place is listed once,
        // in first-seen order.
        if (!root.endsWith(u'/'))
            root += u'/';
        if (!roots.contains(root))
            roots.append(root);
    }
    return roots;
}

} // namespace platform
