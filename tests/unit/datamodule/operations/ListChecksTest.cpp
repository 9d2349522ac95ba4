// The list checks: each problem planted in a clean list, the checks' manners
// (filters and cursors left alone) and the fit of a save.
#include "ListBuilder.h"

#include "FduHarness.h"
#include "datamodule/operations/ListChecks.h"
#include "fdu/ChannelNameRoundTrip.h"
#include "fdu/FileListChecks.h"
#include "fdu/ReceiverCharset.h"
#include "fdu/SaveSizeEstimate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using dm::ops::FindingKind;
using dm::ops::ListChecks;
using dm::ops::ListFinding;

namespace {

// An LNB, a satellite, a transponder, a TV and a radio channel: nothing to find.
struct CleanList {
    // Rows are built in dependency order: the LNB before the satellite that names it, the
    // satellite before its transponder, and the transponder before both channels. The two channels
    // get SvcIds 101 and 102, so no SvcId repeats on the shared transponder. Each builder call
    // returns the new row's Code, which is kept in the fields below.
    CleanList()
    {
        lnb = b.lnb();
        astra = b.satellite("Astra", lnb);
        tp = b.transponder(astra, 11494);
        tv = b.channel("Das Erste", ListBuilder::Tv, tp, 101);
        radio = b.channel("Radio Eins", ListBuilder::Radio, tp, 102);
    }

    // Builds a new ListChecks on every call, so a test can plant more rows and check again.
    // describe(list.check()) therefore runs the checks a second time, only to print them.
    std::vector<ListFinding> check() { return ListChecks(db, input()).CheckAll(); }

    // The limits, the showable-byte set and the name-after-reload function all come from the fdu
    // layer. The datamodule checks thus judge names and sizes by the file layer's rules.
    static dm::ops::ListCheckInput input()
    {
        return {fdu::fileLimits(), fdu::receiverShowableBytes(), std::nullopt, &fdu::channelNameAfterReload};
    }

    // Appends a row with only its Code set, so a test chooses the key itself, for example
    // satellite 1250 or transponder 9000. The code is returned so a plant lambda can hand back the
    // row at fault.
    int appendWithCode(dm::MemTable& table, int code)
    {
        table.append();
        table["Code"].setAsInteger(code);
        table.post();
        return code;
    }

    // Names the satellites "Sat 0", "Sat 1" and so on, all on the fixture's LNB. Returns -1 when n
    // is 0. Together with Astra, addSatellites(249) makes exactly 250 satellites.
    int addSatellites(int n)
    {
        int last = -1;
        for (int i = 0; i < n; ++i)
            last = b.satellite("Sat " + QByteArray::number(i), lnb);
        return last;
    }

    // Declared before b, so it is constructed first; b is initialised with a reference to it.
    dm::TDM_7xx db;
    ListBuilder b{db};
    // Codes of the fixture rows, filled in by the constructor.
    int lnb = 0, astra = 0, tp = 0, tv = 0, radio = 0;
};

// Prints one finding per line as "table code: message", so a failing assertion shows everything
// that was found.
std::string describe(const std::vector<ListFinding>& findings)
{
    std::string s;
    for (const ListFinding& f : findings)
        s += f.table.toStdString() + " " + std::to_string(f.code) + ": " + f.message.toStdString() + "\n";
    return s;
}

} // namespace

TEST(ListChecks, CleanListHasNoFindings)
{
    CleanList list;
    EXPECT_TRUE(list.check().empty()) << describe(list.check());
}

