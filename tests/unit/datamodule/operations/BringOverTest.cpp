// Bringing rows of another list over: new channels with what they hang on,
// properties of paired channels, timers, the limits that refuse it all.
#include "ListBuilder.h"

#include "datamodule/ListSnapshot.h"
#include "datamodule/operations/BringOver.h"

#include <gtest/gtest.h>

using dm::ops::BringOver;
using dm::ops::BringOverInput;
using dm::ops::BringOverOptions;
using dm::ops::BringOverSummary;
using dm::ops::CompareCategory;
using dm::ops::CompareKind;
using dm::ops::LeftReason;
using dm::ops::ListComparer;
using dm::ops::ListComparison;
using dm::ops::Refusal;

namespace {

class BringOverTest : public ::testing::Test {
protected:
    BringOverTest()
    {
        // Both lists: Astra at 19.2 on LNB 0, one transponder, groups News and Sport.
        for (ListBuilder* b : {&open, &other}) {
            dm::TDM_7xx& d = b == &open ? db : otherDb;
            b->lnb();
            const int sat = b->satellite("Astra", 0);
            b->set(d.SatelliteTable, sat, "USALS", 19.2);
            b->transponder(sat, 11494, 1, 1019);
        }
        open.lnb(); // LNB 1, free here
        other.group("News");
        other.group("Sport");
    }

    BringOverSummary bring(const BringOverOptions& options, BringOverInput input = {})
    {
        const ListComparison c = ListComparer::Compare(db, otherDb);
        return BringOver(db, otherDb, std::move(input)).Apply(c, BringOver::AllRows(c), options);
    }

    // Thor at -0.8 there, on an LNB with its own settings, with one transponder.
    int thorTransponder()
    {
        const int lnb = other.lnb();
        other.set(otherDb.LnbTable, lnb, "Freq", 10750);
        other.set(otherDb.LnbTable, lnb, "Diseqc10", 4);
        const int thor = other.satellite("Thor", lnb);
        other.set(otherDb.SatelliteTable, thor, "USALS", -0.8);
        return other.transponder(thor, 10700, 70, 7);
    }

    QString names() { return ListBuilder::column(db.ServiceTable, "Name"); }

    dm::TDM_7xx db;
    dm::TDM_7xx otherDb;
    ListBuilder open{db};
    ListBuilder other{otherDb};
    enum { Tv = ListBuilder::Tv, Radio = ListBuilder::Radio };
    static constexpr int Tp = 0;
};

} // namespace

TEST_F(BringOverTest, NewChannelsComeWithTheirTransponderSatelliteAndLnbSettings)
{
    const int tp = thorTransponder();
    other.channel("NRK1", Tv, tp, 100);
    other.channel("NRK2", Tv, tp, 101);
    other.set(otherDb.ServiceTable, 0, "AudioPid", 512);
    other.set(otherDb.ServiceTable, 0, "IsLock", true);
    open.channel("Here", Tv, Tp, 1);
    const auto otherBefore = dm::ListSnapshot::capture(otherDb);

    const BringOverSummary s = bring({});

    EXPECT_EQ(s.refused, Refusal::None);
    EXPECT_EQ(s.channelsAdded, 2);
    EXPECT_EQ(s.satellitesAdded, 1);
    EXPECT_EQ(s.transpondersAdded, 1); // the second channel finds the one the first made
    EXPECT_EQ(s.lnbsSet, 1);
    EXPECT_TRUE(s.left.empty());
    EXPECT_EQ(names(), QStringLiteral("Here NRK1 NRK2"));
    // The satellite on the free LNB record, which took the settings; the channels on the new transponder.
    EXPECT_EQ(ListBuilder::column(db.SatelliteTable, "Name"), QStringLiteral("Astra Thor"));
    EXPECT_EQ(ListBuilder::column(db.SatelliteTable, "Lnb_Index"), QStringLiteral("0 1"));
    EXPECT_EQ(ListBuilder::column(db.LnbTable, "Freq"), QStringLiteral(" 10750"));
    EXPECT_EQ(ListBuilder::column(db.LnbTable, "Diseqc10"), QStringLiteral(" 4"));
    EXPECT_EQ(ListBuilder::column(db.TrTable, "Freq"), QStringLiteral("11494 10700"));
    EXPECT_EQ(ListBuilder::column(db.TrTable, "SatIdx"), QStringLiteral("0 1"));
    EXPECT_EQ(ListBuilder::column(db.ServiceTable, "TpIdx"), QStringLiteral("0 1 1"));
    EXPECT_EQ(ListBuilder::column(db.ServiceTable, "SatIdx"), QStringLiteral("0 1 1"));
    EXPECT_EQ(ListBuilder::column(db.ServiceTable, "AudioPid"), QStringLiteral("0 512 0"));
    EXPECT_EQ(ListBuilder::column(db.ServiceTable, "IsLock"), QStringLiteral(" true "));
    // Only read: the other list is as it was.
    EXPECT_TRUE(otherBefore->sameContent(*dm::ListSnapshot::capture(otherDb)));
    // Compared again, the lists hold the same channels now.
    EXPECT_EQ(ListComparer::Compare(db, otherDb).count(CompareKind::Tv, CompareCategory::OnlyOther), 0);
}

