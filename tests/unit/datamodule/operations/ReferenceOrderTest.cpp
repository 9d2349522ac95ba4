// Putting the channels in the order of a reference list: matching by ids, then by
// name; the rest after; favourites copied and renumbered.
#include "ListBuilder.h"

#include "datamodule/operations/ReferenceOrder.h"

#include <gtest/gtest.h>

using dm::ops::ReferenceOrder;
using dm::ops::ReferenceOrderOptions;
using dm::ops::ReferenceOrderSummary;

namespace {

// Two databases: db is the list being reordered, and reference supplies the order. The reference
// has an extra transponder at 12000, matching none in db, so channels placed on it can only match
// by name.
class ReferenceOrderTest : public ::testing::Test {
protected:
    // Both lists hold the same two transponders (11494 and 11836) under differently named
    // satellites, so id matches depend on the transponder values, not on the satellite name.
    ReferenceOrderTest()
    {
        const int sat = open.satellite("Astra");
        tpA = open.transponder(sat, 11494, 1, 1019);
        tpB = open.transponder(sat, 11836, 1, 1101);
        const int refSat = ref.satellite("Astra 19.2E");
        refTpA = ref.transponder(refSat, 11494, 1, 1019);
        refTpB = ref.transponder(refSat, 11836, 1, 1101);
        refTpC = ref.transponder(refSat, 12000, 1, 2000);
    }

    // Codes are the channels' own keys, so comparing them with the names shows that records move
    // whole and keep their codes.
    QString names() { return ListBuilder::column(db.ServiceTable, "Name"); }
    QString codes() { return ListBuilder::column(db.ServiceTable, "Code"); }

    dm::TDM_7xx db;
    dm::TDM_7xx reference;
    ListBuilder open{db};
    ListBuilder ref{reference};
    int tpA = 0, tpB = 0, refTpA = 0, refTpB = 0, refTpC = 0;
    enum { Tv = ListBuilder::Tv, Radio = ListBuilder::Radio };
};

} // namespace

// A and B match by ids on the same transponder, although B is renamed in the reference. C sits on
// another transponder and "  docu " differs in blanks and case, so both match by name. Matched
// channels follow the reference order C, B, Docu, A. Unmatched E and F follow in their stored
// order, and Z counts as one unused reference channel.
TEST_F(ReferenceOrderTest, MatchedByIdThenByNameComeFirstInReferenceOrder)
{
    const int a = open.channel("A", Tv, tpA, 10);
    const int b = open.channel("B", Tv, tpA, 11);
    const int c = open.channel("C", Tv, tpA, 12);
    const int d = open.channel("Docu", Tv, tpB, 13);
    const int e = open.channel("E", Radio, tpB, 14);
    const int f = open.channel("F", Tv, tpB, 15);
    ref.channel("C", Tv, refTpC, 99);         // moved to another stream: by name
    ref.channel("B renamed", Tv, refTpA, 11); // renamed: by ids
    ref.channel("  docu ", Tv, refTpC, 98);   // blanks and case: by name
    ref.channel("A", Tv, refTpA, 10);         // by ids
    ref.channel("Z", Tv, refTpA, 50);         // nothing here

    const ReferenceOrderSummary s = ReferenceOrder(db, reference).Apply();

    EXPECT_EQ(names(), QStringLiteral("C B Docu A E F"));
    EXPECT_EQ(codes(), QStringLiteral("%1 %2 %3 %4 %5 %6").arg(c).arg(b).arg(d).arg(a).arg(e).arg(f));
    EXPECT_EQ(s.matchedById, 2);
    EXPECT_EQ(s.matchedByName, 2);
    EXPECT_EQ(s.unmatched, 2);
    EXPECT_EQ(s.referenceUnused, 1);
    EXPECT_FALSE(s.sortDropped);
}

TEST_F(ReferenceOrderTest, EachReferenceChannelMatchesOneChannelOfItsOwnKind)
{
    open.channel("News", Tv, tpA, 1);
    open.channel("News", Radio, tpA, 2);
    open.channel("Twin", Tv, tpB, 7);
    // Both Twin rows share transponder and id 7, but the reference Twin takes only one of them,
    // and the copy stays unmatched at the end.
    open.channel("Twin copy", Tv, tpB, 7); // same ids as the one before
    ref.channel("Twin", Tv, refTpB, 7);
    ref.channel("News", Radio, refTpC, 30);
    ref.channel("News", Tv, refTpC, 31);

    const ReferenceOrderSummary s = ReferenceOrder(db, reference).Apply();

    // The two News references each take the News of their own kind: radio first, then TV. TypCh "1
    // 0 1 1" shows the radio News second.
    EXPECT_EQ(names(), QStringLiteral("Twin News News Twin copy"));
    EXPECT_EQ(ListBuilder::column(db.ServiceTable, "TypCh"), QStringLiteral("1 0 1 1"));
    EXPECT_EQ(s.matchedById, 1);
    EXPECT_EQ(s.matchedByName, 2);
    EXPECT_EQ(s.unmatched, 1);
}

