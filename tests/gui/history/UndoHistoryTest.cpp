// The undo history of the window: mixed commands undone step by step back to the
// file as loaded and redone to the end, the view that comes back with a step, the
// saved state in the title and in the unsaved-changes question, and the bound on
// the number of steps.
#include "EditingFixture.h"

#include "gridview/DBCheckBoxEh.h"
#include "mainwindow/history/UndoStack.h"

#include <QKeySequence>
#include <QSignalSpy>

namespace editing {
namespace {

// Fixture helpers that drive the window as a user would and read back the undo position, the Undo
// item's text and the saved file.
class UndoTest : public EditingTest {
protected:
    // Writes the list as it stands to `name` and dumps what was written.
    QJsonObject savedDump(const QString& name)
    {
        // Queues the path that the Save As dialog answers with.
        harness.dialogs->saveAnswers.push_back(harness.path(name));
        // Deleting a satellite leaves timers that name its channels; the save
        // that leaves them out asks first, and here it goes ahead.
        harness.dialogs->saveOverDamagedAnswers = {true};
        w().parts().files->SaveAsItemClick();
        // Cleared after the save, so no answer is left over for a later save in the same test.
        harness.dialogs->saveOverDamagedAnswers.clear();
        EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
        // Returns `fdutool`'s dump of the written file, so whole lists can be compared as JSON.
        return fdutoolDump(harness.path(name));
    }
    void chooseGroup(const QString& name)
    {
        // Emits aboutToShow as opening the menu would, then triggers the first action whose text
        // matches. It records a failure only when none matches.
        emit menus().TBXSubmenuItem2->aboutToShow();
        for (QAction* item : menus().TBXSubmenuItem2->actions())
            if (item->text() == name)
                return item->trigger();
        ADD_FAILURE() << "no group " << name.toStdString();
    }
    void rename(grid::DBGridEh* g, const QString& from, const QString& to)
    {
        // Opens a line editor on the Name cell of the row that shows `from`.
        auto* editor = openCellEditor<QLineEdit>(g, rowShowing(g, from), "Name");
        ASSERT_NE(editor, nullptr);
        // Selecting all first makes the typed text replace the old name instead of adding to it.
        editor->selectAll();
        QTest::keyClicks(editor, to);
        commitEditor(editor);
    }
    // Runs the events that are due, so a change posted by a control becomes its step.
    static void settle() { QCoreApplication::processEvents(); }
    // The undo position: the number of steps that can still be undone, counted from the start of
    // the history.
    int steps() { return w().parts().history->undoHistory().position(); }
    QString undoText() { return ui(w()).UndoItem()->text(); }
};

TEST_F(UndoTest, MixedCommandsAreUndoneBackToTheLoadedFileAndRedoneToTheEnd)
{
    // Dump of the list before any step, the target for undoing everything.
    const QJsonObject asLoaded = savedDump(QStringLiteral("loaded.fdu"));
    ASSERT_FALSE(w().isModified());
    // Timer order by alarmDays, checked again once every step is undone.
    const QString timersDays = tableOrder(db().AlarmTable, "alarmDays").join(',');

    // Thirteen commands of different kinds: satellite, transponder and channel edits, drags, group
    // and timer changes. Each one must add exactly one step.
    const std::vector<std::function<void()>> commands = {
        [&] {
            pick(ui(w()).SatDBGrid(), QStringLiteral("Thor"));
            menus().TBXItem16->trigger();
        },
        [&] { rename(tvGrid(), QStringLiteral("Amos 2"), QStringLiteral("Amos Zwei")); },
        [&] {
            pick(tvGrid(), QStringLiteral("Astra 2"));
            // Clicks one of the channel's flag boxes for the picked channel.
            ui(w()).TabSheet3()->flags[1]->click();
        },
        [&] { dragRow(ui(w()).SatDBGrid(), 2, 0); },
        [&] {
            pick(tvGrid(), QStringLiteral("Thor 1"));
            // Typed into the page's spin edit; `settle()` below turns the posted change into its
            // step.
            typeInto(ui(w()).TabSheet3()->spinEdit, QStringLiteral("2"));
        },
        [&] {
            pick(tvGrid(), QStringLiteral("Amos 3"));
            chooseGroup(QStringLiteral("Спорт"));
        },
        [&] {
            pick(ui(w()).SatDBGrid(), QStringLiteral("Hotbird"));
            menus().TBXItem17->trigger();
        },
        [&] {
            pick(ui(w()).TpDBGrid(), QStringLiteral("11100"), "Freq");
            menus().TBXItem5->trigger();
        },
        [&] {
            pick(ui(w()).SatDBGrid(), QStringLiteral("Amos"));
            ui(w()).TBXItem18()->trigger();
        },
        [&] {
            showTab(Favourites);
            // Drags a row in the favourites group grid.
            dragRow(groupGrid(), 1, 0);
        },
        [&] {
            showTab(Timers);
            menus().TBXItem20->trigger();
        },
        [&] {
            pick(timerGrid(), QStringLiteral("Еженедельно"), "alarmModeName");
            // Picks the weekly timer by its mode name before the timer command runs on it.
            menus().TBXItem21->trigger();
        },
        [&] { ui(w()).TabSheet5()->weekdayBoxes[0]->click(); },
    };
    int expectedSteps = 0;
    for (size_t i = 0; i < commands.size(); ++i) {
        SCOPED_TRACE(i);
        commands[i]();
        // Without running pending events, a change posted later by a control would not yet be a
        // step, and the count would fall behind.
        settle();
        EXPECT_EQ(steps(), ++expectedSteps) << "each command is one step";
    }
    ASSERT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
    ASSERT_TRUE(w().isModified());
    // Saving at the end clears the modified flag, so the end state becomes the saved one.
    const QJsonObject atEnd = savedDump(QStringLiteral("end.fdu"));
    EXPECT_FALSE(w().isModified());
    ASSERT_NE(atEnd, asLoaded);

    // Undo through the key sequence, once per step. Each press must lower the position by exactly
    // one, from 13 down to 0.
    for (int left = expectedSteps; left > 0; --left) {
        EXPECT_TRUE(ui(w()).UndoItem()->isEnabled());
        QTest::keySequence(&w(), QKeySequence::Undo);
        EXPECT_EQ(steps(), left - 1);
    }
    EXPECT_FALSE(ui(w()).UndoItem()->isEnabled());
    // Back at the loaded state, which now differs from the state saved at the end, so the window
    // counts as modified.
    EXPECT_TRUE(w().isModified()) << "the saved state is the last one";
    EXPECT_EQ(tableOrder(db().AlarmTable, "alarmDays").join(','), timersDays);
    EXPECT_EQ(savedDump(QStringLiteral("undone.fdu")), asLoaded);

    // Redo alternates between Ctrl+Shift+Z on even presses and Ctrl+Y on odd ones, so both
    // shortcuts are used.
    for (int done = 0; done < expectedSteps; ++done)
        QTest::keySequence(&w(), done % 2 ? QKeySequence(Qt::CTRL | Qt::Key_Y)
                                          : QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_FALSE(ui(w()).RedoItem()->isEnabled());
    EXPECT_EQ(savedDump(QStringLiteral("redone.fdu")), atEnd);
    EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
}

TEST_F(UndoTest, TheMenuNamesTheStepsAndUndoBringsTheViewBack)
{
    // Sets up a view that the undo must restore: Radio tab, filter on, Astra current after
    // Hotbird, and the radio and transponder lists as shown.
    showTab(Radio);
    setFilterChecked(true);
    pick(ui(w()).SatDBGrid(), QStringLiteral("Hotbird"));
    pick(ui(w()).SatDBGrid(), QStringLiteral("Astra"));
    const QStringList radioBefore = shownTexts(radioGrid());
    const QStringList transpondersBefore = shownTexts(ui(w()).TpDBGrid(), "Freq");

    // Deletes the current satellite, Astra, as the Undo text checked below names it.
    menus().TBXItem17->trigger();
    const QStringList radioAfter = shownTexts(radioGrid());
    EXPECT_EQ(undoText(), QStringLiteral("Отменить: удалить спутник Astra"));
    EXPECT_TRUE(ui(w()).EditSubmenu()->actions().contains(ui(w()).UndoItem()));
    // Changes the tab and the filter so that the undo has to bring both back.
    showTab(Tv);
    setFilterChecked(false);

    ui(w()).UndoItem()->trigger();
    EXPECT_EQ(ui(w()).PageControl1()->currentIndex(), int(Radio));
    EXPECT_TRUE(w().navigation().filterChecked());
    EXPECT_EQ(current(db().SatelliteTable), QStringLiteral("Astra"));
    EXPECT_EQ(shownTexts(radioGrid()), radioBefore);
    EXPECT_EQ(shownTexts(ui(w()).TpDBGrid(), "Freq"), transpondersBefore);
    EXPECT_EQ(ui(w()).RedoItem()->text(), QStringLiteral("Повторить: удалить спутник Astra"));
    // With nothing left to undo, the item shows its bare name.
    EXPECT_EQ(undoText(), QStringLiteral("Отменить"));

    ui(w()).RedoItem()->trigger();
    EXPECT_FALSE(tableOrder(db().SatelliteTable).contains(QStringLiteral("Astra")));
    EXPECT_EQ(shownTexts(radioGrid()), radioAfter);
    // Redo keeps the tab the step was made on.
    EXPECT_EQ(ui(w()).PageControl1()->currentIndex(), int(Radio));
}

// The lists come back narrowed as they were: to the satellite chosen under
// "Фильтр" and to the find text on top of it.
TEST_F(UndoTest, UndoShowsTheChannelsOfTheChosenSatelliteTheFindNarrowedTo)
{
    QLineEdit* find = ui(w()).findField()->FindEdit;
    showTab(Tv);
    setFilterChecked(true);
    pick(ui(w()).SatDBGrid(), QStringLiteral("Astra"));
    // With the filter on Astra, the find text "a 1" narrows the TV list to the single channel
    // "Astra 1".
    QTest::keyClicks(find, QStringLiteral("a 1"));
    settle();
    const QStringList before = shownTexts(tvGrid());
    ASSERT_EQ(before, QStringList({"Astra 1"}));

    rename(tvGrid(), QStringLiteral("Astra 1"), QStringLiteral("Astra 11"));
    settle();
    ASSERT_EQ(steps(), 1);
    const QStringList after = shownTexts(tvGrid());
    // Escape, another satellite, filter off and another tab: each part of the view is moved away
    // so the undo has to restore it.
    QTest::keyClick(find, Qt::Key_Escape);
    pick(ui(w()).SatDBGrid(), QStringLiteral("Hotbird"));
    setFilterChecked(false);
    showTab(Radio);

    ui(w()).UndoItem()->trigger();
    EXPECT_EQ(ui(w()).PageControl1()->currentIndex(), int(Tv));
    EXPECT_TRUE(w().navigation().filterChecked());
    EXPECT_EQ(find->text(), QStringLiteral("a 1"));
    EXPECT_EQ(shownTexts(tvGrid()), before);
    ui(w()).RedoItem()->trigger();
    EXPECT_EQ(shownTexts(tvGrid()), after);
}

TEST_F(UndoTest, TheTitleAndTheQuestionFollowTheSavedState)
{
    const QString title = w().windowTitle();
    rename(tvGrid(), QStringLiteral("Astra 1"), QStringLiteral("Astra Eins"));
    settle();
    EXPECT_EQ(undoText(), QStringLiteral("Отменить: изменить канал Astra Eins"));
    // While the list is modified, the title is the saved title with " *" appended.
    EXPECT_EQ(w().windowTitle(), title + QStringLiteral(" *"));

    w().parts().history->UndoItemClick();
    // After the undo the channel is found again by its old name, with TypCh 1.
    EXPECT_EQ(serviceValue(QStringLiteral("Astra 1"), "TypCh"), 1);
    EXPECT_EQ(w().windowTitle(), title);
    EXPECT_FALSE(w().isModified());
    // Unmodified, so discarding goes ahead without asking; the question counter stays at 0.
    EXPECT_TRUE(w().parts().files->confirmDiscardChanges());
    EXPECT_EQ(harness.dialogs->saveChangesQuestions, 0);

    w().parts().history->RedoItemClick();
    EXPECT_TRUE(w().isModified());
    // Saving at the redone state makes it the saved one, so undoing from there counts as a change.
    ASSERT_TRUE(w().parts().files->SaveItemClick());
    EXPECT_EQ(w().windowTitle(), title);
    w().parts().history->UndoItemClick();
    EXPECT_TRUE(w().isModified()) << "back before the save is a change to the file";
    // A Cancel answer makes confirmDiscardChanges return false after asking once.
    harness.dialogs->saveChangesAnswers.push_back(WindowDialogs::SaveChoice::Cancel);
    EXPECT_FALSE(w().parts().files->confirmDiscardChanges());
    EXPECT_EQ(harness.dialogs->saveChangesQuestions, 1);
}

TEST_F(UndoTest, CommandsThatChangeNothingLeaveNoStep)
{
    pick(ui(w()).SatDBGrid(), QStringLiteral("Sirius"));
    ui(w()).TBXItem18()->trigger(); // "Clear LNB" on a satellite without one
    // Dragging row 1 onto itself changes nothing, and neither do the other actions here, so no
    // step is recorded.
    dragRow(ui(w()).SatDBGrid(), 1, 1);
    showTab(Favourites);
    pick(groupGrid(), QStringLiteral("Музыка")); // rebuilds the masks as they were
    showTab(Timers);
    EXPECT_EQ(steps(), 0);
    EXPECT_FALSE(ui(w()).UndoItem()->isEnabled());
    EXPECT_FALSE(w().isModified());
}

TEST_F(UndoTest, AStepInTheMiddleDropsTheStepsThatCouldBeRedone)
{
    // Two steps, then one undone, leaves one step that could be redone.
    menus().TBXItem16->trigger();
    menus().TBXItem16->trigger();
    w().parts().history->UndoItemClick();
    ASSERT_TRUE(ui(w()).RedoItem()->isEnabled());
    pick(ui(w()).SatDBGrid(), QStringLiteral("Amos"));
    // A new step while a redo is pending drops that redo. The position is then 2: the step kept
    // plus the new one.
    menus().TBXItem17->trigger();
    EXPECT_FALSE(ui(w()).RedoItem()->isEnabled());
    EXPECT_EQ(steps(), 2);
    w().parts().history->UndoItemClick();
    w().parts().history->UndoItemClick();
    // Two undos give back the loaded order, so the dropped step is gone for good.
    EXPECT_EQ(tableOrder(db().SatelliteTable), QStringList({"Astra", "Hotbird", "Sirius", "Amos", "Thor"}));
}

TEST_F(UndoTest, TheHistoryKeepsTheLastHundredSteps)
{
    showTab(Timers);
    const int timers = db().AlarmTable.totalCount();
    // 105 added timers, but the history holds only 100 steps.
    for (int i = 0; i < 105; ++i)
        menus().TBXItem20->trigger();
    EXPECT_EQ(w().parts().history->undoHistory().stepCount(), 100);
    while (ui(w()).UndoItem()->isEnabled())
        w().parts().history->UndoItemClick();
    // Undoing all 100 steps leaves the 5 oldest additions in place: 105 − 100 = 5 extra timers.
    EXPECT_EQ(db().AlarmTable.totalCount(), timers + 5);
    EXPECT_TRUE(w().isModified()) << "the loaded state has left the history";
}

TEST_F(UndoTest, ANumberTypedIntoASpinEditIsOneStep)
{
    pick(ui(w()).SatDBGrid(), QStringLiteral("Thor"));
    typeInto(ui(w()).TBXSpinEditItem3(), QStringLiteral("12")); // moves to 1, then refuses 12
    typeInto(ui(w()).TBXSpinEditItem3(), QStringLiteral("2"));
    // Thor ends up second in the list, and the two typings make one step.
    EXPECT_EQ(tableOrder(db().SatelliteTable), QStringList({"Astra", "Thor", "Hotbird", "Sirius", "Amos"}));
    EXPECT_EQ(steps(), 1);
    w().parts().history->UndoItemClick();
    EXPECT_EQ(tableOrder(db().SatelliteTable), QStringList({"Astra", "Hotbird", "Sirius", "Amos", "Thor"}));

    pick(ui(w()).SatDBGrid(), QStringLiteral("Sirius"));
    // Sirius stands third: typing 1 moves it, typing 3 moves it back, and the net change of zero
    // leaves no step.
    typeInto(ui(w()).TBXSpinEditItem3(), QStringLiteral("1"));
    typeInto(ui(w()).TBXSpinEditItem3(), QStringLiteral("3"));
    EXPECT_EQ(steps(), 0) << "typed back to where it stood: no step is left";
    EXPECT_FALSE(w().isModified());
}

// A step that changed the channels only puts back the channels: the other
// tables' views keep their rows and are not reset.
TEST_F(UndoTest, UndoAndRedoResetOnlyTheTablesTheStepChanged)
{
    rename(tvGrid(), QStringLiteral("Amos 2"), QStringLiteral("Amos Zwei"));
    settle();
    ASSERT_TRUE(w().parts().history->undoHistory().canUndo());

    const auto tables = db().dataTables();
    for (const auto& [name, run] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"undo", [&] { ui(w()).UndoItem()->trigger(); }}, {"redo", [&] { ui(w()).RedoItem()->trigger(); }}}) {
        SCOPED_TRACE(name);
        // Fresh spies for each run, so the counts of the undo and the redo stay separate.
        std::vector<std::unique_ptr<QSignalSpy>> resets;
        for (dm::MemTable* table : tables)
            resets.push_back(std::make_unique<QSignalSpy>(&table->notifier(), &dm::TableNotifier::reset));
        run();
        for (size_t i = 0; i < tables.size(); ++i)
            EXPECT_EQ(resets[i]->count(), tables[i] == &db().ServiceTable ? 1 : 0) << tables[i]->name().data();
    }
    EXPECT_TRUE(shownTexts(tvGrid(), "Name").contains(QStringLiteral("Amos Zwei")));
    ui(w()).UndoItem()->trigger();
    EXPECT_TRUE(shownTexts(tvGrid(), "Name").contains(QStringLiteral("Amos 2")));
}

TEST_F(UndoTest, OpeningAFileStartsANewHistory)
{
    menus().TBXItem16->trigger();
    ASSERT_TRUE(ui(w()).UndoItem()->isEnabled());
    // Discard answers the unsaved-changes question, then the same file is opened again; the new
    // history has nothing to undo.
    harness.dialogs->saveChangesAnswers.push_back(WindowDialogs::SaveChoice::Discard);
    harness.dialogs->openAnswers.push_back(filePath);
    w().parts().files->TBXItem1Click();
    EXPECT_FALSE(ui(w()).UndoItem()->isEnabled());
    EXPECT_FALSE(w().isModified());
}

} // namespace
} // namespace editing
