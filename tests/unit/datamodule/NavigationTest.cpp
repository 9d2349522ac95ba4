/*
 * Drives the navigation over a fixed channel list and checks what each action leaves in the
 * transponder, channel and favourite filters, in the visible rows, in the recorded steps and in
 * the stateChanged count. The actions are tab changes, satellite and transponder selections, the
 * favourites group and sub-tab, the filter toggle, the whole-list reset, restoring a taken view,
 * and deletes of a selection. Most tests loop over case tables under SCOPED_TRACE. Each pass sets
 * its own starting filters and tab, because the previous pass leaves its state in the shared
 * fixture.
 */
#include "CommandTest.h"

#include <functional>

namespace {

// Two satellites, the first with two transponders; TV and radio channels on each;
// two groups holding a TV and a radio channel.
class NavigationTest : public CommandTest {
protected:
    // A1 and A2 sit on Astra's first transponder, A3 on its second, and B1 and B2 on Hotbird's
    // only one; G2 gets A1 alone, so G2's radio sub-tab later shows nothing.
    void SetUp() override
    {
        astra = addSatellite("Astra");
        hotbird = addSatellite("Hotbird");
        astraTp0 = addTransponder(astra);
        astraTp1 = addTransponder(astra);
        hotbirdTp = addTransponder(hotbird);
        const int a1 = addService("A1", Tv, astraTp0, astra);
        const int a2 = addService("A2", Radio, astraTp0, astra);
        addService("A3", Tv, astraTp1, astra);
        addService("B1", Tv, hotbirdTp, hotbird);
        addService("B2", Radio, hotbirdTp, hotbird);
        g1 = addGroup("G1");
        g2 = addGroup("G2");
        addFavourite(g1, a1);
        addFavourite(g1, a2);
        addFavourite(g2, a1);
    }

    // Makes the row with this code current; the assertion fails the test when no row is found.
    void choose(dm::MemTable& table, int code) { ASSERT_TRUE(table.locateCode(code)); }

    struct Filters {
        QString transponders;
        QString services;
        QString favourites;
    };
    Filters filters() { return {db.TrTable.filter(), db.ServiceTable.filter(), db.FavTable.filter()}; }

