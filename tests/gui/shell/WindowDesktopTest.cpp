// The window on the user's desktop: it fits the screen it opens on, the same list
// is not opened for writing twice, an export offers the list's name and says where
// the file went, and the last list can come back at start when the user asks for it.
#include "MainWindowHarness.h"

#include "gridview/DBGridEh.h"
#include "mainwindow/files/OpenListLock.h"
#include "mainwindow/frame/MainStatusBar.h"
#include "mainwindow/frame/MainToolbar.h"
#include "mainwindow/listtools/ListToolsMenu.h"
#include "mainwindow/pages/ChannelPage.h"
#include "mainwindow/platform/ScreenFit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QSettings>
#include <QSysInfo>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each case is traced on a 640 x 400 screen. "too wide, placed right": the width 1000 is cut to
// 640, and x moves from 200 to 0 so the right edge stays inside. "over the right and bottom edge":
// 500 + 300 = 800 > 640 puts x at 640 - 300 = 340, and 300 + 200 = 500 > 400 puts y at 400 - 200 =
// 200.
TEST(ScreenFitTest, AWindowIsMadeSmallEnoughThenMovedInside)
{
    const QRect screen(0, 0, 640, 400);
    struct Case {
        const char* name;
        QRect frame;
        QRect expected;
    };
    const Case cases[] = {
        {"fits already", {10, 20, 300, 200}, {10, 20, 300, 200}},
        {"too large both ways", {0, 0, 1031, 590}, {0, 0, 640, 400}},
        {"too wide, placed right", {200, 50, 1000, 300}, {0, 50, 640, 300}},
        {"over the right and bottom edge", {500, 300, 300, 200}, {340, 200, 300, 200}},
        {"above and left of the screen", {-50, -20, 300, 200}, {0, 0, 300, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::ScreenFit::fitted(c.frame, screen), c.expected);
    }
    // The screen's origin is not 0,0. The frame at x 1200 starts left of it and is moved to the
    // screen's own left edge, 1280, with its size kept.
    const QRect second(1280, 0, 800, 600); // a screen right of the first
    EXPECT_EQ(platform::ScreenFit::fitted({1200, 10, 500, 300}, second), QRect(1280, 10, 500, 300));
    // An empty screen rectangle leaves the frame exactly as it was.
    EXPECT_EQ(platform::ScreenFit::fitted({5, 5, 100, 100}, QRect()), QRect(5, 5, 100, 100)) << "no screen known";
}

// A scale of 2 on a 1280 x 800 screen leaves 640 x 400 for the window, whose
// design is larger; fresh and restored alike, the whole window is on it.
TEST(ScreenFitTest, TheWindowFitsASmallScreenFreshAndRestored)
{
    MainWindowHarness harness;
    // The screen area is set before start, so the first window is already fitted.
    harness.screenArea = QRect(0, 0, 640, 400);
    {
        TfrmMain& w = harness.start();
        EXPECT_LE(w.width(), 640);
        EXPECT_LE(w.height(), 400);
        harness.stop();
    }
    {
        // The settings object lives in its own scope so it is written out before the next start
        // reads it. The saved geometry is removed and a plain position and size far larger than
        // the screen are stored. The restored window must still be shrunk and moved inside.
        QSettings ini(harness.iniPath(), QSettings::IniFormat);
        ini.remove(QStringLiteral("frmMain/Geometry"));
        ini.setValue(QStringLiteral("frmMain/Left"), 300);
        ini.setValue(QStringLiteral("frmMain/Top"), 200);
        ini.setValue(QStringLiteral("frmMain/Width"), 2046);
        ini.setValue(QStringLiteral("frmMain/Height"), 1106);
    }
    TfrmMain& w = harness.start();
    const QRect shown = w.geometry();
    EXPECT_LE(shown.width(), 640);
    EXPECT_LE(shown.height(), 400);
    EXPECT_TRUE(QRect(0, 0, 640, 400).contains(shown)) << shown.x() << "," << shown.y();
}

// The channels' columns as the user left them come back at the next start; "По
// умолчанию" shows every column again at its fitted width.
TEST(UserColumnsInTheWindowTest, KeptAcrossStartsAndResetByTheDefaultLayout)
{
    MainWindowHarness harness;
    const QString list = harness.demoCopy();
    TfrmMain& w = harness.start({list});
    grid::DBGridEh* tv = ui(w).TabSheet3()->grid;
    const int name = tv->columnOfField("Name");
    // The hidden column is the one shown last in the header's order, mapped back to its logical
    // index. It must differ from the name column so the two checks are independent.
    const int hidden = tv->horizontalHeader()->logicalIndex(tv->horizontalHeader()->count() - 1);
    ASSERT_GE(name, 0);
    ASSERT_NE(hidden, name);
    const int fittedName = tv->columnWidth(name);
    tv->horizontalHeader()->resizeSection(name, fittedName + 90); // as a drag on its border does
    // Queued events run before the window stops, so the grid has taken in the new width.
    QApplication::processEvents();
    tv->setColumnShown(hidden, false);
    harness.stop();

    TfrmMain& again = harness.start({list});
    tv = ui(again).TabSheet3()->grid;
    QApplication::processEvents();
    EXPECT_EQ(tv->columnWidth(name), fittedName + 90);
    EXPECT_TRUE(tv->isColumnHidden(hidden));

    // This is the toolbar item the heading above calls the default layout. It must show the hidden
    // column again and give back the fitted width, dropping the user's width.
    ui(again).TBXToolbar3()->TBXItem3->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(tv->isColumnHidden(hidden));
    EXPECT_FALSE(tv->isSizedByUser(name));
    EXPECT_NE(tv->columnWidth(name), fittedName + 90);
}

TEST(ExportFeedbackTest, TheDialogOffersTheListsNameAndTheStatusBarSaysWhereItWent)
{
    struct Case {
        const char* name;
        const char* suffix;
        void (ListTools::*command)();
    };
    // A pointer to a member function lets one loop drive both exports through the window's list
    // tools.
    const Case cases[] = {{"CSV", "csv", &ListTools::ExportCsvItemClick}, {"PDF", "pdf", &ListTools::PdfItemClick}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowHarness harness;
        // A name with a space and Cyrillic letters checks that the suggestion keeps them. The
        // suggestion is "Мой список." plus the suffix, in the list's own folder.
        const QString list = harness.demoCopy(QStringLiteral("Мой список.fdu"));
        TfrmMain& w = harness.start({list});
        ASSERT_TRUE(w.isFileOpen());
        const QString target = harness.path(QStringLiteral("elsewhere.") + QLatin1String(c.suffix));
        // The recording dialogs answer the export's file dialog with this path instead of the
        // suggestion. The file must appear there, not at the suggested name.
        harness.dialogs->exportAnswers.push_back(target);
        (w.parts().listTools->*c.command)();
        ASSERT_EQ(harness.dialogs->exportSuggestions.size(), 1);
        EXPECT_EQ(harness.dialogs->exportSuggestions.first(),
                  QFileInfo(list).absolutePath() + QStringLiteral("/Мой список.") + QLatin1String(c.suffix));
        ASSERT_TRUE(QFileInfo(target).size() > 0);
        const QString said = ui(w).TBXStatusBar1()->currentMessage();
        // The status message is compared against the path with the platform's native separators.
        EXPECT_TRUE(said.contains(QDir::toNativeSeparators(target))) << said.toStdString();

        // Cancelled: nothing is said to have been written.
        ui(w).TBXStatusBar1()->clearMessage();
        (w.parts().listTools->*c.command)();
        // No answer is queued for this second export, so its dialog counts as cancelled and the
        // status bar must stay empty.
        EXPECT_EQ(ui(w).TBXStatusBar1()->currentMessage(), QString());
    }
}

TEST(ReopenLastListTest, OffByDefaultAndOnlyWithoutAFileNamed)
{
    MainWindowHarness harness;
    const QString older = harness.demoCopy(QStringLiteral("older.fdu"));
    const QString newest = harness.demoCopy(QStringLiteral("newest.fdu"));
    // Opening older and then newest makes newest the most recent list, which the reopen option
    // must later pick.
    harness.start({older});
    harness.window().parts().files->OpenFile(newest);
    QAction* item = harness.window().findChild<QAction*>(QStringLiteral("ReopenLastListItem"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isChecked()) << "off until the user turns it on";
    harness.stop();

    // With the option off, a start with no argument opens nothing. Triggering the item turns the
    // option on, and stopping keeps it for the cases below.
    EXPECT_FALSE(harness.start().isFileOpen()) << "the start stays as it was";
    harness.window().findChild<QAction*>(QStringLiteral("ReopenLastListItem"))->trigger();
    harness.stop();

    struct Case {
        const char* name;
        QStringList arguments;
        bool removeNewest;
        QString expected; // the list open after the start; empty: none
    };
    // The cases share one harness, so each start sees the settings the previous one left.
    const Case cases[] = {
        {"no file named: the newest list", {}, false, newest},
        {"a file named wins", {older}, false, older},
        {"two arguments: nothing opens", {older, newest}, false, {}},
        {"the newest is gone: the next one", {}, true, older},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing newest is permanent. The case is last in the table so the earlier cases still
        // find the file.
        if (c.removeNewest)
            QFile::remove(newest);
        TfrmMain& w = harness.start(c.arguments);
        EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("ReopenLastListItem"))->isChecked());
        EXPECT_EQ(w.isFileOpen() ? w.fdu().FilePath : QString(), c.expected);
        harness.stop();
    }
}

