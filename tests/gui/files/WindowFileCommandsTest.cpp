// Open, the command-line open, save, save as, the flash-drive submenu, and what
// happens to the open list when a file is refused or changes are unsaved.
#include "GridReading.h"
#include "MainWindowHarness.h"
#include "SmallChannelList.h"

#include "mainwindow/frame/MainToolbar.h"
#include "mainwindow/pages/ChannelPage.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

const QString Title = QStringLiteral("Channel Editor for Zelbrin 7X0");

// Each test gets its own MainWindowHarness; the helpers write list files into the harness folder
// and read back the state of the toolbar and grids.
class WindowFileCommands : public ::testing::Test {
protected:
    // Writes a small channel list with the given file name and version text through the harness
    // and returns its path, so two calls with different names give two separate files.
    QString smallList(const QString& name = QStringLiteral("small.fdu"), const char* version = "T1 small")
    {
        return harness.buildFdu(name, smallChannelListJson(version));
    }
    // Writes 4096 copies of one byte under the given name and returns the path, giving a file the
    // window refuses as a channel list.
    QString garbage(const QString& name = QStringLiteral("broken.fdu"))
    {
        QFile file(harness.path(name));
        // EXPECT rather than ASSERT, because gtest's fatal assertions only compile in functions
        // that return void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, '\x5a'));
        return file.fileName();
    }
    // Returns whether Save is enabled, and expects Save As, the flash submenu, the filter toggle
    // and the page control to be in the same state, so one call checks that all five switch
    // together.
    bool commandsEnabled()
    {
        MainToolbar& bar = *ui(harness.window()).TBXToolbar3();
        const bool save = bar.SaveItem->isEnabled();
        EXPECT_EQ(bar.SaveAsItem->isEnabled(), save);
        EXPECT_EQ(bar.FlashSubmenuItem->isEnabled(), save);
        EXPECT_EQ(bar.FilterItem->isEnabled(), save);
        EXPECT_EQ(ui(harness.window()).PageControl1()->isEnabled(), save);
        return save;
    }
    // The texts the TV channel grid shows, in row order.
    QStringList tvChannels() { return shownTexts(ui(harness.window()).TabSheet3()->grid); }

    MainWindowHarness harness;
};

TEST_F(WindowFileCommands, OpenShowsTheListTitleAndEnablesTheCommands)
{
    TfrmMain& w = harness.start();
    const QString path = smallList();
    // The fake dialogs answer the next open dialog with this path; with nothing queued, as in the
    // next test, the dialog counts as cancelled.
    harness.dialogs->openAnswers.push_back(path);
    ui(w).TBXToolbar3()->TBXItem1->trigger();

    // The title is the fixed title followed by the file path and the version text, each in
    // brackets.
    EXPECT_EQ(w.windowTitle(), Title + " [" + path + "][T1 small]");
    EXPECT_TRUE(commandsEnabled());
    EXPECT_FALSE(w.navigation().filterChecked());
    EXPECT_EQ(ui(w).PageControl1()->currentIndex(), 0);
    // After an open the services table is filtered to TypCh=1, the rows the TV grid on page 0
    // shows.
    EXPECT_EQ(harness.dm().ServiceTable.filter(), QStringLiteral("TypCh=1"));
    EXPECT_EQ(tvChannels(), QStringList({"Первый", "Amos Two", "Hotbird TV", "Astra TV"}));
    EXPECT_FALSE(w.isModified());
}

TEST_F(WindowFileCommands, CancelledOpenDialogDoesNothing)
{
    TfrmMain& w = harness.start();
    ui(w).TBXToolbar3()->TBXItem1->trigger();
    EXPECT_FALSE(commandsEnabled());
    // With no file open the title ends in the program version instead of a path and a list
    // version.
    EXPECT_EQ(w.windowTitle(), Title + " v1.0.2.4");
}

