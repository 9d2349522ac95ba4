// Several rows chosen together in the satellite, transponder and channel grids:
// chosen with Shift and Ctrl clicks and Ctrl+A, deleted with their dependants,
// moved as a block by Ctrl+Up/Ctrl+Down and by dragging, put into a favourite group
// and flagged, each in one step of the undo history.
#include "EditingFixture.h"

#include "gridview/DBCheckBoxEh.h"
#include "mainwindow/history/UndoStack.h"

namespace editing {
namespace {

// The satellite table's order as loaded; undoing a delete must bring back exactly this order, and
// the drag and block-move tests trace their expected orders from it.
const QStringList Satellites = {"Astra", "Hotbird", "Sirius", "Amos", "Thor"};

class SelectionTest : public EditingTest {
protected:
    // Clicks the centre of the row whose `field` column shows `text`; with the default Ctrl the
    // row is toggled in or out of the choice, and with Shift a range from the current row is
    // chosen.
    void choose(grid::DBGridEh* g, const QString& text, Qt::KeyboardModifiers how = Qt::ControlModifier,
                const QByteArray& field = "Name")
    {
        const int row = rowShowing(g, text, field);
        // A failed ASSERT here ends only this helper, not the calling test, so later expectations
        // in the test still run and report.
        ASSERT_GE(row, 0) << text.toStdString();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, how, rowCentre(g, row));
    }
    QStringList chosen(grid::DBGridEh* g)
    {
        QStringList names;
        const QStringList shown = shownTexts(g);
        // Maps each selected model row to the text shown in that row; value() gives an empty
        // string for a row beyond the shown list, and the sort makes the result independent of
        // click order.
        for (const QModelIndex& index : g->selectionModel()->selectedRows())
            names << shown.value(index.row());
        names.sort();
        return names;
    }
    // The undo history's position; the tests expect it to grow by one for each multi-row action
    // and not at all for a move that changes nothing.
    int steps() { return w().parts().history->undoHistory().position(); }
    void chooseGroup(const QString& name)
    {
        // Emits aboutToShow as opening the submenu would, so whatever its show handler sets up is
        // in place before the items are searched by text.
        emit menus().TBXSubmenuItem2->aboutToShow();
        for (QAction* item : menus().TBXSubmenuItem2->actions())
            if (item->text() == name) {
                EXPECT_TRUE(item->isEnabled());
                // Stops at the first item with that text; if none matches, the loop falls through
                // to the failure below.
                return item->trigger();
            }
        ADD_FAILURE() << "no group " << name.toStdString();
    }
};

TEST_F(SelectionTest, ShiftAndCtrlClicksAndCtrlAChooseRows)
{
    pick(ui(w()).SatDBGrid(), QStringLiteral("Hotbird"));
    // With Hotbird current, Shift+click on Amos chooses the range between them in grid order,
    // Hotbird, Sirius and Amos, and makes Amos the current row.
    choose(ui(w()).SatDBGrid(), QStringLiteral("Amos"), Qt::ShiftModifier);
    EXPECT_EQ(chosen(ui(w()).SatDBGrid()), QStringList({"Amos", "Hotbird", "Sirius"}));
    EXPECT_EQ(current(db().SatelliteTable), QStringLiteral("Amos"));
    // Ctrl+click on a row already chosen takes it out of the choice.
    choose(ui(w()).SatDBGrid(), QStringLiteral("Sirius"));
    EXPECT_EQ(chosen(ui(w()).SatDBGrid()), QStringList({"Amos", "Hotbird"}));
    pick(ui(w()).SatDBGrid(), QStringLiteral("Thor"));
    EXPECT_EQ(chosen(ui(w()).SatDBGrid()), QStringList({"Thor"})) << "a plain click chooses one row again";

    tvGrid()->setFocus();
    QTest::keySequence(tvGrid(), QKeySequence::SelectAll);
    EXPECT_EQ(chosen(tvGrid()).size(), TvInFileOrder.size());
}

TEST_F(SelectionTest, DeletingChosenSatellitesTakesTheirDependantsInOneStep)
{
    pick(ui(w()).SatDBGrid(), QStringLiteral("Astra"));
    choose(ui(w()).SatDBGrid(), QStringLiteral("Amos"));
    // TBXItem17 acts on the satellite choice; Astra's and Amos's transponders and channels go with
    // them, while the Hotbird and Thor channels stay.
    menus().TBXItem17->trigger();
    EXPECT_EQ(tableOrder(db().SatelliteTable), QStringList({"Hotbird", "Sirius", "Thor"}));
    EXPECT_EQ(tableOrder(db().ServiceTable),
              QStringList({"Hotbird 1", "Hotbird 2", "Thor 1", "Hotbird 3", "Hotbird Radio"}));
    EXPECT_EQ(tableOrder(db().TrTable, "Freq"), QStringList({"12000", "10800"}));
    // The whole delete, dependants included, is one undo step, and its caption counts the two
    // satellites.
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(ui(w()).UndoItem()->text(), QStringLiteral("Отменить: удалить выбранные спутники (2)"));

    // One undo restores satellites, channels and the favourite mask of Amos 1 together.
    w().parts().history->UndoItemClick();
    EXPECT_EQ(tableOrder(db().SatelliteTable), Satellites);
    EXPECT_EQ(tableOrder(db().ServiceTable), TvInFileOrder + RadioInFileOrder);
    EXPECT_EQ(serviceMask(QStringLiteral("Amos 1")), 1);
}

TEST_F(SelectionTest, DeletingChosenChannelsAndTranspondersKeepsTheSingleCommandsForOneRow)
{
    pick(tvGrid(), QStringLiteral("Amos 2"));
    choose(tvGrid(), QStringLiteral("Astra 3"));
    // With two rows chosen TBXItem2 deletes both; the call after a plain pick shows the same
    // command still deletes a single row.
    menus().TBXItem2->trigger();
    QStringList tv = TvInFileOrder;
    tv.removeAll(QStringLiteral("Amos 2"));
    tv.removeAll(QStringLiteral("Astra 3"));
    EXPECT_EQ(shownTexts(tvGrid()), tv);

    pick(tvGrid(), QStringLiteral("Thor 1"));
    menus().TBXItem2->trigger();
    tv.removeAll(QStringLiteral("Thor 1"));
    EXPECT_EQ(shownTexts(tvGrid()), tv);

    pick(ui(w()).TpDBGrid(), QStringLiteral("11000"), "Freq");
    choose(ui(w()).TpDBGrid(), QStringLiteral("12100"), Qt::ControlModifier, "Freq");
    // Deleting transponders 11000 and 12100 also removes the channels on them, so only the Hotbird
    // channels stay in the TV grid.
    menus().TBXItem5->trigger();
    EXPECT_EQ(tableOrder(db().TrTable, "Freq"), QStringList({"11100", "12000", "10800"}));
    EXPECT_EQ(shownTexts(tvGrid()), QStringList({"Hotbird 1", "Hotbird 2", "Hotbird 3"}));
    // Three steps: the two-channel delete, the one-channel delete and the two-transponder delete.
    EXPECT_EQ(steps(), 3);
}

TEST_F(SelectionTest, CtrlUpAndCtrlDownMoveTheChoiceAsABlockAtTheEndsOfTheList)
{
    pick(tvGrid(), QStringLiteral("Amos 2"));
    choose(tvGrid(), QStringLiteral("Astra 1"));
    // Amos 2 and Astra 1 move up together into the first two rows, in their old order, and Amos 1
    // and Hotbird 1 shift down behind them.
    QTest::keyClick(tvGrid(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(shownTexts(tvGrid()).mid(0, 4), QStringList({"Amos 2", "Astra 1", "Amos 1", "Hotbird 1"}));
    EXPECT_EQ(chosen(tvGrid()), QStringList({"Amos 2", "Astra 1"})) << "the block stays chosen";
    // The block already fills the top rows, so a second Ctrl+Up moves nothing and records no step.
    QTest::keyClick(tvGrid(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(shownTexts(tvGrid()).mid(0, 4), QStringList({"Amos 2", "Astra 1", "Amos 1", "Hotbird 1"}));
    EXPECT_EQ(steps(), 1) << "a block at the top stays, and no step is kept";

    pick(tvGrid(), QStringLiteral("Thor 1"));
    choose(tvGrid(), QStringLiteral("Hotbird 3"));
    // Thor 1 and Hotbird 3 move to the end of the TV list; the table holds the TV rows first, so
    // the radio rows from position 10 on must keep their place rather than swap with the block.
    QTest::keyClick(tvGrid(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(shownTexts(tvGrid()).mid(7), QStringList({"Astra 3", "Thor 1", "Hotbird 3"}));
    EXPECT_EQ(tableOrder(db().ServiceTable).mid(10), RadioInFileOrder) << "the hidden radio channels are no target";
    EXPECT_EQ(steps(), 2);

    // Two undos, one per block move, bring back the file order.
    w().parts().history->UndoItemClick();
    w().parts().history->UndoItemClick();
    EXPECT_EQ(tableOrder(db().ServiceTable), TvInFileOrder + RadioInFileOrder);
}

TEST_F(SelectionTest, DraggingAChosenRowMovesTheWholeChoice)
{
    pick(ui(w()).SatDBGrid(), QStringLiteral("Sirius"));
    choose(ui(w()).SatDBGrid(), QStringLiteral("Thor"));
    // Dragging Thor, chosen with Sirius, to row 0 carries both: Sirius and Thor land first in
    // their old order, ahead of Astra, Hotbird and Amos.
    dragRow(ui(w()).SatDBGrid(), rowShowing(ui(w()).SatDBGrid(), QStringLiteral("Thor")), 0);
    EXPECT_EQ(tableOrder(db().SatelliteTable), QStringList({"Sirius", "Thor", "Astra", "Hotbird", "Amos"}));
    EXPECT_EQ(chosen(ui(w()).SatDBGrid()), QStringList({"Sirius", "Thor"}));
    // Dragging the block from row 0 to row 3, where Hotbird stood, puts Sirius and Thor after
    // Hotbird and leaves Amos last.
    dragRow(ui(w()).SatDBGrid(), 0, 3);
    EXPECT_EQ(tableOrder(db().SatelliteTable), QStringList({"Astra", "Hotbird", "Sirius", "Thor", "Amos"}));
    EXPECT_EQ(steps(), 2);

    // A plain pick makes Amos the only chosen row, so this drag moves one row from the end to the
    // top.
    pick(ui(w()).SatDBGrid(), QStringLiteral("Amos"));
    dragRow(ui(w()).SatDBGrid(), 4, 0);
    EXPECT_EQ(tableOrder(db().SatelliteTable), QStringList({"Amos", "Astra", "Hotbird", "Sirius", "Thor"}))
        << "one row drags as before";
}

TEST_F(SelectionTest, ChosenChannelsJoinAGroupAndTakeAFlagInOneStepEach)
{
    pick(tvGrid(), QStringLiteral("Amos 1"));
    choose(tvGrid(), QStringLiteral("Amos 2"));
    choose(tvGrid(), QStringLiteral("Astra 2"));
    // The group is expected to add 4 to each chosen channel's mask: Amos 1 already held 1 and ends
    // with 1 | 4 = 5, while Amos 2 and Astra 2 end with 4.
    chooseGroup(QStringLiteral("Спорт"));
    EXPECT_EQ(serviceMask(QStringLiteral("Amos 1")), 1 | 4);
    EXPECT_EQ(serviceMask(QStringLiteral("Amos 2")), 4);
    EXPECT_EQ(serviceMask(QStringLiteral("Astra 2")), 4);
    EXPECT_EQ(steps(), 1);
    // The choice survives the group change, so the flag click that follows still acts on all three
    // rows.
    EXPECT_EQ(chosen(tvGrid()), QStringList({"Amos 1", "Amos 2", "Astra 2"}));

    ui(w()).TabSheet3()->flags[1]->click(); // "Skip"
    // Runs pending events so the flag's change has reached the table before it is read.
    QCoreApplication::processEvents();
    for (const char* name : {"Amos 1", "Amos 2", "Astra 2"})
        EXPECT_EQ(serviceValue(QString::fromUtf8(name), "IsSkip"), 1) << name;
    EXPECT_EQ(serviceValue(QStringLiteral("Hotbird 1"), "IsSkip"), 0);
    EXPECT_EQ(steps(), 2);
    EXPECT_EQ(ui(w()).UndoItem()->text(), QStringLiteral("Отменить: Skip: включить для выбранных каналов (3)"));

    // Undo goes back in reverse order: first the Skip flag, then the group.
    w().parts().history->UndoItemClick();
    for (const char* name : {"Amos 1", "Amos 2", "Astra 2"})
        EXPECT_EQ(serviceValue(QString::fromUtf8(name), "IsSkip"), 0) << name;
    w().parts().history->UndoItemClick();
    EXPECT_EQ(serviceMask(QStringLiteral("Amos 2")), 0);
    EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
}

TEST_F(SelectionTest, BlockMovesSurviveSaveAndReload)
{
    pick(ui(w()).SatDBGrid(), QStringLiteral("Amos"));
    choose(ui(w()).SatDBGrid(), QStringLiteral("Thor"));
    // From Astra, Hotbird, Sirius, Amos, Thor the first Ctrl+Up gives Astra, Hotbird, Amos, Thor,
    // Sirius, and the second gives the order below.
    QTest::keyClick(ui(w()).SatDBGrid(), Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(ui(w()).SatDBGrid(), Qt::Key_Up, Qt::ControlModifier);
    const QStringList moved = {"Astra", "Amos", "Thor", "Hotbird", "Sirius"};
    EXPECT_EQ(tableOrder(db().SatelliteTable), moved);
    // The reopened file must hold the moved order, so the block moves reach the saved table and
    // not only the grid.
    saveAndReopen();
    EXPECT_EQ(tableOrder(db().SatelliteTable), moved);
}

} // namespace
} // namespace editing
