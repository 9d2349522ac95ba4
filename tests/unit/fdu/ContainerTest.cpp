// The container and load driver: checksums, the directory walk, refused
// sections and refused files.
#include "FduBuilder.h"
#include "FduHarness.h"
#include "FduRecords.h"
#include "fdu/ByteBuffer.h"
#include "fdu/CFdu.h"
#include "fdu/FduFormat.h"

#include <gtest/gtest.h>

#include <zlib.h>

using namespace fdutest;
namespace id = fdu::format::Id;

namespace {

QByteArray twoSatellites()
{
    return recordData(2, {satelliteRecord("Astra"), satelliteRecord("Hotbird")});
}

QByteArray oneLnb()
{
    return recordData(1, {lnbRecord(1, 9750, 10600, 0x01)});
}

} // namespace

TEST(SectionCrc, IsCrc32Mpeg2)
{
    // The input 123456789 is the usual check string for CRC variants. Over no bytes the result
    // stays the starting register 0xFFFFFFFF, because this CRC applies no final inversion.
    const QByteArray check("123456789");
    EXPECT_EQ(fdu::CFdu::SectionCrc(reinterpret_cast<const uint8_t*>(check.constData()), 9), 0x0376E6E7u);
    EXPECT_EQ(fdu::CFdu::SectionCrc(nullptr, 0), 0xFFFFFFFFu);
}

