// Saving never loses the original: the first save over a file since the list
// was opened keeps it as FILE.bak, every write goes through a temporary file and a rename, and
// a target that cannot be written is refused with a message and nothing on
// disk changes.
#include "FdutoolRun.h"
#include "MidSizeFixture.h"

#include "datamodule/TDM_7xx.h"
#include "fdu/CFdu.h"
#include "fdu/DatabaseFile.h"
#include "fdu/OriginalBackup.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

using namespace robustness;

namespace {

// Gives empty bytes when the file cannot be opened, so a missing file compares equal to an empty
// one.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the open works and every byte is written.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Every file under `dir` with its bytes.
QMap<QString, QByteArray> contents(const QString& dir)
{
    // Keys are full paths. Folders map to the marker "<dir>", so an added or removed folder
    // changes the map too. Hidden and system entries are included, so a leftover temporary file
    // shows up.
    QMap<QString, QByteArray> out;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out.insert(path, it.fileInfo().isFile() ? readAll(path) : QByteArray("<dir>"));
    }
    return out;
}

// Each test starts with the mid-size list written to list.fdu in a fresh temporary folder and
// opened into db and file, so saveFile targets list.fdu.
class SaveSafety : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(writeAll(path("list.fdu"), original));
        ASSERT_TRUE(fdu::openFile(file, db, path("list.fdu")).ok());
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Edits the first satellite row through the table's edit and post steps, so the next save has
    // a change to write.
    void renameFirstSatellite(const QByteArray& name)
    {
        db.SatelliteTable.first();
        db.SatelliteTable.edit();
        db.SatelliteTable["Name"].setAsString(name);
        db.SatelliteTable.post();
    }

    // Opens file in a separate database, so the check sees what is on disk and not db. A refused
    // file gives the marker "<refused>".
    static QByteArray firstSatelliteIn(const QString& file)
    {
        dm::TDM_7xx other;
        fdu::CFdu reader(other);
        if (!fdu::openFile(reader, other, file).ok())
            return "<refused>";
        other.SatelliteTable.first();
        return other.SatelliteTable["Name"].asString();
    }

    // Made once per test and used as the reference for byte-for-byte comparisons with list.fdu and
    // its backup.
    const QByteArray original = midSizeFile();
    QTemporaryDir dir;
    dm::TDM_7xx db;
    fdu::CFdu file{db};
};

} // namespace

// Only the first save writes the backup: after the second save, list.fdu.bak still holds the bytes
// as opened and not the first save's output.
TEST_F(SaveSafety, TheFirstSaveKeepsTheFileAsItWasAndLaterSavesLeaveThatCopyAlone)
{
    renameFirstSatellite("One");
    ASSERT_TRUE(fdu::saveFile(file, db).ok());
    EXPECT_EQ(readAll(path("list.fdu.bak")), original);
    EXPECT_EQ(firstSatelliteIn(path("list.fdu")), QByteArray("One"));

    renameFirstSatellite("Two");
    ASSERT_TRUE(fdu::saveFile(file, db).ok());
    EXPECT_EQ(readAll(path("list.fdu.bak")), original);
    EXPECT_EQ(firstSatelliteIn(path("list.fdu")), QByteArray("Two"));
}

TEST_F(SaveSafety, ANewRunKeepsTheFileAsThatRunFoundIt)
{
    renameFirstSatellite("One");
    ASSERT_TRUE(fdu::saveFile(file, db).ok());
    // firstRun is the file as the second open finds it, and the new CFdu's first save must back up
    // exactly these bytes.
    const QByteArray firstRun = readAll(path("list.fdu"));

    dm::TDM_7xx nextDb;
    fdu::CFdu next(nextDb);
    ASSERT_TRUE(fdu::openFile(next, nextDb, path("list.fdu")).ok());
    ASSERT_TRUE(fdu::saveFile(next, nextDb).ok());
    EXPECT_EQ(readAll(path("list.fdu.bak")), firstRun);
}

// A list opened again, also by the same window, starts afresh: its first save
// keeps the file as this open found it, here a newer list copied over it.
TEST_F(SaveSafety, EachOpenKeepsTheFileAsThatOpenFoundIt)
{
    renameFirstSatellite("One");
    ASSERT_TRUE(fdu::saveFile(file, db).ok());
    ASSERT_EQ(readAll(path("list.fdu.bak")), original);

    // Overwrites list.fdu with the bytes at the CE_DEMO_FDU path and reopens it in the same file
    // object. The backup must then follow this open and not the first one.
    const QByteArray newer = readAll(QStringLiteral(CE_DEMO_FDU));
    ASSERT_TRUE(writeAll(path("list.fdu"), newer));
    ASSERT_TRUE(fdu::openFile(file, db, path("list.fdu")).ok());
    renameFirstSatellite("Two");
    ASSERT_TRUE(fdu::saveFile(file, db).ok());
    EXPECT_EQ(readAll(path("list.fdu.bak")), newer);
    ASSERT_TRUE(fdu::saveFile(file, db).ok());
    EXPECT_EQ(readAll(path("list.fdu.bak")), newer) << "later saves of that list leave the copy alone";
}