    int astra = 0, hotbird = 0, astraTp0 = 0, astraTp1 = 0, hotbirdTp = 0, g1 = 0, g2 = 0;
};

// A tab change sets the channel filter to the tab's kind (TypCh=1 TV, TypCh=0 radio) and clears it
// on favourites and timers; the Hotbird transponder filter set beforehand stays, yet the channels
// are not narrowed by it, so TV also lists Astra's A1 and A3.
TEST_F(NavigationTest, TabFilterShowsTheChannelsOfTheTabAndLeavesTheTransponders)
{
    struct Case {
        int tab;
        const char* services;
        const char* shown;
    };
    for (const Case& c : {Case{dm::TvTab, "TypCh=1", "A1 A3 B1"}, Case{dm::RadioTab, "TypCh=0", "A2 B2"},
                          Case{dm::FavouritesTab, "", "A1 A2 A3 B1 B2"}, Case{dm::TimersTab, "", "A1 A2 A3 B1 B2"}}) {
        SCOPED_TRACE(c.tab);
        db.TrTable.setFilter(QStringLiteral("SatIdx=%1").arg(hotbird));
        nav.setTab(c.tab);
        nav.PageControl1Change();
        EXPECT_EQ(db.ServiceTable.filter(), c.services);
        EXPECT_EQ(names(db.ServiceTable), c.shown);
        EXPECT_EQ(db.TrTable.filter(), QStringLiteral("SatIdx=%1").arg(hotbird));
        EXPECT_EQ(steps.names.back(), "PageControl1Change");
    }
}

// With the sub-tab at its start, favourites are filtered to the current group and to TV: of G1's
// A1 and A2 only A1 is left.
TEST_F(NavigationTest, FavouritesTabAlsoShowsTheCurrentGroupsFavourites)
{
    choose(db.GroupFavTable, g1);
    nav.setTab(dm::FavouritesTab);
    nav.PageControl1Change();
    EXPECT_EQ(db.FavTable.filter(), QStringLiteral("GroupFav_Code=%1 and TypCh=1").arg(g1));
    EXPECT_EQ(column(db.FavTable, "SeviceName"), "A1");
}

// With the toggle on, choosing Astra filters transponders to it on every tab and makes its first
// transponder current. The channel filter joins the satellite to the tab's kind on TV and radio,
// with blanks around '=', unlike the tab's own filter. It is cleared on favourites and left as it
// was on timers.
TEST_F(NavigationTest, SatelliteFilterByTab)
{
    struct Case {
        int tab;
        QString services; // before: "TypCh=7"
        const char* shown;
    };
    const QString sat = QStringLiteral("SatIdx=%1").arg(astra);
    for (const Case& c :
         {Case{dm::TvTab, sat + " and TypCh = 1", "A1 A3"}, Case{dm::RadioTab, sat + " and TypCh = 0", "A2"},
          Case{dm::FavouritesTab, "", "A1 A2 A3 B1 B2"}, Case{dm::TimersTab, "TypCh=7", ""}}) {
        SCOPED_TRACE(c.tab);
        // A kind that no channel has: a filter left unchanged shows an empty list, as the timers
        // case expects.
        db.ServiceTable.setFilter("TypCh=7");
        db.TrTable.setFilter("");
        nav.setTab(c.tab);
        nav.setFilterChecked(true);
        choose(db.SatelliteTable, astra);
        nav.FilterBySatellite();

        EXPECT_EQ(db.TrTable.filter(), sat);
        EXPECT_EQ(column(db.TrTable, "Code"), std::to_string(astraTp0) + " " + std::to_string(astraTp1));
        EXPECT_EQ(db.TrTable.field("Code").asInteger(), astraTp0); // the first of them current
        EXPECT_EQ(db.ServiceTable.filter(), c.services);
        EXPECT_EQ(names(db.ServiceTable), c.shown);
        EXPECT_FALSE(db.TrTable.controlsDisabled());
        EXPECT_FALSE(db.ServiceTable.controlsDisabled());
    }
}

// Choosing a transponder filters channels by TpIdx on TV and radio, clears the channel filter on
// favourites and leaves it on timers; the transponder filter stays at Astra.
TEST_F(NavigationTest, TransponderFilterByTabNeverTouchesTheTransponders)
{
    struct Case {
        int tab;
        QString services; // before: "TypCh=7"
    };
    const QString tp = QStringLiteral("TpIdx=%1").arg(astraTp0);
    for (const Case& c : {Case{dm::TvTab, tp + " and TypCh = 1"}, Case{dm::RadioTab, tp + " and TypCh = 0"},
                          Case{dm::FavouritesTab, ""}, Case{dm::TimersTab, "TypCh=7"}}) {
        SCOPED_TRACE(c.tab);
        db.ServiceTable.setFilter("TypCh=7");
        db.TrTable.setFilter(QStringLiteral("SatIdx=%1").arg(astra));
        nav.setTab(c.tab);
        nav.setFilterChecked(true);
        choose(db.TrTable, astraTp0);
        nav.FilterByTransponder();

        EXPECT_EQ(db.ServiceTable.filter(), c.services);
        EXPECT_EQ(db.TrTable.filter(), QStringLiteral("SatIdx=%1").arg(astra));
        EXPECT_FALSE(db.ServiceTable.controlsDisabled());
    }
}

// Each case starts on the TV tab with the toggle off, then selects; the channel filter must still
// be TypCh=1 and no step may be added.
TEST_F(NavigationTest, SelectionsChangeNothingWithoutFilterOrWithoutARowToSelect)
{
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"filter unchecked, satellite", [&] { nav.FilterBySatellite(); }},
        {"filter unchecked, transponder", [&] { nav.FilterByTransponder(); }},
        {"no satellite",
         [&] {
             nav.setFilterChecked(true);
             db.SatelliteTable.close();
             db.SatelliteTable.open();
             nav.FilterBySatellite();
         }},
        {"no transponder shown",
         [&] {
             nav.setFilterChecked(true);
             // No transponder has satellite 99, so none is shown to select; this is the second
             // value the check below accepts.
             db.TrTable.setFilter("SatIdx=99");
             nav.FilterByTransponder();
         }},
    };
    for (const auto& [name, select] : cases) {
        SCOPED_TRACE(name);
        nav.setFilterChecked(false);
        nav.setTab(dm::TvTab);
        nav.PageControl1Change();
        db.TrTable.setFilter(QString());
        const std::size_t applied = steps.names.size();
        select();
        const QString transponders = db.TrTable.filter();
        EXPECT_EQ(db.ServiceTable.filter(), "TypCh=1");
        EXPECT_TRUE(transponders.isEmpty() || transponders == "SatIdx=99");
        EXPECT_EQ(steps.names.size(), applied);
    }
}

