// The save driver: layout of a written file, its length, and the saves it refuses.
#include "FduBuilder.h"
#include "FduHarness.h"
#include "FduRecords.h"
#include "fdu/CFdu.h"
#include "fdu/FduFormat.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace fdutest;
namespace id = fdu::format::Id;

namespace {

// Builds an unpacked image holding a version, one satellite, one transponder and one TV service,
// padded to fileSize. The version payload is "V1.0" with its trailing zero, five bytes in all.
QByteArray smallFile(uint32_t fileSize = 65536)
{
    return FduBuilder()
        .plain(id::Version, QByteArray("V1.0", 5))
        .plain(id::Satellites, recordData(1, {satelliteRecord("Astra")}))
        .plain(id::Transponders, recordData(1, {transponderRecord(11494, 22000, 0)}))
        .plain(id::TvServices, recordData(1, {serviceRecord({.svcId = 1})}))
        .fileSize(fileSize)
        .build();
}

} // namespace

// Reads the saved layout back: 1024 zero bytes, then a plain directory section at 1024 whose Crc
// word is 0 and whose entry count sits at 1040, followed by six zero bytes, which puts the first
// entry at 1048.
TEST(Save, WritesTheDirectoryAndTwelvePackedSections)
{
    FduHarness h;
    ASSERT_TRUE(h.open(smallFile()).ok());
    const QByteArray saved = h.save();
    ASSERT_EQ(saved.size(), 65536);
    const fdu::ByteView v(saved);
    EXPECT_EQ(saved.left(1024), QByteArray(1024, '\0'));
    EXPECT_EQ(v.u32(1024), id::Directory);
    EXPECT_EQ(v.u32(1032), 0u) << "directory Crc";
    EXPECT_EQ(v.u8(1036), 0) << "directory is plain";
    EXPECT_EQ(v.u16(1040), 12);
    EXPECT_EQ(saved.mid(1042, 6), QByteArray(6, '\0'));

    // The order the directory lists the twelve sections in, which is also the order their payloads
    // are checked in.
    const uint32_t order[] = {id::Version,     id::Lnbs,          id::Satellites,   id::Transponders,
                              id::TvServices,  id::RadioServices, id::ServiceNames, id::NetworkNames,
                              id::StoredBlock, id::Timers,        id::FavGroups,    id::BlockRecords};
    uint64_t end = 0;
    for (int k = 0; k < 12; ++k) {
        // Entries are 92 bytes each, from 1040 + 8: entry 2 starts at 1048 + 184 = 1232. Each
        // holds the section id, its offset counted from 1040, its length plus 16, and 80 bytes of
        // 0xFF.
        const uint64_t entry = 1040 + 8 + 92 * k;
        const uint64_t at = 1040 + v.u32(entry + 4);
        EXPECT_EQ(v.u32(entry), order[k]) << k;
        EXPECT_EQ(saved.mid(qsizetype(entry + 12), 80), QByteArray(80, '\xFF')) << k;
        EXPECT_EQ(at % 4, 0u) << k;
        EXPECT_EQ(v.u32(at), order[k]) << k;
        // A section starts with a 16-byte header: its id, its packed length at +4, its unpacked
        // length at +8 (the Crc word), and a packed flag at +12.
        EXPECT_EQ(v.u8(at + 12), 1) << "packed " << k;
        EXPECT_EQ(v.u32(entry + 8), v.u32(at + 4) + 16) << k;
        EXPECT_EQ(uint32_t(savedSection(saved, order[k]).size()), v.u32(at + 8)) << "Crc = unpacked length " << k;
        // Only the value from the last pass is used. The trailing-zero check below therefore
        // assumes the twelfth section lies last in the file.
        end = at + 16 + v.u32(at + 4);
    }
    // Sixty-four 92-byte entries follow the 8-byte head, so the first payload starts at 1040 + 8 +
    // 92 × 64 = 6936.
    EXPECT_EQ(1040 + v.u32(1040 + 8 + 4), 6936u) << "the version section comes first";
    // The 52 entries after the twelve used ones stay filled with 0xFF.
    EXPECT_EQ(saved.mid(1040 + 8 + 92 * 12, 92 * 52), QByteArray(92 * 52, '\xFF'));
    EXPECT_EQ(saved.mid(qsizetype(end)), QByteArray(saved.size() - qsizetype(end), '\0'));
    // Unpacked, the version section is "V1.0" padded with zeros to 19 bytes.
    EXPECT_EQ(savedSection(saved, id::Version), QByteArray("V1.0").leftJustified(19, '\0'));
}

// Saves and loads again, so the 20-character version comes back with only its first 16 characters.
TEST(Save, VersionKeepsItsFirstSixteenCharacters)
{
    FduHarness h;
    ASSERT_TRUE(h.open(smallFile()).ok());
    h.file.Version = "ABCDEFGHIJKLMNOPQRST";
    h.reopen();
    EXPECT_EQ(h.file.Version, QByteArray("ABCDEFGHIJKLMNOP"));
}

// With 1 << 21 = 2,097,152 bytes, everything from the 1 MiB mark to the end is zeros.
TEST(Save, AFileLongerThanOneMebibyteIsTheImageFollowedByZeros)
{
    FduHarness h;
    ASSERT_TRUE(h.open(smallFile(1u << 21)).ok());
    const QByteArray saved = h.save();
    EXPECT_EQ(saved.size(), 1 << 21);
    EXPECT_EQ(saved.mid(1 << 20), QByteArray(1 << 20, '\0'));
}

