#include "datamodule/operations/SelectionEditing.h"
#include "CommandTest.h"

using dm::ops::SelectionEditing;

namespace {

class SelectionEditingTest : public CommandTest {
protected:
    SelectionEditing editing{db, nav};
};

// ---- block moves

class BlockMoveTest : public SelectionEditingTest {
protected:
    // Satellites A..F with codes 0..5.
    void SetUp() override { fill(); }
    void fill()
    {
        db.SatelliteTable.close();
        db.SatelliteTable.open();
        for (const char* name : {"A", "B", "C", "D", "E", "F"})
            addSatellite(name);
    }
    std::string order() { return names(db.SatelliteTable); }
};

TEST_F(BlockMoveTest, MovesTheChosenRowsAsOneBlockInTheirOrder)
{
    struct Case {
        std::vector<int> codes;
        int direction;
        const char* expected;
        bool moved;
    };
    const Case cases[] = {
        {{2, 4}, -1, "A C E B D F", true},  // before the row above the first chosen
        {{2, 4}, +1, "A B D F C E", true},  // after the row below the last chosen
        {{0, 3}, -1, "A D B C E F", true},  // at the top: closes up where the first stands
        {{0, 1}, -1, "A B C D E F", false}, // a block already at the top stays
        {{2, 5}, +1, "A B D E C F", true},  // at the bottom: closes up where the last stands
        {{4, 5}, +1, "A B C D E F", false}, {{3}, -1, "A B D C E F", true}, // one row steps over its neighbour
        {{5, 0}, +1, "B C D E A F", true}, // the table's order counts, not the order given
        {{}, -1, "A B C D E F", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        fill();
        EXPECT_EQ(SelectionEditing::MoveBlock(db.SatelliteTable, c.codes, c.direction), c.moved);
        EXPECT_EQ(order(), c.expected);
    }
}

TEST_F(BlockMoveTest, StepsOverTheRowsTheFilterHides)
{
    const int sat = addSatellite("Sat");
    const int tp = addTransponder(sat);
    for (const char* name : {"T1", "R1", "T2", "R2", "T3", "R3"})
        addService(name, name[0] == 'T' ? Tv : Radio, tp, sat);
    db.ServiceTable.setFilter(QStringLiteral("TypCh=1"));
    // T3 goes before T2, the channel shown above it, past the hidden R2.
    EXPECT_TRUE(SelectionEditing::MoveBlock(db.ServiceTable, {4}, -1));
    EXPECT_EQ(allServices(), "T1 R1 T3 T2 R2 R3");
    // T1 is the first channel shown: the hidden rows are no target.
    db.ServiceTable.setFilter(QStringLiteral("TypCh=1"));
    EXPECT_FALSE(SelectionEditing::MoveBlock(db.ServiceTable, {0}, -1));
    db.ServiceTable.setFilter(QStringLiteral("TypCh=0"));
    EXPECT_TRUE(SelectionEditing::MoveBlock(db.ServiceTable, {1, 5}, +1));
    EXPECT_EQ(allServices(), "T1 T3 T2 R2 R1 R3") << "R1 and R3 step over R2, the radio channel below R1";
}

TEST_F(BlockMoveTest, DropsNextToTheTargetAndRefusesTargetsInTheBlockAndSorts)
{
    EXPECT_TRUE(SelectionEditing::MoveBlockNextTo(db.SatelliteTable, {0, 2}, 4, true));
    EXPECT_EQ(order(), "B D E A C F");
    EXPECT_TRUE(SelectionEditing::MoveBlockNextTo(db.SatelliteTable, {0, 2}, 1, false));
    EXPECT_EQ(order(), "A C B D E F");
    EXPECT_FALSE(SelectionEditing::MoveBlockNextTo(db.SatelliteTable, {0, 2}, 2, true));
    db.SatelliteTable.sortOn(QStringLiteral("Name"), true);
    EXPECT_FALSE(SelectionEditing::MoveBlock(db.SatelliteTable, {1}, -1));
    EXPECT_FALSE(SelectionEditing::MoveBlockNextTo(db.SatelliteTable, {1}, 4, true));
}

// ---- deletes with cascades

class SelectionDeleteTest : public SelectionEditingTest {
protected:
    void SetUp() override
    {
        s0 = addSatellite("S0");
        s1 = addSatellite("S1");
        s2 = addSatellite("S2");
        t0 = addTransponder(s0, 11000);
        t1 = addTransponder(s1, 11100);
        t2 = addTransponder(s2, 11200);
        news = addGroup("News");
        addFavourite(news, addService("A", Tv, t0, s0, 1));
        addService("B", Tv, t1, s1);
        // Lies on a transponder of S0 but belongs to S2: goes with the transponder only.
        addService("C", Radio, t0, s2);
        addFavourite(news, addService("D", Tv, t2, s2, 1));
    }
    int s0 = 0, s1 = 0, s2 = 0, t0 = 0, t1 = 0, t2 = 0, news = 0;
};

TEST_F(SelectionDeleteTest, SatellitesTakeTheirTranspondersChannelsAndFavourites)
{
    editing.DeleteSatellites({s0, s1});
    EXPECT_EQ(names(db.SatelliteTable), "S2");
    db.TrTable.setFilter(QString());
    EXPECT_EQ(column(db.TrTable, "Freq"), "11200");
    EXPECT_EQ(allServices(), "C D");
    EXPECT_EQ(allFavourites(), "D");
}

TEST_F(SelectionDeleteTest, TranspondersTakeTheChannelsOnThem)
{
    editing.DeleteTransponders({t0, t2});
    db.TrTable.setFilter(QString());
    EXPECT_EQ(column(db.TrTable, "Freq"), "11100");
    EXPECT_EQ(allServices(), "B");
    EXPECT_EQ(allFavourites(), "");
}

TEST_F(SelectionDeleteTest, ChannelsGoAndTheFilterStays)
{
    db.ServiceTable.setFilter(QStringLiteral("TypCh=1"));
    editing.DeleteChannels({0, 3, 99});
    EXPECT_EQ(db.ServiceTable.filter(), QStringLiteral("TypCh=1"));
    EXPECT_EQ(names(db.ServiceTable), "B");
    EXPECT_EQ(allServices(), "B C");
    EXPECT_EQ(allFavourites(), "");
}

// ---- favourites and flags

TEST_F(SelectionDeleteTest, ChannelsJoinAGroupOnceEach)
{
    const int sport = addGroup("Sport");
    EXPECT_EQ(editing.AddChannelsToGroup({1, 3}, news), 1) << "D is in News already";
    EXPECT_EQ(valueOf(db.ServiceTable, 1, "FavIdx"), 1);
    EXPECT_EQ(editing.AddChannelsToGroup({0, 1, 3}, sport), 3);
    EXPECT_EQ(valueOf(db.ServiceTable, 0, "FavIdx"), 3);
    EXPECT_EQ(valueOf(db.ServiceTable, 3, "FavIdx"), 3);
}

TEST_F(SelectionDeleteTest, AFlagIsSetAndClearedOnEveryChosenChannel)
{
    editing.SetChannelFlag({0, 2}, "IsSkip", true);
    EXPECT_EQ(valueOf(db.ServiceTable, 0, "IsSkip"), 1);
    EXPECT_EQ(valueOf(db.ServiceTable, 1, "IsSkip"), 0);
    EXPECT_EQ(valueOf(db.ServiceTable, 2, "IsSkip"), 1);
    editing.SetChannelFlag({0, 1}, "IsSkip", false);
    EXPECT_EQ(valueOf(db.ServiceTable, 0, "IsSkip"), 0);
    EXPECT_EQ(valueOf(db.ServiceTable, 2, "IsSkip"), 1);
}

} // namespace