TEST_F(BringOverTest, AnLnbWithTheSameSettingsIsSharedAndNoFreeRecordLeavesTheChannel)
{
    const int tp = thorTransponder();
    other.channel("NRK1", Tv, tp, 100);
    open.set(db.LnbTable, 1, "Freq", 10750);
    open.set(db.LnbTable, 1, "Diseqc10", 4);
    open.satellite("Uses LNB 1", 1);

    BringOverSummary s = bring({});
    EXPECT_EQ(s.lnbsSet, 0);
    EXPECT_EQ(ListBuilder::column(db.SatelliteTable, "Lnb_Index"), QStringLiteral("0 1 1"));

    // Other settings there, and every LNB record here in use: the channel stays behind.
    dm::TDM_7xx fresh;
    ListBuilder f(fresh);
    f.lnb();
    f.set(fresh.SatelliteTable, f.satellite("Astra", 0), "USALS", 19.2);
    s = [&] {
        const ListComparison c = ListComparer::Compare(fresh, otherDb);
        return BringOver(fresh, otherDb).Apply(c, BringOver::AllRows(c), {});
    }();
    // Thor, its transponder and its channel, each chosen, each left for the same reason.
    EXPECT_EQ(s.channelsAdded, 0);
    ASSERT_EQ(s.left.size(), 3u);
    for (const dm::ops::LeftBehind& left : s.left)
        EXPECT_EQ(left.reason, LeftReason::NoFreeLnb);
    EXPECT_EQ(s.left[2].name, QByteArray("NRK1"));
    EXPECT_EQ(fresh.SatelliteTable.totalCount(), 1);
}

TEST_F(BringOverTest, AChannelThatCannotComeIsLeftWithItsReasonAndTheOthersCome)
{
    other.channel("Fine", Tv, Tp, 1);
    other.channel("J\xB8rn", Tv, Tp, 2); // ё: the receiver shows another letter
    other.channel("Lost", Tv, 77, 3);    // its transponder is missing there
    BringOverInput input;
    input.showableBytes.emplace();
    input.showableBytes->set();
    input.showableBytes->reset(0xB8);

    const BringOverSummary s = bring({}, input);

    EXPECT_EQ(names(), QStringLiteral("Fine"));
    ASSERT_EQ(s.left.size(), 2u);
    EXPECT_EQ(s.left[0].reason, LeftReason::UnshowableName);
    EXPECT_EQ(s.left[1].reason, LeftReason::NoTransponder);
}

