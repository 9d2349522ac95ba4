// The keyboard across the window: Tab through a row and on to the next panel,
// Ctrl+Tab and F6 between panels, the focused grid's current row in the
// highlight colour, and typing or a double click editing a group's name.
#include "EditingFixture.h"

#include "mainwindow/frame/DockablePanel.h"

#include <QHeaderView>
#include <QImage>

namespace editing {
namespace {

// Fixture on top of EditingTest whose setup leaves the main window active, so every key click
// below reaches whichever widget has the focus.
class KeyboardTest : public EditingTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, so w() refers to a built window before it is activated.
        EditingTest::SetUp();
        w().activateWindow();
        // The focus checks and the Active/Inactive palette comparisons depend on the window being
        // active; if it never becomes active, the assertion ends the test here.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    }

    // Shown columns of a grid in the order they stand.
    static QList<int> shownColumns(grid::DBGridEh* g)
    {
        // Walks the visual positions 0 to count-1 and maps each to its logical column, so the list
        // follows any reordering of the header. For example, logical order 0,2,1 with column 2
        // hidden gives [0,1].
        QList<int> columns;
        for (int v = 0; v < g->horizontalHeader()->count(); ++v)
            if (const int c = g->horizontalHeader()->logicalIndex(v); !g->isColumnHidden(c))
                columns << c;
        return columns;
    }

