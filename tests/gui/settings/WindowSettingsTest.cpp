// "Quorvan.ini": what closing writes and what the next start restores.
#include "MainWindowHarness.h"

#include "gridview/DBGridEh.h"
#include "mainwindow/frame/DockablePanel.h"
#include "mainwindow/pages/ChannelPage.h"
#include "mainwindow/platform/FormStorage.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QSettings>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

class WindowSettings : public ::testing::Test {
protected:
    MainWindowHarness harness;
};

TEST_F(WindowSettings, ClosingWritesStoredValuesAndGridSections)
{
    // Nothing is changed between start and stop, so this checks what a plain close writes; the
    // ASSERT stops the test early if no file was written at all.
    harness.start();
    harness.stop();
    ASSERT_TRUE(QFile::exists(harness.iniPath()));
    platform::FormStorage storage(harness.iniPath());
    // With no panel floated, the stored Doc1 flag is false and Doc3_Y is 0.
    EXPECT_FALSE(storage.storedBool("Doc1"));
    EXPECT_EQ(storage.storedInt("Doc3_Y"), 0);
    QSettings ini(harness.iniPath(), QSettings::IniFormat);
    const QStringList sections = ini.childGroups();
    // Each grid section has to appear as a group of the ini; the streamed name tells which one is
    // missing.
    for (const char* section : {"Sat", "LNB", "Tp", "SVC_Ch", "SVC_R"})
        EXPECT_TRUE(sections.contains(QLatin1String(section))) << section;
    // These three properties give the designed docking: panel 4 is visible in TBXMultiDock3, and
    // panel 2 is in TBXMultiDock4.
    EXPECT_EQ(storage.property("TBXDockablePanel4.Visible", false), QVariant(true));
    EXPECT_EQ(storage.property("TBXDockablePanel4.CurrentDock", QString()), QVariant("TBXMultiDock3"));
    EXPECT_EQ(storage.property("TBXDockablePanel2.CurrentDock", QString()), QVariant("TBXMultiDock4"));
}

TEST_F(WindowSettings, AFloatingPanelComesBackWhereItWas)
{
    TfrmMain& w = harness.start();
    // As the checks below show, floating panel 4 is stored under the Doc1 keys with its position,
    // and hiding panel 2 stores Doc2 as false.
    ui(w).TBXDockablePanel4()->setFloating(true);
    ui(w).TBXDockablePanel4()->move(300, 200);
    ui(w).TBXDockablePanel2()->hide();
    harness.stop();

    platform::FormStorage storage(harness.iniPath());
    EXPECT_TRUE(storage.storedBool("Doc1"));
    EXPECT_EQ(storage.storedInt("Doc1_X"), 300);
    EXPECT_EQ(storage.storedInt("Doc1_Y"), 200);
    EXPECT_FALSE(storage.storedBool("Doc2"));

    // The second start in the same fixture reads the file that the stop above wrote.
    TfrmMain& again = harness.start();
    EXPECT_TRUE(ui(again).TBXDockablePanel4()->isFloating());
    EXPECT_EQ(ui(again).TBXDockablePanel4()->pos(), QPoint(300, 200));
    // Panel 1 was never floated, so it must come back docked.
    EXPECT_FALSE(ui(again).TBXDockablePanel1()->isFloating());
    EXPECT_TRUE(ui(again).TBXDockablePanel2()->isHidden());
}

TEST_F(WindowSettings, ColumnOrderComesBack)
{
    TfrmMain& w = harness.start();
    QHeaderView* header = ui(w).SatDBGrid()->horizontalHeader();
    // At least two columns are needed for moveSection(1, 0). firstLogical records which logical
    // column now leads, for example 1 once the second column has moved to the front.
    ASSERT_GE(header->count(), 2);
    header->moveSection(1, 0);
    const int firstLogical = header->logicalIndex(0);
    harness.stop();

    TfrmMain& again = harness.start();
    EXPECT_EQ(ui(again).SatDBGrid()->horizontalHeader()->logicalIndex(0), firstLogical);
}

TEST_F(WindowSettings, WithoutASettingsFileTheDesignedLayoutIsUsedAndANewFileWritten)
{
    TfrmMain& w = harness.start();
    ui(w).TBXDockablePanel1()->setFloating(true);
    harness.stop();
    // The ASSERT also proves that stop wrote the file before it is removed.
    ASSERT_TRUE(QFile::remove(harness.iniPath()));

    TfrmMain& again = harness.start();
    // Panel 1's floating state went with the deleted file, so all three panels must be docked in
    // the left area as designed.
    for (QDockWidget* panel : {static_cast<QDockWidget*>(ui(again).TBXDockablePanel4()),
                               static_cast<QDockWidget*>(ui(again).TBXDockablePanel1()),
                               static_cast<QDockWidget*>(ui(again).TBXDockablePanel2())}) {
        EXPECT_FALSE(panel->isFloating());
        EXPECT_EQ(again.dockWidgetArea(panel), Qt::LeftDockWidgetArea);
    }
    harness.stop();
    // The close after a start without a file must write a new one.
    EXPECT_TRUE(QFile::exists(harness.iniPath()));
}