TEST_F(BringOverTest, ABrokenFileLimitRefusesEverythingAndChangesNothing)
{
    const int tp = thorTransponder();
    other.channel("NRK1", Tv, tp, 100);
    other.channel("Two", Tv, Tp, 2);
    open.channel("Here", Tv, Tp, 1);

    struct Case {
        const char* what;
        std::function<void(BringOverInput&)> limit;
        Refusal refusal;
    };
    const auto limits = [](int satelliteKeys, int transponderKeys, int perKind) {
        dm::ops::FileLimits l;
        l.satelliteKeys = satelliteKeys;
        l.satellitesRead = 250;
        l.transponderKeys = transponderKeys;
        l.transpondersRead = 8000;
        l.servicesPerType = perKind;
        return l;
    };
    const Case cases[] = {
        {"satellite key", [&](BringOverInput& in) { in.limits = limits(1, 9000, 100); }, Refusal::SatelliteKeys},
        {"transponder key", [&](BringOverInput& in) { in.limits = limits(1250, 1, 100); }, Refusal::TransponderKeys},
        {"channels per kind", [&](BringOverInput& in) { in.limits = limits(1250, 9000, 2); }, Refusal::ChannelsPerKind},
        {"fit",
         [](BringOverInput& in) {
             in.saveFit = [](dm::TDM_7xx& changed) {
                 return dm::ops::SaveFit{changed.ServiceTable.totalCount() * 1000, 1500};
             };
         },
         Refusal::ListTooLarge},
    };
    for (const Case& c : cases) {
        const auto before = dm::ListSnapshot::capture(db);
        BringOverInput input;
        c.limit(input);

        const BringOverSummary s = bring({}, input);

        EXPECT_EQ(s.refused, c.refusal) << c.what;
        EXPECT_EQ(s.channelsAdded, 0) << c.what;
        EXPECT_FALSE(BringOver::RefusalText(s.refused).isEmpty()) << c.what;
        EXPECT_TRUE(before->sameContent(*dm::ListSnapshot::capture(db))) << c.what;
    }
}

TEST_F(BringOverTest, PairedChannelsTakeTheChosenPropertiesOnly)
{
    open.group("Sport"); // N 1 here, N 2 there
    open.channel("arte", Tv, Tp, 1);
    open.channel("ZDF", Tv, Tp, 2);
    open.channel("Erste", Tv, Tp, 3);
    other.channel("Erste", Tv, Tp, 3, 0b01); // News
    other.channel("ZDF", Tv, Tp, 2, 0b10);   // Sport
    other.channel("Arte", Tv, Tp, 1, 0b11);
    other.set(otherDb.ServiceTable, 0, "IsLock", true);
    other.set(otherDb.ServiceTable, 1, "IsSkip", true);

    BringOverOptions options;
    options.newChannels = false;
    options.names = true;
    options.flags = true;
    options.favourites = true;
    options.order = true;

    const BringOverSummary s = bring(options);

    EXPECT_EQ(names(), QStringLiteral("Erste ZDF Arte"));
    EXPECT_EQ(s.namesTaken, 1);
    EXPECT_EQ(s.numbersTaken, 2); // ZDF stays second
    EXPECT_EQ(s.flagsTaken, 2);
    EXPECT_EQ(ListBuilder::column(db.ServiceTable, "IsLock"), QStringLiteral("true false "));
    // Sport is found by name at N 1; News is made at its own N 2, which is free here.
    EXPECT_EQ(s.groupsAdded, 1);
    EXPECT_EQ(ListBuilder::column(db.GroupFavTable, "Name"), QStringLiteral("Sport News"));
    EXPECT_EQ(ListBuilder::column(db.GroupFavTable, "N"), QStringLiteral("1 2"));
    EXPECT_EQ(ListBuilder::column(db.ServiceTable, "FavIdx"), QStringLiteral("2 1 3"));
    EXPECT_EQ(ListBuilder::column(db.FavTable, "Service_Code"), QStringLiteral("2 1 0 0"));
    EXPECT_EQ(db.FavCount[0], 2u);
    EXPECT_EQ(db.FavCount[1], 2u);
    EXPECT_TRUE(ListComparer::Compare(db, otherDb).same());
}

