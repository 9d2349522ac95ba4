// "Последние файлы" under the arrow of "Открыть" and channel lists dropped on the window.
#include "MainWindowHarness.h"
#include "SmallChannelList.h"

#include "mainwindow/files/RecentFiles.h"
#include "mainwindow/frame/MainToolbar.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

class RecentAndDrop : public ::testing::Test {
protected:
    // Every list has the same content; only the file names differ.
    QString list(const QString& name) { return harness.buildFdu(name, smallChannelListJson("T1 small")); }

    // The entries of the submenu as the user sees them: tooltips carry the full paths.
    QStringList recentMenu()
    {
        // Separators are skipped; an enabled entry is named by its tooltip path, a disabled one by
        // its text in angle brackets, so the empty placeholder reads "<Нет последних файлов>".
        QStringList paths;
        for (QAction* item : ui(harness.window()).TBXToolbar3()->RecentFilesSubmenu->actions())
            if (!item->isSeparator())
                paths << (item->isEnabled() ? item->toolTip() : QStringLiteral("<%1>").arg(item->text()));
        return paths;
    }
    QAction* recentItem(const QString& path)
    {
        // Returns the entry whose tooltip is the path, or null when the menu has none.
        for (QAction* item : ui(harness.window()).TBXToolbar3()->RecentFilesSubmenu->actions())
            if (item->toolTip() == path)
                return item;
        return nullptr;
    }
    // A posted edit of the first satellite, which marks the list as modified.
    void editSomething()
    {
        dm::MemTable& satellites = harness.dm().SatelliteTable;
        satellites.first();
        satellites.edit();
        satellites["Name"].setAsString("Changed");
        satellites.post();
    }
    // Sends a drag enter carrying the given URLs and text and, only if the window accepts it, the
    // drop, as a real drag does; pending events are then processed so the drop's handling has run
    // before the checks.
    void drop(const QList<QUrl>& urls, const QString& text = {})
    {
        QMimeData data;
        if (!urls.isEmpty())
            data.setUrls(urls);
        if (!text.isEmpty())
            data.setText(text);
        TfrmMain& w = harness.window();
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &enter);
        if (!enter.isAccepted())
            return;
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &dropped);
        QCoreApplication::processEvents();
    }

    MainWindowHarness harness;
};

TEST_F(RecentAndDrop, OpenedAndSavedListsComeFirstUpToEightAndSurviveARestart)
{
    TfrmMain& w = harness.start();
    EXPECT_EQ(recentMenu(), QStringList({"<Нет последних файлов>"}));
    QStringList paths;
    // Ten lists, two more than the menu keeps.
    for (int i = 0; i < 10; ++i)
        paths << list(QStringLiteral("list%1.fdu").arg(i));
    for (const QString& path : paths)
        w.parts().files->OpenFile(path);
    w.parts().files->OpenFile(paths[3]); // opened again: moves to the top, not twice in the list
    // Newest first and capped at eight: list0 and list1 fell off, and list3 moved to the top,
    // leaving list2 last.
    EXPECT_EQ(recentMenu(),
              QStringList({paths[3], paths[9], paths[8], paths[7], paths[6], paths[5], paths[4], paths[2]}));

    // Save As also counts as a recent list, under the name with ".fdu" appended.
    harness.dialogs->saveAnswers.push_back(harness.path("saved-as"));
    ui(w).TBXToolbar3()->SaveAsItem->trigger();
    EXPECT_EQ(recentMenu().first(), harness.path("saved-as.fdu"));
    // Still at the maximum, so the last entry dropped off to make room.
    EXPECT_EQ(recentMenu().size(), RecentFiles::MaxCount);
    const QList<QAction*> items = ui(harness.window()).TBXToolbar3()->RecentFilesSubmenu->actions();
    // The first action is a separator carrying the title, which recentMenu skips; entries show an
    // & shortcut number and the file name only.
    EXPECT_EQ(items.first()->text(), "Последние файлы");
    EXPECT_EQ(items.at(1)->text(), "&1 saved-as.fdu");

    harness.drives->setRoots({harness.path("stick") + "/"});
    QDir().mkpath(harness.path("stick"));
    // A copy written to a flash drive does not enter the recent list.
    w.parts().files->SaveInFleshItemClick(harness.path("stick") + "/");
    EXPECT_EQ(recentMenu().first(), harness.path("saved-as.fdu")) << "a copy on a stick is not a recent list";

    const QStringList before = recentMenu();
    harness.stop();
    QSettings ini(harness.iniPath(), QSettings::IniFormat);
    // After stopping, the list is stored in the ini under RecentFiles, newest as File1.
    EXPECT_EQ(ini.value("RecentFiles/File1").toString(), harness.path("saved-as.fdu"));
    harness.start();
    // A restart reads the same list back in the same order.
    EXPECT_EQ(recentMenu(), before);
}

