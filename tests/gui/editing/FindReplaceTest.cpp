// "Найти и заменить" (Ctrl+H): a text in the channel names of the tab shown, or of
// the rows chosen there, becomes another in one step of the history; a replacement
// the receiver cannot show, or a name that would not fit, changes nothing.
#include "EditingFixture.h"

#include "GuiApp.h"
#include "mainwindow/find/FindReplaceDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

namespace editing {
namespace {

// Fixture for the find-and-replace command; the dialog itself is replaced by the harness, which
// returns queued answers and records the previews it was given.
class FindReplace : public EditingTest {
protected:
    void chooseAlso(grid::DBGridEh* g, const QString& name)
    {
        // Ctrl adds the row to the choice without dropping the rows already chosen.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCentre(g, rowShowing(g, name)));
    }
    // Every service name in table order, TV and radio alike, whichever tab is shown.
    QStringList allNames() { return tableOrder(db().ServiceTable); }
};

TEST_F(FindReplace, ReplacesInTheNamesOfTheTabOrOfTheChosenRowsAsOneStep)
{
    struct Case {
        const char* what;
        int tab;
        QStringList chosen; // chosen with Ctrl in the tab's grid
        // Find text, replacement, and a flag that is true only in the case with chosen rows.
        FindReplaceRequest request;
        QString preview;
        QStringList renamedFrom;
        QStringList renamedTo;
    };
    // "letters as typed" shows the find is case-sensitive: "astra" matches none of the "Astra"
    // names, so nothing changes and no step is made. The last case renames ten names, yet the
    // preview lists only the first five followed by an ellipsis.
    const Case cases[] = {
        {"every TV channel",
         Tv,
         {},
         {"Astra", "Astro", false},
         "Будет переименовано каналов: 3\nAstra 1 → Astro 1\nAstra 2 → Astro 2\nAstra 3 → Astro 3",
         {"Astra 1", "Astra 2", "Astra 3"},
         {"Astro 1", "Astro 2", "Astro 3"}},
        {"every radio channel",
         Radio,
         {},
         {" Radio", " FM", false},
         "Будет переименовано каналов: 3\nAmos Radio → Amos FM\nHotbird Radio → Hotbird FM\nAstra Radio → Astra FM",
         RadioInFileOrder,
         {"Amos FM", "Hotbird FM", "Astra FM"}},
        {"the chosen rows",
         Tv,
         {"Amos 1", "Hotbird 2"},
         {" ", "-", true},
         "Будет переименовано каналов: 2\nAmos 1 → Amos-1\nHotbird 2 → Hotbird-2",
         {"Amos 1", "Hotbird 2"},
         {"Amos-1", "Hotbird-2"}},
        {"letters as typed", Tv, {}, {"astra", "x", false}, "Будет переименовано каналов: 0", {}, {}},
        {"more than the preview names",
         Tv,
         {},
         {" ", "_", false},
         "Будет переименовано каналов: 10\nAmos 1 → Amos_1\nAmos 2 → Amos_2\nHotbird 1 → Hotbird_1\n"
         "Hotbird 2 → Hotbird_2\nAstra 1 → Astra_1\n…",
         TvInFileOrder,
         {"Amos_1", "Amos_2", "Hotbird_1", "Hotbird_2", "Astra_1", "Astra_2", "Thor_1", "Amos_3", "Astra_3",
          "Hotbird_3"}},
    };
    // Each case starts from these names and is undone back to them before the next case begins.
    const QStringList opened = allNames();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showTab(c.tab);
        grid::DBGridEh* g = c.tab == Tv ? tvGrid() : radioGrid();
        // A plain click on one row first drops any choice left over from the previous case; the
        // other chosen rows are then added with Ctrl.
        pick(g, c.chosen.isEmpty() ? shownTexts(g).first() : c.chosen.first()); // one row, not a choice
        for (const QString& name : c.chosen.mid(1))
            chooseAlso(g, name);
        // The queued request stands in for what the user would enter; clearing the previews keeps
        // the comparison to this case alone.
        harness.dialogs->findReplaceAnswers.push_back(c.request);
        harness.dialogs->findReplacePreviews.clear();
        ui(w()).FindReplaceItem()->trigger();
        EXPECT_EQ(harness.dialogs->findReplacePreviews, QStringList{c.preview});
        // The harness records whether the command saw chosen rows when it asked.
        EXPECT_EQ(harness.dialogs->findReplaceRowsChosen.back(), !c.chosen.isEmpty());

        QStringList expected = opened;
        for (qsizetype i = 0; i < c.renamedFrom.size(); ++i)
            expected.replace(expected.indexOf(c.renamedFrom[i]), c.renamedTo[i]);
        EXPECT_EQ(allNames(), expected);
        EXPECT_EQ(w().isModified(), !c.renamedFrom.isEmpty());
        EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
        // Only a case that renamed something leaves a step; position 1 proves the whole rename is
        // a single step.
        if (w().parts().history->undoHistory().canUndo()) {
            EXPECT_EQ(w().parts().history->undoHistory().position(), 1) << "one step";
            ui(w()).UndoItem()->trigger();
        }
        EXPECT_EQ(allNames(), opened);
    }
}

TEST_F(FindReplace, WhatTheReceiverCannotShowOrANameTooLongChangesNothing)
{
    struct Case {
        const char* what;
        FindReplaceRequest request;
        QString says;
    };
    const Case cases[] = {
        {"a character the receiver cannot show", {"Amos", "Amos ☺", false}, "Приёмник не покажет \"☺\"."},
        {"a name longer than the field",
         {"Hotbird", QString(31, QLatin1Char('x')), false},
         "Название «" + QString(31, QLatin1Char('x')) + " 1» длиннее 32 знаков."},
    };
    const QStringList opened = allNames();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness.dialogs->findReplaceAnswers.push_back(c.request);
        harness.dialogs->findReplacePreviews.clear();
        QStringList said;
        const QMetaObject::Connection listening = QObject::connect(w().statusBar(), &QStatusBar::messageChanged,
                                                                   [&](const QString& message) { said << message; });
        ui(w()).FindReplaceItem()->trigger();
        QObject::disconnect(listening);
        EXPECT_EQ(harness.dialogs->findReplacePreviews, QStringList{c.says});
        // The same refusal appears both in the preview and, once, in the status bar, and no name
        // changes.
        EXPECT_EQ(said, QStringList{c.says});
        EXPECT_EQ(allNames(), opened);
        EXPECT_FALSE(w().isModified());
    }
}