TEST_F(WindowSettings, WindowPlacementComesBackExactlyStartAfterStart)
{
    TfrmMain& w = harness.start();
    w.setGeometry(120, 90, 900, 640);
    // The placement is read back rather than taken from the requested values, so the comparison
    // uses what the window actually got.
    const QRect placed = w.geometry();
    harness.stop();
    // Three start and stop cycles in a row check that the placement does not drift from one run to
    // the next.
    for (int run = 1; run <= 3; ++run) {
        TfrmMain& again = harness.start();
        EXPECT_EQ(again.geometry(), placed) << "start " << run;
        harness.stop();
    }
}

TEST_F(WindowSettings, RestoredFloatingPanelsStandAboveTheWindowOrDockWhenOffEveryScreen)
{
    TfrmMain& w = harness.start();
    ui(w).TBXDockablePanel4()->setFloating(true);
    ui(w).TBXDockablePanel4()->move(300, 200);
    ui(w).TBXDockablePanel1()->setFloating(true);
    ui(w).TBXDockablePanel1()->move(20000, 15000); // a screen that has since gone
    harness.stop();

    TfrmMain& again = harness.start();
    DockablePanel* seen = ui(again).TBXDockablePanel4();
    ASSERT_TRUE(seen->isFloating());
    EXPECT_TRUE(seen->isVisible());
    ASSERT_NE(seen->windowHandle(), nullptr);
    // The restored floating panel's window has the main window as its transient parent.
    EXPECT_EQ(seen->windowHandle()->transientParent(), again.windowHandle())
        << "kept above the main window by the window manager";
    // The panel stored far off every screen comes back docked and visible in the left area instead
    // of floating out of sight.
    EXPECT_FALSE(ui(again).TBXDockablePanel1()->isFloating());
    EXPECT_TRUE(ui(again).TBXDockablePanel1()->isVisible());
    EXPECT_EQ(again.dockWidgetArea(ui(again).TBXDockablePanel1()), Qt::LeftDockWidgetArea);
}

} // namespace

// A settings file that is junk, or a path that cannot be read as a file at all:
// the window starts with its designed layout either way.
TEST_F(WindowSettings, ADamagedOrUnreadableSettingsFileGivesTheDesignedLayout)
{
    // There are two kinds of damage: a file full of malformed keys and binary bytes, and a folder
    // standing at the file's path.
    const std::function<void(const QString&)> damages[] = {
        [](const QString& ini) {
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("[frmMain\nDoc1=perhaps\n[frmMain]\nDoc1_X=12abc\nWidth=-4\nHeight=abc\n"
                    "TBXDockablePanel1.Floating=sometimes\nTBXDockablePanel2.DockPos=1,2,3\n");
            // The explicit length keeps the embedded NUL and the bytes after it; a plain char
            // pointer write would stop at the first NUL.
            f.write(QByteArray("\x00\xff\xfe binary junk =\n[Grids]\nSatDBGrid=\x01\x02", 32));
        },
        [](const QString& ini) {
            ASSERT_TRUE(QFile::remove(ini));
            // The file is removed first so that mkpath can create a folder of the same name.
            ASSERT_TRUE(QDir().mkpath(ini)); // a folder where the file should be
        },
    };
    for (const auto& damage : damages) {
        TfrmMain& w = harness.start();
        // The undamaged file would bring panel 1 back floating, so finding it docked shows that
        // the damaged file was ignored.
        ui(w).TBXDockablePanel1()->setFloating(true);
        harness.stop();
        damage(harness.iniPath());

        TfrmMain& again = harness.start();
        for (QDockWidget* panel : {static_cast<QDockWidget*>(ui(again).TBXDockablePanel4()),
                                   static_cast<QDockWidget*>(ui(again).TBXDockablePanel1()),
                                   static_cast<QDockWidget*>(ui(again).TBXDockablePanel2())}) {
            EXPECT_FALSE(panel->isFloating());
            EXPECT_EQ(again.dockWidgetArea(panel), Qt::LeftDockWidgetArea);
        }
        // The satellite grid still has columns although the Grids section was junk.
        EXPECT_GT(ui(again).SatDBGrid()->model()->columnCount(), 0);
        harness.stop();
        // Both cleanups run on every pass: removeRecursively clears the folder case and
        // QFile::remove clears the file case. This leaves the path free for the next start and
        // stop to write a plain file.
        QDir(harness.iniPath()).removeRecursively();
        QFile::remove(harness.iniPath());
    }
}