TEST(ListChecks, EachPlantedProblemIsFoundOnceAtItsRow)
{
    using Plant = std::function<int(CleanList&)>; // returns the Code of the row at fault
    // Each case plants one fault in a fresh clean list. The test then demands exactly one finding:
    // of this kind, on this table, at the returned Code, with messagePart somewhere in its
    // message.
    const struct {
        const char* what;
        Plant plant;
        FindingKind kind;
        QByteArray table;
        const char* messagePart;
    } cases[] = {
        {"channel on a missing transponder",
         [](CleanList& l) {
             // Transponder 77 is never created, so the TV channel points nowhere.
             l.b.set(l.db.ServiceTable, l.tv, "TpIdx", 77);
             return l.tv;
         },
         FindingKind::MissingTransponder, "ServiceTable", "TV channel \"Das Erste\": transponder 77 does not exist"},
        {"channel on a missing satellite",
         [](CleanList& l) {
             l.b.set(l.db.ServiceTable, l.radio, "SatIdx", 9);
             return l.radio;
         },
         FindingKind::MissingSatellite, "ServiceTable", "Radio channel \"Radio Eins\": satellite 9 does not exist"},
        {"transponder on a missing satellite", [](CleanList& l) { return l.b.transponder(9, 12000); },
         FindingKind::MissingSatellite, "TrTable", "Transponder 12000 V: satellite 9 does not exist"},
        {"satellite with a missing LNB", [](CleanList& l) { return l.b.satellite("Hot Bird", 4); },
         FindingKind::MissingLnb, "SatelliteTable", "LNB 4 does not exist"},
        {"channel whose type was never set",
         [](CleanList& l) {
             // An empty QVariant leaves the type unset, which the check reports as neither TV nor
             // radio.
             l.b.set(l.db.ServiceTable, l.tv, "TypCh", QVariant());
             return l.tv;
         },
         FindingKind::NoType, "ServiceTable", "neither TV nor radio"},
        {"channel of type 2",
         [](CleanList& l) {
             // A type value outside the two kinds the builder uses. The expected message warns
             // that the list cannot be saved.
             l.b.set(l.db.ServiceTable, l.radio, "TypCh", 2);
             return l.radio;
         },
         FindingKind::NoType, "ServiceTable", "the list cannot be saved"},
        {"second channel with a SvcId on the same transponder",
         [](CleanList& l) { return l.b.channel("Copy", ListBuilder::Tv, l.tp, 101); }, FindingKind::DuplicateService,
         "ServiceTable", "SvcId 101 is already on this transponder as \"Das Erste\""},
        {"transponder without frequency", [](CleanList& l) { return l.b.transponder(l.astra, 0); },
         FindingKind::NoFrequency, "TrTable", "dropped when the file is read again"},
        {"satellite key the maps cannot hold", [](CleanList& l) { return l.appendWithCode(l.db.SatelliteTable, 1250); },
         FindingKind::KeyBeyondFile, "SatelliteTable", "key 1250 is too large"},
        {"transponder key the maps cannot hold",
         [](CleanList& l) {
             // The frequency is set as well, so the no-frequency check stays quiet and only the
             // key finding remains.
             const int code = l.appendWithCode(l.db.TrTable, 9000);
             l.b.set(l.db.TrTable, code, "Freq", 10700);
             return code;
         },
         FindingKind::KeyBeyondFile, "TrTable", "key 9000 is too large"},
        {"251 satellites",
         [](CleanList& l) {
             // Astra plus 249 satellites make 250. The next satellite is the 251st, and its Code
             // is the one the finding must carry.
             l.addSatellites(249);
             return l.b.satellite("One too many", l.lnb);
         },
         FindingKind::BeyondReader, "SatelliteTable",
         "251 satellites: the receiver's file loads back the first 250 only"},
        {"68 LNBs",
         [](CleanList& l) {
             // The fixture's LNB, 66 more here and the returned one make 68. The finding is
             // expected on that last LNB.
             for (int i = 0; i < 66; ++i)
                 l.b.lnb();
             return l.b.lnb();
         },
         FindingKind::BeyondReader, "LnbTable", "68 LNBs"},
        {"8001 transponders",
         [](CleanList& l) {
             // The fixture's transponder, 7999 more here and the returned one make 8001. The
             // expected message prints the count with a thousands separator.
             for (int i = 0; i < 7999; ++i)
                 l.b.transponder(l.astra, 10000 + i);
             return l.b.transponder(l.astra, 9999);
         },
         FindingKind::BeyondReader, "TrTable", "8,001 transponders"},
        {"satellite name with Ё", [](CleanList& l) { return l.b.satellite("\xA8lka", l.lnb); },
         FindingKind::UnshowableName, "SatelliteTable", "the receiver cannot show \"\u0401\""},
        {"channel name with ё and a degree sign",
         [](CleanList& l) { return l.b.channel("\xB8\xB8 12\xB0", ListBuilder::Tv, l.tp, 7); },
         FindingKind::UnshowableName, "ServiceTable", "cannot show \"\u0451\", \"\u00B0\""},
        {"network name with an emphasis byte the reader drops",
         [](CleanList& l) {
             // The network name is stored on the transponder row, so the finding names TrTable and
             // the fixture transponder's Code.
             l.b.set(l.db.TrTable, l.tp, "NetName", QByteArray("ORF\x86"));
             return l.tp;
         },
         FindingKind::UnshowableName, "TrTable", "network name: the receiver cannot show \"\u2020\""},
        {"group name with a tab", [](CleanList& l) { return l.b.group("Kino\tHD"); }, FindingKind::UnshowableName,
         "GroupFavTable", "Favourite group \"Kino\tHD\": the receiver cannot show U+0009"},
        {"32-character name behind a code-page byte",
         [](CleanList& l) {
             // With a code page set, the expected reload keeps 31 of the 32 bytes. In the other
             // test, 31 bytes with a code page and 32 without both pass unreported.
             l.b.set(l.db.ServiceTable, l.tv, "Name", QByteArray(32, 'x'));
             l.b.set(l.db.ServiceTable, l.tv, "CodePage", 5);
             return l.tv;
         },
         FindingKind::NameChanged, "ServiceTable", "after a save the name reads \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\""},
        {"blank name",
         [](CleanList& l) {
             // For a blank name, the expected reload is "SVC_" followed by the channel's SvcId,
             // here 102.
             l.b.set(l.db.ServiceTable, l.radio, "Name", QByteArray("   "));
             return l.radio;
         },
         FindingKind::NameChanged, "ServiceTable", "after a save the name reads \"SVC_102\""},
        {"code page above 9, which the save refuses",
         [](CleanList& l) {
             // 16 lies above the range 0 to 9 named in the message. 9 itself passes in the next
             // test.
             l.b.set(l.db.ServiceTable, l.radio, "CodePage", 16);
             return l.radio;
         },
         FindingKind::ValueOutOfRange, "ServiceTable", "CodePage is 16, but the file holds 0 to 9 only"},
        {"frequency its field cannot hold",
         [](CleanList& l) {
             // 70000 exceeds 65535, the largest value a 16-bit unsigned field holds.
             l.b.set(l.db.TrTable, l.tp, "Freq", 70000);
             return l.tp;
         },
         FindingKind::ValueOutOfRange, "TrTable", "Freq is 70000, but the file holds 0 to 65535 only"},
        {"USALS beyond what tenths in 16 bits hold",
         [](CleanList& l) {
             // In tenths, 4000 becomes 40000, beyond the signed 16-bit maximum of 32767. -3276.8,
             // the other end of the range, is accepted in the next test.
             l.b.set(l.db.SatelliteTable, l.astra, "USALS", 4000.0);
             return l.astra;
         },
         FindingKind::ValueOutOfRange, "SatelliteTable", "USALS is 4000, but the file holds -3276.8 to 3276.7 only"},
        {"timer naming no channel",
         [](CleanList& l) {
             // The timer's SvcIdx is pointed at 99, a row that does not exist. The finding is
             // keyed by the timer's own Code on AlarmTable.
             const int timer = l.b.timer(0);
             l.b.set(l.db.AlarmTable, timer, "SvcIdx", 99);
             return timer;
         },
         FindingKind::TimerWithoutChannel, "AlarmTable", "it names no channel, so it is left out of the file"},
    };
    // Each case gets its own CleanList, so plants never add up.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CleanList list;
        const int code = c.plant(list);
        const std::vector<ListFinding> found = list.check();
        // An ASSERT failure leaves the whole test body, not just this case, so later cases go
        // unchecked. SCOPED_TRACE names the failing case.
        ASSERT_EQ(found.size(), 1u) << describe(found);
        EXPECT_EQ(found[0].kind, c.kind);
        EXPECT_EQ(found[0].table, c.table);
        EXPECT_EQ(found[0].code, code);
        EXPECT_TRUE(found[0].message.contains(QString::fromUtf8(c.messagePart))) << found[0].message.toStdString();
        // Every finding kind must also carry non-empty messageRu text.
        EXPECT_FALSE(found[0].messageRu.isEmpty());
    }
}