// The favourite filter takes the current group's code and the sub-tab's kind, 1 for sub-tab 0 and
// 0 for sub-tab 1, while the toggle stays as the fixture leaves it.
TEST_F(NavigationTest, FavouritesFilterFollowsTheGroupAndTheSubTabWhateverTheFilterToggle)
{
    struct Case {
        int group;
        int subTab;
        const char* kind;
        const char* shown;
    };
    for (const Case& c :
         {Case{g1, 0, "1", "A1"}, Case{g1, 1, "0", "A2"}, Case{g2, 0, "1", "A1"}, Case{g2, 1, "0", ""}}) {
        SCOPED_TRACE(c.group * 10 + c.subTab);
        choose(db.GroupFavTable, c.group);
        nav.setFavouritesTab(c.subTab);
        nav.FilterFavourites();
        EXPECT_EQ(db.FavTable.filter(), QStringLiteral("GroupFav_Code=%1 and TypCh=%2").arg(c.group).arg(c.kind));
        EXPECT_EQ(column(db.FavTable, "SeviceName"), c.shown);
    }
}

// With no current group the filter takes -1 and shows no favourite; the kind is TV, as on sub-tab
// 0.
TEST_F(NavigationTest, FavouritesFilterWithoutAGroupShowsNoFavourite)
{
    db.GroupFavTable.close();
    db.GroupFavTable.open();
    nav.FilterFavourites();
    EXPECT_EQ(db.FavTable.filter(), "GroupFav_Code=-1 and TypCh=1");
    EXPECT_TRUE(db.FavTable.isEmpty());
}

// Toggling on with Hotbird current filters transponders to it and shows only B1 on TV. Toggling
// off clears the satellite, LNB, transponder, group and favourite filters, while channels keep the
// tab's kind.
TEST_F(NavigationTest, FilterToggleOnSelectsTheSatelliteAndOffLeavesOnlyTheTabFilter)
{
    nav.setTab(dm::TvTab);
    nav.PageControl1Change();
    choose(db.SatelliteTable, hotbird);
    nav.setFilterChecked(true);
    nav.FilterItemClick();
    EXPECT_EQ(db.TrTable.filter(), QStringLiteral("SatIdx=%1").arg(hotbird));
    EXPECT_EQ(names(db.ServiceTable), "B1");

    // Gives the favourite table a filter first, so that its empty filter after toggle-off is a
    // real check.
    nav.FilterFavourites();
    nav.setFilterChecked(false);
    nav.FilterItemClick();
    for (dm::MemTable* table : {&db.SatelliteTable, &db.LnbTable, &db.TrTable, &db.GroupFavTable, &db.FavTable})
        EXPECT_EQ(table->filter(), "") << table->name().toStdString();
    // the TV tab keeps showing TV channels only
    EXPECT_EQ(db.ServiceTable.filter(), "TypCh=1");
    EXPECT_EQ(names(db.ServiceTable), "A1 A3 B1");
    EXPECT_EQ(steps.names.back(), "FilterItemClick");
}

// The whole list means the TV tab, the toggle off and no filters; radio and toggle-on both differ
// from that, hence two counted changes.
TEST_F(NavigationTest, WholeListIsTheTvTabWithoutAnyFilter)
{
    int changes = 0;
    QObject::connect(&nav, &dm::Navigation::stateChanged, [&] { ++changes; });
    nav.setTab(dm::RadioTab);
    nav.setFilterChecked(true);
    choose(db.SatelliteTable, astra);
    nav.FilterBySatellite();
    nav.FilterFavourites();
    changes = 0;

    nav.showWholeList();
    EXPECT_EQ(nav.tab(), dm::TvTab);
    EXPECT_FALSE(nav.filterChecked());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(db.TrTable.filter(), "");
    EXPECT_EQ(db.ServiceTable.filter(), "");
    EXPECT_EQ(db.FavTable.filter(), "");
}

