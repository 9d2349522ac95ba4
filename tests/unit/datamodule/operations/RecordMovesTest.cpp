/*
 * Tests the record moves of RecordMoves and ChannelEditing on the CommandTest database: a drag
 * from one row onto the current row, and a move to a place typed as text. Each satellite case
 * rebuilds the table so it starts as S1 to S5 in stored order. It then makes the drop row or the
 * moving row current, runs the move, and checks the stored order and which record stays current.
 * Channel cases put ten TV and three radio services on one transponder, so a typed place on the
 * radio tab can be checked against the whole table.
 */
#include "datamodule/operations/RecordMoves.h"
#include "CommandTest.h"
#include "datamodule/operations/ChannelEditing.h"

using dm::ops::MoveDraggedRecord;
using dm::ops::MoveToTypedPosition;

namespace {

class RecordMovesTest : public CommandTest {
protected:
    // Five satellites, stored in the order S1 to S5, so record numbers 1 to 5 match the digits in
    // their names.
    void addSatellites()
    {
        for (const char* name : {"S1", "S2", "S3", "S4", "S5"})
            addSatellite(name);
    }

    // Ten TV services stored before three radio services.
    void addChannels()
    {
        // One satellite and one transponder carry every service, so the services differ only in
        // name and kind.
        const int sat = addSatellite("Sat");
        const int tp = addTransponder(sat);
        // append, not "T" + std::to_string(i): GCC 12 at -O3 reports a false -Wrestrict
        // for a string literal joined to a temporary string.
        for (int i = 1; i <= 10; ++i)
            addService(std::string("T").append(std::to_string(i)).c_str(), Tv, tp, sat);
        for (const char* name : {"R1", "R2", "R3"})
            addService(name, Radio, tp, sat);
    }

    // Walks from the first record until the record number matches, so `table` is left on that
    // record; the assertion fails the test if no record has that number.
    void gotoRecNo(dm::MemTable& table, int recNo)
    {
        for (table.first(); !table.eof() && table.recNo() != recNo; table.next()) {}
        ASSERT_EQ(table.recNo(), recNo);
    }

    // The mouse pressed on row `from` and released on row `to`.
    bool drag(int from, int to)
    {
        // The drop row must be current before the call, because MoveDraggedRecord is given only
        // the source record number and takes the target from the table's position.
        gotoRecNo(db.SatelliteTable, to);
        return MoveDraggedRecord(db.SatelliteTable, from);
    }

