/*
 * Tests ChannelEditing's delete and add commands on two satellites with channels, one empty
 * satellite and a favourite group. Before each command a test selects a satellite or transponder
 * with locateCode and runs the matching nav filter step. It then checks the tables, the filters
 * and the last navigation step that was logged in steps.names. Deletes are expected to cascade: a
 * satellite takes its transponders, its channels and their favourites, and a transponder takes its
 * channels. With the filter checkbox off, the tab filter comes back through PageControl1Change.
 * With it on, the next satellite or transponder is shown.
 */
#include "datamodule/operations/ChannelEditing.h"
#include "CommandTest.h"

#include <functional>

using dm::ops::ChannelEditing;

namespace {

// Two satellites with transponders and channels, a third one empty, and one
// favourite group holding a channel of each of the first two.
class ChannelEditingTest : public CommandTest {
protected:
    void SetUp() override
    {
        astra = addSatellite("Astra");
        hotbird = addSatellite("Hotbird");
        addSatellite("Empty");
        astraTp0 = addTransponder(astra, 11000);
        astraTp1 = addTransponder(astra, 12000);
        hotbirdTp = addTransponder(hotbird, 10700);
        // A1 and B1 get the value 1 for the argument that the others leave out, and they are the
        // two channels put into the Fav group below.
        const int a1 = addService("A1", Tv, astraTp0, astra, 1);
        addService("A2", Radio, astraTp0, astra);
        addService("A3", Tv, astraTp1, astra);
        const int b1 = addService("B1", Tv, hotbirdTp, hotbird, 1);
        // a channel of the second satellite that is filed under a transponder of the first
        addService("X", Tv, astraTp0, hotbird);
        const int group = addGroup("Fav");
        addFavourite(group, a1);
        addFavourite(group, b1);
        // This applies the starting tab's filters to the grids before any test runs; later tests
        // treat that tab as TV.
        nav.PageControl1Change();
    }

    // After the satellite row is made current, FilterBySatellite narrows the transponder and
    // channel lists to it, which is the state the satellite commands read.
    void selectSatellite(int code)
    {
        ASSERT_TRUE(db.SatelliteTable.locateCode(code));
        nav.FilterBySatellite();
    }

    // This does the same for a transponder, so the channel list shows only that transponder's
    // channels.
    void selectTransponder(int code)
    {
        ASSERT_TRUE(db.TrTable.locateCode(code));
        nav.FilterByTransponder();
    }

