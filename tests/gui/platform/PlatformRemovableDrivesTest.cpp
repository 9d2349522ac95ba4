/*
 * Tests LinuxRemovableDrives against a fake block-device tree and mountinfo file, both built in a
 * temporary directory. The fixture writes a removable flag for each disk and an empty folder for
 * each partition. The tests then feed mountinfo lines and check which mount points roots()
 * reports. They also check that missing files give nothing, that device names stay inside the
 * tree, and how octal escapes are decoded.
 */
#include "mainwindow/platform/LinuxRemovableDrives.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::LinuxRemovableDrives;

namespace {

// Makes the parent folders first. The ASSERT_TRUE only returns from this helper, so the calling
// test keeps running after a failed open.
void writeFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

class RemovableDrivesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString sys() const { return dir.filePath("sys/block"); }
    QString mountinfo() const { return dir.filePath("mountinfo"); }

    // sda and loop0 get a flag of 0; sdb, mmcblk0 and sr0 get 1. The partition folders sit under
    // their disk's folder, the way sysfs nests them.
    void SetUp() override
    {
        // disk, removable, partitions
        const struct {
            const char* disk;
            const char* removable;
            QStringList parts;
        } disks[] = {
            {"sda", "0\n", {"sda1", "sda2"}},
            {"sdb", "1\n", {"sdb1"}},
            {"mmcblk0", "1\n", {"mmcblk0p1"}},
            {"sr0", "1\n", {}},
            {"loop0", "0\n", {}},
        };
        for (const auto& d : disks) {
            writeFile(sys() + "/" + d.disk + "/removable", d.removable);
            for (const QString& p : d.parts)
                QDir().mkpath(sys() + "/" + d.disk + "/" + p);
        }
    }
};

TEST_F(RemovableDrivesTest, ListsMountPointsOfRemovableDisksAndTheirPartitions)
{
    writeFile(mountinfo(), "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                           "30 22 8:17 / /media/me/MY\\040USB rw,nosuid shared:5 master:2 - vfat /dev/sdb1 rw\n"
                           "31 22 179:1 / /media/me/card rw - exfat /dev/mmcblk0p1 rw\n"
                           "32 22 11:0 / /media/me/cdrom ro - iso9660 /dev/sr0 ro\n"
                           "33 22 0:5 / /proc rw - proc proc rw\n"
                           "34 22 7:0 / /snap/core ro - squashfs /dev/loop0 ro\n"
                           "35 22 8:2 / /home rw - ext4 /dev/sda2 rw\n"
                           "36 22 8:16 / /media/me/whole rw - vfat /dev/sdb rw\n"
                           "37 22 8:17 / /media/me/MY\\040USB rw - vfat /dev/sdb1 rw\n"
                           "38 22 8:99 / /mnt/gone rw - vfat /dev/sdz9 rw\n"
                           "39 22 8:17 /broken line without separator\n"
                           "40 22 8:17 / /x rw -\n");
    LinuxRemovableDrives drives(mountinfo(), sys());
    // Each root ends with "/" and the roots come in mountinfo order.
    EXPECT_EQ(drives.roots(), QStringList({"/media/me/MY USB/", "/media/me/card/", "/media/me/whole/"}));
}

TEST_F(RemovableDrivesTest, MissingSystemFilesGiveNoDrives)
{
    // A missing mountinfo file or a missing sys tree gives an empty list rather than an error.
    EXPECT_TRUE(LinuxRemovableDrives(dir.filePath("none"), sys()).roots().isEmpty());
    writeFile(mountinfo(), "30 22 8:17 / /media/usb rw - vfat /dev/sdb1 rw\n");
    EXPECT_TRUE(LinuxRemovableDrives(mountinfo(), dir.filePath("nosys")).roots().isEmpty());
}

TEST_F(RemovableDrivesTest, DeviceNamesCannotLeaveTheSysTree)
{
    writeFile(dir.filePath("sys/removable"), "1\n"); // /sys/block/.. would find this
    LinuxRemovableDrives drives(mountinfo(), sys());
    EXPECT_FALSE(drives.isRemovableDevice(".."));
    EXPECT_FALSE(drives.isRemovableDevice("sdb/../.."));
    EXPECT_FALSE(drives.isRemovableDevice(""));
    // sdb1 has no removable file of its own, so it takes the flag of its disk sdb; sda1 likewise
    // takes sda's 0.
    EXPECT_TRUE(drives.isRemovableDevice("sdb1"));
    EXPECT_FALSE(drives.isRemovableDevice("sda1"));
}

TEST(MountInfoEscapesTest, OctalEscapesAreDecoded)
{
    // Only a backslash followed by three octal digits is decoded. The decoded bytes are read as
    // UTF-8. Two digits, an 8 or 9, or a trailing backslash stay literal.
    const struct {
        const char* raw;
        QString decoded;
    } cases[] = {
        {"/media/My\\040Disk", "/media/My Disk"},
        {"/a\\011tab\\012nl", "/a\ttab\nnl"},
        {"/back\\134slash", "/back\\slash"},
        {"/\\320\\244", QStringLiteral("/Ф")}, // UTF-8 bytes
        {"/short\\04", "/short\\04"},
        {"/not\\089octal", "/not\\089octal"},
        {"/end\\", "/end\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinuxRemovableDrives::decodeOctalEscapes(c.raw), c.decoded) << c.raw;
}

} // namespace
