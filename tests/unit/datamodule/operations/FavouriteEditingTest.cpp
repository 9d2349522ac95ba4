/*
 * Tests FavouriteEditing: adding a service to a favourite group, removing favourites, moving them
 * up, down or by drag, and dragging groups. Each service's FavIdx bit mask (G1 is 0x1, G2 is 0x2),
 * the per-group counters and the order of the service table must stay in step with the favourites.
 * Every test starts on the favourites tab with G1 shown. Drag tests rebuild the fixture for each
 * case so that cases do not share state.
 */
#include "datamodule/operations/FavouriteEditing.h"
#include "CommandTest.h"

using dm::ops::FavouriteEditing;

namespace {

// Five channels, two of three groups used; favourites made the way the loader
// makes them (service by service, numbered by the group counters):
//   G1: T1 T2 T3 R1      G2: T2 T4      G3: none
class FavouriteEditingTest : public CommandTest {
protected:
    void SetUp() override
    {
        const int sat = addSatellite("Sat");
        const int tp = addTransponder(sat);
        // The masks given here match the favourites added below: T2 is in both groups (0x3), T4
        // only in G2, and R2 in none.
        t1 = addService("T1", Tv, tp, sat, 0x1);
        t2 = addService("T2", Tv, tp, sat, 0x3);
        t3 = addService("T3", Tv, tp, sat, 0x1);
        r1 = addService("R1", Radio, tp, sat, 0x1);
        t4 = addService("T4", Tv, tp, sat, 0x2);
        r2 = addService("R2", Radio, tp, sat, 0x0);
        g1 = addGroup("G1");
        g2 = addGroup("G2");
        g3 = addGroup("G3");
        // The call order sets the numbers: in G1, T1, T2, T3 and R1 get 1 to 4, and in G2, T2 and
        // T4 get 1 and 2.
        addFavourite(g1, t1);
        addFavourite(g1, t2);
        addFavourite(g2, t2);
        addFavourite(g1, t3);
        addFavourite(g1, r1);
        addFavourite(g2, t4);
        // With G1 shown, the favourite grid lists T1 T2 T3; R1 belongs to G1 but is not in the
        // expected lists.
        nav.setTab(dm::FavouritesTab);
        showGroup(g1);
    }

    // This makes the group current and reapplies the tab's filters, so FavTable shows that group's
    // favourites.
    void showGroup(int group)
    {
        ASSERT_TRUE(db.GroupFavTable.locateCode(group));
        nav.PageControl1Change();
    }

    // Scans the shown favourites and leaves the cursor on the first match; the field name
    // SeviceName is used as the table spells it.
    void gotoFavourite(const char* serviceName)
    {
        for (db.FavTable.first(); !db.FavTable.eof(); db.FavTable.next()) {
            if (db.FavTable.field("SeviceName").asString() == serviceName)
                return;
        }
        FAIL() << serviceName << " is not shown";
    }

    // Reads the stored FavIdx of a service by its code.
    int mask(int service) { return valueOf(db.ServiceTable, service, "FavIdx"); }
    std::string shown() { return column(db.FavTable, "SeviceName"); }
    std::string numbers() { return column(db.FavTable, "N"); }

    FavouriteEditing editing{db, nav};
    int t1 = 0, t2 = 0, t3 = 0, r1 = 0, t4 = 0, r2 = 0, g1 = 0, g2 = 0, g3 = 0;
};

// T2 is in G1 and G2, so those items are marked as members and disabled, and only G3 can be
// chosen.
TEST_F(FavouriteEditingTest, MenuDisablesTheGroupsThatHoldTheService)
{
    ASSERT_TRUE(db.ServiceTable.locateCode(t2));
    const auto items = editing.GroupMenuItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].caption, "G1");
    EXPECT_EQ(items[2].groupCode, g3);
    EXPECT_TRUE(items[0].member && !items[0].enabled);
    EXPECT_TRUE(items[1].member && !items[1].enabled);
    EXPECT_TRUE(!items[2].member && items[2].enabled);
    // the walk leaves the last group current
    EXPECT_EQ(db.GroupFavTable.field("Code").asInteger(), g3);
}

// With no service shown, every item is disabled and AddToGroup adds nothing.
TEST_F(FavouriteEditingTest, MenuWithoutAServiceOffersNothing)
{
    db.ServiceTable.setFilter("TypCh=7");
    for (const auto& item : editing.GroupMenuItems())
        EXPECT_FALSE(item.enabled) << item.caption.toStdString();
    editing.AddToGroup(g3);
    EXPECT_EQ(db.ServiceTable.totalCount(), 6);
    EXPECT_EQ(allFavourites(), "T1 T2 T2 T3 R1 T4");
}