    // editing shares db and nav with the fixture, so every filter it changes is visible to the
    // assertions.
    ChannelEditing editing{db, nav};
    // These hold the codes that SetUp assigns, so tests can select rows and compare fields by
    // code.
    int astra = 0, hotbird = 0, astraTp0 = 0, astraTp1 = 0, hotbirdTp = 0;
};

// X survives because its SatIdx is Hotbird, even though its transponder astraTp0 is removed along
// with Astra. The transponder filter is cleared before the count so that every remaining
// transponder is seen.
TEST_F(ChannelEditingTest, DeleteSatelliteTakesItsTranspondersChannelsAndFavourites)
{
    selectSatellite(astra);
    editing.DeleteSatellite();

    EXPECT_EQ(names(db.SatelliteTable), "Hotbird Empty");
    db.TrTable.setFilter("");
    EXPECT_EQ(column(db.TrTable, "Code"), std::to_string(hotbirdTp));
    EXPECT_EQ(allServices(), "B1 X");
    EXPECT_EQ(allFavourites(), "B1");
}

TEST_F(ChannelEditingTest, DeleteSatelliteWithoutFilterPutsTheTabFilterBack)
{
    selectSatellite(astra);
    editing.DeleteSatellite();

    EXPECT_EQ(db.TrTable.filter(), "");
    EXPECT_EQ(names(db.ServiceTable), "B1 X");
    // The last logged step is PageControl1Change, which means the tab's own filter was reapplied
    // rather than a satellite filter.
    EXPECT_EQ(steps.names.back(), "PageControl1Change");
}

// With the filter on, Hotbird, which follows Astra, becomes current, and the transponder grid is
// narrowed to its SatIdx.
TEST_F(ChannelEditingTest, DeleteSatelliteWithFilterShowsTheNextSatellite)
{
    nav.setFilterChecked(true);
    selectSatellite(astra);
    editing.DeleteSatellite();

    EXPECT_EQ(currentName(db.SatelliteTable), "Hotbird");
    EXPECT_EQ(db.TrTable.filter(), QString("SatIdx=%1").arg(hotbird));
    EXPECT_EQ(names(db.ServiceTable), "B1 X");
}

TEST_F(ChannelEditingTest, DeletingTheLastSatelliteWithFilterLeavesTheListsEmpty)
{
    nav.setFilterChecked(true);
    // Deleting the first satellite three times leaves none, so the final deletion has no next
    // satellite to show and every list must end up empty.
    for (int i = 0; i < 3; ++i) {
        db.SatelliteTable.first();
        editing.DeleteSatellite();
    }
    EXPECT_TRUE(db.SatelliteTable.isEmpty());
    EXPECT_TRUE(db.TrTable.isEmpty());
    EXPECT_TRUE(db.ServiceTable.isEmpty());
    EXPECT_EQ(allServices(), "");
}

// X is on astraTp0, so it goes even though its satellite is Hotbird; A1's favourite goes with A1,
// leaving only B1's.
TEST_F(ChannelEditingTest, DeleteTransponderTakesExactlyItsChannels)
{
    selectTransponder(astraTp0);
    editing.DeleteTransponder();

    db.TrTable.setFilter("");
    EXPECT_EQ(column(db.TrTable, "Freq"), "12000 10700");
    EXPECT_EQ(allServices(), "A3 B1");
    EXPECT_EQ(allFavourites(), "B1");
}

TEST_F(ChannelEditingTest, DeleteTransponderWithoutFilterShowsTheTab)
{
    selectTransponder(astraTp0);
    editing.DeleteTransponder();
    EXPECT_EQ(names(db.ServiceTable), "A3 B1");
    EXPECT_EQ(steps.names.back(), "PageControl1Change");
}

// astraTp1 is the next transponder of Astra after astraTp0, so only its channel A3 is shown.
TEST_F(ChannelEditingTest, DeleteTransponderWithFilterShowsTheNextTranspondersChannels)
{
    nav.setFilterChecked(true);
    selectSatellite(astra);
    selectTransponder(astraTp0);
    editing.DeleteTransponder();

    EXPECT_EQ(db.TrTable.field("Code").asInteger(), astraTp1);
    EXPECT_EQ(names(db.ServiceTable), "A3");
}

// Astra's channels A1, A2 and A3 go, while all three satellites and all three transponders stay; X
// stays because it belongs to Hotbird.
TEST_F(ChannelEditingTest, DeleteSatelliteChannelsKeepsTheSatelliteAndItsTransponders)
{
    selectSatellite(astra);
    editing.DeleteSatelliteChannels();

    EXPECT_EQ(names(db.SatelliteTable), "Astra Hotbird Empty");
    EXPECT_EQ(db.TrTable.totalCount(), 3);
    EXPECT_EQ(names(db.ServiceTable), "B1 X"); // tab filter back
}

// The satellite filter is kept together with the TV kind, so it matches nothing once Astra's
// channels are gone, while B1 and X remain in the table.
TEST_F(ChannelEditingTest, DeleteChannelsWithFilterLeavesTheDeleteFilterShowingNothing)
{
    nav.setFilterChecked(true);
    selectSatellite(astra);
    editing.DeleteSatelliteChannels();

    EXPECT_EQ(db.ServiceTable.filter(), QString("SatIdx=%1 and TypCh = 1").arg(astra)) << "the TV tab's kind stays";
    EXPECT_EQ(names(db.ServiceTable), "");
    EXPECT_EQ(allServices(), "B1 X");
}

// All three transponders remain; A1, A2 and X were the channels on astraTp0.
TEST_F(ChannelEditingTest, DeleteTransponderChannelsKeepsTheTransponder)
{
    selectTransponder(astraTp0);
    editing.DeleteTransponderChannels();

    EXPECT_EQ(db.TrTable.totalCount(), 3);
    EXPECT_EQ(allServices(), "A3 B1");
}

TEST_F(ChannelEditingTest, DeleteChannelTakesItsFavourites)
{
    db.ServiceTable.first(); // A1 on the TV tab
    editing.DeleteChannel();
    EXPECT_EQ(allServices(), "A2 A3 B1 X");
    EXPECT_EQ(allFavourites(), "B1");
}

TEST_F(ChannelEditingTest, DeleteChannelWithNoChannelShownIsRefused)
{
    // TypCh=7 matches no channel, so the command must throw TableError before anything is deleted.
    db.ServiceTable.setFilter("TypCh=7");
    EXPECT_THROW(editing.DeleteChannel(), dm::TableError);
    EXPECT_EQ(allServices(), "A1 A2 A3 B1 X");
}

// Each command runs with the satellite table reopened, which the check below expects to leave it
// empty, and with a transponder filter SatIdx=99 that shows nothing; no command may delete a
// transponder or a channel.
TEST_F(ChannelEditingTest, CommandsWithoutTheirSatelliteOrTransponderDoNothing)
{
    const std::vector<std::pair<const char*, std::function<void()>>> commands = {
        {"DeleteSatellite", [&] { editing.DeleteSatellite(); }},
        {"DeleteSatelliteChannels", [&] { editing.DeleteSatelliteChannels(); }},
        {"ClearLnb", [&] { editing.ClearLnb(); }},
        {"DeleteTransponder", [&] { editing.DeleteTransponder(); }},
        {"DeleteTransponderChannels", [&] { editing.DeleteTransponderChannels(); }},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        // no satellite at all, and a transponder filter that shows none
        db.SatelliteTable.close();
        db.SatelliteTable.open();
        db.TrTable.setFilter("SatIdx=99");
        command();
        EXPECT_TRUE(db.SatelliteTable.isEmpty());
        EXPECT_EQ(db.TrTable.totalCount(), 3);
        EXPECT_EQ(allServices(), "A1 A2 A3 B1 X");
    }
}

// Cases run in order on the same database: four TV channels (A1, A3, B1, X) give the first new one
// N 5, the single radio A2 gives 2, and the favourites tab adds another TV channel after the
// first, so it gets 6.
TEST_F(ChannelEditingTest, AddedChannelTakesTheKindOfItsTab)
{
    struct Case {
        int tab;
        int typCh;
        int n; // last of its kind: four TV and one radio channel to begin with
    };
    for (const Case& c : {Case{dm::TvTab, Tv, 5}, Case{dm::RadioTab, Radio, 2}, Case{dm::FavouritesTab, Tv, 6}}) {
        SCOPED_TRACE(c.tab);
        nav.setTab(c.tab);
        nav.PageControl1Change();
        // Hotbird and its transponder are made current after the tab change, so the new channel
        // takes their codes.
        ASSERT_TRUE(db.SatelliteTable.locateCode(hotbird));
        ASSERT_TRUE(db.TrTable.locateCode(hotbirdTp));
        editing.AddChannel();

        // the new channel stays in the grid of its tab, current
        EXPECT_EQ(currentName(db.ServiceTable), "New Channel");
        EXPECT_EQ(db.ServiceTable.field("TypCh").asInteger(), c.typCh);
        EXPECT_EQ(db.ServiceTable.field("N").asInteger(), c.n);
        EXPECT_EQ(db.ServiceTable.field("TpIdx").asInteger(), hotbirdTp);
        EXPECT_EQ(db.ServiceTable.field("SatIdx").asInteger(), hotbird);
    }
}

// 255 is the value the test expects for a satellite without an LNB. ClearLnb must put a set index
// of 3 back to it without adding or removing satellites, so the three from SetUp plus the added
// one make 4.
TEST_F(ChannelEditingTest, AddedSatelliteHasNoLnbAndClearLnbRemovesOne)
{
    editing.AddSatellite();
    EXPECT_EQ(currentName(db.SatelliteTable), "New_Satellite");
    EXPECT_EQ(db.SatelliteTable.field("Lnb_Index").asInteger(), 255);

    db.SatelliteTable.first();
    db.SatelliteTable.edit();
    db.SatelliteTable.field("Lnb_Index").setAsInteger(3);
    db.SatelliteTable.post();
    editing.ClearLnb();
    EXPECT_EQ(db.SatelliteTable.field("Lnb_Index").asInteger(), 255);
    EXPECT_EQ(db.SatelliteTable.totalCount(), 4);
}

// SetUp made three transponders, so 4 means exactly one was added, and its SatIdx is the current
// satellite.
TEST_F(ChannelEditingTest, AddedTransponderBelongsToTheCurrentSatellite)
{
    ASSERT_TRUE(db.SatelliteTable.locateCode(hotbird));
    editing.AddTransponder();
    EXPECT_EQ(db.TrTable.field("SatIdx").asInteger(), hotbird);
    EXPECT_EQ(db.TrTable.totalCount(), 4);
}

} // namespace