TEST(ListChecks, WhatLooksOddButIsFine)
{
    const struct {
        const char* what;
        std::function<void(CleanList&)> plant;
    } cases[] = {
        {"satellite without LNB (255)", [](CleanList& l) { l.b.satellite("Free", 255); }},
        {"same SvcId on another transponder",
         [](CleanList& l) { l.b.channel("Elsewhere", ListBuilder::Tv, l.b.transponder(l.astra, 12000), 101); }},
        {"same SvcId twice across TV and radio on another transponder",
         [](CleanList& l) { l.b.channel("Radio", ListBuilder::Radio, l.b.transponder(l.astra, 12100), 102); }},
        {"Cyrillic with Є І Ї є і ї and a no-break space",
         [](CleanList& l) {
             // SvcId 9 avoids the fixture's 101 and 102, so only the bytes of the name are under
             // test.
             l.b.channel("\xCF\xE5\xF0\xE2\xFB\xE9\xA0\xAA\xB2\xAF\xBA\xB3\xBF", ListBuilder::Tv, l.tp, 9);
         }},
        {"32-character name without code page",
         [](CleanList& l) { l.b.set(l.db.ServiceTable, l.tv, "Name", QByteArray(32, 'x')); }},
        {"31-character name behind a code-page byte",
         [](CleanList& l) {
             // One byte shorter than the failing 32-byte case, so the name survives the code-page
             // byte.
             l.b.set(l.db.ServiceTable, l.tv, "Name", QByteArray(31, 'x'));
             l.b.set(l.db.ServiceTable, l.tv, "CodePage", 5);
         }},
        {"exactly 250 satellites", [](CleanList& l) { l.addSatellites(249); }},
        {"satellite key 1249", [](CleanList& l) { l.appendWithCode(l.db.SatelliteTable, 1249); }},
        {"numbers at the ends of their fields",
         [](CleanList& l) {
             // Each value sits exactly on a limit from the failing cases: 65535 for Freq, -3276.8
             // for USALS and 9 for CodePage.
             l.b.set(l.db.TrTable, l.tp, "Freq", 65535);
             l.b.set(l.db.SatelliteTable, l.astra, "USALS", -3276.8);
             l.b.set(l.db.ServiceTable, l.tv, "CodePage", 9);
             l.b.set(l.db.ServiceTable, l.tv, "FavIdx", -1); // all 32 bits of the mask
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CleanList list;
        // Unlike the failing cases, these plants return nothing: no finding at all is allowed.
        c.plant(list);
        const std::vector<ListFinding> found = list.check();
        EXPECT_TRUE(found.empty()) << describe(found);
    }
}

TEST(ListChecks, LookPastFiltersAndLeaveFiltersAndCursorsAlone)
{
    CleanList list;
    // Plants the fault on the TV channel, which the filter below hides.
    list.b.set(list.db.ServiceTable, list.tv, "TpIdx", 77);
    dm::MemTable& services = list.db.ServiceTable;
    // With TypCh=0, only the radio channel is visible, as the record count of 1 afterwards
    // confirms. The checks must look past the filter to find the TV fault.
    services.setFilter("TypCh=0");
    ASSERT_EQ(services["Code"].asInteger(), list.radio);

    const std::vector<ListFinding> found = list.check();

    ASSERT_EQ(found.size(), 1u) << describe(found);
    EXPECT_EQ(found[0].code, list.tv);
    // The filter, the current row and the visible count must all be as they were before the checks
    // ran.
    EXPECT_EQ(services.filter(), QStringLiteral("TypCh=0"));
    EXPECT_EQ(services["Code"].asInteger(), list.radio);
    EXPECT_EQ(services.recordCount(), 1);
}

TEST(ListChecks, PerTableChecksFindOnlyTheirOwnTable)
{
    CleanList list;
    list.b.transponder(9, 12000);                           // transponder on a missing satellite
    list.b.set(list.db.ServiceTable, list.tv, "TpIdx", 77); // channel on a missing transponder
    // One checker serves every call below. Each per-table check reports only its own table's
    // fault, and CheckAll returns both, 2 in all.
    ListChecks checks(list.db, CleanList::input());
    EXPECT_EQ(checks.CheckTransponders().size(), 1u);
    EXPECT_EQ(checks.CheckServices().size(), 1u);
    EXPECT_TRUE(checks.CheckSatellites().empty());
    EXPECT_TRUE(checks.CheckLnbs().empty());
    EXPECT_TRUE(checks.CheckGroups().empty());
    EXPECT_EQ(checks.CheckAll().size(), 2u);
}

TEST(ListChecks, ReceiverShowsCyrillicAndAsciiButNotTheBytesItReadsAsOtherLetters)
{
    const std::bitset<256> showable = fdu::receiverShowableBytes();
    // All printable ASCII, 0x20 to 0x7E, is showable. 0x7F appears among the unshowable bytes
    // below.
    for (int b = 0x20; b < 0x7F; ++b)
        EXPECT_TRUE(showable[size_t(b)]) << b;
    for (int b = 0xC0; b <= 0xFF; ++b)
        EXPECT_TRUE(showable[size_t(b)]) << b; // А..я
    for (int b : {0xAA, 0xB2, 0xAF, 0xBA, 0xB3, 0xBF, 0xA0})
        EXPECT_TRUE(showable[size_t(b)]) << b; // Є І Ї є і ї, no-break space
    // Ё ё: not translated, read as Ј and И; ° ¤ §: become letters; † ‡: dropped; controls
    for (int b : {0xA8, 0xB8, 0xB0, 0xA4, 0xA7, 0x86, 0x87, 0x00, 0x01, 0x09, 0x7F, 0x98})
        EXPECT_FALSE(showable[size_t(b)]) << b;
}

// The fit is measured by the save driver itself, on copies: the estimate is the
// length a save needs, byte for byte, and the open list does not notice.
class SaveFitTest : public ::testing::Test {
protected:
    // A failed open aborts each test before its body runs.
    void SetUp() override { ASSERT_TRUE(h.openPath(QStringLiteral(CE_DEMO_FDU)).ok()); }
    fdutest::FduHarness h;
};

TEST_F(SaveFitTest, DemoListIsClean)
{
    // The demo file as shipped must give no finding, not even on size.
    const std::vector<ListFinding> found = fdu::checkList(h.file, h.db);
    EXPECT_TRUE(found.empty()) << describe(found);
}

TEST_F(SaveFitTest, EstimateIsExactlyWhatTheSaveNeeds)
{
    const dm::ops::SaveFit fit = fdu::estimateSaveFitOf(h.file, h.db);
    ASSERT_GT(fit.imageBytes, 0);
    // With the file's own size, the estimate reports that size as fileBytes.
    EXPECT_EQ(fit.fileBytes, qint64(h.file.FileSize));

    // Short of room, the save packs each section with zlib's level 9 where that is
    // shorter: the least the list needs.
    h.file.FileSize = 0;
    // FileSize 0 makes the estimate report the least image, which can only be equal to or smaller
    // than the first one.
    const qint64 least = fdu::estimateSaveFitOf(h.file, h.db).imageBytes;
    ASSERT_GT(least, 0);
    ASSERT_LE(least, fit.imageBytes);

    // One byte short of the least image gives a single ListTooLarge finding. Its code is -1
    // because no row is at fault, its message ends "1 bytes over", and the real save fails.
    h.file.FileSize = uint32_t(least - 1);
    const std::vector<ListFinding> found = fdu::checkList(h.file, h.db);
    ASSERT_EQ(found.size(), 1u) << describe(found);
    EXPECT_EQ(found[0].kind, FindingKind::ListTooLarge);
    EXPECT_EQ(found[0].code, -1);
    EXPECT_TRUE(found[0].message.endsWith(QStringLiteral(", 1 bytes over"))) << found[0].message.toStdString();
    EXPECT_FALSE(h.saveAs(QStringLiteral("short.fdu")).ok());

    // Exactly the least size passes the check and the save succeeds, so the estimate is exact to
    // the byte.
    h.file.FileSize = uint32_t(least);
    EXPECT_TRUE(fdu::checkList(h.file, h.db).empty());
    EXPECT_TRUE(h.saveAs(QStringLiteral("exact.fdu")).ok());
}

TEST_F(SaveFitTest, EstimateLeavesTablesAndFileObjectAlone)
{
    dm::MemTable& services = h.db.ServiceTable;
    // Moves the last TV channel to the top of the filtered view, then switches the filter and
    // steps to the second visible row. The estimate then has a reordered table and a cursor away
    // from the first row to disturb.
    services.setFilter("TypCh=1");
    services.last();
    ASSERT_TRUE(services.moveRecord(services.recNo(), 1)); // a save would renumber N
    services.setFilter("TypCh=0");
    services.next();
    const int current = services["Code"].asInteger();
    // N and NameIndex are recorded as column strings and compared after the estimate. Per the
    // comment above, a save would change N.
    const QString n = ListBuilder::column(services, "N");
    const QString nameIndex = ListBuilder::column(services, "NameIndex");
    const auto groupNames = h.file.GroupNames;
    const fdu::FileState fileBefore = h.file.state();

    // The result is ignored; only the side effects on the tables and the file object are checked.
    fdu::estimateSaveFitOf(h.file, h.db);

    EXPECT_EQ(ListBuilder::column(services, "N"), n);
    EXPECT_EQ(ListBuilder::column(services, "NameIndex"), nameIndex);
    EXPECT_EQ(services.filter(), QStringLiteral("TypCh=0"));
    EXPECT_EQ(services["Code"].asInteger(), current);
    EXPECT_EQ(h.file.GroupNames, groupNames);
    EXPECT_TRUE(h.file.state() == fileBefore);
}

// The check's idea of a channel name after a save must be what the file layer does.
TEST(ChannelNameAfterReload, MatchesARealSaveAndReload)
{
    const struct {
        int codePage;
        QByteArray name;
    } cases[] = {
        {0, "Plain"},
        {5, "With code page"},
        {5, QByteArray(31, 'a')},
        {5, QByteArray(32, 'b')},
        {0, QByteArray(32, 'c')},
        {0, "   "},
        {0, ""},
        {3, ""},
        {9, "Highest selector"}, // above 9 a save refuses the code page
        {0, "\x03Selector inside"},
        {0, "  Blanks kept  "},
    };
    fdutest::FduHarness h;
    h.file.FileSize = 65536;
    ListBuilder b(h.db);
    // 255 is the LNB value the other test treats as "satellite without LNB", so no LNB row is
    // needed.
    const int tp = b.transponder(b.satellite("Astra", 255), 11494);
    QStringList expected;
    // Pre-incremented, so the channels get SvcIds 101 upward. The same value goes to
    // channelNameAfterReload, which uses it for blank names.
    int svcId = 100;
    for (const auto& c : cases) {
        const int code = b.channel(c.name, ListBuilder::Tv, tp, ++svcId);
        b.set(h.db.ServiceTable, code, "CodePage", c.codePage);
        // Expected names are collected in insertion order. The comparison below relies on the
        // reloaded table returning rows in that order.
        expected << QString::fromLatin1(fdu::channelNameAfterReload(c.codePage, c.name, svcId));
    }
    // The reload must give a non-empty result before any names are read back.
    ASSERT_FALSE(h.reopen().isEmpty());
    QStringList reloaded;
    for (const dm::RowId row : h.db.ServiceTable.allRows()) {
        // Each row's Name is read under a RowScope on that row.
        dm::MemTable::RowScope scope(h.db.ServiceTable, row);
        reloaded << QString::fromLatin1(h.db.ServiceTable["Name"].asString());
    }
    EXPECT_EQ(reloaded, expected);
}

TEST_F(SaveFitTest, KeysTheSaveRefusesAreReportedAndTheFitStillMeasured)
{
    ListBuilder b(h.db);
    // Code 1300 is set directly, above the 1249 that passes, so the satellite key is one the file
    // cannot hold.
    h.db.SatelliteTable.append();
    h.db.SatelliteTable["Code"].setAsInteger(1300);
    h.db.SatelliteTable.post();
    // A transponder and a channel hang on the refused satellite. Still only the one key finding is
    // expected, and the estimate must still give a positive image.
    const int tp = b.transponder(1300, 12345);
    b.channel("On the new satellite", ListBuilder::Tv, tp, 4242);

    const std::vector<ListFinding> found = fdu::checkList(h.file, h.db);

    ASSERT_EQ(found.size(), 1u) << describe(found);
    EXPECT_EQ(found[0].kind, FindingKind::KeyBeyondFile);
    EXPECT_EQ(found[0].code, 1300);
    EXPECT_GT(fdu::estimateSaveFitOf(h.file, h.db).imageBytes, 0);
}
