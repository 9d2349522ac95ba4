/*
 * Exercises DBGridEh bound to the shared test tables: the grid's current row and the table's
 * current record kept in step, and the mouse, key and title signals. It also covers the per-cell
 * paint hook, sort markers, incremental search, cell editing and the allowed-operations switches.
 * The remaining tests cover bookmarks, fitting columns to the width, tooltips for cut text, Tab
 * traversal and an unbound source. Each test gets a fresh fixture grid shown at 600 by 300, so
 * visual rectangles and header positions are real.
 */
#include "GridTestTable.h"

#include "gridview/DBGridEh.h"
#include "gridview/TableModel.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using grid::DBGridEh;
using grid::SortMarker;

namespace {

class DBGridEhTest : public ::testing::Test {
protected:
    GridTestTables t;
    DBGridEh grid;

    void SetUp() override
    {
        grid.resize(600, 300);
        grid.setDataSource(&t.source);
        grid.show();
    }

    // Centre of a cell in viewport coordinates, the ones mouse events sent to the viewport expect;
    // the column defaults to Name.
    QPoint cellCentre(int row, const char* field = "Name")
    {
        return grid.visualRect(grid.model()->index(row, grid.columnOfField(field))).center();
    }

    // Centre of a column's title in header viewport coordinates; sectionViewportPosition already
    // allows for horizontal scrolling.
    QPoint titleCentre(const char* field)
    {
        QHeaderView* header = grid.horizontalHeader();
        const int c = grid.columnOfField(field);
        return {header->sectionViewportPosition(c) + header->sectionSize(c) / 2, header->height() / 2};
    }

    // Builds the event by hand so that a move can carry held buttons, which the drag test needs,
    // and sends it straight to the target.
    void sendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, pos, target->mapToGlobal(pos), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
};

TEST_F(DBGridEhTest, CurrentRowStaysInStepBothWays)
{
    // Moving the table moves the grid's current index and selects that whole row.
    t.table.gotoVisiblePos(2);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(2, {}));

    // Setting the index from the grid moves the table's record to row 1.
    grid.setCurrentIndex(grid.model()->index(1, 1));
    EXPECT_EQ(t.table.currentVisiblePos(), 1);

    t.table.setFilter("Kind=1"); // makes the first visible row current
    // After the filter the grid follows whatever row the table made current, without assuming its
    // number.
    EXPECT_EQ(grid.currentIndex().row(), t.table.currentVisiblePos());
}

TEST_F(DBGridEhTest, PressedRowIsCurrentBeforeMouseDownForAnyButton)
{
    int rowAtMouseDown = -1;
    // The slot reads the table's row at the moment mouseDown fires, so it proves the pressed row
    // was already current.
    QObject::connect(&grid, &DBGridEh::mouseDown, [&] { rowAtMouseDown = t.table.currentVisiblePos(); });
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        // Going back to the first row before each press keeps a row 2 left over from the previous
        // button from passing the check.
        t.table.first();
        QTest::mousePress(grid.viewport(), button, {}, cellCentre(2));
        EXPECT_EQ(rowAtMouseDown, 2) << "button " << int(button);
        // Releasing ends each press so the next button starts clean.
        QTest::mouseRelease(grid.viewport(), button, {}, cellCentre(2));
    }
}

TEST_F(DBGridEhTest, PressOnTheTitlesCountsAndKeepsTheCurrentRow)
{
    // Row 3 is current before the press, so the check below can tell whether the title press moved
    // it.
    t.table.gotoVisiblePos(3);
    QSignalSpy down(&grid, &DBGridEh::mouseDown);
    QSignalSpy up(&grid, &DBGridEh::mouseUp);
    QTest::mousePress(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, titleCentre("Name"));
    QTest::mouseRelease(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, titleCentre("Name"));
    EXPECT_EQ(down.count(), 1);
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(t.table.currentVisiblePos(), 3);
}