// A view taken is shown again as it was, whatever the user did in between: the
// tabs, the toggle, each table's selection (one navigation never composes, a
// deleted satellite's, included) and the current rows.
TEST_F(NavigationTest, AViewTakenIsShownAgainAsItWas)
{
    // The looks to take include the filter left for satellite code 99 after its channels were
    // deleted, a code that no row has.
    const struct {
        const char* what;
        std::function<void()> look;
    } cases[] = {
        {"a transponder's radio channels",
         [&] {
             nav.setTab(dm::RadioTab);
             nav.setFilterChecked(true);
             choose(db.SatelliteTable, astra);
             nav.FilterBySatellite();
             choose(db.TrTable, astraTp0);
             nav.FilterByTransponder();
         }},
        {"a group's radio favourites",
         [&] {
             nav.setTab(dm::FavouritesTab);
             nav.setFavouritesTab(1);
             nav.PageControl1Change();
             choose(db.GroupFavTable, g1);
             nav.FilterFavourites();
         }},
        {"a deleted satellite left shown",
         [&] {
             nav.setFilterChecked(true);
             nav.satelliteChannelsDeleted(99);
         }},
    };
    // Each pass records the filters, channel names, favourite channel codes and the view, then
    // resets, chooses Hotbird so that a partial restore would show, and shows the view again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        nav.showWholeList();
        nav.PageControl1Change();
        c.look();
        const Filters shown = filters();
        const std::string services = names(db.ServiceTable), favourites = column(db.FavTable, "Service_Code");
        const dm::NavigationView view = nav.view();

        nav.showWholeList();
        choose(db.SatelliteTable, hotbird);
        // show restores the tabs, the toggle and the filters; showRows makes the remembered rows
        // current, which the last check reads back through view().rows.
        nav.show(view);
        nav.showRows(view);

        EXPECT_EQ(nav.tab(), view.tab);
        EXPECT_EQ(nav.favouritesTab(), view.favouritesTab);
        EXPECT_EQ(nav.filterChecked(), view.filterChecked);
        EXPECT_EQ(filters().transponders, shown.transponders);
        EXPECT_EQ(filters().services, shown.services);
        EXPECT_EQ(filters().favourites, shown.favourites);
        EXPECT_EQ(names(db.ServiceTable), services);
        EXPECT_EQ(column(db.FavTable, "Service_Code"), favourites);
        EXPECT_EQ(nav.view().rows, view.rows);
    }
}

// Setting a value equal to the current one emits nothing; moving the sub-tab to 1 emits once.
TEST_F(NavigationTest, SettingTheSameStateAgainIsNoChange)
{
    int changes = 0;
    QObject::connect(&nav, &dm::Navigation::stateChanged, [&] { ++changes; });
    nav.setTab(nav.tab());
    nav.setFavouritesTab(nav.favouritesTab());
    nav.setFilterChecked(nav.filterChecked());
    EXPECT_EQ(changes, 0);
    nav.setFavouritesTab(1);
    EXPECT_EQ(changes, 1);
}