TEST_F(BringOverTest, NumbersBeyondTheListKeepEveryChannel)
{
    for (const char* name : {"A", "B", "C", "D"})
        open.channel(name, Tv, Tp, name[0]);
    for (const char* name : {"X1", "X2", "X3", "X4", "X5", "C", "A", "D"})
        other.channel(name, Tv, Tp, name[0] * 10 + name[1]);
    BringOverOptions options;
    options.newChannels = false;
    options.order = true;

    bring(options);

    // C, A and D want 6, 7 and 8 of four: they end the list, B keeps the first place.
    EXPECT_EQ(names(), QStringLiteral("B C A D"));
}

TEST_F(BringOverTest, NewChannelsGoBeforeTheChosenChannel)
{
    open.channel("A", Tv, Tp, 1);
    const int b = open.channel("B", Tv, Tp, 2);
    open.channel("R", Radio, Tp, 3);
    other.channel("New 1", Tv, Tp, 10);
    other.channel("New 2", Radio, Tp, 11);
    BringOverOptions options;
    ASSERT_TRUE(db.ServiceTable.locateCode(b));
    options.placeBefore = db.ServiceTable.currentRow();

    bring(options);

    EXPECT_EQ(names(), QStringLiteral("A New 1 New 2 B R"));
}

TEST_F(BringOverTest, TimersComeWhenTheirChannelIsHereOrComesAlong)
{
    open.channel("Here", Tv, Tp, 1);
    const int here = other.channel("Here", Tv, Tp, 1);
    const int comes = other.channel("Comes", Tv, Tp, 2);
    const int stays = other.channel("Stays", Tv, 77, 3); // no transponder there: cannot come
    for (const int channel : {here, comes, stays}) {
        const int timer = other.timer(0);
        other.set(otherDb.AlarmTable, timer, "SvcIdx", channel);
        other.set(otherDb.AlarmTable, timer, "STime", QTime(20, channel));
    }
    BringOverOptions options;
    options.timers = true;

    BringOverSummary s = bring(options);

    EXPECT_EQ(s.timersAdded, 2);
    EXPECT_EQ(ListBuilder::column(db.AlarmTable, "SvcIdx"), QStringLiteral("0 1"));
    EXPECT_EQ(ListBuilder::column(db.AlarmTable, "STime"),
              QStringLiteral("%1 %2").arg(QTime(20, here).toString(Qt::ISODateWithMs),
                                          QTime(20, comes).toString(Qt::ISODateWithMs)));
    ASSERT_EQ(s.left.size(), 2u);
    EXPECT_EQ(s.left[1].reason, LeftReason::TimerWithoutChannel);

    // Again: the timers are here already and do not come twice.
    s = bring(options);
    EXPECT_EQ(s.timersAdded, 0);
    EXPECT_EQ(db.AlarmTable.totalCount(), 2);
}

TEST_F(BringOverTest, UnnamedUnusedGroupsTakeTheNamesTheSameNumberFirst)
{
    // As a loaded file has them: sixteen groups, no names. Group 1 is in use here.
    for (int n = 1; n <= 16; ++n)
        open.group("");
    open.channel("Mine", Tv, Tp, 5, 0b1);
    open.channel("Erste", Tv, Tp, 3);
    other.channel("Erste", Tv, Tp, 3, 0b11); // News (1) and Sport (2)
    BringOverOptions options;
    options.favourites = true;

    const BringOverSummary s = bring(options);

    // News cannot take group 1, which "Mine" is in, and takes the first unused one,
    // group 2; Sport then finds its own number taken and takes group 3.
    EXPECT_EQ(s.groupsAdded, 2);
    EXPECT_EQ(open.get(db.GroupFavTable, 1, "Name").toByteArray(), QByteArray("News"));
    EXPECT_EQ(open.get(db.GroupFavTable, 2, "Name").toByteArray(), QByteArray("Sport"));
    EXPECT_EQ(open.get(db.GroupFavTable, 0, "Name").toByteArray(), QByteArray());
    EXPECT_EQ(db.GroupFavTable.totalCount(), 16);
    EXPECT_EQ(ListBuilder::column(db.ServiceTable, "FavIdx"), QStringLiteral("1 6"));
}