class SameListTwiceTest : public ::testing::Test {
protected:
    MainWindowHarness harness;
    // Members are built in declaration order, so harness exists before demoCopy is called on it
    // here.
    QString list = harness.demoCopy();

    // A second editor on the same settings, as a second double click starts it.
    std::unique_ptr<TfrmMain> secondEditor(dm::TDM_7xx& data, const QStringList& arguments)
    {
        // The second window gets the harness's environment for its own arguments. It therefore
        // shares the settings file and the recording dialogs, and every question it asks lands in
        // the same lists.
        auto window = std::make_unique<TfrmMain>(data, harness.environment(arguments));
        window->show();
        return window;
    }
};

TEST_F(SameListTwiceTest, TheSecondEditorAsksAndOpensReadOnlyOrNotAtAll)
{
    TfrmMain& first = harness.start({list});
    ASSERT_TRUE(first.isFileOpen());
    EXPECT_TRUE(harness.dialogs->openInUseQuestions.isEmpty());

    // The data module is declared before the second windows, so it is destroyed after them.
    dm::TDM_7xx data;
    {
        // No answer is queued, so the in-use question counts as no and the list stays closed.
        auto second = secondEditor(data, {list}); // "no"
        EXPECT_EQ(harness.dialogs->openInUseQuestions, QStringList({list}));
        EXPECT_FALSE(second->isFileOpen());
    }
    // A queued yes opens the list read-only. Save is disabled, Save As is not, and a save attempt
    // leaves the file's bytes untouched.
    harness.dialogs->openInUseAnswers.push_back(true);
    auto second = secondEditor(data, {list});
    ASSERT_TRUE(second->isFileOpen());
    EXPECT_FALSE(ui(*second).TBXToolbar3()->SaveItem->isEnabled());
    EXPECT_TRUE(ui(*second).TBXToolbar3()->SaveAsItem->isEnabled());
    const QByteArray before = bytesOf(list);
    EXPECT_FALSE(second->parts().files->SaveItemClick()) << "read-only here";
    EXPECT_EQ(bytesOf(list), before);
    ASSERT_FALSE(harness.dialogs->messages.isEmpty());
    // The refusal message names the list that could not be written.
    EXPECT_TRUE(harness.dialogs->messages.last().contains(list));

    // Saved under another name, the list is this editor's own.
    const QString copy = harness.path(QStringLiteral("copy.fdu"));
    harness.dialogs->saveAnswers.push_back(copy);
    // After Save As the copy belongs to this editor, so Save is enabled again and succeeds.
    second->parts().files->SaveAsItemClick();
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_TRUE(ui(*second).TBXToolbar3()->SaveItem->isEnabled());
    EXPECT_TRUE(second->parts().files->SaveItemClick());

    // The first editor can still write its list, and opening it again there asks nothing.
    EXPECT_TRUE(first.parts().files->SaveItemClick());
    first.parts().files->OpenFile(list);
    // The two questions are the second editor's no and yes. Reopening in the first editor, which
    // holds the list, adds none.
    EXPECT_EQ(harness.dialogs->openInUseQuestions.size(), 2);
    second.reset();
    harness.stop();

    // Once the first has closed, the list is free.
    harness.start({list});
    EXPECT_TRUE(harness.window().isFileOpen());
    // After the first editor closes, the list is free, and the new start asks nothing.
    EXPECT_EQ(harness.dialogs->openInUseQuestions.size(), 2);
}