TEST_F(WindowFileCommands, CommandLineOpensExactlyOneExistingFile)
{
    const QString path = smallList();
    struct Case {
        const char* what;
        QStringList arguments;
        bool opens;
    };
    // Only a single argument naming an existing file opens it; no argument, two arguments, a
    // missing path or a directory leave the window without a file, and no case shows a message.
    const Case cases[] = {
        {"one existing file", {path}, true},        {"no argument", {}, false},
        {"two arguments", {path, path}, false},     {"a missing file", {harness.path("missing.fdu")}, false},
        {"a directory", {harness.path("")}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts a fresh window with its own arguments and stops it at the end, so the
        // cases share no state.
        TfrmMain& w = harness.start(c.arguments);
        EXPECT_EQ(w.isFileOpen(), c.opens);
        EXPECT_EQ(commandsEnabled(), c.opens);
        EXPECT_EQ(w.windowTitle().contains(path), c.opens);
        EXPECT_TRUE(harness.dialogs->messages.isEmpty());
        harness.stop();
    }
}

TEST_F(WindowFileCommands, ARefusedOpenKeepsTheListThatWasOpen)
{
    const QString good = smallList();
    TfrmMain& w = harness.start({good});
    const QString title = w.windowTitle();
    const QString bad = garbage();
    // The filter toggle, the satellite cursor on the last row, the satellite filter on
    // transponders and the favourite counters are all state a refused open must not disturb.
    ui(w).TBXToolbar3()->FilterItem->trigger();
    harness.dm().SatelliteTable.last();
    w.navigation().FilterBySatellite();
    ASSERT_FALSE(harness.dm().TrTable.filter().isEmpty());
    const dm::FavCounters favouritesNumbered = harness.dm().FavCount;
    // Checked against default counters so that the later comparison can't pass just because the
    // loaded list left them unset.
    ASSERT_NE(favouritesNumbered, dm::FavCounters{});

    // Called on the file part directly, without the open dialog.
    w.parts().files->OpenFile(bad);

    // Exactly one message, the refusal.
    ASSERT_EQ(harness.dialogs->messages.size(), 1);
    EXPECT_EQ(w.windowTitle(), title);
    EXPECT_EQ(w.fdu().FilePath, good);
    EXPECT_EQ(w.fdu().Version, QByteArray("T1 small"));
    EXPECT_TRUE(commandsEnabled());
    EXPECT_EQ(tvChannels(), QStringList({"Первый", "Amos Two", "Hotbird TV", "Astra TV"}));
    EXPECT_EQ(harness.dm().SatelliteTable.totalCount(), 4);
    EXPECT_EQ(harness.dm().FavTable.totalCount(), 3);
    EXPECT_EQ(harness.dm().FavCount, favouritesNumbered) << "a favourite added next goes on from the kept list's";
    // The toggle checked before the refused open is unchecked afterwards, and the transponder
    // filter goes with it.
    EXPECT_FALSE(w.navigation().filterChecked());
    EXPECT_EQ(harness.dm().TrTable.filter(), QString()) << "no satellite filter left behind an unchecked toggle";

    // The kept list still saves to its own file.
    ASSERT_TRUE(w.parts().files->SaveItemClick());
    // Opening the good path again reads back what the save just wrote, so the four TV channels
    // show the kept list reached its own file intact.
    w.parts().files->OpenFile(good);
    EXPECT_EQ(tvChannels().size(), 4);
}

TEST_F(WindowFileCommands, ARefusedFirstOpenStaysWithoutAFile)
{
    TfrmMain& w = harness.start();
    w.parts().files->OpenFile(garbage());
    EXPECT_EQ(harness.dialogs->messages.size(), 1);
    EXPECT_FALSE(w.isFileOpen());
    EXPECT_FALSE(commandsEnabled());
    EXPECT_EQ(w.windowTitle(), Title + " v1.0.2.4");
    // Nothing was loaded from the refused file.
    EXPECT_EQ(harness.dm().ServiceTable.totalCount(), 0);
}

TEST_F(WindowFileCommands, OpeningASecondFileReplacesTheFirstAndResetsTheView)
{
    TfrmMain& w = harness.start({smallList()});
    const QString second = smallList(QStringLiteral("second.fdu"), "T2 second");
    // Filter on, second page and a sort by name: view state that opening another file must reset.
    ui(w).TBXToolbar3()->FilterItem->trigger();
    ui(w).PageControl1()->setCurrentIndex(1);
    harness.dm().SatelliteTable.sortOn(QStringLiteral("Name"), true);

    // The second file carries its own version text, which the new title picks up.
    w.parts().files->OpenFile(second);

    EXPECT_EQ(w.windowTitle(), Title + " [" + second + "][T2 second]");
    EXPECT_FALSE(w.navigation().filterChecked());
    EXPECT_EQ(ui(w).PageControl1()->currentIndex(), 0);
    EXPECT_FALSE(harness.dm().SatelliteTable.isSorted());
    // Both lists hold four satellites, so a count of 4 rather than 8 shows the first file's rows
    // were cleared, not added to.
    EXPECT_EQ(harness.dm().SatelliteTable.totalCount(), 4) << "the first file's rows are gone";
}

TEST_F(WindowFileCommands, SaveWritesTheEditedListIncludingARowStillBeingEdited)
{
    const QString path = smallList();
    TfrmMain& w = harness.start({path});
    dm::MemTable& services = harness.dm().ServiceTable;
    // The row with code 1 is the second TV channel, the one shown renamed after the reopen.
    ASSERT_TRUE(services.locateCode(1));
    // The edit is never posted, so the row is still being edited when the save runs and the save
    // has to take the pending value.
    services.edit();
    services["Name"].setAsString("Renamed");
    EXPECT_TRUE(w.isModified());

    // The filter is toggled before saving so the test can check that the save leaves it as it was.
    ui(w).TBXToolbar3()->FilterItem->trigger();
    ui(w).TBXToolbar3()->SaveItem->trigger();

    EXPECT_FALSE(w.isModified());
    EXPECT_TRUE(w.navigation().filterChecked()) << "the save leaves \"Фильтр\" as it was";
    EXPECT_EQ(w.windowTitle(), Title + " [" + path + "][T1 small]");
    EXPECT_TRUE(harness.dialogs->messages.isEmpty());
    // Reopening from disk shows what the save actually wrote.
    w.parts().files->OpenFile(path);
    EXPECT_EQ(tvChannels(), QStringList({"Первый", "Renamed", "Hotbird TV", "Astra TV"}));
}

TEST_F(WindowFileCommands, SaveAsAddsTheExtensionAndRetitles)
{
    TfrmMain& w = harness.start({smallList()});
    // Typed without an extension; Save As appends ".fdu", and the typed name without it must not
    // exist.
    const QString typed = harness.path("copy");
    harness.dialogs->saveAnswers.push_back(typed);

    ui(w).TBXToolbar3()->SaveAsItem->trigger();

    EXPECT_TRUE(QFile::exists(typed + ".fdu"));
    EXPECT_FALSE(QFile::exists(typed));
    EXPECT_EQ(w.windowTitle(), Title + " [" + typed + ".fdu][T1 small]") << "the file keeps its version text";
    EXPECT_EQ(w.fdu().FilePath, typed + ".fdu");

    // A cancelled dialog changes nothing.
    ui(w).TBXToolbar3()->SaveAsItem->trigger();
    // The second trigger had no queued answer, so its dialog counted as cancelled and the path is
    // unchanged.
    EXPECT_EQ(w.fdu().FilePath, typed + ".fdu");
}

TEST_F(WindowFileCommands, AFailedSaveAsKeepsPathAndTitle)
{
    const QString path = smallList();
    TfrmMain& w = harness.start({path});
    const QString title = w.windowTitle();
    // The folder does not exist, so writing there fails.
    harness.dialogs->saveAnswers.push_back(harness.path("no-such-dir/out.fdu"));

    ui(w).TBXToolbar3()->SaveAsItem->trigger();

    // One message, reporting the failed save.
    EXPECT_EQ(harness.dialogs->messages.size(), 1);
    EXPECT_EQ(w.windowTitle(), title);
    EXPECT_EQ(w.fdu().FilePath, path);
}

TEST_F(WindowFileCommands, FlashSubmenuListsRemovableDrivesButNotAOrSaysThereAreNone)
{
    TfrmMain& w = harness.start({smallList()});
    QDir(harness.path("")).mkdir("stick");
    harness.drives->setRoots({"A:\\", "B:\\", harness.path("stick") + "/"});
    // The popup builds the items from the current roots, so it is called after each setRoots.
    w.parts().files->TBXSubmenuItem3Popup();
    QStringList items;
    for (QAction* a : ui(w).TBXToolbar3()->TBXSubmenuItem3->actions())
        items << a->text();
    EXPECT_EQ(items, QStringList({"B:\\", harness.path("stick") + "/"}));

    // Without a drive the submenu says so in one item that does nothing.
    harness.drives->setRoots({});
    w.parts().files->TBXSubmenuItem3Popup();
    const QList<QAction*> none = ui(w).TBXToolbar3()->TBXSubmenuItem3->actions();
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none.first()->text(), QStringLiteral("Нет съёмных дисков"));
    // The placeholder is disabled so choosing it starts no write.
    EXPECT_FALSE(none.first()->isEnabled());
}

