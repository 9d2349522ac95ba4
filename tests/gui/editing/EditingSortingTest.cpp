// Column sorting by title clicks: the three-click cycle, sorts over several
// columns with one direction, the shared channel table, moves refused while a
// sort is in force, and the sorted order written to the file.
#include "EditingFixture.h"

#include <QHeaderView>
#include <QStatusBar>

namespace editing {
namespace {

using grid::SortMarker;

// Clicks the column titles of the window's grids and checks the sort markers, the table's sort
// fields and direction, the shown order, the modified flag and the undo history. One click marks a
// column ascending, the next descending, and the third unmarks it; all marked columns share one
// direction. The TV and radio grids share the service table's sort. While a sort holds, drags and
// typed positions leave the order unchanged and put a message in the status bar. marker reads the
// marker of the column bound to a field.
class SortingTest : public EditingTest {
protected:
    SortMarker marker(grid::DBGridEh* g, const QByteArray& field) { return g->sortMarker(g->columnOfField(field)); }
};

TEST_F(SortingTest, ThreeClicksSortUpThenDownThenBackToTheStoredOrder)
{
    const QStringList stored = {"Astra", "Hotbird", "Sirius", "Amos", "Thor"};
    struct Step {
        SortMarker marker;
        QStringList shown;
    };
    // Each step is one more click on Name: ascending, then descending, then the stored order
    // again.
    const Step steps[] = {{SortMarker::Up, {"Amos", "Astra", "Hotbird", "Sirius", "Thor"}},
                          {SortMarker::Down, {"Thor", "Sirius", "Hotbird", "Astra", "Amos"}},
                          {SortMarker::None, stored}};
    for (const Step& step : steps) {
        clickTitle(ui(w()).SatDBGrid(), "Name");
        EXPECT_EQ(marker(ui(w()).SatDBGrid(), "Name"), step.marker);
        EXPECT_EQ(shownTexts(ui(w()).SatDBGrid()), step.shown);
    }
    // After the third click the table itself holds no sort, not just the grid.
    EXPECT_FALSE(db().SatelliteTable.isSorted());
    EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
}

TEST_F(SortingTest, TwoColumnsSortInMarkingOrderWithOneDirection)
{
    grid::DBGridEh* g = ui(w()).TpDBGrid();
    clickTitle(g, "Sr");
    clickTitle(g, "Freq");
    // The sort fields are joined with semicolons in the order their titles were clicked.
    EXPECT_EQ(db().TrTable.sortFields(), QStringLiteral("Sr;Freq"));
    // Rows sort by Sr first, and by Freq within equal Sr values.
    EXPECT_EQ(shownTexts(g, "Freq"), QStringList({"11100", "12100", "11000", "12000", "10800"}));
    EXPECT_EQ(g->sortMarkedColumns(), QList<int>({g->columnOfField("Sr"), g->columnOfField("Freq")}));

    clickTitle(g, "Freq"); // down: every marked column turns down
    EXPECT_EQ(marker(g, "Sr"), SortMarker::Down);
    EXPECT_EQ(marker(g, "Freq"), SortMarker::Down);
    // Sorting descending by Sr and then Freq gives exactly the reverse of the ascending order.
    EXPECT_EQ(shownTexts(g, "Freq"), QStringList({"10800", "12000", "11000", "12100", "11100"}));

    clickTitle(g, "Freq"); // unmarked: the sort stays descending by the other column
    EXPECT_EQ(marker(g, "Freq"), SortMarker::None);
    EXPECT_EQ(marker(g, "Sr"), SortMarker::Down);
    EXPECT_EQ(db().TrTable.sortFields(), QStringLiteral("Sr"));
    EXPECT_TRUE(db().TrTable.sortDescending());
}

TEST_F(SortingTest, ThePolarisationColumnSortsByTheStoredCode)
{
    clickTitle(ui(w()).TpDBGrid(), "Polar_Lookup");
    // The lookup column sorts by the stored Polar field, which is why V comes before H here rather
    // than in alphabetical order.
    EXPECT_EQ(db().TrTable.sortFields(), QStringLiteral("Polar"));
    EXPECT_EQ(shownTexts(ui(w()).TpDBGrid(), "Polar_Lookup"), QStringList({"V", "V", "H", "H", "H"}));
}

TEST_F(SortingTest, TheChannelGridsShareOneSort)
{
    clickTitle(tvGrid(), "Name");
    // Two clicks leave the service table sorted by name, descending.
    clickTitle(tvGrid(), "Name");
    showTab(Radio);
    // The radio grid reads the same table, so it shows the descending name order without ever
    // having been clicked.
    EXPECT_EQ(shownTexts(radioGrid()), QStringList({"Hotbird Radio", "Astra Radio", "Amos Radio"}));
    EXPECT_EQ(marker(radioGrid(), "Name"), SortMarker::None) << "the other grid shows no marker";

    clickTitle(radioGrid(), "SvcId");
    EXPECT_EQ(db().ServiceTable.sortFields(), QStringLiteral("SvcId")) << "replaced by the columns marked here";
    // The first click on the other grid starts ascending, whatever direction the old sort had.
    EXPECT_FALSE(db().ServiceTable.sortDescending());
}

TEST_F(SortingTest, WithFilterTheSatellitesChannelsShowSortedAndTheCurrentOneStays)
{
    setFilterChecked(true);
    pick(ui(w()).SatDBGrid(), QStringLiteral("Astra"));
    pick(tvGrid(), QStringLiteral("Astra 2"));
    clickTitle(tvGrid(), "Name");
    clickTitle(tvGrid(), "Name");
    // With the filter on, only the Astra satellite's channels are shown, in descending name order.
    EXPECT_EQ(shownTexts(tvGrid()), QStringList({"Astra 3", "Astra 2", "Astra 1"}));
    // Sorting reorders the rows but keeps the same record current.
    EXPECT_EQ(current(db().ServiceTable), QStringLiteral("Astra 2"));
}

TEST_F(SortingTest, MovesChangeNothingWhileSortedAndTheStatusBarSaysWhy)
{
    QStatusBar* status = w().statusBar();
    const QString why = QStringLiteral("Уберите сортировку, чтобы перемещать строки");
    // Moving row 4 to row 0 is allowed while the table is unsorted.
    dragRow(ui(w()).SatDBGrid(), 4, 0);
    EXPECT_TRUE(status->currentMessage().isEmpty()) << "an unsorted move says nothing";

    clickTitle(ui(w()).SatDBGrid(), "Name");
    const QStringList sorted = tableOrder(db().SatelliteTable);
    dragRow(ui(w()).SatDBGrid(), 3, 3);
    EXPECT_TRUE(status->currentMessage().isEmpty()) << "a plain click is no move";
    dragRow(ui(w()).SatDBGrid(), 4, 0);
    // A refused drag puts the reason in the status bar.
    EXPECT_EQ(status->currentMessage(), why);
    // The message is cleared so the next check sees only the message from the typed move.
    status->clearMessage();
    pick(ui(w()).SatDBGrid(), QStringLiteral("Thor"));
    typeInto(ui(w()).TBXSpinEditItem3(), QStringLiteral("1"));
    EXPECT_EQ(status->currentMessage(), why);
    // Neither the drag nor the typed position changed the sorted order.
    EXPECT_EQ(tableOrder(db().SatelliteTable), sorted);

    status->clearMessage();
    clickTitle(tvGrid(), "Name");
    // A sort on the TV grid blocks this drag as well.
    dragRow(tvGrid(), 5, 0);
    EXPECT_EQ(status->currentMessage(), why);
    // Amos 1 sorts first by name and stays there.
    EXPECT_EQ(shownTexts(tvGrid()).first(), QStringLiteral("Amos 1"));
    EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
}

// The sort is the order the next save writes: a click that changes the order is a
// step the user can undo, with its markers; the title, the history and the file agree.
TEST_F(SortingTest, ASortThatChangesTheOrderIsAStepOfTheHistory)
{
    grid::DBGridEh* sats = ui(w()).SatDBGrid();
    const QStringList stored = tableOrder(db().SatelliteTable);
    const QStringList sorted = {"Amos", "Astra", "Hotbird", "Sirius", "Thor"};
    clickTitle(sats, "Name");
    // The click changed the stored order, so it counts as an unsaved edit and the window title
    // gets the trailing asterisk.
    EXPECT_TRUE(w().isModified());
    EXPECT_TRUE(w().windowTitle().endsWith(QStringLiteral(" *")));
    ASSERT_TRUE(w().parts().history->undoHistory().canUndo());

    pick(tvGrid(), QStringLiteral("Amos 1"));
    menus().TBXItem2->trigger(); // an edit made while sorted
    // Undoing the later edit takes back only that edit; the sort step beneath it stays.
    ui(w()).UndoItem()->trigger();
    EXPECT_EQ(tableOrder(db().SatelliteTable), sorted) << "undoing the edit keeps the sort";
    EXPECT_EQ(marker(sats, "Name"), SortMarker::Up);

    // The second undo takes back the sort step itself, marker included.
    ui(w()).UndoItem()->trigger();
    EXPECT_EQ(tableOrder(db().SatelliteTable), stored);
    EXPECT_FALSE(db().SatelliteTable.isSorted());
    EXPECT_EQ(marker(sats, "Name"), SortMarker::None);
    EXPECT_FALSE(w().isModified()) << "back to what the file holds";

    // Redo applies the order and the marker again.
    ui(w()).RedoItem()->trigger();
    EXPECT_EQ(tableOrder(db().SatelliteTable), sorted);
    EXPECT_EQ(marker(sats, "Name"), SortMarker::Up);
    EXPECT_TRUE(w().isModified());
    EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
}

TEST_F(SortingTest, ASortThatLeavesTheOrderAsItWasChangesNothingTheFileHolds)
{
    clickTitle(ui(w()).SatDBGrid(), "N"); // the numbers already run in stored order
    EXPECT_EQ(marker(ui(w()).SatDBGrid(), "N"), SortMarker::Up);
    EXPECT_TRUE(db().SatelliteTable.isSorted());
    // The order matches the stored one, so no step is recorded even though the table is sorted.
    EXPECT_FALSE(w().isModified());
    EXPECT_FALSE(w().parts().history->undoHistory().canUndo());
    EXPECT_FALSE(w().windowTitle().endsWith(QStringLiteral(" *")));
}

TEST_F(SortingTest, SavingWritesTheSortedOrderAndKeepsTheSort)
{
    clickTitle(ui(w()).SatDBGrid(), "Name");
    clickTitle(tvGrid(), "Name");
    EXPECT_TRUE(w().isModified()) << "a sort changes the order of the file";
    ASSERT_TRUE(w().parts().files->SaveItemClick());
    // Saving keeps the sort and its marker in force.
    EXPECT_TRUE(db().SatelliteTable.isSorted());
    EXPECT_EQ(marker(ui(w()).SatDBGrid(), "Name"), SortMarker::Up);

    const QJsonObject dump = fdutoolDump(filePath);
    EXPECT_EQ(dumpedColumn(dump, "satellites", "Name"), QStringList({"Amos", "Astra", "Hotbird", "Sirius", "Thor"}));
    QStringList tvSorted = TvInFileOrder;
    // Sorting the file-order names alphabetically gives the order that the ascending Name sort
    // should have written.
    tvSorted.sort();
    EXPECT_EQ(dumpedColumn(dump, "services", "Name", isTv), tvSorted);

    // Opening a file drops the sorts and their markers.
    w().parts().files->OpenFile(filePath);
    EXPECT_FALSE(db().SatelliteTable.isSorted());
    EXPECT_TRUE(ui(w()).SatDBGrid()->sortMarkedColumns().isEmpty());
    clickTitle(ui(w()).SatDBGrid(), "Name");
    EXPECT_EQ(marker(ui(w()).SatDBGrid(), "Name"), SortMarker::Up) << "the cycle starts again";
}

TEST_F(SortingTest, TheFavouritesGridsMarkAndSortThemselves)
{
    showTab(Favourites);
    pick(groupGrid(), QStringLiteral("Новости"));
    clickTitle(tvFavourites(), "SeviceName");
    clickTitle(tvFavourites(), "SeviceName");
    // Two clicks mark the favourites grid's own column descending.
    EXPECT_EQ(marker(tvFavourites(), "SeviceName"), SortMarker::Down);
    EXPECT_EQ(shownTexts(tvFavourites(), "SeviceName"), QStringList({"Hotbird 1", "Amos 1"}));
}

} // namespace
} // namespace editing