TEST_F(RecentAndDrop, ChoosingAnEntryAsksAboutChangesFirstAndAMissingFileIsDropped)
{
    const QString first = list("first.fdu");
    const QString second = list("second.fdu");
    TfrmMain& w = harness.start({first});
    w.parts().files->OpenFile(second);
    editSomething();

    harness.dialogs->saveChangesAnswers = {WindowDialogs::SaveChoice::Cancel};
    // Choosing a recent entry asks about the unsaved changes before opening.
    recentItem(first)->trigger();
    EXPECT_EQ(harness.dialogs->saveChangesQuestions, 1);
    EXPECT_EQ(w.fdu().FilePath, second) << "cancelled: the open list stays";

    harness.dialogs->saveChangesAnswers = {WindowDialogs::SaveChoice::Discard};
    recentItem(first)->trigger();
    EXPECT_EQ(w.fdu().FilePath, first);
    // The reopened list moves to the top, the other follows.
    EXPECT_EQ(recentMenu(), QStringList({first, second}));

    QFile::remove(second);
    editSomething();
    const int questions = harness.dialogs->saveChangesQuestions;
    recentItem(second)->trigger();
    // The entry's file is checked before the changes question; a missing file is removed from the
    // menu and named in one message.
    EXPECT_EQ(harness.dialogs->saveChangesQuestions, questions) << "nothing to ask for a file that is gone";
    EXPECT_EQ(w.fdu().FilePath, first);
    EXPECT_EQ(recentMenu(), QStringList({first}));
    ASSERT_EQ(harness.dialogs->messages.size(), 1);
    EXPECT_TRUE(harness.dialogs->messages.first().contains(second));
    // Discard, so that tearing down the modified window does not save.
    harness.dialogs->saveChangesAnswers = {WindowDialogs::SaveChoice::Discard};
}

TEST_F(RecentAndDrop, ADroppedListOpensAfterTheUnsavedChangesQuestion)
{
    const QString first = list("first.fdu");
    // The extension is upper case here, and the drop still counts as a channel list.
    const QString dropped = list("Dropped.FDU");
    TfrmMain& w = harness.start({first});
    editSomething();

    harness.dialogs->saveChangesAnswers = {WindowDialogs::SaveChoice::Cancel};
    // A dropped list goes through the same unsaved-changes question as the other ways of opening.
    drop({QUrl::fromLocalFile(dropped)});
    EXPECT_EQ(harness.dialogs->saveChangesQuestions, 1);
    EXPECT_EQ(w.fdu().FilePath, first);

    harness.dialogs->saveChangesAnswers = {WindowDialogs::SaveChoice::Discard};
    drop({QUrl::fromLocalFile(dropped)});
    EXPECT_EQ(w.fdu().FilePath, dropped);
    EXPECT_FALSE(w.isModified());
    // A dropped list enters the recent list too.
    EXPECT_EQ(recentMenu().first(), dropped);
    EXPECT_TRUE(harness.dialogs->messages.isEmpty());
}

TEST_F(RecentAndDrop, AnythingElseDroppedIsRefusedWithTheReason)
{
    const QString first = list("first.fdu");
    QFile other(harness.path("notes.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    QDir().mkpath(harness.path("folder.fdu"));
    TfrmMain& w = harness.start({first});

    struct Case {
        const char* what;
        QList<QUrl> urls;
        const char* reason;
    };
    // Each refusal gives one message with its reason: another extension, a folder even with a .fdu
    // name, two URLs even for the same file, and a URL that is not a local file.
    const Case cases[] = {
        {"another kind of file",
         {QUrl::fromLocalFile(other.fileName())},
         "«notes.txt» — не файл списка каналов (.fdu)."},
        {"a folder",
         {QUrl::fromLocalFile(harness.path("folder.fdu"))},
         "«folder.fdu» — не файл списка каналов (.fdu)."},
        {"two lists", {QUrl::fromLocalFile(first), QUrl::fromLocalFile(first)}, "Бросьте один файл .fdu"},
        {"a web address", {QUrl("https://example.org/list.fdu")}, "только файл списка каналов (.fdu)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness.dialogs->messages.clear();
        drop(c.urls);
        ASSERT_EQ(harness.dialogs->messages.size(), 1);
        EXPECT_TRUE(harness.dialogs->messages.first().contains(QString::fromUtf8(c.reason)))
            << harness.dialogs->messages.first().toStdString();
        EXPECT_EQ(w.fdu().FilePath, first);
    }
    harness.dialogs->messages.clear();
    // Plain text is refused at drag enter, so no drop follows and there is neither a message nor a
    // question.
    drop({}, "plain text");
    EXPECT_TRUE(harness.dialogs->messages.isEmpty()) << "text is not let in at all";
    EXPECT_EQ(harness.dialogs->saveChangesQuestions, 0);
}

} // namespace