// The list starts sorted by Name with a radio-only filter and the radio channel current; Apply
// must clear the sort, keep the filter and the current record, and leave controls enabled.
TEST_F(ReferenceOrderTest, KeepsFilterAndCurrentChannelAndDropsAColumnSort)
{
    open.channel("B", Tv, tpA, 2);
    open.channel("A", Tv, tpA, 1);
    const int radio = open.channel("R", Radio, tpA, 3);
    ref.channel("R", Radio, refTpA, 3);
    ref.channel("B", Tv, refTpA, 2);
    ref.channel("A", Tv, refTpA, 1);
    dm::MemTable& services = db.ServiceTable;
    services.sortOn("Name", false);
    services.setFilter("TypCh=0");
    ASSERT_EQ(services["Code"].asInteger(), radio);

    const ReferenceOrderSummary s = ReferenceOrder(db, reference).Apply();

    EXPECT_TRUE(s.sortDropped);
    EXPECT_FALSE(services.isSorted());
    // All three names are listed although the filter shows only radio, so column reads every
    // stored row, in the new order R B A.
    EXPECT_EQ(names(), QStringLiteral("R B A"));
    EXPECT_EQ(services.filter(), QStringLiteral("TypCh=0"));
    EXPECT_EQ(services["Code"].asInteger(), radio);
    EXPECT_FALSE(services.controlsDisabled());
}

// Without the copy option, the favourite rows of A and B are only reordered to match B before A
// and renumbered N 1, 2. Both stay in Movies, and FavIdx keeps bit 0x1 for each.
TEST_F(ReferenceOrderTest, FavouritesFollowTheNewOrderWithoutCopying)
{
    const int movies = open.group("Movies");
    const int a = open.channel("A", Tv, tpA, 1, 0x1);
    const int b = open.channel("B", Tv, tpA, 2, 0x1);
    ref.channel("B", Tv, refTpA, 2);
    ref.channel("A", Tv, refTpA, 1);

    ReferenceOrder(db, reference).Apply();

    EXPECT_EQ(ListBuilder::column(db.FavTable, "Service_Code"), QStringLiteral("%1 %2").arg(b).arg(a));
    EXPECT_EQ(ListBuilder::column(db.FavTable, "N"), QStringLiteral("1 2"));
    EXPECT_EQ(ListBuilder::column(db.FavTable, "GroupFav_Code"), QStringLiteral("%1 %1").arg(movies));
    EXPECT_EQ(ListBuilder::column(db.ServiceTable, "FavIdx"), QStringLiteral("1 1"));
}

// Favourite bits select groups by position: 0x1 is N 1 and 0x4 is N 3. The reference "sport " maps
// to Sport by name, ignoring blanks and case, although Sport is N 2 here. Cinema has no namesake,
// so it takes Kids at the same N 3. Extra at N 5 has no group here, so B's only membership is
// dropped.
TEST_F(ReferenceOrderTest, CopiedFavouritesGoToGroupsOfTheSameNameElseTheSamePosition)
{
    const int movies = open.group("Movies");                    // N 1
    const int sport = open.group("Sport");                      // N 2
    const int kids = open.group("Kids");                        // N 3
    const int a = open.channel("A", Tv, tpA, 1, 0x10000 | 0x1); // Movies, and a bit above the groups
    const int b = open.channel("B", Tv, tpA, 2, 0x4);           // Kids
    const int e = open.channel("E", Tv, tpB, 3, 0x1);           // unmatched: keeps Movies
    ref.group("sport ");                                        // N 1 -> Sport by name
    ref.group("Music");                                         // N 2, unused
    ref.group("Cinema");                                        // N 3 -> Kids by position
    ref.group("Films");                                         // N 4
    ref.group("Extra");                                         // N 5 -> no group here
    ref.channel("B", Tv, refTpA, 2, 0x10);                      // Extra only
    ref.channel("A", Tv, refTpA, 1, 0x1 | 0x4);                 // Sport and Cinema
    dm::FavCounters& counters = db.FavCount;
    // Filling every counter with 99 first proves Apply recounts them instead of adjusting old
    // values.
    counters.fill(99);

    // The true option turns on copying the reference favourites onto the matched channels.
    const ReferenceOrderSummary s = ReferenceOrder(db, reference).Apply({true});

    EXPECT_EQ(names(), QStringLiteral("B A E"));
    EXPECT_EQ(s.favouritesChanged, 2);
    EXPECT_EQ(s.membershipsDropped, 1);
    // B ends with no groups. A gets Sport (0x2) and Kids (0x4) and keeps the 0x10000 bit that lies
    // above the groups. Unmatched E keeps Movies (0x1). Only A and B count as changed.
    EXPECT_EQ(ListBuilder::column(db.ServiceTable, "FavIdx"), QStringLiteral("0 %1 1").arg(0x10000 | 0x2 | 0x4));
    // In channel order: A's two favourites, then E's; numbered within each group.
    EXPECT_EQ(ListBuilder::column(db.FavTable, "Service_Code"), QStringLiteral("%1 %1 %2").arg(a).arg(e));
    EXPECT_EQ(ListBuilder::column(db.FavTable, "GroupFav_Code"),
              QStringLiteral("%1 %2 %3").arg(sport).arg(kids).arg(movies));
    EXPECT_EQ(ListBuilder::column(db.FavTable, "N"), QStringLiteral("1 1 1"));
    EXPECT_EQ(ListBuilder::column(db.FavTable, "TypCh"), QStringLiteral("1 1 1"));
    // After the recount each of the three groups holds one favourite, and the counter at index 3
    // is zero.
    EXPECT_EQ(counters[size_t(movies)], 1u);
    EXPECT_EQ(counters[size_t(sport)], 1u);
    EXPECT_EQ(counters[size_t(kids)], 1u);
    EXPECT_EQ(counters[3], 0u);
    (void)b;
}