// Codes 3, 12 and -1 have no message of their own and share the fallback text. They cover a gap
// inside the range and values on both sides of it.
TEST(ResultText, KnownAndUnknownCodes)
{
    const std::pair<int, const char*> cases[] = {
        {0, "OK"},
        {2, "Canceled"},
        {5, "Insufficient memory"},
        {6, "No file found"},
        {7, "File crashed"},
        {8, "Creating file failed"},
        {9, "Invalid FDU format"},
        {10, "Bad checksum"},
        {11, "FDU Version not supported"},
        {3, "Unknown error"},
        {12, "Unknown error"},
        {-1, "Unknown error"},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(fdu::CFdu::ResultText(code), QString::fromLatin1(text)) << code;
}

TEST(Load, ChecksumZeroIsNotCheckedAndAWrongOneSkipsOnlyThatSection)
{
    // The LNB section is added plain, with Crc 0, so it loads unchecked. The satellite section
    // carries a Crc that does not match its data.
    FixtureSection badSatellites{id::Satellites, twoSatellites()};
    badSatellites.crc = 0x12345678;
    FduHarness h;
    ASSERT_TRUE(h.open(FduBuilder().plain(id::Lnbs, oneLnb()).section(badSatellites).build()).ok());
    EXPECT_EQ(h.rows(h.db.LnbTable), 1);
    EXPECT_EQ(h.rows(h.db.SatelliteTable), 0);
    // Report row 0 is the directory itself, so row 1 is the LNBs and row 2 the satellites.
    EXPECT_EQ(h.file.LoadReport[2].Status, QStringLiteral("CRC mismatch"));

    FduHarness right;
    // checked stores the matching Crc, so the same satellite data that was refused above now
    // loads.
    ASSERT_TRUE(right.open(FduBuilder().checked(id::Satellites, twoSatellites()).build()).ok());
    EXPECT_EQ(right.rows(right.db.SatelliteTable), 2);
}

// Entries past Count are either the unused pattern or a sign of a lowered
// Count: the shorter list never passes for the whole one.
TEST(Load, UnusedEntriesAreSkippedAndEntriesPastCountInUseRefuseTheFile)
{
    FduHarness h;
    // The entries are 0 unused, 1 the LNBs and 2 unused. The count of 2 leaves entry 2 past it,
    // where the unused pattern is accepted.
    ASSERT_TRUE(
        h.open(FduBuilder().unusedEntry().plain(id::Lnbs, oneLnb()).unusedEntry().directoryCount(2).build()).ok());
    EXPECT_EQ(h.rows(h.db.LnbTable), 1);

    // Loaded straight into the file object, which keeps the report of a refused load.
    FduHarness lowered;
    // Two sections are in use but the count is 1. Entry 1 lies past the count and is in use, so
    // the load is refused and the report holds only that one line.
    const fdu::FileResult r = lowered.file.LoadImage(
        FduBuilder().plain(id::Lnbs, oneLnb()).plain(id::Satellites, twoSatellites()).directoryCount(1).build());
    EXPECT_EQ(r.code, fdu::ResultInvalidFormat);
    EXPECT_EQ(lowered.rows(lowered.db.LnbTable), 0);
    ASSERT_EQ(lowered.file.LoadReport.size(), 1);
    EXPECT_EQ(lowered.file.LoadReport.first().Status,
              QStringLiteral("directory damaged: entry 1, past its count of 1, is in use"));
}

TEST(Load, FirstSectionNeedNotBeADirectory)
{
    FduHarness h;
    // single puts the satellite section in the first place, where the directory otherwise sits,
    // and it still loads.
    ASSERT_TRUE(h.open(FduBuilder::single({id::Satellites, twoSatellites()}, 4096)).ok());
    EXPECT_EQ(h.rows(h.db.SatelliteTable), 2);
}

TEST(Load, EveryTransponderIdGoesToTheTransponderReaderAndUnknownIdsAreIgnored)
{
    // Each of the three ids is loaded beside a section whose id the reader does not know. That one
    // is reported at row 1 and skipped, while the transponder row still arrives.
    for (const uint32_t tpId : {id::Transponders, id::Transponders2, id::Transponders3}) {
        FduHarness h;
        ASSERT_TRUE(h.open(FduBuilder()
                               .plain(0xFD099999, twoSatellites())
                               .plain(tpId, recordData(1, {transponderRecord(11494, 22000, 0)}))
                               .build())
                        .ok());
        EXPECT_EQ(h.rows(h.db.TrTable), 1) << std::hex << tpId;
        EXPECT_EQ(h.file.LoadReport[1].Status, QStringLiteral("unknown id"));
    }
}

TEST(Load, PackedSectionsInflateAndUnusableOnesAreSkipped)
{
    // There are four ways to spoil the LNB section: a Packed value of 2, a Length of 0, an id
    // whose high byte is not 0xFD, and a packed section whose Crc field, read as its inflated
    // length, asks for 10 bytes more than the stream gives.
    FixtureSection badFlag{id::Lnbs, oneLnb()};
    badFlag.packedFlag = 2;
    FixtureSection empty{id::Lnbs, oneLnb()};
    empty.length = 0;
    FixtureSection notFd{0x12030200, twoSatellites()};
    FixtureSection shortInflate{id::Lnbs, oneLnb()};
    shortInflate.packed = true;
    shortInflate.crc = uint32_t(oneLnb().size() + 10); // claims more than the stream holds

    // Each spoiled section is paired with a packed satellite section that still loads, so only the
    // spoiled section is lost.
    for (const FixtureSection& skipped : {badFlag, empty, notFd, shortInflate}) {
        FduHarness h;
        ASSERT_TRUE(h.open(FduBuilder().section(skipped).packed(id::Satellites, twoSatellites()).build()).ok());
        EXPECT_EQ(h.rows(h.db.LnbTable), 0);
        EXPECT_EQ(h.rows(h.db.SatelliteTable), 2) << "a packed section loads";
        EXPECT_TRUE(h.file.LoadReport[1].Status.startsWith(QStringLiteral("skipped")));
    }
}

TEST(Load, ADirectoryInsideTheDirectoryIsSkipped)
{
    // mid(1040) drops the file head and the outer 16-byte section header at 1024. What is left is
    // a complete directory's data, nested here as a section with the directory id.
    const QByteArray inner = FduBuilder().plain(id::Lnbs, oneLnb()).build().mid(1040);
    FduHarness h;
    ASSERT_TRUE(h.open(FduBuilder().plain(id::Directory, inner).plain(id::Satellites, twoSatellites()).build()).ok());
    // The nested directory is not followed, so its LNB section never loads.
    EXPECT_EQ(h.rows(h.db.LnbTable), 0);
    EXPECT_EQ(h.rows(h.db.SatelliteTable), 2);
}

// Faults of the container refuse the whole file: no partial load, the state of
// the file opened before stays, only FileSize follows the file read.
TEST(Load, ContainerFaultsRefuseTheFile)
{
    // The byte patches below rely on the directory header at 1024 holding Id at +0, Length at +4
    // and Packed at +12, all little-endian. The directory data begins at 1040 with its count.
    const QByteArray good = FduBuilder().plain(id::Satellites, twoSatellites()).build();
    QByteArray badWord = good;
    // This is the top byte of the little-endian id, so the 0xFD mark is gone.
    badWord[1027] = char(0xFC);
    QByteArray countTooLarge = good;
    // 65 and 0 lie just outside the accepted count range of 1 to 64.
    countTooLarge[1040] = char(65);
    QByteArray countZero = good;
    countZero[1040] = char(0);
    QByteArray lengthPastFile = good;
    lengthPastFile[1024 + 4 + 2] = char(0x20); // directory Length += 2 MiB
    QByteArray lengthShort = good;             // the directory ends inside its own section
    lengthShort[1024 + 4] = char(lengthShort[1024 + 4] - 8);
    QByteArray packedTwo = good;
    packedTwo[1024 + 12] = char(2);
    QByteArray unknownId = good;
    unknownId[1024 + 1] = char(0x07); // FD010000 becomes FD010700

    // good.left(1039) stops one byte before the directory data begins at 1040.
    const std::pair<const char*, QByteArray> cases[] = {
        {"short file", good.left(1039)},
        {"no 0xFD at 1024", badWord},
        {"directory count above 64", countTooLarge},
        {"directory count 0", countZero},
        {"directory length past the file", lengthPastFile},
        {"directory length ending inside a section", lengthShort},
        {"directory Crc that does not match",
         FduBuilder().plain(id::Satellites, twoSatellites()).directoryCrc(1).build()},
        {"directory Packed 2", packedTwo},
        {"directory id of no section", unknownId},
        {"a first section that is refused", FduBuilder::single({id::Satellites, QByteArray(20, '\1')}, 4096)},
    };
    // Each faulty image is opened over a valid file with version OLD and two satellites, so the
    // checks show that none of that state was replaced.
    for (const auto& [what, image] : cases) {
        FduHarness h;
        ASSERT_TRUE(
            h.open(FduBuilder().plain(id::Version, QByteArray("OLD", 4)).plain(id::Satellites, twoSatellites()).build(),
                   "old.fdu")
                .ok());
        const QString oldPath = h.file.FilePath;
        const uint32_t oldSize = h.file.FileSize;
        const fdu::FileResult r = h.open(image);
        EXPECT_EQ(r.code, fdu::ResultInvalidFormat) << what;
        EXPECT_EQ(r.text, QStringLiteral("Invalid FDU format")) << what;
        EXPECT_EQ(h.rows(h.db.SatelliteTable), 2) << what << ": the list open before is kept";
        EXPECT_EQ(h.file.FilePath, oldPath) << what;
        EXPECT_EQ(h.file.Version, QByteArray("OLD")) << what;
        // The file object still describes the list left open: its next save keeps that file's length.
        EXPECT_EQ(h.file.FileSize, oldSize) << what;
    }
}

// A damaged entry or section header costs that section only: it is left out,
// named by its entry, and never read as another section.
TEST(Load, ADamagedEntryOrSectionHeaderCostsItsSectionOnly)
{
    // fileSize(200000) makes the file far longer than its data. The faulty lengths and offsets
    // below therefore stay inside the file, and only the directory data bounds them.
    const auto build = [](const FixtureSection& lnbs) {
        return FduBuilder().section(lnbs).plain(id::Satellites, twoSatellites()).fileSize(200000).build();
    };
    FixtureSection longLnbs{id::Lnbs, oneLnb()};
    // 100000 bytes run past the directory data, though they stay within the 200000-byte file.
    longLnbs.length = 100000;
    QByteArray offsetPastData = build({id::Lnbs, oneLnb()});
    offsetPastData[1040 + 8 + 4 + 1] = char(0x70);  // entry 0 offset += 0x7000
    QByteArray offsetOnSatellites = offsetPastData; // entry 0 names the LNBs but points at the satellites
    fdu::ByteBuffer patch;
    // Entry 1's Offset lies 92 bytes after entry 0's. Copying it into entry 0 makes the LNB entry
    // point at the satellite section.
    patch.put32(0, fdu::ByteView(offsetOnSatellites).u32(1040 + 8 + 92 + 4));
    offsetOnSatellites.replace(1040 + 8 + 4, 4, patch.bytes());

    const struct {
        const char* what;
        QByteArray image;
        QString status;
    } cases[] = {
        {"its Length reaches past the directory data", build(longLnbs),
         QStringLiteral("skipped: its length reaches past the directory data")},
        {"its entry's Offset points past the directory data", offsetPastData,
         QStringLiteral("skipped: its directory entry points past the directory data")},
        {"its entry's Offset points at another section", offsetOnSatellites,
         QStringLiteral("skipped: its directory entry names it, but the section there is FD030200")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FduHarness h;
        const fdu::FileResult r = h.open(c.image);
        ASSERT_TRUE(r.ok()) << r.text.toStdString();
        EXPECT_EQ(h.rows(h.db.LnbTable), 0);
        EXPECT_EQ(h.rows(h.db.SatelliteTable), 2) << "the satellites load once";
        // There are three rows: the directory, the skipped LNB entry and the satellites.
        ASSERT_EQ(h.file.LoadReport.size(), 3);
        EXPECT_EQ(h.file.LoadReport[1].Id, id::Lnbs) << "named by its entry";
        EXPECT_EQ(h.file.LoadReport[1].Status, c.status);
    }
}

// A broken stream costs its section only; one that holds the directory costs the file.
TEST(Load, BrokenCompressedDataCostsItsSectionOrTheFileWhenItHoldsTheDirectory)
{
    // These bytes do not inflate. The first case stores them as the LNB section's stream, the
    // second as the directory's.
    const QByteArray garbage("\x78\xDA\xFF\xFF\xFF\xFF garbage");
    FixtureSection broken{id::Lnbs, oneLnb()};
    broken.packed = true;
    broken.stored = garbage;
    FduHarness h;
    const fdu::FileResult r = h.open(FduBuilder()
                                         .plain(id::Version, QByteArray("NEW", 4))
                                         .plain(id::Satellites, twoSatellites())
                                         .section(broken)
                                         .build());
    // The broken section comes last and is only skipped, so the version and satellites read before
    // it stay loaded.
    ASSERT_TRUE(r.ok()) << r.text.toStdString();
    EXPECT_EQ(h.rows(h.db.SatelliteTable), 2);
    EXPECT_EQ(h.rows(h.db.LnbTable), 0);
    EXPECT_EQ(h.file.Version, QByteArray("NEW"));
    EXPECT_EQ(h.file.LoadReport.last().Status, QStringLiteral("skipped: broken compressed data"));

    // The section at 1024, packed, whose stream is broken.
    QByteArray image = FduBuilder().plain(id::Version, QByteArray("NEW", 4)).build();
    // This header makes the section at 1024 the directory, packed with zlib, with the garbage as
    // its stored bytes. As for the packed section above, the Crc field holds the length it should
    // inflate to.
    fdu::ByteBuffer header;
    header.put32(fdu::format::HeaderId, id::Directory);
    header.put32(fdu::format::HeaderLength, uint32_t(garbage.size()));
    header.put32(fdu::format::HeaderCrc, 6000);
    header.put8(fdu::format::HeaderPacked, fdu::format::PackedZlib);
    image.replace(1024, 16, header.bytes().left(16));
    image.replace(1040, garbage.size(), garbage);
    FduHarness whole;
    const fdu::FileResult refused = whole.open(image);
    EXPECT_EQ(refused.code, fdu::ResultInvalidFormat);
    // Nothing was open before, so the refused file leaves empty tables and no path.
    EXPECT_EQ(whole.rows(whole.db.SatelliteTable), 0);
    EXPECT_TRUE(whole.file.FilePath.isEmpty());
}

TEST(Load, MissingFileIsReportedAndChangesNothing)
{
    FduHarness h;
    // A preset FileSize shows that a failed open leaves it untouched.
    h.file.FileSize = 777;
    const fdu::FileResult r = h.openPath(h.path(QStringLiteral("nothing-here.fdu")));
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.shouldShow());
    EXPECT_TRUE(r.text.startsWith(QStringLiteral("Cannot open file ")));
    EXPECT_EQ(h.file.FileSize, 777u);
    // Opening the harness's folder itself also fails.
    EXPECT_FALSE(h.openPath(h.dir.path()).ok()) << "a folder is no file";
}

TEST(Load, VersionTextEndsAtItsZeroAndMustEndWithin128Bytes)
{
    FduHarness h;
    // The payload has its zero at byte 4, so the bytes after it are dropped from the version.
    ASSERT_TRUE(h.open(FduBuilder().plain(id::Version, QByteArray("V1.2\0junk", 10)).build()).ok());
    EXPECT_EQ(h.file.Version, QByteArray("V1.2"));

    // The 200 bytes hold no zero, so the version text is refused and the old one kept, while the
    // LNB section after it still loads.
    FduHarness noEnd;
    noEnd.file.Version = "KEPT";
    ASSERT_TRUE(
        noEnd.open(FduBuilder().plain(id::Version, QByteArray(200, 'x')).plain(id::Lnbs, oneLnb()).build()).ok());
    EXPECT_EQ(noEnd.file.Version, QByteArray("KEPT"));
    EXPECT_EQ(noEnd.rows(noEnd.db.LnbTable), 1);
}

TEST(Load, FileSizeFollowsTheFileAndResetKeepsTheKeptBlocks)
{
    FduHarness h;
    // The image is padded to 70000 bytes, and FileSize takes the length of the file read.
    ASSERT_TRUE(h.open(FduBuilder().plain(id::Version, QByteArray("V", 2)).fileSize(70000).build()).ok());
    EXPECT_EQ(h.file.FileSize, 70000u);
    h.db.FavCount[4] = 2;
    // Reset clears the favourite counts but keeps Version and FileSize.
    h.file.Reset();
    EXPECT_EQ(h.db.FavCount[4], 0u);
    EXPECT_EQ(h.file.Version, QByteArray("V"));
    EXPECT_EQ(h.file.FileSize, 70000u);
}