TEST_F(FindReplace, CtrlHOpensItAndACancelChangesNothing)
{
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    tvGrid()->setFocus();
    // With no answer queued, the harness treats the dialog as cancelled; the single record proves
    // Ctrl+H opened it exactly once.
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_H));
    EXPECT_EQ(harness.dialogs->findReplaceRowsChosen.size(), 1u) << "asked once, cancelled";
    EXPECT_FALSE(w().isModified());
    EXPECT_TRUE(ui(w()).EditSubmenu()->actions().contains(ui(w()).FindReplaceItem()));
}

TEST(FindReplaceDialogTest, ThePreviewFollowsTheTypingAndOnlyAChangeCanBeAccepted)
{
    ensureApp();
    FindReplaceQuestion question;
    // A stub preview: a count of 4 when the find text is "a", and the message "no" when the
    // replacement is ☺.
    question.preview = [](const FindReplaceRequest& r) {
        return FindReplaceQuestion::Preview{r.find == QStringLiteral("a") ? 4 : 0,
                                            r.replacement == QStringLiteral("☺") ? QStringLiteral("no") : QString(),
                                            {}};
    };
    FindReplaceDialog dialog(question, nullptr);
    auto* find = dialog.findChild<QLineEdit*>(QStringLiteral("FindReplaceFind"));
    auto* with = dialog.findChild<QLineEdit*>(QStringLiteral("FindReplaceWith"));
    auto* preview = dialog.findChild<QLabel*>(QStringLiteral("FindReplacePreview"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_TRUE(find && with && preview && buttons);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // With an empty find the stub returns 0, and Ok stays disabled.
    EXPECT_FALSE(ok->isEnabled());
    QTest::keyClicks(find, QStringLiteral("a"));
    EXPECT_EQ(preview->text(), QStringLiteral("Будет переименовано каналов: 4"));
    EXPECT_TRUE(ok->isEnabled());
    with->setText(QStringLiteral("☺")); // as typed (QTest types ASCII only)
    EXPECT_EQ(preview->text(), QStringLiteral("no"));
    // A message disables Ok even though the count is still 4.
    EXPECT_FALSE(ok->isEnabled());
    // The question gives no chosen rows, so the chosen-only box cannot be ticked.
    EXPECT_FALSE(dialog.findChild<QCheckBox*>(QStringLiteral("FindReplaceChosenOnly"))->isEnabled());
}

} // namespace
} // namespace editing
