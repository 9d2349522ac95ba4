// A section left out on load is never lost in silence: the rest of the list
// loads, and the load, `fdutool check`, `dump`, `save-as` and `export` all
// name the sections a save would write the list without.
#include "MidSizeFixture.h"

#include "FduBuilder.h"
#include "FduHarness.h"
#include "FduRecords.h"
#include "FdutoolRun.h"
#include "fdu/CFdu.h"
#include "fdu/FduFormat.h"
#include "fdu/FileListChecks.h"
#include "fdu/SkippedSections.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace robustness;
using namespace fdutest;
namespace id = fdu::format::Id;

namespace {

// The mid-size file with one byte changed in the data of each listed section
// (all of them stored with a CRC).
QByteArray damaged(const QList<uint32_t>& ids)
{
    // Flips bit 0x10 of the byte 20 past the start of each CRC-checked range whose id is listed.
    // Each chosen section's data then no longer matches its stored CRC, and the loader reports it
    // as "CRC mismatch". Every range with a listed id is changed, not just the first.
    QByteArray image = midSizeFile();
    for (const ByteRange& range : crcCheckedData(image))
        if (ids.contains(range.id))
            image[qsizetype(range.begin + 20)] = char(image[qsizetype(range.begin + 20)] ^ 0x10);
    return image;
}

// Shared by the load test and the fdutool test, where fdutool prints it after "warning: ". The
// names follow the order the damaged sections are reported in: transponders before radio channels.
const QString TwoSkipped = QStringLiteral("2 of 12 sections are damaged and were not loaded: transponders, radio "
                                          "channels. A save writes the list without them.");

} // namespace

TEST(SkippedSections, TheLoadGoesOnAndNamesWhatItLeftOut)
{
    FduHarness h;
    // The open still succeeds with two sections damaged. The transponder table stays empty while
    // the satellite table fills.
    ASSERT_TRUE(h.open(damaged({id::Transponders, id::RadioServices})).ok());
    EXPECT_EQ(h.rows(h.db.TrTable), 0);
    EXPECT_GT(h.rows(h.db.SatelliteTable), 0) << "the whole sections still load";

    // total counts every section entry in the file, 12 here. skipped holds one entry per left-out
    // section, with its reason in Status.
    const fdu::SkippedSections skipped = fdu::skippedSections(h.file);
    EXPECT_EQ(skipped.total, 12);
    ASSERT_EQ(skipped.skipped.size(), 2);
    EXPECT_EQ(skipped.skipped[0].Status, QStringLiteral("CRC mismatch"));
    EXPECT_EQ(fdu::skippedSectionsWarning(skipped), TwoSkipped);

    // checkList puts the SectionNotLoaded findings first, in the order of skipped, so found[0] is
    // transponders and found[1] radio channels. Each finding carries an English and a Russian
    // message naming the section and its hex identifier.
    const std::vector<dm::ops::ListFinding> found = fdu::checkList(h.file, h.db);
    ASSERT_GE(found.size(), 2u);
    EXPECT_EQ(found[0].kind, dm::ops::FindingKind::SectionNotLoaded);
    EXPECT_EQ(found[0].message, QStringLiteral("Section \"transponders\" (FD030300) was not loaded (CRC mismatch); "
                                               "a save writes the list without it"));
    EXPECT_EQ(found[1].messageRu, QStringLiteral("Секция «радиоканалы» (FD030101) повреждена и не загружена; при "
                                                 "сохранении список будет записан без неё"));
}

TEST(SkippedSections, WhatCountsAsLeftOut)
{
    // An identifier the loader has no section for, and a satellites section given a CRC of
    // 0x12345678 that its data is expected not to match. As the second case shows, both count as
    // left out.
    FixtureSection unknown{0xFD060000, QByteArray(20, '\1')};
    FixtureSection badCrc{id::Satellites, recordData(1, {satelliteRecord("Astra")})};
    badCrc.crc = 0x12345678;
    // Three bytes: "V1" and its terminating zero.
    const QByteArray version("V1", 3);
    // Each case gives the file, the expected section count and the exact warning, and an empty
    // warning means nothing was left out. In the third case repeated entries collapse to one name
    // with ×3, and names appear in order of first appearance: satellites before FD060000 there,
    // FD060000 before satellites in the second case.
    const struct {
        const char* what;
        QByteArray image;
        int total;
        QString warning;
    } cases[] = {
        {"every section loads", FduBuilder().plain(id::Version, version).plain(id::Lnbs, QByteArray(16, '\0')).build(),
         2, QString()},
        {"an unknown section and a failed CRC",
         FduBuilder().plain(id::Version, version).section(unknown).section(badCrc).build(), 3,
         QStringLiteral("2 of 3 sections are damaged and were not loaded: section FD060000, satellites. A save writes "
                        "the list without them.")},
        {"a kind of section several entries name",
         FduBuilder()
             .section(badCrc)
             .plain(id::Version, version)
             .section(badCrc)
             .section(unknown)
             .section(badCrc)
             .build(),
         5,
         QStringLiteral("4 of 5 sections are damaged and were not loaded: satellites ×3, section FD060000. A save "
                        "writes the list without them.")},
    };
    // A fresh harness per case, so nothing from one load carries into the next.
    for (const auto& c : cases) {
        FduHarness h;
        ASSERT_TRUE(h.open(c.image).ok()) << c.what;
        const fdu::SkippedSections skipped = fdu::skippedSections(h.file);
        EXPECT_EQ(skipped.total, c.total) << c.what;
        EXPECT_EQ(fdu::skippedSectionsWarning(skipped), c.warning) << c.what;
    }
}