TEST_F(DBGridEhTest, CurrentRowFollowsTheMouseWhileAButtonIsHeld)
{
    int rowAtMouseUp = -1;
    QObject::connect(&grid, &DBGridEh::mouseUp, [&] { rowAtMouseUp = t.table.currentVisiblePos(); });
    QWidget* vp = grid.viewport();
    // A press on row 0, then moves with the left button held: the current row tracks the cell
    // under the mouse.
    sendMouse(vp, QEvent::MouseButtonPress, cellCentre(0), Qt::LeftButton, Qt::LeftButton);
    sendMouse(vp, QEvent::MouseMove, cellCentre(1), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(t.table.currentVisiblePos(), 1);
    sendMouse(vp, QEvent::MouseMove, cellCentre(3), Qt::NoButton, Qt::LeftButton);
    sendMouse(vp, QEvent::MouseButtonRelease, cellCentre(3), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(rowAtMouseUp, 3);

    // Moving without a button moves nothing.
    sendMouse(vp, QEvent::MouseMove, cellCentre(0), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(t.table.currentVisiblePos(), 3);
}

TEST_F(DBGridEhTest, KeyUpOnEveryRelease)
{
    QSignalSpy keyUp(&grid, &DBGridEh::keyUp);
    t.table.first();
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Down);
    // Shift alone is a key too: Down and Shift give two keyUp signals, and only Down moves the
    // row.
    QTest::keyClick(&grid, Qt::Key_Shift);
    EXPECT_EQ(keyUp.count(), 2);
    EXPECT_EQ(t.table.currentVisiblePos(), 1);
}

TEST_F(DBGridEhTest, CellHookReadsTheDrawnRowAndSetsBold)
{
    // Each entry pairs the row the hook was called for with the name the table held at that
    // moment.
    QList<QPair<int, QString>> drawn; // model row, name read from the table's field
    grid.setGetCellParams([&](DBGridEh& g, DBGridEh::CellParams& p) {
        dm::MemTable& table = *g.table();
        // Reads through the table, not through p, so a matching name proves the grid put the table
        // on the drawn row for the call.
        drawn.append({p.row, dm::Cp1251::toUnicode(table["Name"].asString())});
        if (table["Flag"].asBoolean())
            p.font.setBold(true);
    });
    t.table.first(); // the current row is not the drawn one
    const QFont base = grid.font();
    // cellParams runs the hook for any row; rows 1 and 3 have Flag set and row 0 does not.
    EXPECT_FALSE(grid.cellParams(0, 1, base).font.bold());
    EXPECT_TRUE(grid.cellParams(1, 1, base).font.bold());
    EXPECT_TRUE(grid.cellParams(3, 1, base).font.bold());

    drawn.clear();
    // grab paints the whole grid off screen.
    grid.grab(); // real painting goes through the same hook
    const QStringList names = t.visibleNames();
    ASSERT_FALSE(drawn.isEmpty());
    for (const auto& [row, name] : drawn)
        EXPECT_EQ(name, names.at(row));
    // After painting every row, the table is back on row 0.
    EXPECT_EQ(t.table.currentVisiblePos(), 0);
}

TEST_F(DBGridEhTest, TitleClickPassesColumnAndField)
{
    // Title clicks are signalled only with title buttons on.
    grid.setTitleButtons(true);
    QSignalSpy clicks(&grid, &DBGridEh::titleClick);
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, titleCentre("Flag"));
    ASSERT_EQ(clicks.count(), 1);
    // The signal's arguments are the column index and then the field name.
    EXPECT_EQ(clicks.first().at(0).toInt(), grid.columnOfField("Flag"));
    EXPECT_EQ(clicks.first().at(1).toByteArray(), QByteArray("Flag"));
}

TEST_F(DBGridEhTest, MultiColumnMarkersKeepTheirMarkingOrder)
{
    grid.setMultiColumnSortMarking(true);
    const int n = grid.columnOfField("N"), name = grid.columnOfField("Name"), flag = grid.columnOfField("Flag");
    grid.setSortMarker(name, SortMarker::Up);
    grid.setSortMarker(n, SortMarker::Up);
    grid.setSortMarker(flag, SortMarker::Down);
    // The list is in marking order, not column order.
    EXPECT_EQ(grid.sortMarkedColumns(), QList<int>({name, n, flag}));
    grid.setSortMarker(name, SortMarker::Down); // up <-> down keeps the place
    EXPECT_EQ(grid.sortMarkedColumns(), QList<int>({name, n, flag}));
    grid.setSortMarker(n, SortMarker::None); // none removes it
    EXPECT_EQ(grid.sortMarkedColumns(), QList<int>({name, flag}));
    grid.setSortMarker(n, SortMarker::Up); // and marking again appends
    EXPECT_EQ(grid.sortMarkedColumns(), QList<int>({name, flag, n}));
    EXPECT_EQ(grid.sortMarker(name), SortMarker::Down);
    grid.grab(); // titles with markers and order numbers paint

    // With multi-column marking off, setting one marker clears the others.
    grid.setMultiColumnSortMarking(false);
    grid.setSortMarker(flag, SortMarker::Up);
    EXPECT_EQ(grid.sortMarkedColumns(), QList<int>({flag}));
}

TEST_F(DBGridEhTest, AutomaticMarkingSortsTheTableItself)
{
    grid.setAutoSortMarking(true);
    // Clicks go to the header's viewport, where the sections take mouse input.
    auto clickTitle = [&](const char* field) {
        QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, titleCentre(field));
    };
    const QStringList stored = t.visibleNames();
    clickTitle("N");
    // Each click steps the marker from none to up to down and back to none, so two clicks leave
    // Down and the table sorted by N descending.
    clickTitle("N");
    EXPECT_EQ(grid.sortMarker(grid.columnOfField("N")), SortMarker::Down);
    EXPECT_EQ(t.visibleNames(), QStringList({"beta", "Gamma", "alpha", "Delta"}));
    clickTitle("N");
    EXPECT_EQ(grid.sortMarker(grid.columnOfField("N")), SortMarker::None);
    // The third click clears the marker and restores the stored order, with no sort left on the
    // table.
    EXPECT_EQ(t.visibleNames(), stored);
    EXPECT_FALSE(t.table.isSorted());

    clickTitle("KindName"); // a lookup column sorts by its key field
    EXPECT_EQ(t.table.sortFields(), "Kind");
}

