// Planning and taking a satellite of a list into the demo list: matching by
// position and by frequency and polarisation, what is not taken and why, the
// limits that refuse everything, and the saved file.
#include "FduHarness.h"
#include "TestData.h"

#include "scantables/InstalledTables.h"
#include "scantables/SourceFile.h"
#include "scantables/TransponderImport.h"

#include "tableengine/Cp1251.h"

#include <QFile>

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

using Row = std::tuple<int, int, int, int, int>; // Code, SatIdx, Freq, Sr, Polar

// Each test gets a fresh harness with the demo list opened. The helpers read source fixtures and
// take snapshots of the transponder and satellite tables, which the tests compare before and after
// applyImport and after reopen.
class TransponderImport : public ::testing::Test {
protected:
    // ASSERT in SetUp stops the test when the demo file fails to open, so no plan is made against
    // an empty database.
    void SetUp() override { ASSERT_TRUE(h.openPath(QStringLiteral(CE_DEMO_FDU)).ok()); }

    scan::ScanSatellite fromFixture(const char* name, int index = 0)
    {
        // EXPECT rather than ASSERT is used because ASSERT macros only work in void functions.
        // at() throws std::out_of_range when index is past the satellites read, which fails the
        // test.
        const scan::ScanFile file = scan::readSourceFile(
            fdutest::testDataPath(QStringLiteral("scantables/") + QLatin1String(name)));
        EXPECT_TRUE(file.ok()) << file.error.toStdString();
        return file.satellites.at(size_t(index));
    }

    // Each transponder row becomes a (Code, SatIdx, Freq, Sr, Polar) tuple in a sorted set. The
    // sorting is what std::includes after applyImport needs. Code is part of each tuple, so two
    // rows merge only if all five values match.
    std::set<Row> transponders()
    {
        std::set<Row> rows;
        for (dm::RowId row : h.db.TrTable.allRows()) {
            // RowScope makes `row` the active record for the h.db.transponder accessors for as
            // long as the scope lasts. The MemTable tests show that leaving the scope puts the
            // cursor back.
            const dm::MemTable::RowScope scope(h.db.TrTable, row);
            const dm::TransponderFields& t = h.db.transponder;
            rows.insert(
                {t.code.asInteger(), t.satIdx.asInteger(), t.freq.asInteger(), t.sr.asInteger(), t.polar.asInteger()});
        }
        return rows;
    }

    // Freq, Sr and Polar of satellite `code`'s transponders.
    std::multiset<std::tuple<int, int, int>> transpondersOf(int code)
    {
        // A multiset keeps equal (Freq, Sr, Polar) triples from different Codes, so the size check
        // after the Hotbird import counts every row.
        std::multiset<std::tuple<int, int, int>> found;
        for (const Row& r : transponders())
            if (std::get<1>(r) == code)
                found.insert({std::get<2>(r), std::get<3>(r), std::get<4>(r)});
        return found;
    }

    // Returns the Code of the first satellite whose USALS value is exactly `usals`, or -1 when
    // none matches. The comparison is an exact float ==, so callers must pass the value as stored,
    // for example -30.0 for 30.0W.
    int satelliteAt(double usals)
    {
        for (dm::RowId row : h.db.SatelliteTable.allRows()) {
            const dm::MemTable::RowScope scope(h.db.SatelliteTable, row);
            if (h.db.satellite.usals.asFloat() == usals)
                return h.db.satellite.code.asInteger();
        }
        return -1;
    }

    fdutest::FduHarness h;
};

// HotBird is the demo satellite's Code. V and H are the values stored in the transponder Polar
// field.
constexpr int HotBird = 1; // the demo's "Hot Bird 13E", USALS 13.0
constexpr int V = 0;
constexpr int H = 1;

} // namespace