// A section that 64 entries name is named once, with its count, in the
// warning, the window's list of names and the findings.
TEST(SkippedSections, ASectionNamedByManyEntriesIsNamedOnceWithItsCount)
{
    // recordData(0, {}) makes an empty TV section, and the forced CRC makes each of the 64 copies
    // fail its check.
    FixtureSection tv{id::TvServices, recordData(0, {})};
    tv.crc = 0x12345678;
    FduBuilder builder;
    for (int k = 0; k < 64; ++k)
        builder.section(tv);
    FduHarness h;
    ASSERT_TRUE(h.open(builder.build()).ok());
    const fdu::SkippedSections skipped = fdu::skippedSections(h.file);
    EXPECT_EQ(fdu::skippedSectionsWarning(skipped),
              QStringLiteral("64 of 64 sections are damaged and were not loaded: TV channels ×64. A save writes the "
                             "list without them."));
    // With false the names come out in Russian, still grouped with the same ×64 count.
    EXPECT_EQ(fdu::skippedSectionNames(skipped, false), QStringLiteral("ТВ каналы ×64"));
    // One finding covers all 64 entries, and the count follows the identifier in both languages.
    const std::vector<dm::ops::ListFinding> found = fdu::skippedSectionFindings(h.file);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].message, QStringLiteral("Section \"TV channels\" (FD030100) ×64 was not loaded (CRC mismatch); "
                                               "a save writes the list without it"));
    EXPECT_EQ(found[0].messageRu, QStringLiteral("Секция «ТВ каналы» (FD030100) ×64 повреждена и не загружена; при "
                                                 "сохранении список будет записан без неё"));
}

// A section the editor has no name for is named by its identifier, once.
TEST(SkippedSections, AnUnnamedSectionIsNamedByItsIdentifierOnce)
{
    // 0xFD03015A has no name in the editor, so it is shown by its eight hex digits. Only the start
    // of the English message is pinned, leaving the reason in parentheses open, while the Russian
    // one is checked whole.
    FixtureSection unknown{0xFD03015A, QByteArray(20, '\1')};
    FduHarness h;
    ASSERT_TRUE(h.open(FduBuilder().plain(id::Version, QByteArray("V1", 3)).section(unknown).build()).ok());
    const std::vector<dm::ops::ListFinding> found = fdu::skippedSectionFindings(h.file);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].message.startsWith(QStringLiteral("Section FD03015A was not loaded (")))
        << found[0].message.toStdString();
    EXPECT_EQ(found[0].messageRu, QStringLiteral("Секция FD03015A повреждена и не загружена; при сохранении список "
                                                 "будет записан без неё"));
}

TEST(SkippedSections, FdutoolSaysSoOnEveryCommandThatReadsTheList)
{
    QTemporaryDir dir;
    const QString file = writeFile(dir.path(), QStringLiteral("damaged.fdu"),
                                   damaged({id::Transponders, id::RadioServices}));
    // dump, save-as and export each print this one warning line to standard error.
    const QString warning = QStringLiteral("warning: ") + TwoSkipped + QLatin1Char('\n');

    // check writes the left-out sections as findings on standard output, transponders first, and
    // exits 1.
    const ToolRun check = fdutool({QStringLiteral("check"), file});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_TRUE(
        check.out.startsWith(QStringLiteral("Section \"transponders\" (FD030300) was not loaded (CRC mismatch); "
                                            "a save writes the list without it\n"
                                            "Section \"radio channels\" (FD030101) was not loaded")))
        << check.out.toStdString();

    // The timers of the radio channels lose their channel with the section: the save says so too.
    const QString timersLeftOut = QStringLiteral(
        "warning: 3 timers (2, 4, 6) name no channel in the list and are left out of the file\n");
    const struct {
        QStringList args;
        QString err;
    } commands[] = {
        {{QStringLiteral("dump"), file}, warning},
        {{QStringLiteral("save-as"), file, dir.filePath(QStringLiteral("copy.fdu"))}, warning + timersLeftOut},
        {{QStringLiteral("export"), file, QStringLiteral("--csv"), QStringLiteral("-")}, warning},
    };
    // These commands still exit 0, and their standard error must equal the expected text exactly,
    // so any extra or missing line fails.
    for (const auto& c : commands) {
        const ToolRun r = fdutool(c.args);
        EXPECT_EQ(r.exitCode, 0) << c.args.first().toStdString();
        EXPECT_EQ(r.err.toStdString(), c.err.toStdString()) << c.args.first().toStdString();
    }

    // A file with no damaged section produces no warning at all.
    const QString whole = writeFile(dir.path(), QStringLiteral("whole.fdu"), midSizeFile());
    EXPECT_TRUE(fdutool({QStringLiteral("dump"), whole}).err.isEmpty());
}