TEST_F(DBGridEhTest, IncrementalSearchJumpsToTheFirstMatchInTheCurrentColumn)
{
    // The second argument makes search win over editing when the user types.
    grid.setIncrementalSearch(true, true);
    grid.setCurrentIndex(grid.model()->index(0, grid.columnOfField("Name")));
    grid.setFocus();
    QTest::keyClicks(&grid, "g");
    EXPECT_EQ(t.table.currentVisiblePos(), 2); // Gamma, whatever the case
    QTest::keyClicks(&grid, "x");              // no match: stays
    EXPECT_EQ(t.table.currentVisiblePos(), 2);
    EXPECT_EQ(t.visibleNames().at(0), "Delta"); // typing edited nothing
}

TEST_F(DBGridEhTest, TypingEditsWhereSearchIsNotPreferred)
{
    // With search not preferred, a typed character opens the cell editor holding it instead of
    // searching.
    grid.setIncrementalSearch(true, false);
    grid.setCurrentIndex(grid.model()->index(0, grid.columnOfField("Name")));
    grid.setFocus();
    QTest::keyClicks(&grid, "Z");
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return); // commits through a queued call
    // processEvents runs the queued commit before the table is read.
    QApplication::processEvents();
    EXPECT_EQ(t.visibleNames().at(0), "Z");
}

TEST_F(DBGridEhTest, CellEditPostsAndRefusedCharacterIsReported)
{
    QSignalSpy errors(&grid, &DBGridEh::errorOccurred);
    const QModelIndex cell = grid.model()->index(1, grid.columnOfField("Name"));
    // Two edits of the same cell: the Cyrillic text is accepted, and the CJK text is refused,
    // raising one errorOccurred and leaving the Cyrillic value.
    for (const QString& typed : {QStringLiteral("Щука"), QStringLiteral("中文")}) {
        grid.setCurrentIndex(cell);
        grid.edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(cell));
        ASSERT_NE(editor, nullptr);
        // The editor limits input to 8 characters.
        EXPECT_EQ(editor->maxLength(), 8);
        editor->setText(typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }
    EXPECT_EQ(t.visibleNames().at(1), QStringLiteral("Щука"));
    EXPECT_EQ(errors.count(), 1);
    // The refused edit leaves no record open for editing.
    EXPECT_EQ(t.table.state(), dm::MemTable::State::Browse);
}