// Three hundred services with differing names and SvcIds cannot fit in an 8,192-byte file. The
// save must fail before it touches the target.
TEST(Save, AListThatNoLongerFitsTheFileIsRefusedAndTheOldFileStays)
{
    FduHarness h;
    ASSERT_TRUE(h.open(smallFile(8192)).ok());
    dm::MemTable& s = h.db.ServiceTable;
    for (int i = 0; i < 300; ++i) {
        s.append();
        s["TypCh"].setAsInteger(1);
        s["Name"].setAsString("Channel " + QByteArray::number(i * 7919));
        // For i = 299: 299 × 7919 = 2,367,781, and 2,367,781 mod 65536 = 8485.
        s["SvcId"].setAsInteger(i * 7919 % 65536); // a SvcId is 16 bits
        s["PmtPid"].setAsInteger(i * 31);
        s.post();
    }
    // Gives the target earlier contents, which the refused save must leave in place.
    writeFile(h.dir.path(), QStringLiteral("target.fdu"), "previous contents");
    const fdu::FileResult r = h.saveAs(QStringLiteral("target.fdu"));
    // A list that does not fit is reported with ResultCreateFailed, the same code as a target that
    // cannot be created. The message ends with the file size in thousands-grouped form.
    EXPECT_EQ(r.code, fdu::ResultCreateFailed);
    EXPECT_TRUE(r.text.startsWith(QStringLiteral("The channel list no longer fits the receiver's file: ")));
    EXPECT_TRUE(r.text.endsWith(QStringLiteral(" of 8,192 bytes"))) << r.text.toStdString();
    EXPECT_EQ(readFile(h.path(QStringLiteral("target.fdu"))), QByteArray("previous contents"));
    // The last appended row still has NameIndex 0; a save that went through would have renumbered
    // it.
    s.last();
    EXPECT_EQ(s["NameIndex"].asInteger(), 0) << "a refused save renumbers nothing";
}

// Each case starts from a fresh harness, adds one row whose Code is past what the renumbering can
// take, and expects a message naming that Code and no file written.
TEST(Save, KeysBeyondTheRenumberingMapsAreRefused)
{
    const std::pair<const char*, int> cases[] = {{"satellites", 1250}, {"transponders", 9000}};
    for (const auto& [what, key] : cases) {
        FduHarness h;
        ASSERT_TRUE(h.open(smallFile()).ok());
        dm::MemTable& t = QByteArray(what) == "satellites" ? h.db.SatelliteTable : h.db.TrTable;
        t.append();
        t["Code"].setAsInteger(key);
        t.post();
        const fdu::FileResult r = h.saveAs(QStringLiteral("keys.fdu"));
        EXPECT_FALSE(r.ok()) << what;
        EXPECT_TRUE(r.text.contains(QString::number(key))) << r.text.toStdString();
        EXPECT_FALSE(QFile::exists(h.path(QStringLiteral("keys.fdu"))));
    }
}

// The appended row keeps its default name "New Channel", and that name appears in the message
// along with the type.
TEST(Save, AChannelOfNeitherTypeIsRefusedRatherThanDropped)
{
    FduHarness h;
    ASSERT_TRUE(h.open(smallFile()).ok());
    h.db.ServiceTable.append();
    h.db.ServiceTable["TypCh"].setAsInteger(2);
    h.db.ServiceTable.post();
    const fdu::FileResult r = h.saveAs(QStringLiteral("typ.fdu"));
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.text, QStringLiteral("Channel \"New Channel\" is neither TV nor radio (type 2)"));
}

// Rows refer to satellites and transponders by key: a list in which two share one
// would give the references of one to the other, so the save refuses it and names both.
TEST(Save, TwoRowsWithOneKeyAreRefused)
{
    // The loaded list already holds a satellite and a transponder with key 0, so appending one
    // more row with key 0 creates the duplicate that the message reports as rows 1 and 2.
    const struct {
        const char* table;
        int key;
        const char* message;
    } cases[] = {
        {"SatelliteTable", 0,
         "Satellites 1 and 2 have one key 0: the file would give the transponders of one to the "
         "other"},
        {"TrTable", 0, "Transponders 1 and 2 have one key 0: the file would give the channels of one to the other"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        FduHarness h;
        ASSERT_TRUE(h.open(smallFile()).ok());
        const bool transponder = QByteArray(c.table) == "TrTable";
        dm::MemTable& t = transponder ? h.db.TrTable : h.db.SatelliteTable;
        t.append();
        t["Code"].setAsInteger(c.key);
        if (transponder)
            t["Freq"].setAsInteger(12000);
        t.post();
        const fdu::FileResult r = h.saveAs(QStringLiteral("keys.fdu"));
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.text, QString::fromUtf8(c.message));
        EXPECT_FALSE(QFile::exists(h.path(QStringLiteral("keys.fdu"))));
    }
}

// A path inside a folder that does not exist fails with ResultCreateFailed and a message naming
// the file.
TEST(Save, ATargetThatCannotBeCreatedIsReported)
{
    FduHarness h;
    ASSERT_TRUE(h.open(smallFile()).ok());
    const fdu::FileResult r = h.saveAs(QStringLiteral("no-such-folder/out.fdu"));
    EXPECT_EQ(r.code, fdu::ResultCreateFailed);
    EXPECT_TRUE(r.text.startsWith(QStringLiteral("Cannot create file ")));
}

// reopen saves and loads the list back. Saving it a second time must produce the same bytes, so a
// saved file is a fixed point of load and save.
TEST(Save, SavingASavedFileChangesNothing)
{
    FduHarness h;
    ASSERT_TRUE(h.open(smallFile()).ok());
    const QByteArray first = h.reopen();
    EXPECT_EQ(h.save(QStringLiteral("second.fdu")), first);
}