TEST_F(WindowFileCommands, WritingToAFlashDriveUsesTheDatedNameAndKeepsTheOpenFile)
{
    const QString path = smallList();
    TfrmMain& w = harness.start({path});
    const QString title = w.windowTitle();
    QDir(harness.path("")).mkdir("stick");
    const QString root = harness.path("stick") + "/";
    harness.drives->setRoots({root});
    w.parts().files->TBXSubmenuItem3Popup();
    // The only root is the first and only item.
    ui(w).TBXToolbar3()->TBXSubmenuItem3->actions().first()->trigger();

    // The copy goes into the drive's root under the FDU_ name, and the message quotes that full
    // path.
    const QString written = root + "FDU_141208.fdu";
    EXPECT_TRUE(QFile::exists(written));
    EXPECT_EQ(harness.dialogs->messages, QStringList({"File is saved in " + written}));
    // The flash write is a copy: the open list keeps its own path and title.
    EXPECT_EQ(w.fdu().FilePath, path);
    EXPECT_EQ(w.windowTitle(), title);

    // The same day again overwrites the file.
    ui(w).TBXToolbar3()->TBXSubmenuItem3->actions().first()->trigger();
    // A second write on the same day leaves one .fdu file in the root, not two.
    EXPECT_EQ(QDir(root).entryList({"*.fdu"}, QDir::Files), QStringList({"FDU_141208.fdu"}));
}