TEST_F(SameListTwiceTest, AReadOnlyListSaysSoInTheTitleAndItsCloseQuestionSavesUnderAnotherName)
{
    const struct {
        QLocale system;
        QString mark;
    } cases[] = {
        {QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral(" — только для чтения")},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral(" — read-only")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark.toStdString());
        // The system locale is set before start, so the read-only mark is in that language.
        harness.systemLocale = c.system;
        TfrmMain& first = harness.start({list});
        EXPECT_FALSE(first.windowTitle().contains(c.mark)) << first.windowTitle().toStdString();
        dm::TDM_7xx data;
        harness.dialogs->openInUseAnswers.push_back(true);
        auto second = secondEditor(data, {list});
        ASSERT_TRUE(second->isFileOpen());
        EXPECT_TRUE(second->windowTitle().endsWith(c.mark)) << second->windowTitle().toStdString();

        // The edit goes straight through the second editor's data module. The zero wait lets the
        // window notice the change and add " *" after the mark.
        data.ServiceTable.first();
        data.ServiceTable.edit();
        data.service.name.setAsString("Renamed");
        data.ServiceTable.post();
        QTest::qWait(0);
        ASSERT_TRUE(second->isModified());
        EXPECT_TRUE(second->windowTitle().endsWith(c.mark + QStringLiteral(" *")))
            << second->windowTitle().toStdString();

        // Closing asks; its Save is a Save As, and the list the first editor has stays as it was.
        const QByteArray before = bytesOf(list);
        const QString copy = harness.path(QStringLiteral("copy %1.fdu").arg(c.system.name()));
        // Two answers are queued: Save in the close question, then the name for the copy. Because
        // the list is read-only, that Save acts as a Save As.
        harness.dialogs->saveChangesAnswers.push_back(WindowDialogs::SaveChoice::Save);
        harness.dialogs->saveAnswers.push_back(copy);
        EXPECT_TRUE(second->close());
        // The close question was asked once, offering Save As.
        EXPECT_EQ(harness.dialogs->saveChangesOfferedSaveAs, std::vector<bool>{true});
        EXPECT_TRUE(QFile::exists(copy));
        EXPECT_EQ(bytesOf(list), before);
        second.reset();
        // Clearing the recorded offers keeps the next locale's check to its own close.
        harness.dialogs->saveChangesOfferedSaveAs.clear();
        harness.stop();
    }
}

