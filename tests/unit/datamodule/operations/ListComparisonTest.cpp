// Comparing two lists: which rows pair, which stand alone, and what differs.
#include "ListBuilder.h"

#include "datamodule/operations/ListComparison.h"

#include <gtest/gtest.h>

#include <functional>

using dm::ops::CompareCategory;
using dm::ops::CompareKind;
using dm::ops::ComparisonRow;
using dm::ops::ListComparer;
using dm::ops::ListComparison;

namespace {

class ListComparisonTest : public ::testing::Test {
protected:
    // Builds the same list in both databases; the ternary picks the database that belongs to each
    // builder. Both satellites sit at USALS 19.2, so they pair by position. Groups News and Sport
    // become GroupFavTable rows 0 and 1, as the tests below use them.
    ListComparisonTest()
    {
        for (ListBuilder* b : {&open, &other}) {
            dm::TDM_7xx& d = b == &open ? db : otherDb;
            const int lnb = b->lnb();
            const int sat = b->satellite("Astra", lnb);
            b->set(d.SatelliteTable, sat, "USALS", 19.2);
            b->transponder(sat, 11494, 1, 1019);
            b->transponder(sat, 11836, 1, 1101);
            b->group("News");
            b->group("Sport");
        }
    }

    // The rows of one kind as "category name" items.
    static QStringList rowsOf(const ListComparison& c, CompareKind kind)
    {
        QStringList out;
        for (const ComparisonRow& r : c.rows) {
            if (r.kind != kind)
                continue;
            const char* cat = r.category == CompareCategory::OnlyOpen    ? "<"
                              : r.category == CompareCategory::OnlyOther ? ">"
                                                                         : "!";
            out << QStringLiteral("%1 %2").arg(QLatin1String(cat), QString::fromLatin1(r.name));
        }
        return out;
    }

    dm::TDM_7xx db;
    dm::TDM_7xx otherDb;
    ListBuilder open{db};
    ListBuilder other{otherDb};
    enum { Tv = ListBuilder::Tv, Radio = ListBuilder::Radio };
    // Codes of the two fixture transponders: TpA is 11494 and TpB is 11836, as the
    // satellite-pairing test relies on.
    static constexpr int TpA = 0, TpB = 1;
};

} // namespace

TEST_F(ListComparisonTest, EachChangedPropertyOfAPairedChannelIsNamed)
{
    struct Case {
        const char* what;
        std::function<void(ListBuilder&, dm::TDM_7xx&, int)> change;
        unsigned expected;
    };
    const Case cases[] = {
        {"name", [](ListBuilder& b, dm::TDM_7xx& d, int c) { b.set(d.ServiceTable, c, "Name", QByteArray("Erste")); },
         dm::ops::DiffName},
        {"PID", [](ListBuilder& b, dm::TDM_7xx& d, int c) { b.set(d.ServiceTable, c, "AudioPid", 102); },
         dm::ops::DiffPids},
        {"skip", [](ListBuilder& b, dm::TDM_7xx& d, int c) { b.set(d.ServiceTable, c, "IsSkip", true); },
         dm::ops::DiffFlags},
        {"cas", [](ListBuilder& b, dm::TDM_7xx& d, int c) { b.set(d.ServiceTable, c, "IsCas", true); },
         dm::ops::DiffFlags},
        {"group", [](ListBuilder& b, dm::TDM_7xx& d, int c) { b.set(d.ServiceTable, c, "FavIdx", 2); },
         dm::ops::DiffFavourites},
        {"group renamed",
         [](ListBuilder& b, dm::TDM_7xx& d, int) { b.set(d.GroupFavTable, 0, "Name", QByteArray("Nachrichten")); },
         dm::ops::DiffFavourites},
        {"transponder",
         [](ListBuilder& b, dm::TDM_7xx& d, int c) {
             b.set(d.ServiceTable, c, "TpIdx", TpB); // paired by name: the ids now name another stream
         },
         dm::ops::DiffTransponder},
        {"nothing", [](ListBuilder&, dm::TDM_7xx&, int) {}, 0u},
    };
    for (const Case& c : cases) {
        // A fresh pair of databases per case, without LNBs, so every change is measured against an
        // identical channel.
        dm::TDM_7xx here, there;
        ListBuilder h(here), t(there);
        for (ListBuilder* b : {&h, &t}) {
            const int sat = b->satellite("Astra");
            b->transponder(sat, 11494, 1, 1019);
            b->transponder(sat, 11836, 1, 1101);
            b->group("News");
            b->group("Sport");
        }
        // The last argument 1 sets the favourite bit of group 0, News. The "group" case changes it
        // to 2, Sport.
        h.channel("Das Erste", Tv, TpA, 10301, 1);
        const int theirs = t.channel("Das Erste", Tv, TpA, 10301, 1);
        c.change(t, there, theirs);

        const ListComparison result = ListComparer::Compare(here, there);

        // An expected value of 0 means the change must leave the lists the same.
        if (!c.expected) {
            EXPECT_TRUE(result.same()) << c.what;
            continue;
        }
        ASSERT_EQ(result.rows.size(), 1u) << c.what;
        EXPECT_EQ(result.rows[0].category, CompareCategory::Differs) << c.what;
        EXPECT_EQ(result.rows[0].differences, c.expected) << c.what;
        // The single differing TV row must also be counted under Tv and Differs.
        EXPECT_EQ(result.count(CompareKind::Tv, CompareCategory::Differs), 1) << c.what;
    }
}

