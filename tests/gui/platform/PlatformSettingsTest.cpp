/*
 * Tests where SettingsFile::locate puts Quorvan.ini, how FormStorage keeps stored values, panel
 * properties and window placement in that file, and when TrayIcon::create gives an icon. locate
 * prefers the program folder and falls back to a configuration folder, which it creates.
 * FormStorage reopened on the same file must return what an earlier instance synced. Missing or
 * damaged entries must fall back to defaults. The FormStorage and TrayIcon tests call ensureApp
 * before making widgets.
 */
#include "GuiApp.h"

#include "mainwindow/platform/FormStorage.h"
#include "mainwindow/platform/SettingsFile.h"
#include "mainwindow/platform/TrayIcon.h"

#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using platform::FormStorage;
using platform::SettingsFile;

namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Only the program folder is created in SetUp. The fallback folder starts absent, so the tests
    // can see whether locate created it.
    QString programDir() const { return dir.filePath("program"); }
    QString fallbackDir() const { return dir.filePath("config/Quorvan"); }
    void SetUp() override { QDir().mkpath(programDir()); }
};

TEST_F(SettingsFileTest, LivesBesideTheProgramWhenItCanBeWritten)
{
    EXPECT_EQ(SettingsFile::locate(programDir(), fallbackDir()), programDir() + "/Quorvan.ini");
    EXPECT_FALSE(QDir(fallbackDir()).exists());
    // locate may test writability, but it must leave the folder empty of files, hidden ones
    // included.
    EXPECT_EQ(QDir(programDir()).entryList(QDir::Files | QDir::Hidden), QStringList()); // no probe left behind
}

TEST_F(SettingsFileTest, FallsBackToTheConfigurationDirectoryWhenTheProgramDirCannotBeWritten)
{
    QFile notADir(dir.filePath("plainfile"));
    ASSERT_TRUE(notADir.open(QIODevice::WriteOnly));
    notADir.close();
    // The three unwritable cases are a path below a plain file, /proc/self, and an empty string.
    // Each one must choose the fallback and create it.
    for (const QString& unwritable : {dir.filePath("plainfile/program"), QStringLiteral("/proc/self"), QString()}) {
        SCOPED_TRACE(unwritable.toStdString());
        EXPECT_EQ(SettingsFile::locate(unwritable, fallbackDir()), fallbackDir() + "/Quorvan.ini");
        EXPECT_TRUE(QDir(fallbackDir()).exists());
    }
}

