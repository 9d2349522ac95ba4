// Damage costs only the damaged item, and what a file can make the loader do
// is bounded: a broken packed stream is left out like a section that fails its
// CRC, an input longer than any channel list is refused before it is read, and
// the packed sections of one file inflate within one budget, a stream that
// several entries name only once.
#include "FduBuilder.h"
#include "FduHarness.h"
#include "FdutoolRun.h"
#include "fdu/FduFormat.h"
#include "fdu/FileListChecks.h"
#include "fdu/SkippedSections.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace fdutest;
namespace id = fdu::format::Id;
using namespace fdu::format;

namespace {

QByteArray demoImage()
{
    return readFile(QStringLiteral(CE_DEMO_FDU));
}

// Row counts of every table, to compare a damaged load with a clean one.
QList<int> rowCounts(FduHarness& h)
{
    QList<int> out;
    for (dm::MemTable* t : {&h.db.LnbTable, &h.db.SatelliteTable, &h.db.TrTable, &h.db.ServiceTable,
                            &h.db.GroupFavTable, &h.db.AlarmTable})
        out.append(h.rows(*t));
    return out;
}

} // namespace

// One byte changed anywhere in the stream of the demo's TV channel section:
// the channels are left out and named, everything else loads.
TEST(DamageCostsOnlyItsItem, AFlippedByteInAPackedSectionCostsThatSection)
{
    const QByteArray clean = demoImage();
    FduHarness reference;
    ASSERT_TRUE(reference.open(clean).ok());
    const QList<int> cleanCounts = rowCounts(reference);

    const qint64 at = savedSectionOffset(clean, id::TvServices);
    ASSERT_GT(at, 0);
    const uint32_t stored = fdu::ByteView(clean).u32(uint64_t(at) + HeaderLength);
    // The stream's header, its first block, a byte in the middle, the Adler-32.
    // (A flip in the padding bits after the last block changes nothing.)
    for (const uint32_t offset : {0u, 2u, stored / 2, stored - 1}) {
        SCOPED_TRACE(offset);
        QByteArray image = clean;
        const qsizetype byte = qsizetype(at + SectionHeaderSize + offset);
        image[byte] = char(image[byte] ^ 0x20);
        FduHarness h;
        const fdu::FileResult r = h.open(image);
        ASSERT_TRUE(r.ok()) << r.text.toStdString();
        EXPECT_EQ(rowCounts(h).mid(0, 3), cleanCounts.mid(0, 3)) << "LNBs, satellites and transponders load";
        EXPECT_EQ(rowCounts(h).mid(4), cleanCounts.mid(4)) << "groups and timers load";
        EXPECT_LT(h.rows(h.db.ServiceTable), cleanCounts[3]);
        EXPECT_GT(h.rows(h.db.ServiceTable), 0) << "the radio channels load";
        const fdu::SkippedSections left = fdu::skippedSections(h.file);
        ASSERT_EQ(left.skipped.size(), 1);
        EXPECT_EQ(left.skipped.first().Id, id::TvServices);
        EXPECT_TRUE(fdu::skippedSectionsWarning(left).contains(QStringLiteral("TV channels")));
        const std::vector<dm::ops::ListFinding> found = fdu::checkList(h.file, h.db);
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front().kind, dm::ops::FindingKind::SectionNotLoaded);
        EXPECT_TRUE(found.front().messageRu.contains(QStringLiteral("ТВ каналы")));
    }
}

// `fdutool` reads the same file: it warns, and check lists the section.
TEST(DamageCostsOnlyItsItem, FdutoolLoadsTheRestAndNamesTheSection)
{
    QByteArray image = demoImage();
    const qint64 at = savedSectionOffset(image, id::TvServices);
    ASSERT_GT(at, 0);
    image[qsizetype(at + SectionHeaderSize + 40)] = char(image[qsizetype(at + SectionHeaderSize + 40)] ^ 0x01);
    QTemporaryDir dir;
    const QString path = writeFile(dir.path(), QStringLiteral("flipped.fdu"), image);

    const ToolRun dump = fdutool({QStringLiteral("dump"), path});
    EXPECT_EQ(dump.exitCode, 0) << dump.err.toStdString();
    EXPECT_TRUE(dump.err.contains(QStringLiteral("TV channels"))) << dump.err.toStdString();
    const ToolRun check = fdutool({QStringLiteral("check"), path});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_TRUE(check.out.startsWith(QStringLiteral("Section \"TV channels\""))) << check.out.toStdString();
}