// One key press and its outcome: the operations allowed, the key and modifiers, the row made
// current first, and the visible row count after, out of 4 at the start.
struct OperationCase {
    const char* name;
    DBGridEh::Operations allowed;
    int key;
    Qt::KeyboardModifiers modifiers;
    int startRow;
    int rowsAfter;
};

TEST_F(DBGridEhTest, AllowedOperationsDecideWhatTheKeysDo)
{
    // Down on the last row, 3, appends only with AllowAppend, so 4 rows become 5; on row 1 it just
    // moves.
    const OperationCase cases[] = {
        {"ctrl+del deletes", DBGridEh::AllowDelete, Qt::Key_Delete, Qt::ControlModifier, 1, 3},
        {"ctrl+del refused", DBGridEh::AllowUpdate, Qt::Key_Delete, Qt::ControlModifier, 1, 4},
        {"down past the end appends", DBGridEh::AllowAppend, Qt::Key_Down, Qt::NoModifier, 3, 5},
        {"down past the end refused", DBGridEh::AllowUpdate | DBGridEh::AllowDelete, Qt::Key_Down, Qt::NoModifier, 3,
         4},
        {"down inside moves only", DBGridEh::AllowAppend, Qt::Key_Down, Qt::NoModifier, 1, 4},
        {"insert appends", DBGridEh::AllowAppend, Qt::Key_Insert, Qt::NoModifier, 0, 5},
        {"insert refused", DBGridEh::AllowDelete, Qt::Key_Insert, Qt::NoModifier, 0, 4},
    };
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh tables and grid for each case, so a delete or append in one case does not change
        // the counts of the next.
        GridTestTables fresh;
        DBGridEh g;
        g.setDataSource(&fresh.source);
        g.setAllowedOperations(c.allowed);
        g.show();
        fresh.table.gotoVisiblePos(c.startRow);
        QTest::keyClick(&g, Qt::Key(c.key), c.modifiers);
        EXPECT_EQ(fresh.table.visibleCount(), c.rowsAfter);
        // No case may leave the table in edit or insert state, whether the key was obeyed or
        // refused.
        EXPECT_EQ(fresh.table.state(), dm::MemTable::State::Browse);
    }
}