// Trace: T4's mask goes from 0x2 to 0x3, G1's counter goes from 4 to 5, and the new favourite is
// numbered 5 and left current.
TEST_F(FavouriteEditingTest, AddingSetsOneBitAndNumbersByTheGroupCounter)
{
    ASSERT_TRUE(db.ServiceTable.locateCode(t4));
    editing.AddToGroup(g1);

    EXPECT_EQ(mask(t4), 0x3);
    EXPECT_EQ(counters[g1], 5u);
    EXPECT_EQ(db.FavTable.field("N").asInteger(), 5);
    EXPECT_EQ(db.FavTable.field("GroupFav_Code").asInteger(), g1);
    EXPECT_EQ(db.FavTable.field("Service_Code").asInteger(), t4);
    // listed last in its group until the file is opened again
    nav.FilterFavourites();
    EXPECT_EQ(shown(), "T1 T2 T3 T4");
}

// 0x10001 already has G1's bit 0x1, so adding to G1 changes nothing. Adding to G2 then writes 0x1
// | 0x2 = 0x3, which drops bit 16.
TEST_F(FavouriteEditingTest, AddingToAGroupThatHoldsTheServiceDoesNothing)
{
    // bit 16 came from the file; the service is in G1 all the same
    db.ServiceTable.setFilter("");
    ASSERT_TRUE(db.ServiceTable.locateCode(t1));
    db.ServiceTable.edit();
    db.ServiceTable.field("FavIdx").setAsInteger(0x10001);
    db.ServiceTable.post();

    editing.AddToGroup(g1);
    EXPECT_EQ(allFavourites(), "T1 T2 T2 T3 R1 T4");
    EXPECT_EQ(counters[g1], 4u);
    EXPECT_EQ(mask(t1), 0x10001);

    // writing the mask keeps the window's 16 bits only
    editing.AddToGroup(g2);
    EXPECT_EQ(mask(t1), 0x3);
}

// T2's mask goes from 0x3 to 0x2 and G1's counter from 4 to 3; T2 stays in G2.
TEST_F(FavouriteEditingTest, RemovingClearsTheBitAndLowersTheCounter)
{
    gotoFavourite("T2");
    editing.RemoveFavourite();

    EXPECT_EQ(shown(), "T1 T3");
    EXPECT_EQ(mask(t2), 0x2);
    EXPECT_EQ(counters[g1], 3u);
}

// T4 is in G2, so removing it clears 0x2 and lowers G2's counter from 2 to 1, while G1 stays the
// current group.
TEST_F(FavouriteEditingTest, RemovingAFavouriteOfAnotherGroupClearsThatGroupsBit)
{
    db.FavTable.setFilter(""); // "Фильтр" unchecked shows every group's favourites
    gotoFavourite("T4");
    editing.RemoveFavourite();

    EXPECT_EQ(mask(t4), 0x0);
    EXPECT_EQ(mask(t1), 0x1);
    EXPECT_EQ(counters[g2], 1u);
    EXPECT_EQ(db.GroupFavTable.field("Code").asInteger(), g1);
}

// G3 has no favourites, so the call must leave every counter unchanged.
TEST_F(FavouriteEditingTest, RemovingWithNoFavouriteShownDoesNothing)
{
    showGroup(g3);
    ASSERT_TRUE(db.FavTable.isEmpty());
    const dm::FavCounters before = counters;
    editing.RemoveFavourite();
    EXPECT_EQ(counters, before);
}

// T3 swaps with T2 both in the group and in the service table, and the group is renumbered 1 2 3
// with T3 still current.
TEST_F(FavouriteEditingTest, UpMovesTheFavouriteAndItsService)
{
    gotoFavourite("T3");
    editing.MoveFavouriteUp();

    EXPECT_EQ(shown(), "T1 T3 T2");
    EXPECT_EQ(numbers(), "1 2 3");
    EXPECT_EQ(db.FavTable.field("SeviceName").asString(), "T3");
    EXPECT_EQ(allServices(), "T1 T3 T2 R1 T4 R2");
}

TEST_F(FavouriteEditingTest, DownMovesTheFavouriteAndItsService)
{
    gotoFavourite("T1");
    editing.MoveFavouriteDown();

    EXPECT_EQ(shown(), "T2 T1 T3");
    EXPECT_EQ(allServices(), "T2 T1 T3 R1 T4 R2");
}

// N is set to 9 first so that the renumbering back to 1 2 3 can be seen. At the edge the order of
// both the favourites and the services stays the same.
TEST_F(FavouriteEditingTest, UpAtTheTopAndDownAtTheBottomOnlyRenumber)
{
    for (bool up : {true, false}) {
        SCOPED_TRACE(up ? "up" : "down");
        gotoFavourite(up ? "T1" : "T3");
        db.FavTable.edit();
        db.FavTable.field("N").setAsInteger(9);
        db.FavTable.post();
        up ? editing.MoveFavouriteUp() : editing.MoveFavouriteDown();

        EXPECT_EQ(shown(), "T1 T2 T3");
        EXPECT_EQ(numbers(), "1 2 3");
        EXPECT_EQ(allServices(), "T1 T2 T3 R1 T4 R2");
        // This restores the shown grid before the next case.
        nav.PageControl1Change();
    }
}