TEST_F(WindowFileCommands, AFlashWriteThatFailsSaysSoInsteadOfSaved)
{
    TfrmMain& w = harness.start({smallList()});
    // Called directly with a root that does not exist, so the write fails.
    w.parts().files->SaveInFleshItemClick(harness.path("gone") + "/");
    ASSERT_EQ(harness.dialogs->messages.size(), 1);
    // The failure gets one message, and it is not the success text.
    EXPECT_FALSE(harness.dialogs->messages.first().startsWith("File is saved in"));
}

TEST_F(WindowFileCommands, UnsavedChangesAreOfferedForSavingOnClose)
{
    struct Case {
        const char* what;
        WindowDialogs::SaveChoice answer;
        bool closes;
        bool written;
    };
    // Cancel keeps the window open and writes nothing, Discard closes without writing, Save closes
    // and writes.
    const Case cases[] = {
        {"cancel", WindowDialogs::SaveChoice::Cancel, false, false},
        {"discard", WindowDialogs::SaveChoice::Discard, true, false},
        {"save", WindowDialogs::SaveChoice::Save, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = smallList();
        TfrmMain& w = harness.start({path});
        dm::MemTable& satellites = harness.dm().SatelliteTable;
        satellites.first();
        satellites.edit();
        satellites["Name"].setAsString("Changed");
        satellites.post();
        // Reset so that only the question raised by the close is counted.
        harness.dialogs->saveChangesQuestions = 0;
        harness.dialogs->saveChangesAnswers = {c.answer};

        EXPECT_EQ(w.close(), c.closes);
        EXPECT_EQ(harness.dialogs->saveChangesQuestions, 1);
        // Queues Discard before stopping, so any question raised while stopping is answered
        // without saving; in the Cancel case the window is still open and modified.
        harness.dialogs->saveChangesAnswers = {WindowDialogs::SaveChoice::Discard};
        harness.stop();

        // A fresh window on the same file shows whether the change reached disk.
        TfrmMain& again = harness.start({path});
        again.dataModule().SatelliteTable.first();
        EXPECT_EQ(again.dataModule().SatelliteTable["Name"].asString() == "Changed", c.written);
        harness.stop();
    }
}

TEST_F(WindowFileCommands, NoQuestionWithoutChangesAndBeforeOpeningAnotherFileWithThem)
{
    TfrmMain& w = harness.start({smallList()});
    ui(w).PageControl1()->setCurrentIndex(2);
    ui(w).TBXToolbar3()->FilterItem->trigger();
    EXPECT_FALSE(w.isModified()) << "navigating is not editing";

    harness.dm().TrTable.first();
    // Deleting a transponder is an edit, unlike the page switch and filter toggle before it.
    harness.dm().TrTable.deleteRecord();
    // Cancelling the question should stop the open before its dialog is shown.
    harness.dialogs->saveChangesAnswers = {WindowDialogs::SaveChoice::Cancel};
    harness.dialogs->openAnswers.push_back(smallList(QStringLiteral("other.fdu")));
    ui(w).TBXToolbar3()->TBXItem1->trigger();
    EXPECT_EQ(harness.dialogs->saveChangesQuestions, 1);
    // The queued open answer is still there, so the open dialog never came up.
    EXPECT_EQ(harness.dialogs->openAnswers.size(), 1u) << "cancelled before the open dialog";
    // The deletion is still in memory: nothing was reloaded.
    EXPECT_EQ(harness.dm().TrTable.totalCount(), 3);
    // Discard, so that tearing down the modified window does not save.
    harness.dialogs->saveChangesAnswers = {WindowDialogs::SaveChoice::Discard};
}

} // namespace