TEST_F(SameListTwiceTest, OtherListsAndTheMarksOfEndedEditorsAskNothing)
{
    harness.start({list});
    const QString other = harness.demoCopy(QStringLiteral("other.fdu"));
    dm::TDM_7xx data;
    auto second = secondEditor(data, {other});
    EXPECT_TRUE(second->isFileOpen());
    EXPECT_TRUE(ui(*second).TBXToolbar3()->SaveItem->isEnabled());
    second.reset();
    harness.stop();

    // A mark left by an editor that ended without removing it (a crash).
    const OpenListLock locks(QFileInfo(harness.iniPath()).absolutePath());
    QFile mark(locks.lockFileOf(list));
    ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
    // This writes a mark by hand, as one left behind, carrying this machine's host name, machine
    // id and boot id. The start must open the list without asking.
    mark.write("2147483600\ngui_tests\n" + QSysInfo::machineHostName().toUtf8() + "\n" + QSysInfo::machineUniqueId()
               + "\n" + QSysInfo::bootUniqueId() + "\n");
    mark.close();
    harness.start({list});
    EXPECT_TRUE(harness.window().isFileOpen());
    EXPECT_TRUE(harness.dialogs->openInUseQuestions.isEmpty());
    harness.stop();
    // Stopping the harness closes the list and must delete its mark, the stale one included.
    EXPECT_FALSE(QFile::exists(locks.lockFileOf(list))) << "closing the list removes its mark";
}

} // namespace