// T2 moves after T4 in the service table, but the favourite rows keep their order because T4's
// favourite was added last.
TEST_F(FavouriteEditingTest, DownOntoTheLastFavouriteRowMovesOnlyTheService)
{
    showGroup(g2); // T2 T4; T4's favourite is the last row of all
    gotoFavourite("T2");
    editing.MoveFavouriteDown();

    EXPECT_EQ(shown(), "T2 T4");
    EXPECT_EQ(allServices(), "T1 T3 R1 T4 T2 R2");
}

TEST_F(FavouriteEditingTest, DragMovesFavouriteAndServiceNextToTheDropRow)
{
    struct Case {
        const char* pressed;
        const char* dropped;
        const char* favourites;
        const char* services;
    };
    const Case cases[] = {
        {"T1", "T2", "T2 T1 T3", "T2 T1 T3 R1 T4 R2"},
        {"T3", "T1", "T3 T1 T2", "T3 T1 T2 R1 T4 R2"},
        {"T2", "T2", "T1 T2 T3", "T1 T2 T3 R1 T4 R2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed + std::string(" onto ") + c.dropped);
        // Each case empties the tables, resets the counters and rebuilds the fixture, so it starts
        // from the same state.
        db.EmptyTables();
        counters = {};
        SetUp();
        gotoFavourite(c.pressed);
        const dm::ops::FavouriteDrag start = editing.PressFavourite();
        gotoFavourite(c.dropped);
        // The expected results show that dragging down lands the row after the drop row (T1 onto
        // T2) and dragging up lands it before (T3 onto T1); dropping a row on itself changes
        // nothing.
        editing.DropFavourite(start);

        EXPECT_EQ(shown(), c.favourites);
        EXPECT_EQ(numbers(), "1 2 3");
        EXPECT_EQ(allServices(), c.services);
        nav.PageControl1Change();
    }
}

TEST_F(FavouriteEditingTest, GroupDragSwapsTheGroupBitsOfEveryService)
{
    ASSERT_TRUE(db.GroupFavTable.locateCode(g2));
    // The pressed group is passed by its record number, and G1 is made current as the release row.
    const int pressed = db.GroupFavTable.recNo();
    db.GroupFavTable.first(); // released on G1
    editing.ReleaseGroup(pressed);

    EXPECT_EQ(names(db.GroupFavTable), "G2 G1 G3");
    EXPECT_EQ(column(db.GroupFavTable, "N"), "1 2 3");
    // Swapping G1 and G2 swaps bits 0x1 and 0x2: T1 goes from 0x1 to 0x2 and T4 from 0x2 to 0x1,
    // T2's 0x3 stays, and R2's 0 stays.
    for (auto [service, expected] : {std::pair{t1, 0x2}, {t2, 0x3}, {t3, 0x2}, {r1, 0x2}, {t4, 0x1}, {r2, 0x0}})
        EXPECT_EQ(mask(service), expected) << service;
    // Afterwards the favourites filter is reapplied, the service grid is attached to ServiceTable
    // again, and its controls are enabled.
    EXPECT_EQ(steps.names.back(), "FilterFavourites");
    EXPECT_EQ(db.ServiceTable_DataSource.dataSet(), &db.ServiceTable);
    EXPECT_FALSE(db.ServiceTable.controlsDisabled());
}

// Releasing on the pressed group only rebuilds the masks, so R2's 0x80000004, which no favourite
// backs, becomes 0, and the other masks match the favourites.
TEST_F(FavouriteEditingTest, PlainClickOnAGroupRebuildsTheMasksFromTheFavourites)
{
    db.ServiceTable.setFilter("");
    // a negative mask from the file (bit 31) with a group bit no favourite backs
    ASSERT_TRUE(db.ServiceTable.locateCode(r2));
    db.ServiceTable.edit();
    db.ServiceTable.field("FavIdx").setAsInteger(static_cast<int>(0x80000004u));
    db.ServiceTable.post();

    db.GroupFavTable.first();
    editing.ReleaseGroup(db.GroupFavTable.recNo());

    EXPECT_EQ(names(db.GroupFavTable), "G1 G2 G3");
    for (auto [service, expected] : {std::pair{t1, 0x1}, {t2, 0x3}, {t3, 0x1}, {r1, 0x1}, {t4, 0x2}, {r2, 0x0}})
        EXPECT_EQ(mask(service), expected) << service;
}

} // namespace