TEST_F(TransponderImport, AScanTableAtAKnownPositionAddsOnlyWhatItsSatelliteLacks)
{
    const scan::ImportPlan plan = scan::planImport(h.db, fromFixture("Testsat-13.0E"));
    EXPECT_EQ(plan.existingCode, HotBird);
    EXPECT_EQ(plan.existingName.toStdString(), "Hot Bird 13E");
    EXPECT_TRUE(plan.refusal.isEmpty()) << plan.refusal.toStdString();
    // Each added transponder carries its source line, so the test also fixes which line of the
    // fixture it came from.
    std::vector<std::tuple<int, int, int, int>> added;
    for (const scan::ImportPlan::Transponder& t : plan.added)
        added.emplace_back(t.freqMhz, t.srKs, t.polar, t.line);
    // Half a MHz and half a kS/s go up; left is stored as H, right as V.
    EXPECT_EQ(added, (std::vector<std::tuple<int, int, int, int>>{
                         {10719, 27500, V, 4}, {11720, 29900, H, 13}, {12015, 27500, H, 23}, {12034, 27500, V, 28}}));
    EXPECT_EQ(plan.circular, 2);
    EXPECT_EQ(plan.alreadyThere, 0);
    EXPECT_EQ(plan.repeatedInSource, 1); // 10719.4 MHz V: stored as 10719 V, taken at line 4
    // Each entry not taken keeps its source line and a reason. The symbol-rate case is 70000000
    // symbols/s, which is 70000 kS/s and over the 65535 limit.
    std::vector<std::pair<int, std::string>> notTaken;
    for (const scan::ImportPlan::NotTaken& n : plan.notTaken)
        notTaken.emplace_back(n.line, n.why.toStdString());
    EXPECT_EQ(notTaken, (std::vector<std::pair<int, std::string>>{
                            {35, "a stream id or scrambling sequence the receiver cannot store"},
                            {42, "delivery system DVBT is not DVB-S or DVB-S2"},
                            {48, "frequency 12207 kHz is below 1 GHz: not a satellite frequency"},
                            {55, "symbol rate 70000000 symbols/s does not fit the receiver's field (up to 65535 kS/s)"},
                        }));
    // Worked count: 4 added + 0 already there + 1 repeated + 4 not taken accounts for 9 carriers.
    // The "repeated in the list file" clause does not appear in the hand-built summaries below,
    // whose repeatedInSource is never set.
    EXPECT_EQ(scan::summaryText(plan).toStdString(),
              "Hot Bird 13E (13.0E): 4 transponders added, 0 already in the list, 1 repeated in the list file, 4 not "
              "taken");

    const std::set<Row> before = transponders();
    const int satellites = h.db.SatelliteTable.totalCount();
    scan::applyImport(h.db, plan);
    const std::set<Row> after = transponders();
    // std::includes over the two sorted sets shows that every old row survives unchanged, since
    // any changed field would give a different tuple. The size check then allows exactly four new
    // rows, and the satellite count stays the same because the plan matched an existing satellite.
    EXPECT_TRUE(std::includes(after.begin(), after.end(), before.begin(), before.end())) << "a row was changed";
    EXPECT_EQ(after.size(), before.size() + 4);
    EXPECT_EQ(h.db.SatelliteTable.totalCount(), satellites);

    // After reopen the checks read what applyImport saved rather than the in-memory state. Hot
    // Bird now has its three demo transponders plus the four added.
    h.reopen();
    EXPECT_EQ(h.db.SatelliteTable.totalCount(), satellites);
    EXPECT_EQ(transpondersOf(HotBird), (std::multiset<std::tuple<int, int, int>>{{11766, 29900, V},
                                                                                 {11034, 27500, V},
                                                                                 {12597, 29900, V},
                                                                                 {10719, 27500, V},
                                                                                 {11720, 29900, H},
                                                                                 {12015, 27500, H},
                                                                                 {12034, 27500, V}}));
}

TEST(TransponderImportSummary, CountsOneTransponderInTheSingular)
{
    scan::ImportPlan plan;
    plan.existingCode = 1;
    plan.existingName = QStringLiteral("Hot Bird 13E");
    // positionTenths 130 is written "13.0E" in the summary. Only the size of added changes between
    // cases, and only a count of 1 gives the singular "transponder".
    plan.positionTenths = 130;
    const struct {
        int added;
        const char* text;
    } cases[] = {
        {0, "Hot Bird 13E (13.0E): 0 transponders added, 0 already in the list, 0 not taken"},
        {1, "Hot Bird 13E (13.0E): 1 transponder added, 0 already in the list, 0 not taken"},
        {21, "Hot Bird 13E (13.0E): 21 transponders added, 0 already in the list, 0 not taken"},
    };
    for (const auto& c : cases) {
        plan.added.resize(size_t(c.added));
        EXPECT_EQ(scan::summaryText(plan).toStdString(), c.text);
    }
}