TEST_F(SettingsFileTest, AProgramFolderOnTheSearchPathIsNotFilledWithSettings)
{
    const QByteArray savedPath = qgetenv("PATH");
    // The program folder is put on PATH in the roundabout "../program" form. locate must still
    // recognise it, and refuse it even though it can be written.
    qputenv("PATH", "/nonexistent:" + programDir().toUtf8() + "/../program:" + savedPath);
    // Non-fatal EXPECT keeps the PATH restore below reachable; an ASSERT here would leave PATH
    // changed for later tests.
    EXPECT_EQ(SettingsFile::locate(programDir(), fallbackDir()), fallbackDir() + "/Quorvan.ini");
    qputenv("PATH", savedPath);
    EXPECT_EQ(QDir(programDir()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

class FormStorageTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString ini() const { return dir.filePath("Quorvan.ini"); }
    void SetUp() override { ensureApp(); }
};

TEST_F(FormStorageTest, MissingFileGivesTheDefaults)
{
    FormStorage storage(ini());
    for (const auto& v : FormStorage::storedValues()) {
        // Each stored value is checked as bool or int according to the type of its default, and
        // must read back as false or 0.
        if (v.defaultValue.typeId() == QMetaType::Bool)
            EXPECT_FALSE(storage.storedBool(v.name)) << v.name;
        else
            EXPECT_EQ(storage.storedInt(v.name), 0) << v.name;
    }
    QWidget window;
    window.resize(321, 123);
    // With nothing stored, restoreWindowPlacement reports false and leaves the window's size as it
    // was.
    EXPECT_FALSE(storage.restoreWindowPlacement(window));
    EXPECT_EQ(window.size(), QSize(321, 123));
    EXPECT_EQ(storage.property("TBXDockablePanel1.Visible", true).toBool(), true);
}

TEST_F(FormStorageTest, ValuesPropertiesAndPlacementComeBack)
{
    {
        FormStorage storage(ini());
        storage.setStoredValue("Doc1", true);
        storage.setStoredValue("Doc1_X", 300);
        storage.setStoredValue("Doc1_Y", 200);
        storage.setProperty("TBXDockablePanel4.DockedWidth", 250);
        QWidget window;
        window.setGeometry(40, 50, 640, 480);
        storage.saveWindowPlacement(window);
        // The sync result is checked so a failed write stops the test before the read-back.
        ASSERT_TRUE(storage.sync());
    }
    FormStorage storage(ini());
    EXPECT_TRUE(storage.storedBool("Doc1"));
    EXPECT_FALSE(storage.storedBool("Doc2"));
    EXPECT_EQ(storage.storedInt("Doc1_X"), 300);
    EXPECT_EQ(storage.storedInt("Doc1_Y"), 200);
    EXPECT_EQ(storage.property("TBXDockablePanel4.DockedWidth", 100).toInt(), 250);
    QWidget window;
    // Only the size is compared, not the position.
    ASSERT_TRUE(storage.restoreWindowPlacement(window));
    EXPECT_EQ(window.size(), QSize(640, 480));
}

TEST_F(FormStorageTest, DamagedFileGivesDefaultsWithoutCrashing)
{
    QFile f(ini());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Damaged input includes an unclosed section header, non-boolean and empty values, trailing
    // junk after digits, a number too big for an int, a negative width and a bad Geometry. Every
    // read must then give its default.
    f.write("[frmMain\n"
            "Doc1=perhaps\n"
            "[frmMain]\n"
            "Doc2=\n"
            "Doc1_X=12abc\n"
            "Doc2_Y=99999999999999999999\n"
            "Left=10\nTop=10\nWidth=-4\nHeight=abc\nGeometry=AdnQywADAAAAAA==junk\n"
            "TBXDockablePanel1.Visible=sometimes\n"
            "TBXDockablePanel2.DockPos=1,2,3\n");
    // The length is passed because the data starts with a NUL byte, where a conversion from a
    // plain char pointer would stop.
    f.write(QByteArray("\x00\xff\xfe binary junk =", 18));
    f.close();

    FormStorage storage(ini());
    EXPECT_FALSE(storage.storedBool("Doc1"));
    EXPECT_FALSE(storage.storedBool("Doc2"));
    EXPECT_EQ(storage.storedInt("Doc1_X"), 0);
    EXPECT_EQ(storage.storedInt("Doc2_Y"), 0);
    EXPECT_TRUE(storage.property("TBXDockablePanel1.Visible", true).toBool());
    // An unreadable property value gives the default the caller passes, 7 here.
    EXPECT_EQ(storage.property("TBXDockablePanel2.DockPos", 7).toInt(), 7);
    QWidget window;
    window.resize(200, 100);
    EXPECT_FALSE(storage.restoreWindowPlacement(window));
    EXPECT_EQ(window.size(), QSize(200, 100));
}

TEST(FormStoragePropertiesTest, PanelPropertiesAreTheTwentySevenOfTheThreePanels)
{
    const QStringList& names = FormStorage::storedProperties();
    // The list must hold 27 distinct names. CurrentDock names come first in panel order 2, 1, 4,
    // and DockedWidth names run 4, 2, 1.
    EXPECT_EQ(names.size(), 27);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 27);
    EXPECT_EQ(names.mid(0, 3), QStringList({"TBXDockablePanel2.CurrentDock", "TBXDockablePanel1.CurrentDock",
                                            "TBXDockablePanel4.CurrentDock"}));
    const int docked = names.indexOf("TBXDockablePanel4.DockedWidth");
    EXPECT_EQ(names.mid(docked, 3), QStringList({"TBXDockablePanel4.DockedWidth", "TBXDockablePanel2.DockedWidth",
                                                 "TBXDockablePanel1.DockedWidth"}));
}

TEST(TrayIconTest, ExistsOnlyWhereTheDesktopHasATray)
{
    ensureApp();
    QMenu menu;
    // The callback says whether a tray exists: false gives nullptr, and true gives an icon that
    // starts hidden.
    EXPECT_EQ(platform::TrayIcon::create(QIcon(), "tip", &menu, [] { return false; }), nullptr);
    auto tray = platform::TrayIcon::create(QIcon(), "tip", &menu, [] { return true; });
    ASSERT_NE(tray, nullptr);
    EXPECT_FALSE(tray->isVisible());
}

} // namespace
