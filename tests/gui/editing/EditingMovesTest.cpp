// Reordering satellites, transponders and channels by dragging rows and by
// typing a position into the number spin edits. Positions count the whole table:
// on the channel tabs TV and radio channels together.
#include "EditingFixture.h"

namespace editing {
namespace {

// Drags rows in the satellite, transponder and channel grids and types positions into the number
// spin edits. Each test then checks the stored table order, the current row, the grid selection
// and the modified flag, and two tests also check the saved file and the close question.
// tableOrder reads the table as stored, while shownTexts reads what a grid displays. Satellites is
// the stored satellite order that every satellite expectation starts from.
const QStringList Satellites = {"Astra", "Hotbird", "Sirius", "Amos", "Thor"};

// One drag between zero-based grid rows; what becomes the generated test name.
struct DragCase {
    const char* what;
    int from;
    int to;
    QStringList expected;
    const char* current; // the moved row, or the drop row when nothing moved
};

class DragSatellite : public EditingTest, public ::testing::WithParamInterface<DragCase> {};

// A row dragged up lands before the drop row, and a row dragged down lands after it. For example,
// dragging from 0 to 2 takes Astra out of Astra, Hotbird, Sirius and puts it after Sirius, giving
// Hotbird, Sirius, Astra.
TEST_P(DragSatellite, LandsBeforeTheDropRowGoingUpAndAfterItGoingDown)
{
    const DragCase& c = GetParam();
    dragRow(ui(w()).SatDBGrid(), c.from, c.to);
    EXPECT_EQ(tableOrder(db().SatelliteTable), c.expected);
    EXPECT_EQ(current(db().SatelliteTable), QString::fromUtf8(c.current));
    // The grid must select exactly one row, the one the table now has current, not whatever row
    // lay under the drop point.
    EXPECT_EQ(ui(w()).SatDBGrid()->selectedRowIds(), std::vector<dm::RowId>{db().SatelliteTable.currentRow()});
    // A drag that changes nothing, like the plain click from row 3 onto row 3, must leave the
    // window unmodified.
    EXPECT_EQ(w().isModified(), c.expected != Satellites);
    EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DragSatellite,
    ::testing::Values(DragCase{"third onto first", 2, 0, {"Sirius", "Astra", "Hotbird", "Amos", "Thor"}, "Sirius"},
                      DragCase{"first onto third", 0, 2, {"Hotbird", "Sirius", "Astra", "Amos", "Thor"}, "Astra"},
                      DragCase{"onto the next row", 1, 2, {"Astra", "Sirius", "Hotbird", "Amos", "Thor"}, "Hotbird"},
                      DragCase{"onto the last row", 1, 4, {"Astra", "Sirius", "Amos", "Thor", "Hotbird"}, "Hotbird"},
                      DragCase{"the last row up", 4, 3, {"Astra", "Hotbird", "Sirius", "Thor", "Amos"}, "Thor"},
                      DragCase{"plain click", 3, 3, Satellites, "Amos"}),
    [](const auto& row) {
        // GoogleTest parameter names may hold only letters, digits and underscores, so the spaces
        // in what are replaced.
        std::string name = row.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(EditingTest, DraggingATransponderReordersTheTransponders)
{
    // Stored by Freq, the transponders run 11000, 11100, 12000, 12100, 10800, so dragging row 3 to
    // the top brings 12100 first.
    dragRow(ui(w()).TpDBGrid(), 3, 0);
    EXPECT_EQ(tableOrder(db().TrTable, "Freq"), QStringList({"12100", "11000", "11100", "12000", "10800"}));
}

TEST_F(EditingTest, DraggingAChannelCountsTheWholeServiceTable)
{
    // Down onto the last TV channel: radio channels follow it, so there is a target.
    dragRow(tvGrid(), 0, 9);
    // With ten TV channels, move(0, 9) puts the first one at the last TV index, just as a downward
    // drop after row 9 does.
    QStringList expected = TvInFileOrder;
    expected.move(0, 9);
    EXPECT_EQ(shownTexts(tvGrid()), expected);

    // The row is looked up again because the first drag shifted every row it passed over up by
    // one.
    dragRow(tvGrid(), rowShowing(tvGrid(), QStringLiteral("Astra 1")), 0);
    expected.move(expected.indexOf(QStringLiteral("Astra 1")), 0);
    EXPECT_EQ(shownTexts(tvGrid()), expected);
    // The service table stores all TV channels before the radio channels, and the radio channels
    // are still in file order.
    EXPECT_EQ(tableOrder(db().ServiceTable), expected + RadioInFileOrder);
}

TEST_F(EditingTest, DroppingOnTheLastRadioChannelPutsItLast)
{
    showTab(Radio);
    dragRow(radioGrid(), 0, 2); // "Astra Radio" is the last row of the whole table
    EXPECT_EQ(shownTexts(radioGrid()), QStringList({"Hotbird Radio", "Astra Radio", "Amos Radio"}));
    // Dropping on the last row of the whole table puts the dragged row after it, at the very end
    // of the table.
    EXPECT_EQ(tableOrder(db().ServiceTable).last(), QStringLiteral("Amos Radio"));
    // Going up from row 2 to row 0 places Amos Radio before Hotbird Radio.
    dragRow(radioGrid(), 2, 0);
    EXPECT_EQ(shownTexts(radioGrid()), QStringList({"Amos Radio", "Hotbird Radio", "Astra Radio"}));
}

// ---- typed positions

TEST_F(EditingTest, TypingASatellitePositionMovesItThere)
{
    pick(ui(w()).SatDBGrid(), QStringLiteral("Thor"));
    // The spin edit shows the one-based position: Thor is fifth.
    EXPECT_EQ(spinText(ui(w()).TBXSpinEditItem3()), QStringLiteral("5"));
    typeInto(ui(w()).TBXSpinEditItem3(), QStringLiteral("2"));
    // Thor leaves index 4 and is inserted at index 1, and the rows in between shift down by one.
    EXPECT_EQ(tableOrder(db().SatelliteTable), QStringList({"Astra", "Thor", "Hotbird", "Sirius", "Amos"}));
    EXPECT_EQ(current(db().SatelliteTable), QStringLiteral("Thor")) << "the moved satellite stays current";
    EXPECT_TRUE(w().isModified());
}

TEST_F(EditingTest, ArrowKeysInTheSpinEditStepTheTransponderByOne)
{
    pick(ui(w()).TpDBGrid(), QStringLiteral("12000"), "Freq");
    SpinEditItem* spin = ui(w()).TBXSpinEditItem4();
    // Down lowers the position by one, from 3 to 2, so 12000 swaps places with 11100.
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(tableOrder(db().TrTable, "Freq"), QStringList({"11000", "12000", "11100", "12100", "10800"}));
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(tableOrder(db().TrTable, "Freq").first(), QStringLiteral("12000"));
    // A second Down reaches position 1, the top, and the spin text follows the move.
    EXPECT_EQ(spinText(spin), QStringLiteral("1"));
}

TEST_F(EditingTest, TypingOnTheRadioTabCountsTheTvChannelsBeforeIt)
{
    showTab(Radio);
    pick(radioGrid(), QStringLiteral("Astra Radio"));
    SpinEditItem* spin = ui(w()).TabSheet4()->spinEdit;
    EXPECT_EQ(spinText(spin), QStringLiteral("3")) << "the spin edit shows the channel's number";
    // Typing the same digit the spin edit shows still moves the row, because 3 is read as a
    // position in the whole service table.
    typeInto(spin, QStringLiteral("3"));
    // Position 3 of the whole table, among the TV channels: the first radio channel.
    EXPECT_EQ(tableOrder(db().ServiceTable).at(2), QStringLiteral("Astra Radio"));
    // With Astra Radio taken from the end, the other two radio channels follow it in their file
    // order.
    EXPECT_EQ(shownTexts(radioGrid()), QStringList({"Astra Radio", "Amos Radio", "Hotbird Radio"}));
    EXPECT_EQ(spinText(ui(w()).TabSheet3()->spinEdit), QStringLiteral("3")) << "the TV tab shows the number too";
}

TEST_F(EditingTest, TypingTwoDigitsMovesTwiceAndEndsAtTheWholeNumber)
{
    pick(tvGrid(), QStringLiteral("Amos 2"));
    SpinEditItem* spin = ui(w()).TabSheet3()->spinEdit;
    // Each key is a move of its own: 1 sends Amos 2 to the top, then 12 sends it on to index 11.
    typeInto(spin, QStringLiteral("12"));
    EXPECT_EQ(tableOrder(db().ServiceTable).at(11), QStringLiteral("Amos 2"));
    EXPECT_EQ(spinText(spin), QStringLiteral("12")) << "what the user typed stays while typing";
    EXPECT_EQ(current(db().ServiceTable), QStringLiteral("Amos 2"));
}

// The number of rows, or any larger number, puts the row last; 0 moves nothing.
TEST_F(EditingTest, TypedPositionsFromTheRowCountOnPutTheRowLast)
{
    // Hotbird is second. A position of 5 or more takes it out and appends it after Thor.
    const QStringList hotbirdLast = {"Astra", "Sirius", "Amos", "Thor", "Hotbird"};
    struct Case {
        const char* text;
        QStringList order;
    };
    // 0 moves nothing. 6 and 99 are past the five rows and end up in the last place, like 5.
    const Case cases[] = {{"0", Satellites}, {"5", hotbirdLast}, {"6", hotbirdLast}, {"99", hotbirdLast}};
    SpinEditItem* spin = ui(w()).TBXSpinEditItem3();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        pick(ui(w()).SatDBGrid(), QStringLiteral("Hotbird"));
        typeInto(spin, QString::fromLatin1(c.text));
        EXPECT_EQ(tableOrder(db().SatelliteTable), c.order);
        EXPECT_EQ(current(db().SatelliteTable), QStringLiteral("Hotbird"));
        // Position 0 records no step, so there is nothing to undo for that case.
        if (w().parts().history->undoHistory().position() > 0)
            ui(w()).UndoItem()->trigger();
        // For 99 the keys 9 and 99 make two moves, yet a single undo restores the stored order.
        EXPECT_EQ(tableOrder(db().SatelliteTable), Satellites) << "one step, undone";
    }
    pick(ui(w()).SatDBGrid(), QStringLiteral("Hotbird"));
    // Selecting everything before Backspace leaves the edit empty; deleting only one digit would
    // type a new position.
    spin->findChild<QLineEdit*>()->selectAll();
    QTest::keyClick(spin, Qt::Key_Backspace); // empty text
    EXPECT_EQ(tableOrder(db().SatelliteTable), Satellites);
    // Every case above was undone, and the empty text moved nothing, so the window matches the
    // file again.
    EXPECT_FALSE(w().isModified());
    EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
}

TEST_F(EditingTest, ANumberSetByTheRulesMovesNothing)
{
    // Picking a channel sets the spin edit's number from the channel, and that change must not be
    // taken as typed input, or Amos 1 would move.
    pick(tvGrid(), QStringLiteral("Thor 1"));
    pick(tvGrid(), QStringLiteral("Amos 1"));
    EXPECT_EQ(spinText(ui(w()).TabSheet3()->spinEdit), QStringLiteral("1"));
    EXPECT_EQ(tableOrder(db().ServiceTable), TvInFileOrder + RadioInFileOrder);
    EXPECT_FALSE(w().isModified());
}

TEST_F(EditingTest, TheFileKeepsTheNewOrderAndNumbersByIt)
{
    // Sirius goes from row 2 to the top, so the saved N column must be renumbered 1 to 5 in the
    // new order.
    dragRow(ui(w()).SatDBGrid(), 2, 0);
    dragRow(ui(w()).TpDBGrid(), 4, 0);
    showTab(Radio);
    pick(radioGrid(), QStringLiteral("Astra Radio"));
    // Position 11 is the first row after the ten TV channels, so Astra Radio becomes the first
    // radio channel in the file.
    typeInto(ui(w()).TabSheet4()->spinEdit, QStringLiteral("11"));

    ASSERT_TRUE(w().parts().files->SaveItemClick());
    const QJsonObject dump = fdutoolDump(filePath);
    EXPECT_EQ(dumpedColumn(dump, "satellites", "Name"), QStringList({"Sirius", "Astra", "Hotbird", "Amos", "Thor"}));
    EXPECT_EQ(dumpedColumn(dump, "satellites", "N"), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(dumpedColumn(dump, "transponders", "Freq"), QStringList({"10800", "11000", "11100", "12000", "12100"}));
    EXPECT_EQ(dumpedColumn(dump, "services", "Name", [](const QJsonObject& s) { return !isTv(s); }),
              QStringList({"Astra Radio", "Amos Radio", "Hotbird Radio"}));
    // Saving clears the modified flag.
    EXPECT_FALSE(w().isModified());
}

TEST_F(EditingTest, AfterAMoveClosingAsksToSave)
{
    dragRow(ui(w()).SatDBGrid(), 2, 0);
    // The queued Cancel answers the save question, so close is refused and the question is asked
    // exactly once.
    harness.dialogs->saveChangesAnswers.push_back(WindowDialogs::SaveChoice::Cancel);
    EXPECT_FALSE(w().close());
    EXPECT_EQ(harness.dialogs->saveChangesQuestions, 1);
}

} // namespace
} // namespace editing