TEST_F(TransponderImport, ASatelliteTheListLacksIsAddedWithItsTransponders)
{
    // Index 1 of satellites.xml is a satellite with no match in the demo list, so the plan adds a
    // satellite as well as its transponders.
    const scan::ImportPlan plan = scan::planImport(h.db, fromFixture("satellites.xml", 1));
    ASSERT_TRUE(plan.canTake()) << plan.refusal.toStdString();
    EXPECT_TRUE(plan.addsSatellite());
    EXPECT_EQ(plan.added.size(), 2u);
    ASSERT_EQ(plan.notTaken.size(), 1u);
    EXPECT_EQ(plan.notTaken[0].line, 11);
    const int satellites = h.db.SatelliteTable.totalCount();
    scan::applyImport(h.db, plan);
    EXPECT_EQ(h.db.SatelliteTable.totalCount(), satellites + 1);
    EXPECT_EQ(h.db.satellite.name.asString().toStdString(), "Westsat 30.0W"); // the new satellite is current
    EXPECT_EQ(scan::summaryText(plan).toStdString(),
              "Westsat 30.0W (30.0W): 2 transponders added, 0 already in the list, 1 not taken");

    h.reopen();
    // West positions are stored as negative USALS values, so 30.0W is found at -30.0.
    const int code = satelliteAt(-30.0);
    ASSERT_GE(code, 0);
    ASSERT_TRUE(h.db.SatelliteTable.locateCode(code));
    EXPECT_EQ(h.db.satellite.name.asString().toStdString(), "Westsat 30.0W");
    EXPECT_EQ(h.db.satellite.lnbIndex.asInteger(), 255);
    EXPECT_EQ(transpondersOf(code), (std::multiset<std::tuple<int, int, int>>{{11050, 30000, V}, {12100, 27500, H}}));
}

TEST_F(TransponderImport, TheInstalledHotbirdTableFillsInHotBird13E)
{
    const QString path = scan::installedTablesFolder() + QStringLiteral("/Hotbird-13.0E");
    // This test depends on tables installed on the system, and is skipped instead of failed when
    // they are absent.
    if (!QFile::exists(path))
        GTEST_SKIP() << path.toStdString() << " is missing: the package dtv-scan-tables is not installed";
    const scan::ScanFile file = scan::readSourceFile(path);
    ASSERT_TRUE(file.ok());
    const scan::ImportPlan plan = scan::planImport(h.db, file.satellites.front());
    EXPECT_EQ(plan.existingCode, HotBird);
    EXPECT_EQ(plan.alreadyThere, 3); // the demo's three Hot Bird transponders are all in the table
    // Every source transponder lands in exactly one bucket: added, already there, repeated in the
    // source, or not taken.
    EXPECT_EQ(plan.added.size() + size_t(plan.alreadyThere + plan.repeatedInSource) + plan.notTaken.size(),
              file.satellites.front().transponders.size());
    const int satellites = h.db.SatelliteTable.totalCount();
    scan::applyImport(h.db, plan);
    h.reopen();
    EXPECT_EQ(h.db.SatelliteTable.totalCount(), satellites);
    EXPECT_EQ(transpondersOf(HotBird).size(), 3 + plan.added.size());
    // A second take finds everything there.
    const scan::ImportPlan again = scan::planImport(h.db, file.satellites.front());
    EXPECT_TRUE(again.added.empty());
    // Once nothing is left to add to an existing satellite, canTake is false.
    EXPECT_FALSE(again.canTake());
}