// After a delete with "Фильтр" checked, the filter of the deleted selection stays
// wherever the next selection does not replace it.
TEST_F(NavigationTest, DeletedSelectionStaysWhereNoSelectionReplacesIt)
{
    const QString deletedSat = QStringLiteral("SatIdx=99"), deletedTp = QStringLiteral("TpIdx=99");
    const QString hotbirdSat = QStringLiteral("SatIdx=%1").arg(hotbird);
    const QString hotbirdTpTv = QStringLiteral("TpIdx=%1 and TypCh = 1").arg(hotbirdTp);
    struct Case {
        const char* name;
        int tab;
        bool rowsLeft;
        bool satellite; // else transponder
        QString transponders;
        QString services;
    };
    // On TV, Hotbird replaces the deleted satellite in both filters. On timers, the transponders
    // move to Hotbird but the channels keep SatIdx=99, since that tab sets no channel filter. A
    // transponder delete never changes the transponder filter, which stays empty or at its preset
    // SatIdx=98.
    const Case cases[] = {
        {"satellite, TV tab", dm::TvTab, true, true, hotbirdSat, hotbirdSat + " and TypCh = 1"},
        {"satellite, timers tab", dm::TimersTab, true, true, hotbirdSat, deletedSat},
        {"transponder, TV tab", dm::TvTab, true, false, "", hotbirdTpTv},
        {"transponder, favourites tab", dm::FavouritesTab, true, false, "", ""},
        {"transponder, timers tab", dm::TimersTab, true, false, "", deletedTp},
        // on a channel tab the selection left shown keeps the tab's kind
        {"last transponder shown", dm::TvTab, false, false, "SatIdx=98", deletedTp + " and TypCh = 1"},
        {"last satellite", dm::TvTab, false, true, deletedSat, deletedSat + " and TypCh = 1"}, // the satellites go
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without rows left, SatIdx=98 hides every transponder, so none is there to replace the
        // deleted selection.
        db.TrTable.setFilter(c.rowsLeft ? QString() : QStringLiteral("SatIdx=98"));
        db.ServiceTable.setFilter("TypCh=7");
        if (!c.rowsLeft && c.satellite) {
            db.SatelliteTable.close();
            db.SatelliteTable.open();
        } else {
            choose(db.SatelliteTable, hotbird);
        }
        if (c.rowsLeft)
            choose(db.TrTable, hotbirdTp);
        nav.setTab(c.tab);
        nav.setFilterChecked(true);
        if (c.satellite)
            nav.satelliteDeleted(99);
        else
            nav.transponderDeleted(99);
        EXPECT_EQ(db.TrTable.filter(), c.transponders);
        EXPECT_EQ(db.ServiceTable.filter(), c.services);
    }
}

// Deletes that take a row test reach the rows the user's filter hides, and keep
// that filter when it hides none of them.
TEST_F(NavigationTest, RowTestDeletesReachHiddenRowsAndKeepAFilterThatHidesNone)
{
    // The channel table is on TypCh=1 when the delete runs, yet A2, a radio channel on Astra, goes
    // too. The favourites, all of A1 and A2, go with their channels, and the controls come back
    // enabled.
    const dm::Field satIdx = db.ServiceTable.field("SatIdx");
    nav.setTab(dm::TvTab);
    nav.PageControl1Change();
    // The row test reads the SatIdx handle, which follows the row being tested.
    db.DeleteServicesWhere([&] { return satIdx.asInteger() == astra; }); // A2 is radio, hidden
    EXPECT_EQ(allServices(), "B1 B2");
    EXPECT_EQ(allFavourites(), "");
    EXPECT_FALSE(db.ServiceTable.controlsDisabled());

    nav.PageControl1Change();
    const dm::Field typCh = db.ServiceTable.field("TypCh");
    // The TV channels are not hidden by TypCh=1, so the filter stays; B2 remains, hidden by it.
    db.DeleteServicesWhere([&] { return typCh.asInteger() == Tv; });
    EXPECT_EQ(db.ServiceTable.filter(), "TypCh=1");
    EXPECT_EQ(allServices(), "B2");

    const dm::Field trSat = db.TrTable.field("SatIdx");
    db.DeleteTranspondersWhere([&] { return trSat.asInteger() == astra; });
    // Cleared so that column lists every transponder left.
    db.TrTable.setFilter("");
    EXPECT_EQ(column(db.TrTable, "Code"), std::to_string(hotbirdTp));
    EXPECT_EQ(allServices(), "B2"); // a transponder takes no service with it
}

// The thrown error comes out of the delete, all five channels remain and the channel data source
// is still attached to its table.
TEST_F(NavigationTest, RowTestThatThrowsDeletesNothing)
{
    EXPECT_THROW(db.DeleteServicesWhere([]() -> bool { throw dm::TableError("refused"); }), dm::TableError);
    EXPECT_EQ(db.ServiceTable_DataSource.dataSet(), &db.ServiceTable);
    EXPECT_EQ(allServices(), "A1 A2 A3 B1 B2");
}

} // namespace