    // Asked afresh on every key click, because each Tab or F6 can move the focus to another
    // widget.
    static QWidget* focus() { return QApplication::focusWidget(); }
};

TEST_F(KeyboardTest, TabWalksTheRowThenLeavesForTheNextPanelWithoutChangingTheRow)
{
    grid::DBGridEh* sats = ui(w()).SatDBGrid();
    pick(sats, QStringLiteral("Hotbird"));
    const QList<int> columns = shownColumns(sats);
    // Two shown columns are the least that lets one Tab stay inside the row before the next Tab
    // leaves it.
    ASSERT_GE(columns.size(), 2);
    sats->setFocus();
    // Starts on the first shown cell of the current row. The loop then expects columns.size()-1
    // Tabs to reach the last shown cell, one column per Tab.
    sats->setCurrentIndex(sats->model()->index(sats->currentIndex().row(), columns.first()));
    for (int i = 1; i < columns.size(); ++i) {
        QTest::keyClick(focus(), Qt::Key_Tab);
        EXPECT_EQ(sats->currentIndex().column(), columns[i]);
    }
    // Tab on the last shown cell is expected to hand the focus to the LNB grid, not to wrap to the
    // next row.
    QTest::keyClick(focus(), Qt::Key_Tab);
    EXPECT_EQ(focus(), ui(w()).LNBDBGrid()) << "after the last cell the next panel has the keys";
    EXPECT_EQ(current(db().SatelliteTable), QStringLiteral("Hotbird")) << "the satellite (and its filters) stay";

    // Shift+Backtab from the LNB grid is expected to re-enter the satellites at the last shown
    // cell. The loop then walks back one column per key to the first.
    QTest::keyClick(focus(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focus(), sats);
    EXPECT_EQ(sats->currentIndex().column(), columns.last()) << "back in at the row's last cell";
    for (int i = columns.size() - 2; i >= 0; --i) {
        QTest::keyClick(focus(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(sats->currentIndex().column(), columns[i]);
    }
    EXPECT_EQ(current(db().SatelliteTable), QStringLiteral("Hotbird"));
}

TEST_F(KeyboardTest, TabInAnOpenEditorKeepsTheTextAndStaysInTheRow)
{
    grid::DBGridEh* tv = tvGrid();
    pick(tv, QStringLiteral("Astra 1"));
    tv->setFocus();
    const QModelIndex name = tv->model()->index(tv->currentIndex().row(), tv->columnOfField("Name"));
    tv->setCurrentIndex(name);
    // edit() opens the editor on the name cell. The test then takes the grid's first QLineEdit
    // child as that editor.
    tv->edit(name);
    auto* editor = tv->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Astra Eins"));
    // Tab inside the open editor is expected to commit the typed text to the service record and
    // move to another column of the same row.
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(current(db().ServiceTable), QStringLiteral("Astra Eins"));
    EXPECT_EQ(tv->currentIndex().row(), name.row());
    EXPECT_NE(tv->currentIndex().column(), name.column());
}

TEST_F(KeyboardTest, CtrlTabAndF6CycleThePanelsOnScreen)
{
    // Expected Ctrl+Tab order. i runs from 1 to size, so the last step (i % size == 0) checks the
    // wrap back to the satellites.
    const QList<QWidget*> cycle = {ui(w()).SatDBGrid(), ui(w()).LNBDBGrid(), ui(w()).TpDBGrid(), tvGrid()};
    ui(w()).SatDBGrid()->setFocus();
    for (int i = 1; i <= cycle.size(); ++i) {
        QTest::keyClick(focus(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(focus(), cycle[i % cycle.size()]) << "Ctrl+Tab " << i;
    }
    // After the full cycle the focus is on the satellites again, so F6 moves one panel forward and
    // Shift+F6 one back.
    QTest::keyClick(focus(), Qt::Key_F6);
    EXPECT_EQ(focus(), ui(w()).LNBDBGrid());
    QTest::keyClick(focus(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(focus(), ui(w()).SatDBGrid());
    // Ctrl+Shift+Backtab from the satellites goes backwards and wraps to the channel grid.
    QTest::keyClick(focus(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(focus(), tvGrid());

    // With TBXDockablePanel1 hidden, F6 from the satellites is expected to skip the LNB grid and
    // land on the transponders.
    ui(w()).TBXDockablePanel1()->hide(); // a hidden panel is skipped
    ui(w()).SatDBGrid()->setFocus();
    QTest::keyClick(focus(), Qt::Key_F6);
    EXPECT_EQ(focus(), ui(w()).TpDBGrid());
}

// F6 lands on the names, where a user types a new name, not on N.
TEST_F(KeyboardTest, F6LandsOnTheNameColumn)
{
    ui(w()).SatDBGrid()->setFocus();
    // Four F6 presses walk the whole cycle back to the satellites. An ASSERT stops the test at the
    // first panel that is out of order.
    for (grid::DBGridEh* g : {ui(w()).LNBDBGrid(), ui(w()).TpDBGrid(), tvGrid(), ui(w()).SatDBGrid()}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        ASSERT_EQ(QApplication::focusWidget(), g);
    }
    EXPECT_EQ(ui(w()).SatDBGrid()->currentIndex().column(), ui(w()).SatDBGrid()->columnOfField("Name"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier); // back to the channels
    ASSERT_EQ(QApplication::focusWidget(), tvGrid());
    EXPECT_EQ(tvGrid()->currentIndex().column(), tvGrid()->columnOfField("Name"));
}

TEST_F(KeyboardTest, OnlyTheFocusedGridDrawsItsCurrentRowInTheHighlightColour)
{
    // The colour of the current row, read off the grid as drawn, at the row's left end.
    const auto rowColour = [](grid::DBGridEh* g) {
        // Samples 3 pixels right of where logical section 0 starts, at the current cell's vertical
        // centre. The sample then lies inside the current row whichever column is current.
        const QRect cell = g->visualRect(g->currentIndex());
        const QImage drawn = g->viewport()->grab().toImage();
        return drawn.pixelColor(g->horizontalHeader()->sectionViewportPosition(0) + 3, cell.center().y());
    };
    const auto colour = [](grid::DBGridEh* g, QPalette::ColorGroup group) {
        return g->palette().color(group, QPalette::Highlight);
    };
    // Styles may shade the colour a little.
    const auto near = [](const QColor& a, const QColor& b) {
        // Allows a difference of up to 3 in each of red, green and blue; alpha is not compared.
        return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
    };
    // Picking a channel gives the channel grid a current row to draw while another grid holds the
    // focus.
    pick(tvGrid(), QStringLiteral("Astra 1"));
    ui(w()).SatDBGrid()->setFocus();
    EXPECT_TRUE(near(rowColour(ui(w()).SatDBGrid()), colour(ui(w()).SatDBGrid(), QPalette::Active)));
    EXPECT_TRUE(near(rowColour(tvGrid()), colour(tvGrid(), QPalette::Inactive)));
    // Without this the test could pass trivially on a palette whose Active and Inactive highlights
    // are equal.
    EXPECT_NE(colour(tvGrid(), QPalette::Inactive), colour(tvGrid(), QPalette::Active));
    // Moving the focus is expected to swap which grid draws the Active colour and which the
    // Inactive one.
    tvGrid()->setFocus();
    EXPECT_TRUE(near(rowColour(ui(w()).SatDBGrid()), colour(ui(w()).SatDBGrid(), QPalette::Inactive)));
    EXPECT_TRUE(near(rowColour(tvGrid()), colour(tvGrid(), QPalette::Active)));
}

TEST_F(KeyboardTest, TypingOrADoubleClickInTheGroupGridEditsTheGroupsName)
{
    showTab(2);
    grid::DBGridEh* groups = ui(w()).TabSheet6()->DBGridEh6;
    pick(groups, QStringLiteral("Музыка"));
    groups->setFocus();
    // The cursor is put on N, so the test shows that typing still edits the name rather than the
    // number.
    groups->setCurrentIndex(groups->model()->index(groups->currentIndex().row(), groups->columnOfField("N")));
    QTest::keyClick(focus(), 'J');
    QTest::keyClicks(focus(), QStringLiteral("azz")); // the editor opened by the first key has the focus
    QTest::keyClick(focus(), Qt::Key_Return);
    // Lets the commit after Return finish before the record is read.
    QApplication::processEvents();
    EXPECT_EQ(current(db().GroupFavTable), QStringLiteral("Jazz"));

    const QRect cell = groups->visualRect(groups->currentIndex().siblingAtColumn(groups->columnOfField("N")));
    QTest::mouseDClick(groups->viewport(), Qt::LeftButton, {}, cell.center());
    const QModelIndex name = groups->currentIndex().siblingAtColumn(groups->columnOfField("Name"));
    // The editor is looked up on the Name cell of the current row, even though the click was on N.
    // Null means no QLineEdit opened there.
    auto* editor = qobject_cast<QLineEdit*>(groups->indexWidget(name));
    ASSERT_NE(editor, nullptr) << "a double click, even on the number, opens the name";
    editor->setText(QStringLiteral("Blues"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(current(db().GroupFavTable), QStringLiteral("Blues"));
    // Any errors collected during the edits are joined into the failure message.
    EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
}

} // namespace
} // namespace editing