TEST_F(TransponderImport, WhatTheFileCannotHoldRefusesTheWholeSatellite)
{
    // The 8001 carriers sit 5 MHz apart from 1 GHz up, so none repeats. All 8001 would be added,
    // which is over the 8000 limit.
    scan::ScanSatellite many{QStringLiteral("Many 1.0E"), 10, {}};
    for (int i = 0; i < 8001; ++i)
        many.transponders.push_back({i + 1, QStringLiteral("DVBS"), 1'000'000 + qint64(i) * 5000, 27'500'000,
                                     scan::Polarisation::Vertical, false});
    // Returns a setup step that appends one row with the given Code, so the next free key comes
    // from that Code. The table is captured by reference and the Field is captured by copy. The
    // copy is written through, which is why the lambda is mutable.
    auto withKeyAt = [](dm::MemTable& table, dm::Field code, int key) {
        return [&table, code, key]() mutable {
            table.append();
            code.setAsInteger(key);
            table.post();
        };
    };
    const struct {
        const char* what;
        scan::ScanSatellite source;
        std::function<void()> setUp;
        const char* refusal;
    } cases[] = {
        {"no position", {QStringLiteral("Nowhere"), std::nullopt, {}}, {}, "The list gives no position for Nowhere"},
        {"beyond 180", {QStringLiteral("Far"), 1801, {}}, {}, "position 1801 (tenths of a degree) is beyond 180°"},
        {"long name",
         {QStringLiteral("A satellite name far too long for it"), 10, {}},
         {},
         "The name \"A satellite name far too long for it\" is longer than 32 characters"},
        {"letters", {QStringLiteral("衛星 1.0E"), 10, {}}, {}, "The name \"衛星 1.0E\" has letters the receiver"},
        {"satellite keys",
         {QStringLiteral("Key 1.0E"), 10, {}},
         withKeyAt(h.db.SatelliteTable, h.db.satellite.code, 1249),
         "Too many satellites have been added: the next key would be 1250"},
        {"transponder keys",
         {QStringLiteral("Hot Bird"), 130, {many.transponders.begin(), many.transponders.begin() + 2}},
         withKeyAt(h.db.TrTable, h.db.transponder.code, 8998),
         "Too many transponders: 2 new keys from 8999 on"},
        {"transponders read",
         many,
         {},
         "The receiver reads 8000 transponders at most; the list holds 22 and 8001 would be added"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The demo list is reopened for every case, so a row appended by one case's setUp cannot
        // affect the next case.
        ASSERT_TRUE(h.openPath(QStringLiteral(CE_DEMO_FDU)).ok());
        if (c.setUp)
            c.setUp();
        const scan::ImportPlan plan = scan::planImport(h.db, c.source);
        // startsWith lets a case give only the start of the message, as in the "letters" case.
        EXPECT_TRUE(plan.refusal.startsWith(QString::fromUtf8(c.refusal))) << plan.refusal.toStdString();
        EXPECT_FALSE(plan.canTake());
    }
}

// Within one source the carriers are as listed: only two that the record would
// store as the same frequency and polarisation are one transponder, repeated in
// the list file. The satellite at 7.0E is not in the demo list, so nothing can
// be "already there".
TEST_F(TransponderImport, DistinctCarriersOfOneSourceAreDistinctTransponders)
{
    using scan::Polarisation;
    struct Carrier {
        qint64 kHz;
        qint64 symbolRate;
        Polarisation polarisation;
    };
    const struct {
        const char* what;
        std::vector<Carrier> carriers;
        std::vector<int> addedMhz;
        int repeatedInSource;
    } cases[] = {
        {"narrow carriers 2 MHz apart",
         {{21565000, 1100000, Polarisation::Horizontal}, {21567000, 1100000, Polarisation::Horizontal}},
         {21565, 21567},
         0},
        {"narrow carriers each side of a wide one",
         {{11169000, 1200000, Polarisation::Horizontal},
          {11170000, 30000000, Polarisation::Horizontal},
          {11171000, 1200000, Polarisation::Horizontal}},
         {11169, 11170, 11171},
         0},
        {"one carrier named twice, stored as the same MHz",
         {{10719000, 27500000, Polarisation::Vertical}, {10719400, 27500000, Polarisation::Vertical}},
         {10719},
         1},
        {"left is stored as H",
         {{12015000, 27500000, Polarisation::Left}, {12015000, 27500000, Polarisation::Horizontal}},
         {12015},
         1},
        {"the same MHz in the other polarisation",
         {{12015000, 27500000, Polarisation::Vertical}, {12015000, 27500000, Polarisation::Horizontal}},
         {12015, 12015},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Position 70 tenths is 7.0E. The demo list has no satellite there, so every plan adds a
        // satellite and alreadyThere stays 0.
        scan::ScanSatellite source{QStringLiteral("Eutelsat 7A"), 70, {}};
        int line = 0;
        for (const Carrier& carrier : c.carriers)
            source.transponders.push_back(
                {++line, QStringLiteral("DVBS2"), carrier.kHz, carrier.symbolRate, carrier.polarisation, false});
        // Worked cases: 10719400 kHz is stored as 10719 MHz, the same as 10719000, so it counts as
        // repeated. Left polarisation is stored as H and so matches Horizontal. The same MHz in V
        // and in H gives two transponders.
        const scan::ImportPlan plan = scan::planImport(h.db, source);
        ASSERT_TRUE(plan.addsSatellite());
        std::vector<int> added;
        for (const scan::ImportPlan::Transponder& t : plan.added)
            added.push_back(t.freqMhz);
        EXPECT_EQ(added, c.addedMhz);
        EXPECT_EQ(plan.repeatedInSource, c.repeatedInSource);
        EXPECT_EQ(plan.alreadyThere, 0);
    }
}

// A satellite the list lacks is added only with a transponder: a source with
// none to take (empty, or every one refused) adds nothing, in the window too.
TEST_F(TransponderImport, ASatelliteWithNothingToTakeIsNotAdded)
{
    const struct {
        const char* what;
        scan::ScanSatellite source;
    } cases[] = {
        {"no transponders", {QStringLiteral("Empty 1.0E"), 10, {}}},
        {"only a transponder it cannot store",
         {QStringLiteral("Multistream 1.0E"),
          10,
          {{5, QStringLiteral("DVBS2"), 11890000, 30000000, scan::Polarisation::Horizontal, true}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Having nothing to take is not a refusal: refusal stays empty, yet canTake is false and
        // no satellite is added.
        const scan::ImportPlan plan = scan::planImport(h.db, c.source);
        EXPECT_TRUE(plan.refusal.isEmpty()) << plan.refusal.toStdString();
        EXPECT_FALSE(plan.canTake());
    }
}