TEST_F(ListComparisonTest, GroupsCompareByNameNotByNumber)
{
    // The same group name under another number is the same favourite.
    other.set(otherDb.GroupFavTable, 0, "Name", QByteArray("Sport"));
    // The names are swapped, so on this side bit 1 (value 2) is News. The channels below are
    // therefore in the same favourite on both sides.
    other.set(otherDb.GroupFavTable, 1, "Name", QByteArray("News"));
    open.channel("A", Tv, TpA, 1, 1);  // News
    other.channel("A", Tv, TpA, 1, 2); // News there too

    EXPECT_TRUE(ListComparer::Compare(db, otherDb).same());
}

TEST_F(ListComparisonTest, ChannelsOnOneSideAndNumbersPerKind)
{
    open.channel("A", Tv, TpA, 1);
    open.channel("Only here", Tv, TpA, 2);
    open.channel("B", Tv, TpB, 3);
    open.channel("R", Radio, TpA, 4);
    other.channel("R", Radio, TpA, 4);
    other.channel("A", Tv, TpA, 1);
    other.channel("B", Tv, TpB, 3);
    other.channel("Only there", Radio, TpB, 9);

    const ListComparison c = ListComparer::Compare(db, otherDb);

    // B is the third TV channel here and the second there; R is the first radio channel on both sides.
    EXPECT_EQ(rowsOf(c, CompareKind::Tv), QStringList({"< Only here", "! B"}));
    EXPECT_EQ(rowsOf(c, CompareKind::Radio), QStringList({"> Only there"}));
    const auto b = std::find_if(c.rows.begin(), c.rows.end(), [](const ComparisonRow& r) { return r.name == "B"; });
    ASSERT_NE(b, c.rows.end());
    EXPECT_EQ(b->differences, unsigned(dm::ops::DiffNumber));
    EXPECT_EQ(b->number, 3);
    EXPECT_EQ(b->otherNumber, 2);
    EXPECT_EQ(c.count(CompareKind::Tv, CompareCategory::OnlyOpen), 1);
    EXPECT_EQ(c.count(CompareKind::Radio, CompareCategory::OnlyOther), 1);
    // A, B and R pair: 3 channel pairs, while the two lone channels stay unpaired.
    EXPECT_EQ(c.pairs.channels.size(), 3u);
}

TEST_F(ListComparisonTest, SatellitesPairByPositionAndTranspondersByFrequencyPolarisationAndSatellite)
{
    // Astra at 19.2 on both sides, named otherwise there; Hotbird only here, Thor only there.
    other.set(otherDb.SatelliteTable, 0, "Name", QByteArray("Astra 1KR"));
    const int hotbird = open.satellite("Hotbird");
    open.set(db.SatelliteTable, hotbird, "USALS", 13.0);
    const int thor = other.satellite("Thor");
    other.set(otherDb.SatelliteTable, thor, "USALS", -0.8);
    // 12000 on Hotbird here, 12000 on Thor there: two transponders, not a pair.
    open.transponder(hotbird, 12000);
    other.transponder(thor, 12000);
    // 11836 V there becomes horizontal: no longer the same transponder.
    other.set(otherDb.TrTable, TpB, "Polar", 1);
    // 11494 keeps its key and changes its symbol rate.
    other.set(otherDb.TrTable, TpA, "Sr", 22000);

    const ListComparison c = ListComparer::Compare(db, otherDb);

    // Astra pairs by position despite its other name there, and its row keeps the open side's
    // name. Hotbird and Thor have different positions, so neither pairs.
    EXPECT_EQ(rowsOf(c, CompareKind::Satellite), QStringList({"! Astra", "< Hotbird", "> Thor"}));
    EXPECT_EQ(rowsOf(c, CompareKind::Transponder),
              QStringList({"! 11494 V 19.2", "< 11836 V 19.2", "< 12000 V 13.0", "> 11836 H 19.2", "> 12000 V -0.8"}));
    // rows[0] is Astra, so satellite rows come before transponder rows.
    EXPECT_EQ(c.rows[0].differences, unsigned(dm::ops::DiffName));
    EXPECT_EQ(c.rows[0].otherName, QByteArray("Astra 1KR"));
}

TEST_F(ListComparisonTest, LnbSettingsOfPairedSatellitesAreCompared)
{
    // Only the other side's LNB 0 changes. The difference is reported on the paired satellite row
    // as DiffLnb, not as a row of its own.
    other.set(otherDb.LnbTable, 0, "LowFreq", 9750);

    const ListComparison c = ListComparer::Compare(db, otherDb);

    ASSERT_EQ(c.rows.size(), 1u);
    EXPECT_EQ(c.rows[0].kind, CompareKind::Satellite);
    EXPECT_EQ(c.rows[0].differences, unsigned(dm::ops::DiffLnb));
}