TEST_F(SaveSafety, OnlyAFileThatExistsIsKept)
{
    // other.fdu exists before it is saved over and new.fdu does not. Neither save may touch
    // list.fdu or make its backup.
    ASSERT_TRUE(writeAll(path("other.fdu"), "other bytes"));
    ASSERT_TRUE(fdu::saveFileAs(file, db, path("new.fdu")).ok());
    ASSERT_TRUE(fdu::saveFileAs(file, db, path("other.fdu")).ok());

    EXPECT_FALSE(QFile::exists(path("new.fdu.bak")));
    EXPECT_FALSE(QFile::exists(path("list.fdu.bak"))) << "the opened file was never saved over";
    EXPECT_EQ(readAll(path("other.fdu.bak")), QByteArray("other bytes"));
    EXPECT_EQ(readAll(path("list.fdu")), original);
}

TEST_F(SaveSafety, AFileNamedAnotherWayIsKeptOnlyOnce)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    // link.fdu is a symbolic link to list.fdu, and sub/../list.fdu is another spelling of its
    // path. The first saveFile makes the one backup, and saves through either name must keep it as
    // the original and make no link.fdu.bak.
    ASSERT_TRUE(QFile::link(path("list.fdu"), path("link.fdu")));
    ASSERT_TRUE(fdu::saveFile(file, db).ok());
    for (const QString& name : {QStringLiteral("sub/../list.fdu"), QStringLiteral("link.fdu")}) {
        renameFirstSatellite(name.toLatin1());
        ASSERT_TRUE(fdu::saveFileAs(file, db, path(name)).ok()) << name.toStdString();
        EXPECT_EQ(readAll(path("list.fdu.bak")), original) << name.toStdString();
        EXPECT_FALSE(QFile::exists(path("link.fdu.bak"))) << name.toStdString();
        EXPECT_EQ(firstSatelliteIn(path("list.fdu")), name.toLatin1());
    }
}

TEST_F(SaveSafety, FdutoolKeepsTheFileItSavesOver)
{
    // Runs the command-line tool with the same path as input and output. It must back up list.fdu
    // and write bytes different from the original.
    const fdutest::ToolRun tool = fdutest::fdutool({QStringLiteral("save-as"), path("list.fdu"), path("list.fdu")});
    EXPECT_EQ(tool.exitCode, 0) << tool.err.toStdString();
    EXPECT_EQ(readAll(path("list.fdu.bak")), original);
    EXPECT_NE(readAll(path("list.fdu")), original) << "saved renumbered and packed";
}

TEST_F(SaveSafety, TheFileIsReplacedWholeNotWrittenInPlace)
{
    // A second name for the same bytes still sees the old file after the save:
    // the new file came in by a rename, not by writing into the old one.
    ASSERT_EQ(
        ::link(QFile::encodeName(path("list.fdu")).constData(), QFile::encodeName(path("hardlink.fdu")).constData()),
        0);
    renameFirstSatellite("New");
    ASSERT_TRUE(fdu::saveFile(file, db).ok());

    // hardlink.fdu shares the old file's data. It keeps the original bytes only if the save wrote
    // a new file and renamed it over list.fdu.
    EXPECT_EQ(readAll(path("hardlink.fdu")), original);
    EXPECT_EQ(firstSatelliteIn(path("list.fdu")), QByteArray("New"));
    // Lists plain and hidden files sorted by name, so any leftover temporary file appears as an
    // extra entry.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({"hardlink.fdu", "list.fdu", "list.fdu.bak"}))
        << "no temporary file is left behind";
}

namespace {

// Runs `save` with files limited to `bytes`, as on a disk that fills up.
fdu::FileResult withFileSizeLimit(rlim_t bytes, const std::function<fdu::FileResult()>& save)
{
    // Lowers only the soft RLIMIT_FSIZE and ignores SIGXFSZ for the call. Writes past the limit
    // then fail with EFBIG and do not end the process. The old limit and then the old handler are
    // put back once save returns.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit limited = before;
    limited.rlim_cur = bytes;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limited);
    const fdu::FileResult result = save();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
    return result;
}