    // Built on the fixture's db and nav, so its typed moves act on the same tables the helpers
    // fill.
    dm::ops::ChannelEditing editing{db, nav};
};

TEST_F(RecordMovesTest, DragLandsBeforeTheDropRowUpAndAfterItDownAndStaysCurrent)
{
    struct Case {
        int from, to;
        bool moved;
        const char* order;
        const char* current;
    };
    // Up, the dragged row lands before the drop row: 3 onto 1 gives S3 S1 S2. Down, it lands after
    // it: 1 onto 3 gives S2 S3 S1. The dragged record is current afterwards either way.
    const Case cases[] = {
        {3, 1, true, "S3 S1 S2 S4 S5", "S3"}, {1, 3, true, "S2 S3 S1 S4 S5", "S1"},
        {4, 2, true, "S1 S4 S2 S3 S5", "S4"}, {2, 2, false, "S1 S2 S3 S4 S5", "S2"}, // a plain click
        {2, 5, true, "S1 S3 S4 S5 S2", "S2"},                                        // onto the last row: last
        {5, 4, true, "S1 S2 S3 S5 S4", "S5"},                                        // the last row up by one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        // Closing and reopening empties the table, so each case starts from five fresh rows
        // instead of the previous case's order.
        db.SatelliteTable.close();
        db.SatelliteTable.open();
        addSatellites();
        EXPECT_EQ(drag(c.from, c.to), c.moved);
        EXPECT_EQ(names(db.SatelliteTable), c.order);
        EXPECT_EQ(db.SatelliteTable.field("Name").asString(), QByteArray(c.current));
    }
}

// The typed number is a place in the whole table, counted from 1. A text of "0", "" or a negative
// number leaves the order as it is, and moving S2 to "4" gives S1 S3 S4 S2 S5.
TEST_F(RecordMovesTest, TypedPositionCountsOverTheWholeTable)
{
    struct Case {
        const char* text;
        int from;
        const char* order;
    };
    const Case cases[] = {
        {"1", 4, "S4 S1 S2 S3 S5"},
        {"4", 2, "S1 S3 S4 S2 S5"},
        {"3", 3, "S1 S2 S3 S4 S5"},
        {"0", 3, "S1 S2 S3 S4 S5"},
        {"", 3, "S1 S2 S3 S4 S5"},
        {"-2", 3, "S1 S2 S3 S4 S5"},
        // the number of rows, or any larger number, is the last place
        {"5", 2, "S1 S3 S4 S5 S2"},
        {"9", 3, "S1 S2 S4 S5 S3"},
        {"5", 5, "S1 S2 S3 S4 S5"},
        {"4", 5, "S1 S2 S3 S5 S4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        db.SatelliteTable.close();
        db.SatelliteTable.open();
        addSatellites();
        gotoRecNo(db.SatelliteTable, c.from);
        // The name is taken before the move so the test can check that the moved record, not its
        // old place, is current afterwards.
        const std::string moving = currentName(db.SatelliteTable);
        editing.MoveSatelliteTo(c.text);
        EXPECT_EQ(names(db.SatelliteTable), c.order);
        EXPECT_EQ(currentName(db.SatelliteTable), moving);
    }
}

TEST_F(RecordMovesTest, TypedTextThatIsNoNumberMovesNothing)
{
    addSatellites();
    gotoRecNo(db.SatelliteTable, 2);
    // The parse fails before anything moves, so the stored order is still S1 to S5 after the
    // exception.
    EXPECT_THROW(editing.MoveSatelliteTo("2x"), dm::ops::NotAnIntegerError);
    EXPECT_EQ(names(db.SatelliteTable), "S1 S2 S3 S4 S5");
}

TEST_F(RecordMovesTest, RadioPositionCountsTheTvChannelsToo)
{
    addChannels();
    // Switching to the radio tab and firing the page change shows only the three radio services,
    // while the typed place still counts all thirteen.
    nav.setTab(dm::RadioTab);
    nav.PageControl1Change();
    db.ServiceTable.last(); // R3, at place 13
    editing.MoveChannelTo("3");

    // The radio view shows R3 first, yet recNo is 3, its place among all services behind T1 and
    // T2.
    EXPECT_EQ(names(db.ServiceTable), "R3 R1 R2");
    EXPECT_EQ(currentName(db.ServiceTable), "R3");
    EXPECT_EQ(db.ServiceTable.recNo(), 3);
    EXPECT_EQ(allServices(), "T1 T2 R3 T3 T4 T5 T6 T7 T8 T9 T10 R1 R2");
}

TEST_F(RecordMovesTest, TypedNumberIsWrittenToTheSpinEdits)
{
    addChannels();
    using Text = std::pair<int, QString>;
    db.ServiceTable.first();
    hooks.spinTexts.clear();
    // Moving a channel writes the typed text to spin edits 1 and 2, while moving a transponder
    // writes it to spin edit 4. The hooks record each write as a pair of edit number and text.
    editing.MoveChannelTo("2");
    ASSERT_GE(hooks.spinTexts.size(), 2u);
    EXPECT_EQ(hooks.spinTexts[0], Text(1, "2"));
    EXPECT_EQ(hooks.spinTexts[1], Text(2, "2"));

    db.TrTable.first();
    hooks.spinTexts.clear();
    editing.MoveTransponderTo("1");
    ASSERT_GE(hooks.spinTexts.size(), 1u);
    EXPECT_EQ(hooks.spinTexts[0], Text(4, "1"));
}

TEST_F(RecordMovesTest, MovesAreRefusedWhileSorted)
{
    addSatellites();
    // A descending sort on Name shows S5 first; while a sort is on, both the drag and the typed
    // move leave the stored order alone.
    db.SatelliteTable.sortOn("Name", true);
    gotoRecNo(db.SatelliteTable, 1);
    EXPECT_FALSE(MoveDraggedRecord(db.SatelliteTable, 3));
    editing.MoveSatelliteTo("4");
    EXPECT_EQ(names(db.SatelliteTable), "S5 S4 S3 S2 S1");

    // Clearing the sort shows the stored order again, which proves the refused moves did not
    // reorder the records.
    db.SatelliteTable.sortOn("", false);
    EXPECT_EQ(names(db.SatelliteTable), "S1 S2 S3 S4 S5");
}

TEST_F(RecordMovesTest, TypedPositionInAnEmptyTableDoesNothing)
{
    // With no records there is no place to move to, so the call returns false and adds nothing.
    EXPECT_FALSE(MoveToTypedPosition(db.SatelliteTable, "1"));
    EXPECT_TRUE(db.SatelliteTable.isEmpty());
}

} // namespace
