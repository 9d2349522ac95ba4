// "Quorvan.ini": what closing writes and what the next start restores.
#include "MainWindowHarness.h"

#include "ChannelPage.h"
#include "DockablePanel.h"
#include "grid/DBGridEh.h"
#include "platform/FormStorage.h"

#include <QFile>
#include <QHeaderView>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// The fixture holds only the harness; each test starts and stops the window itself, because it
// inspects the settings file between runs.
class WindowSettings : public ::testing::Test {
protected:
    MainWindowHarness harness;
};

TEST_F(WindowSettings, ClosingWritesStoredValuesAndGridSections)
{
    harness.start();
    // The file is expected to be written on stop. It is read back both through FormStorage for
    // stored values and through QSettings for section names.
    harness.stop();
    ASSERT_TRUE(QFile::exists(harness.iniPath()));
    platform::FormStorage storage(harness.iniPath());
    // With the designed layout, Doc1 is stored as false and Doc3_Y as 0.
    EXPECT_FALSE(storage.storedBool("Doc1"));
    EXPECT_EQ(storage.storedInt("Doc3_Y"), 0);
    QSettings ini(harness.iniPath(), QSettings::IniFormat);
    const QStringList sections = ini.childGroups();
    // Each grid is expected to have its own section.
    for (const char* section : {"Sat", "LNB", "Tp", "SVC_Ch", "SVC_R"})
        EXPECT_TRUE(sections.contains(QLatin1String(section))) << section;
    // Panel properties are stored under "Object.Property" keys.
    EXPECT_EQ(storage.property("TBXDockablePanel4.Visible", false), QVariant(true));
    EXPECT_EQ(storage.property("TBXDockablePanel4.CurrentDock", QString()), QVariant("TBXMultiDock3"));
    EXPECT_EQ(storage.property("TBXDockablePanel2.CurrentDock", QString()), QVariant("TBXMultiDock4"));
}

TEST_F(WindowSettings, AFloatingPanelComesBackWhereItWas)
{
    TfrmMain& w = harness.start();
    // The floating TBXDockablePanel4 is expected to be stored under the Doc1 keys, and the hidden
    // TBXDockablePanel2 as Doc2 false.
    w.TBXDockablePanel4->setFloating(true);
    w.TBXDockablePanel4->move(300, 200);
    w.TBXDockablePanel2->hide();
    harness.stop();

    platform::FormStorage storage(harness.iniPath());
    EXPECT_TRUE(storage.storedBool("Doc1"));
    EXPECT_EQ(storage.storedInt("Doc1_X"), 300);
    EXPECT_EQ(storage.storedInt("Doc1_Y"), 200);
    EXPECT_FALSE(storage.storedBool("Doc2"));

    // The second start on the same harness reads the file written by the first stop.
    TfrmMain& again = harness.start();
    EXPECT_TRUE(again.TBXDockablePanel4->isFloating());
    EXPECT_EQ(again.TBXDockablePanel4->pos(), QPoint(300, 200));
    EXPECT_FALSE(again.TBXDockablePanel1->isFloating());
    EXPECT_TRUE(again.TBXDockablePanel2->isHidden());
}

TEST_F(WindowSettings, ColumnOrderComesBack)
{
    TfrmMain& w = harness.start();
    QHeaderView* header = w.SatDBGrid->horizontalHeader();
    ASSERT_GE(header->count(), 2);
    // moveSection(1, 0) moves visual position 1 to position 0. firstLogical is read after the
    // move, so the check does not depend on the starting order.
    header->moveSection(1, 0);
    const int firstLogical = header->logicalIndex(0);
    harness.stop();

    TfrmMain& again = harness.start();
    EXPECT_EQ(again.SatDBGrid->horizontalHeader()->logicalIndex(0), firstLogical);
}

TEST_F(WindowSettings, WithoutASettingsFileTheDesignedLayoutIsUsedAndANewFileWritten)
{
    TfrmMain& w = harness.start();
    w.TBXDockablePanel1->setFloating(true);
    harness.stop();
    // Removing the file makes the next start find no settings.
    ASSERT_TRUE(QFile::remove(harness.iniPath()));

    TfrmMain& again = harness.start();
    for (QDockWidget* panel : {static_cast<QDockWidget*>(again.TBXDockablePanel4),
                               static_cast<QDockWidget*>(again.TBXDockablePanel1),
                               static_cast<QDockWidget*>(again.TBXDockablePanel2)}) {
        EXPECT_FALSE(panel->isFloating());
        EXPECT_EQ(again.dockWidgetArea(panel), Qt::LeftDockWidgetArea);
    }
    harness.stop();
    // The stop after a start without settings must write a new file.
    EXPECT_TRUE(QFile::exists(harness.iniPath()));
}

TEST_F(WindowSettings, WindowPlacementComesBack)
{
    TfrmMain& w = harness.start();
    // The size 900x640 must come back exactly on the next start.
    w.resize(900, 640);
    harness.stop();
    TfrmMain& again = harness.start();
    EXPECT_EQ(again.size(), QSize(900, 640));
}

} // namespace