// Inputs longer than any channel list: refused with a message before they are
// read (a sparse file). A device is no regular file and is not read at all.
TEST(DamageCostsOnlyItsItem, AnInputLongerThanAnyListIsRefusedBeforeItIsRead)
{
    QTemporaryDir dir;
    const auto sparse = [&](const QString& name) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(qint64(200) << 20));
        return f.fileName();
    };
    const QString bigFdu = sparse(QStringLiteral("big.fdu"));
    const QString bigJson = sparse(QStringLiteral("big.json"));
    const QString out = dir.filePath(QStringLiteral("out.fdu"));
    const struct {
        QStringList args;
        QString input;
    } cases[] = {
        {{QStringLiteral("dump"), bigFdu}, bigFdu},
        {{QStringLiteral("info"), bigFdu}, bigFdu},
        {{QStringLiteral("build"), bigJson, out}, bigJson},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ToolRun run = fdutool(c.args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(QStringLiteral("Cannot read ") + c.input + QStringLiteral(": it is longer than")))
            << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }

    FduHarness h;
    const fdu::FileResult r = h.openPath(bigFdu);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.shouldShow());
    EXPECT_TRUE(r.text.contains(bigFdu)) << r.text.toStdString();
}

namespace {

constexpr uint32_t UnknownId = 0xFD0F0000; // inflated, then left out as an unknown kind
constexpr uint32_t Inflates = 24u << 20;   // three of them pass the file's budget

// `count` entries, each a packed stream of `Inflates` zero bytes; with `shared`
// every entry names the first entry's stream.
QByteArray heavyStreams(int count, bool shared)
{
    static const QByteArray stream = zlibPack(QByteArray(qsizetype(Inflates), '\0'));
    FduBuilder b;
    for (int i = 0; i < count; ++i) {
        FixtureSection s{UnknownId, QByteArray(1, '\0')};
        s.packed = true;
        s.stored = stream;
        s.crc = Inflates;
        b.section(s);
    }
    QByteArray image = b.build();
    if (shared) {
        const uint64_t entries = FirstSectionOffset + SectionHeaderSize + DirEntries;
        const uint32_t first = fdu::ByteView(image).u32(entries + EntryOffset);
        for (int i = 1; i < count; ++i) {
            fdu::ByteBuffer offset;
            offset.put32(0, first);
            image.replace(qsizetype(entries + DirEntrySize * uint32_t(i) + EntryOffset), 4, offset.bytes());
        }
    }
    return image;
}

} // namespace

TEST(DamageCostsOnlyItsItem, PackedSectionsInflateWithinOneBudgetAndASharedStreamOnce)
{
    const QString overBudget =
        QStringLiteral("skipped: the file's packed sections unpack to more than %1 bytes").arg(MaxUnpackedFile);
    const struct {
        const char* what;
        bool shared;
        QStringList statuses; // of the eight entries
    } cases[] = {
        {"eight streams", false,
         QStringList{QStringLiteral("unknown id"), QStringLiteral("unknown id")} + QStringList(6, overBudget)},
        {"one stream named eight times", true, QStringList(8, QStringLiteral("unknown id"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FduHarness h;
        ASSERT_TRUE(h.open(heavyStreams(8, c.shared)).ok());
        QStringList statuses;
        for (const fdu::SectionReport& s : h.file.LoadReport)
            if (s.Depth == 1)
                statuses << s.Status;
        EXPECT_EQ(statuses, c.statuses);
    }
}