TEST_F(DBGridEhTest, WithoutUpdateNothingEditsInTheCells)
{
    grid.setAllowedOperations(DBGridEh::AllowDelete);
    const QModelIndex cell = grid.model()->index(0, grid.columnOfField("Name"));
    // Without AllowUpdate the model drops the editable flag and the view drops every edit trigger,
    // so neither typing nor clicking opens an editor.
    EXPECT_FALSE(grid.model()->flags(cell) & Qt::ItemIsEditable);
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(DBGridEhTest, BookmarkBringsBackTheRow)
{
    t.table.gotoVisiblePos(2);
    // The bookmark is taken through the grid while row 2 is current.
    const dm::Bookmark mark = grid.saveBookmark();
    t.table.first();
    // Restoring moves both the table and the grid back to row 2.
    ASSERT_TRUE(grid.restoreBookmark(mark));
    EXPECT_EQ(t.table.currentVisiblePos(), 2);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    // Deletes the bookmarked row, which is current after the restore, so the same bookmark no
    // longer finds a row.
    t.table.deleteRecord();
    EXPECT_FALSE(grid.restoreBookmark(mark));
}

TEST_F(DBGridEhTest, FitsColumnsToTheWidth)
{
    grid.setFitColumnsToWidth(true);
    // processEvents lets the resize be handled before the widths are read.
    grid.resize(900, 300);
    QApplication::processEvents();
    int total = 0;
    for (int c = 0; c < grid.model()->columnCount(); ++c)
        total += grid.columnWidth(c);
    // Compared with the viewport, the area the columns fill, not with the widget's 900 pixels.
    EXPECT_EQ(total, grid.viewport()->width());
}

TEST_F(DBGridEhTest, TooNarrowToFitKeepsTitlesAndValuesReadableAndScrollsSideways)
{
    // A nine-digit N gives that column a wide value it must keep whole.
    t.addRow(123456789, "Epsilon", false, 0);
    grid.setFitColumnsToWidth(true);
    // 120 pixels is too little for all the titles, so the columns must overflow.
    grid.resize(120, 300);
    QApplication::processEvents();
    const QFontMetrics titles(grid.horizontalHeader()->font());
    int total = 0;
    for (int c = 0; c < grid.model()->columnCount(); ++c) {
        // Hidden columns take no room, so they are left out of the checks and the total.
        if (grid.isColumnHidden(c))
            continue;
        const QString title = grid.model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_GT(grid.columnWidth(c), titles.horizontalAdvance(title)) << title.toStdString();
        total += grid.columnWidth(c);
    }
    EXPECT_GT(grid.columnWidth(grid.columnOfField("N")), grid.fontMetrics().horizontalAdvance("123456789"))
        << "a number column is as wide as its widest value on screen";
    // The columns add up to more than the viewport, and the horizontal scroll bar has room to
    // move.
    EXPECT_GT(total, grid.viewport()->width());
    EXPECT_GT(grid.horizontalScrollBar()->maximum(), 0);
}

TEST_F(DBGridEhTest, ACutCellShowsItsWholeTextAsTooltip)
{
    const int name = grid.columnOfField("Name");
    const QRect cell = grid.visualRect(grid.model()->index(0, name)); // "Delta"
    // Sends a tooltip help event to the viewport at pos and reads what QToolTip shows; hiding
    // first stops text from an earlier call from passing for this one.
    const auto tooltipAt = [&](QPoint pos) {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, pos, grid.viewport()->mapToGlobal(pos));
        QApplication::sendEvent(grid.viewport(), &help);
        return QToolTip::text();
    };
    EXPECT_EQ(tooltipAt(cell.center()), QString()) << "the whole text is on screen";
    // Narrows the column to the width of "De", so "Delta" is cut.
    grid.setColumnWidth(name, grid.fontMetrics().horizontalAdvance("De"));
    // The cell rectangle is asked for again because the width just changed.
    EXPECT_EQ(tooltipAt(grid.visualRect(grid.model()->index(0, name)).center()), QStringLiteral("Delta"));
    // Hides the tooltip so it does not outlive the test.
    QToolTip::hideText();
}

TEST_F(DBGridEhTest, TabStepsThroughTheRowAndThenAsksToLeave)
{
    QSignalSpy leave(&grid, &DBGridEh::leaveGrid);
    t.table.first();
    grid.setCurrentIndex(grid.model()->index(0, grid.columnOfField("N")));
    grid.setFocus();
    int steps = 0;
    // The twenty-step cap ends the loop if leaveGrid never fires; every Tab must stay on row 0.
    while (leave.isEmpty() && steps < 20) {
        QTest::keyClick(&grid, Qt::Key_Tab);
        ++steps;
        EXPECT_EQ(grid.currentIndex().row(), 0);
    }
    ASSERT_EQ(leave.size(), 1);
    // The signal's argument is true when leaving forwards.
    EXPECT_TRUE(leave.first().first().toBool());
    EXPECT_EQ(t.table.currentVisiblePos(), 0) << "Tab never moves the current row";
    QTest::keyClick(&grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(leave.size(), 1) << "Shift+Tab steps back within the row first";
}

TEST_F(DBGridEhTest, UnboundSourceEmptiesTheGrid)
{
    // Unbinding the data set empties the model and leaves the grid without a table.
    t.source.setDataSet(nullptr);
    EXPECT_EQ(grid.model()->rowCount(), 0);
    EXPECT_EQ(grid.table(), nullptr);
    // A press and a Ctrl+Del with no table have no row to act on.
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, {10, 10}); // nothing to make current
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
    t.source.setDataSet(&t.table);
    EXPECT_EQ(grid.model()->rowCount(), 4);
    // Rebinding brings back the 4 rows, with the current row in step with the table.
    EXPECT_EQ(grid.currentIndex().row(), t.table.currentVisiblePos());
}

} // namespace