struct Unwritable {
    const char* what;
    std::function<QString(const QTemporaryDir&)> prepare; // returns the target; empty: skip
    // When set, the save runs under a 1024-byte file size limit.
    bool diskFull = false;
};

} // namespace

TEST_F(SaveSafety, ATargetThatCannotBeWrittenIsRefusedAndNothingChanges)
{
    const Unwritable cases[] = {
        {"a path under a missing folder", [](const QTemporaryDir& d) { return d.filePath("missing/list.fdu"); }},
        {"a path that is a folder",
         [](const QTemporaryDir& d) {
             // An empty target makes the loop skip the case, here when the folder cannot be
             // created.
             return QDir(d.path()).mkdir("folder.fdu") ? d.filePath("folder.fdu") : QString();
         }},
        {"a device", [](const QTemporaryDir&) { return QStringLiteral("/dev/full"); }},
        {"a read-only folder",
         [](const QTemporaryDir& d) {
             // Root writes into any folder whatever its mode.
             if (geteuid() == 0 || !QDir(d.path()).mkdir("ro"))
                 return QString();
             // Owner read and execute only, without write, so creating a file inside fails for a
             // user other than root.
             QFile::setPermissions(d.filePath("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
             return d.filePath("ro/list.fdu");
         }},
        {"the open file on a full disk", [](const QTemporaryDir& d) { return d.filePath("list.fdu"); }, true},
        {"a new file on a full disk", [](const QTemporaryDir& d) { return d.filePath("new.fdu"); }, true},
    };
    // All cases share one folder and one db. What earlier cases left, such as folder.fdu and ro,
    // is part of filesBefore for the later ones, and the edit is repeated each time.
    for (const Unwritable& c : cases) {
        SCOPED_TRACE(c.what);
        const QString target = c.prepare(dir);
        if (target.isEmpty())
            continue;
        renameFirstSatellite("Changed");
        const auto filesBefore = contents(dir.path());
        // The /dev entries matching full* are compared too, so a save to /dev/full that left a
        // backup or temporary file beside it would show.
        const QStringList devBefore =
            QDir(QStringLiteral("/dev")).entryList({QStringLiteral("full*")}, QDir::AllEntries | QDir::System);
        const auto save = [&] { return fdu::saveFileAs(file, db, target); };

        const fdu::FileResult result = c.diskFull ? withFileSizeLimit(1024, save) : save();

        EXPECT_FALSE(result.ok());
        // The refusal message must name the target path.
        EXPECT_TRUE(result.text.contains(target)) << result.text.toStdString();
        EXPECT_EQ(contents(dir.path()), filesBefore);
        EXPECT_EQ(QDir(QStringLiteral("/dev")).entryList({QStringLiteral("full*")}, QDir::AllEntries | QDir::System),
                  devBefore);
        // A refused save must leave the edit in memory.
        db.SatelliteTable.first();
        EXPECT_EQ(db.SatelliteTable["Name"].asString(), QByteArray("Changed"))
            << "the edit is still there to save elsewhere";
    }
    // Gives the owner write permission on ro again so the temporary folder can be removed; when
    // the ro case was skipped, there is no such folder.
    QFile::setPermissions(dir.filePath("ro"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(SaveSafety, ABackupThatCannotBeWrittenStopsTheSave)
{
    // A folder named list.fdu.bak blocks the backup. The save must then stop with a message and
    // leave list.fdu unchanged.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("list.fdu.bak")));
    renameFirstSatellite("Changed");

    const fdu::FileResult result = fdu::saveFile(file, db);

    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.text.startsWith(QStringLiteral("Cannot keep a copy of ") + path("list.fdu")))
        << result.text.toStdString();
    EXPECT_EQ(readAll(path("list.fdu")), original);
}

TEST_F(SaveSafety, ARefusedListMakesNoBackup)
{
    // A FileSize this small makes the save refuse the list itself, and that refusal must come
    // before any backup.
    file.FileSize = 2048; // far too short for the list

    const fdu::FileResult result = fdu::saveFile(file, db);

    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(QFile::exists(path("list.fdu.bak")));
    EXPECT_EQ(readAll(path("list.fdu")), original);
}

namespace {

// A drive that keeps what it is given, or flips one byte of it on the way back.
class DriveThatReadsBack : public fdu::CFdu {
public:
    using fdu::CFdu::CFdu;
    // When set, ReadBack flips the lowest bit of the middle byte, for example byte 5000 of a
    // 10000-byte file; an empty read is returned unchanged.
    bool flipsAByte = false;
    // Mutable because ReadBack is const; it counts every read-back call.
    mutable int reads = 0;

protected:
    QByteArray ReadBack(const QString& path) const override
    {
        ++reads;
        QByteArray bytes = fdu::CFdu::ReadBack(path);
        if (flipsAByte && !bytes.isEmpty())
            bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x01);
        return bytes;
    }
};

} // namespace

TEST_F(SaveSafety, AVerifiedWriteReadsTheFileBackAndAMismatchIsAFailedWrite)
{
    dm::TDM_7xx other;
    DriveThatReadsBack drive(other);
    ASSERT_TRUE(fdu::openFile(drive, other, path("list.fdu")).ok());
    const QString target = path("FDU_161226.fdu");

    // Saves under a new name by setting FilePath before saveFile. With VerifyWrites off, no
    // read-back happens.
    drive.FilePath = target;
    ASSERT_TRUE(fdu::saveFile(drive, other).ok());
    EXPECT_EQ(drive.reads, 0); // ordinary saves do not read back

    // With VerifyWrites on, each save reads its file back once. A read that differs from what was
    // written fails the save with a message naming the target.
    drive.VerifyWrites = true;
    const fdu::FileResult honest = fdu::saveFile(drive, other);
    EXPECT_TRUE(honest.ok()) << honest.text.toStdString();
    EXPECT_EQ(drive.reads, 1);

    drive.flipsAByte = true;
    const fdu::FileResult faulty = fdu::saveFile(drive, other);
    EXPECT_FALSE(faulty.ok());
    EXPECT_TRUE(faulty.text.contains("does not read back")) << faulty.text.toStdString();
    EXPECT_TRUE(faulty.text.contains(target));
}

// The window's "Сохранить как..." onto X.fdu of a list opened from X.fdu.bak:
// the backup of X.fdu would replace the very file the list was opened from.
TEST_F(SaveSafety, TheBackupNeverReplacesTheFileTheListWasOpenedFrom)
{
    // list.fdu.bak becomes the list's source, and list.fdu is then filled with other bytes. Saving
    // to list.fdu must not back it up onto the source, yet the save succeeds and says so in
    // notice.
    ASSERT_TRUE(writeAll(path("list.fdu.bak"), original));
    ASSERT_TRUE(fdu::openFile(file, db, path("list.fdu.bak")).ok());
    ASSERT_TRUE(writeAll(path("list.fdu"), "the file to be replaced"));
    renameFirstSatellite("Changed");

    // Saved twice, because the second save must also spare the source.
    for (int save = 0; save < 2; ++save) {
        SCOPED_TRACE(save);
        const fdu::FileResult result = fdu::saveFileAs(file, db, path("list.fdu"));
        ASSERT_TRUE(result.ok()) << result.text.toStdString();
        EXPECT_EQ(result.notice, QStringLiteral("No backup of %1 was made: %2 is a file the list was made from, and "
                                                "it is left as it is")
                                     .arg(path("list.fdu"), path("list.fdu.bak")));
        EXPECT_EQ(readAll(path("list.fdu.bak")), original);
        EXPECT_EQ(firstSatelliteIn(path("list.fdu")), QByteArray("Changed"));
    }

    // Another list opened: list.fdu.bak is no longer an input and takes the backup again.
    ASSERT_TRUE(fdu::openFile(file, db, path("list.fdu")).ok());
    // Once list.fdu is opened, list.fdu.bak is no longer a source. The next save backs up list.fdu
    // as this open found it and gives no notice.
    const QByteArray saved = readAll(path("list.fdu"));
    const fdu::FileResult result = fdu::saveFile(file, db);
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result.notice.isEmpty()) << result.notice.toStdString();
    EXPECT_EQ(readAll(path("list.fdu.bak")), saved);
}

// A disk that fills up takes part of a write without a word; the message gives
// the system's reason for the rest.
TEST_F(SaveSafety, AFullDiskIsReportedInTheSystemsWords)
{
    renameFirstSatellite("Changed");
    // The expected reason is the system's text for EFBIG, the error that writes past RLIMIT_FSIZE
    // fail with.
    const QString reason = QString::fromLocal8Bit(strerror(EFBIG)); // the limit below stands for the full disk
    // Both a new file and the opened file are tried. Each time the message is exactly "Cannot
    // write file", the target and the reason, and the folder must end up unchanged, so no partial
    // temporary file or backup may remain.
    for (const QString& target : {path("new.fdu"), path("list.fdu")}) {
        SCOPED_TRACE(target.toStdString());
        const auto filesBefore = contents(dir.path());
        const fdu::FileResult result = withFileSizeLimit(1024, [&] { return fdu::saveFileAs(file, db, target); });
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.text.toStdString(),
                  QStringLiteral("Cannot write file %1: %2").arg(target, reason).toStdString());
        EXPECT_EQ(contents(dir.path()), filesBefore);
    }
}
