// What the user is still typing when a command runs: an open cell editor is
// written first, a refused character keeps the editor open, a row appended by
// Down stays only when it was changed, the problems panel waits for the row
// being typed, and the status bar counts follow every change.
#include "EditingFixture.h"

#include "mainwindow/frame/MainStatusBar.h"
#include "mainwindow/listtools/ProblemsPanel.h"

#include "fdu/ReceiverCharset.h"

#include <QFile>
#include <QListWidget>

using namespace editing;

namespace {

class PendingEditsTest : public EditingTest {
protected:
    // Types `text` into the Name cell of a grid's row and leaves the editor open.
    QLineEdit* typeWithoutEnter(grid::DBGridEh* g, int row, const QString& text)
    {
        w().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w()));
        auto* editor = openCellEditor<QLineEdit>(g, row, "Name");
        EXPECT_NE(editor, nullptr);
        if (editor)
            editor->setText(text);
        return editor;
    }
    bool editorOpen(grid::DBGridEh* g) { return g->isEditingCell(); }
    // Return as a keyboard sends it: the press is handled before the release comes.
    void pressReturn(QWidget* editor)
    {
        QTest::keyPress(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QTest::keyRelease(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QStringList counts()
    {
        MainStatusBar& bar = *ui(w()).TBXStatusBar1();
        return {bar.panelText(1), bar.panelText(3), bar.panelText(5)};
    }
    void pressKey(grid::DBGridEh* g, Qt::Key key)
    {
        QTest::keyClick(g, key);
        QCoreApplication::processEvents(); // leaving a row settles it on the next turn
    }
    void goToLastRow(grid::DBGridEh* g)
    {
        g->setFocus();
        g->table()->gotoVisiblePos(g->model()->rowCount() - 1);
    }
};

struct CommandCase {
    const char* name;
    // Runs the command on the window open on `listPath`; returns the text of
    // what it wrote (an fdutool dump or the CSV).
    std::function<QString(TfrmMain&, MainWindowHarness&, const QString& listPath)> run;
};

QString dumpText(const QString& path)
{
    return QString::fromUtf8(QJsonDocument(fdutoolDump(path)).toJson());
}

QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST_F(PendingEditsTest, EveryCommandThatWritesOrDropsTheListFirstWritesTheOpenEditor)
{
    const CommandCase cases[] = {
        {"save",
         [](TfrmMain& w, MainWindowHarness&, const QString& list) {
             EXPECT_TRUE(w.parts().files->SaveItemClick());
             return dumpText(list);
         }},
        {"save as",
         [](TfrmMain& w, MainWindowHarness& h, const QString&) {
             const QString target = h.path(QStringLiteral("saved-as.fdu"));
             h.dialogs->saveAnswers.push_back(target);
             w.parts().files->SaveAsItemClick();
             return dumpText(target);
         }},
        {"flash drive",
         [](TfrmMain& w, MainWindowHarness& h, const QString&) {
             w.parts().files->SaveInFleshItemClick(h.path(QString()));
             return dumpText(h.path(QStringLiteral("FDU_141208.fdu")));
         }},
        {"csv export",
         [](TfrmMain& w, MainWindowHarness& h, const QString&) {
             const QString target = h.path(QStringLiteral("list.csv"));
             h.dialogs->exportAnswers.push_back(target);
             w.parts().listTools->ExportCsvItemClick();
             return fileText(target);
         }},
        {"closing with save",
         [](TfrmMain& w, MainWindowHarness& h, const QString& list) {
             h.dialogs->saveChangesAnswers.push_back(WindowDialogs::SaveChoice::Save);
             w.close();
             return dumpText(list);
         }},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        open(
            harness.buildFdu(QStringLiteral("%1.fdu").arg(QLatin1String(c.name)).replace(' ', '_'), editingListJson()));
        const QString typed = QStringLiteral("Typed %1").arg(QLatin1String(c.name)).left(20);
        typeWithoutEnter(tvGrid(), 0, typed);
        const QString written = c.run(w(), harness, filePath);
        EXPECT_TRUE(written.contains(typed)) << written.left(400).toStdString();
        EXPECT_FALSE(editorOpen(tvGrid()));
        EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
    }
}

TEST_F(PendingEditsTest, ARefusedCharacterKeepsTheEditorOpenWithTheTypedTextAndNamesIt)
{
    grid::DBGridEh* satellites = ui(w()).SatDBGrid();
    QLineEdit* editor = typeWithoutEnter(satellites, 0, QStringLiteral("Astra 19.2E Ost ★"));
    ASSERT_NE(editor, nullptr);
    pressReturn(editor);
    ASSERT_EQ(errors().size(), 1);
    EXPECT_TRUE(errors().first().contains(QStringLiteral("\"★\""))) << errors().first().toStdString();
    EXPECT_TRUE(editorOpen(satellites));
    EXPECT_EQ(editor->text(), QStringLiteral("Astra 19.2E Ost ★"));
    EXPECT_EQ(tableOrder(db().SatelliteTable).first(), QStringLiteral("Astra"));

    // Saving does not drop the typing: the refusal is shown again and nothing is written.
    EXPECT_FALSE(w().parts().files->SaveItemClick());
    EXPECT_EQ(errors().size(), 2);
    EXPECT_TRUE(editorOpen(satellites));

    editor->setText(QStringLiteral("Astra 19.2E Ost"));
    pressReturn(editor);
    EXPECT_FALSE(editorOpen(satellites));
    EXPECT_EQ(tableOrder(db().SatelliteTable).first(), QStringLiteral("Astra 19.2E Ost"));
    EXPECT_EQ(errors().size(), 2);
}

TEST_F(PendingEditsTest, TypingRefusesExactlyWhatTheProblemsPanelReportsAsUnshowable)
{
    // Windows-1251 texts, so the ones refused on typing can still stand in a loaded file.
    const QString names[] = {QStringLiteral("Plain Name"), QStringLiteral("Ёлка"), QStringLiteral("19.2°"),
                             QStringLiteral("Канал №1"), QStringLiteral("«Кино»")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        harness.dialogs->errors.clear();
        // What a cell editor writes when the user presses Enter.
        grid::DBGridEh* satellites = ui(w()).SatDBGrid();
        const QModelIndex cell = satellites->model()->index(1, satellites->columnOfField("Name"));
        const bool refused = !satellites->model()->setData(cell, name);
        EXPECT_EQ(refused, !errors().isEmpty());
        if (refused) {
            // As a loaded file would have it.
            dm::MemTable& table = db().SatelliteTable;
            ASSERT_TRUE(table.locateCode(1));
            QByteArray bytes;
            ASSERT_TRUE(dm::Cp1251::fromUnicode(name, bytes));
            table.edit();
            table["Name"].setAsString(bytes);
            table.post();
        }
        ui(w()).ProblemsPanel1()->checkNow();
        bool reported = false;
        for (const auto& finding : ui(w()).ProblemsPanel1()->findings())
            reported |= finding.kind == dm::ops::FindingKind::UnshowableName
                        && finding.table == db().SatelliteTable.name() && finding.code == 1;
        EXPECT_EQ(refused, reported);
        EXPECT_EQ(refused, !fdu::unshowableCharacters(name).isEmpty());
    }
}

TEST_F(PendingEditsTest, StatusBarCountsFollowAddDeleteUndoAndRedo)
{
    EXPECT_EQ(counts(), (QStringList{"5", "5", "13"}));
    w().parts().editing->rows().TBXItem7Click(); // "Добавить транспондер"
    EXPECT_EQ(counts(), (QStringList{"5", "6", "13"}));
    w().parts().history->UndoItemClick();
    EXPECT_EQ(counts(), (QStringList{"5", "5", "13"}));
    w().parts().history->RedoItemClick();
    EXPECT_EQ(counts(), (QStringList{"5", "6", "13"}));

    pick(ui(w()).SatDBGrid(), QStringLiteral("Amos")); // two transponders, four channels
    w().parts().editing->rows().TBXItem17Click();      // "Удалить спутник"
    EXPECT_EQ(counts(), (QStringList{"4", "4", "9"}));
    w().parts().history->UndoItemClick();
    EXPECT_EQ(counts(), (QStringList{"5", "6", "13"}));
}

TEST_F(PendingEditsTest, DownOnTheLastRowAppendsARowThatStaysOnlyWhenChanged)
{
    grid::DBGridEh* transponders = ui(w()).TpDBGrid();
    const int rows = transponders->model()->rowCount();
    const int steps = w().parts().history->undoHistory().stepCount();

    goToLastRow(transponders);
    pressKey(transponders, Qt::Key_Down);
    EXPECT_EQ(transponders->model()->rowCount(), rows + 1);
    EXPECT_TRUE(transponders->hasPendingAppend());
    pressKey(transponders, Qt::Key_Up); // left untouched: taken back
    EXPECT_EQ(transponders->model()->rowCount(), rows);
    EXPECT_EQ(db().TrTable.totalCount(), rows);
    EXPECT_EQ(w().parts().history->undoHistory().stepCount(), steps);
    EXPECT_FALSE(w().isModified());
    EXPECT_EQ(counts().at(1), QString::number(rows));

    // Untouched and still current when the list is saved: not written.
    goToLastRow(transponders);
    pressKey(transponders, Qt::Key_Down);
    ASSERT_TRUE(w().parts().files->SaveItemClick());
    EXPECT_EQ(db().TrTable.totalCount(), rows);
    EXPECT_EQ(w().parts().history->undoHistory().stepCount(), steps);

    // Changed, then left: kept, as one step.
    goToLastRow(transponders);
    pressKey(transponders, Qt::Key_Down);
    const QModelIndex freq = transponders->model()->index(rows, transponders->columnOfField("Freq"));
    ASSERT_TRUE(transponders->model()->setData(freq, QStringLiteral("11500")));
    pressKey(transponders, Qt::Key_Up);
    EXPECT_EQ(transponders->model()->rowCount(), rows + 1);
    EXPECT_EQ(w().parts().history->undoHistory().stepCount(), steps + 1);
    EXPECT_TRUE(w().isModified());
    EXPECT_TRUE(tableOrder(db().TrTable, "Freq").contains(QStringLiteral("11500")));
}

TEST_F(PendingEditsTest, TheProblemsPanelWaitsForTheRowBeingTypedAndComesUpSmallWithoutTheFocus)
{
    w().resize(1023, 800);
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    grid::DBGridEh* transponders = ui(w()).TpDBGrid();
    ui(w()).ProblemsPanel1()->setDelays(0, 3600 * 1000);
    const int rows = transponders->model()->rowCount();
    goToLastRow(transponders);
    pressKey(transponders, Qt::Key_Down);
    // A transponder without frequency is a finding, but the row is still being typed.
    const QModelIndex name = transponders->model()->index(rows, transponders->columnOfField("NetName"));
    ASSERT_TRUE(transponders->model()->setData(name, QStringLiteral("New Net")));
    for (int turn = 0; turn < 5; ++turn) // the quick checks come due and are held back
        QCoreApplication::processEvents();
    EXPECT_TRUE(ui(w()).ProblemsPanel1()->isHidden());

    pressKey(transponders, Qt::Key_Up);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ui(w()).ProblemsPanel1()->isHidden(); }));
    EXPECT_FALSE(ui(w()).ProblemsPanel1()->findings().empty());
    QCoreApplication::processEvents();
    EXPECT_LE(ui(w()).ProblemsPanel1()->height(), w().height() / 4 + 1);
    EXPECT_FALSE(ui(w()).ProblemsPanel1()->list()->hasFocus());
    EXPECT_TRUE(transponders->hasFocus());
}

} // namespace
