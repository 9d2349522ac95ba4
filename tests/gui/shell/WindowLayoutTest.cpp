// The window as the user first sees it: named controls, toolbar, panels, pages,
// status bar, and what is enabled before a file is open.
#include "MainWindowHarness.h"

#include "gridview/DBCheckBoxEh.h"
#include "gridview/DBGridEh.h"
#include "gridview/DBLookupComboboxEh.h"
#include "mainwindow/frame/DockablePanel.h"
#include "mainwindow/frame/MainStatusBar.h"
#include "mainwindow/frame/MainToolbar.h"
#include "mainwindow/frame/SpinEditItem.h"
#include "mainwindow/frame/WindowTitle.h"
#include "mainwindow/pages/ChannelPage.h"
#include "mainwindow/pages/TimersPage.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>

#include <zlib.h>

#include <gtest/gtest.h>

namespace {

// harness is declared before w, so it is constructed first and start() can run in w's initialiser.
// Each test therefore begins with a freshly started window.
class WindowLayout : public ::testing::Test {
protected:
    MainWindowHarness harness;
    TfrmMain& w = harness.start();
};

TEST_F(WindowLayout, EveryNamedControlIsThereWithItsType)
{
    // findChild searches the whole window tree by name and type. A control of the wrong class
    // counts as missing.
    for (const char* name : {"SatDBGrid", "LNBDBGrid", "TpDBGrid", "SVC_TVGridEh", "SVC_Rd_Grid", "DBGridEh6",
                             "DBGridEh9", "DBGridEh7", "DBGridEh1"})
        EXPECT_NE(w.findChild<grid::DBGridEh*>(name), nullptr) << name;
    // Seven lookup combos and seven check boxes, numbered 1 to 7. Only the check box names have an
    // underscore before the number.
    for (int i = 1; i <= 7; ++i) {
        const QString name = QStringLiteral("DBLookupComboboxEh%1").arg(i);
        EXPECT_NE(w.findChild<grid::DBLookupComboboxEh*>(name), nullptr) << name.toStdString();
        const QString box = QStringLiteral("DBCheckBoxEh_%1").arg(i);
        EXPECT_NE(w.findChild<grid::DBCheckBoxEh*>(box), nullptr) << box.toStdString();
    }
    for (int i = 1; i <= 4; ++i) {
        const QString name = QStringLiteral("TBXSpinEditItem%1").arg(i);
        EXPECT_NE(w.findChild<SpinEditItem*>(name), nullptr) << name.toStdString();
    }
    for (const char* name : {"TBXDockablePanel1", "TBXDockablePanel2", "TBXDockablePanel3", "TBXDockablePanel4"})
        EXPECT_NE(w.findChild<QDockWidget*>(name), nullptr) << name;
    // Toolbar and menu commands are looked up as QAction objects by object name.
    for (const char* name :
         {"TBXItem1", "SaveItem", "SaveAsItem", "TBXSubmenuItem3", "FilterItem", "TBXItem3", "TBXItem9", "TBXItem8",
          "TBXItem10", "TBXItem18", "UPItem", "DownItem", "TBXItem13", "TBXItem14"})
        EXPECT_NE(w.findChild<QAction*>(name), nullptr) << name;
    for (const char* name : {"PageControl1", "glPageControl2"})
        EXPECT_NE(w.findChild<QTabWidget*>(name), nullptr) << name;
    EXPECT_NE(w.findChild<QToolBar*>("TBXToolbar3"), nullptr);
    EXPECT_NE(w.findChild<MainStatusBar*>("TBXStatusBar1"), nullptr);
    EXPECT_NE(w.findChild<QMenu*>("TBXPopupMenu1"), nullptr);
    EXPECT_NE(w.findChild<QSplitter*>("Splitter1"), nullptr);
}

TEST_F(WindowLayout, ToolbarItemsStandInOrderWithOnlyOpenEnabled)
{
    QStringList items;
    // Separators are written as "|", so the expected list pins both the captions and how they are
    // grouped.
    for (QAction* a : ui(w).TBXToolbar3()->actions())
        items << (a->isSeparator() ? QStringLiteral("|") : a->text());
    EXPECT_EQ(items,
              QStringList({"Открыть", "Сохранить", "|", "Сохранить как...", "Записать на флешку", "|", "Отменить",
                           "Повторить", "Правка", "|", "Фильтр", "|", "Список", "|", "Вид", "|", "?"}));
    MainToolbar& bar = *ui(w).TBXToolbar3();
    // With no file open, only Open is enabled.
    EXPECT_TRUE(bar.TBXItem1->isEnabled());
    EXPECT_FALSE(bar.SaveItem->isEnabled());
    EXPECT_FALSE(bar.SaveAsItem->isEnabled());
    EXPECT_FALSE(bar.FlashSubmenuItem->isEnabled());
    EXPECT_FALSE(bar.FilterItem->isEnabled());
    // Filter is checkable even while disabled.
    EXPECT_TRUE(bar.FilterItem->isCheckable());
    // Shortcuts are compared with the platform's standard key sequences, so the expected keys
    // follow the platform.
    EXPECT_EQ(bar.TBXItem1->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(bar.SaveItem->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(bar.SaveAsItem->shortcut(), QKeySequence(QKeySequence::SaveAs));
    // With no list loaded, the title is only the program name and version.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Channel Editor for Zelbrin 7X0 v1.0.2.4"));
}

TEST_F(WindowLayout, ViewMenuTogglesThePanelsAndDefaultBringsThemBack)
{
    QStringList items;
    for (QAction* a : ui(w).TBXToolbar3()->ViewSubmenu->actions())
        items << (a->isSeparator() ? QStringLiteral("|") : a->text());
    EXPECT_EQ(items, QStringList({"Спутники:", "LNB", "Транспондеры:", "Проблемы", "Сравнение", "|", "По умолчанию",
                                  "|", "Язык", "Открывать последний список при запуске"}));

    // SatPanelToggle is expected to hide TBXDockablePanel4, the satellites panel.
    w.findChild<QAction*>("SatPanelToggle")->trigger();
    EXPECT_TRUE(ui(w).TBXDockablePanel4()->isHidden());
    // Floating one panel and hiding another gives the default command three different departures
    // from the designed layout to undo.
    ui(w).TBXDockablePanel1()->setFloating(true);
    ui(w).TBXDockablePanel2()->hide();

    // TBXItem3 is expected to restore all three panels: shown, docked and in the left area.
    ui(w).TBXToolbar3()->TBXItem3->trigger();
    for (QDockWidget* panel :
         {static_cast<QDockWidget*>(ui(w).TBXDockablePanel4()), static_cast<QDockWidget*>(ui(w).TBXDockablePanel1()),
          static_cast<QDockWidget*>(ui(w).TBXDockablePanel2())}) {
        EXPECT_FALSE(panel->isHidden()) << panel->objectName().toStdString();
        EXPECT_FALSE(panel->isFloating()) << panel->objectName().toStdString();
        EXPECT_EQ(w.dockWidgetArea(panel), Qt::LeftDockWidgetArea) << panel->objectName().toStdString();
    }
    // Satellites above LNBs in one column, transponders in a second column.
    EXPECT_LT(ui(w).TBXDockablePanel4()->y(), ui(w).TBXDockablePanel1()->y());
    // The same x means satellites and LNBs share one column.
    EXPECT_EQ(ui(w).TBXDockablePanel4()->x(), ui(w).TBXDockablePanel1()->x());
    EXPECT_GT(ui(w).TBXDockablePanel2()->x(), ui(w).TBXDockablePanel4()->x());
}

TEST_F(WindowLayout, PagesAndSubTabsCarryTheirCaptionsAndStartDisabledOnFavourites)
{
    QTabWidget* pages = ui(w).PageControl1();
    // Asserted, because the checks below read tab texts up to index 3.
    ASSERT_EQ(pages->count(), 4);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("ТВ Каналы"));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("Радио Каналы"));
    EXPECT_EQ(pages->tabText(2), QStringLiteral("Фавориты"));
    EXPECT_EQ(pages->tabText(3), QStringLiteral("Таймеры событий"));
    EXPECT_EQ(pages->widget(0)->objectName(), QStringLiteral("TabSheet3"));
    EXPECT_EQ(pages->widget(3)->objectName(), QStringLiteral("TabSheet5"));
    // With no file open the page control is disabled, and the favourites page (index 2) is
    // current.
    EXPECT_FALSE(pages->isEnabled());
    EXPECT_EQ(pages->currentIndex(), 2);

    auto* sub = w.findChild<QTabWidget*>("glPageControl2");
    EXPECT_EQ(sub->tabText(0), QStringLiteral("ТВ"));
    EXPECT_EQ(sub->tabText(1), QStringLiteral("Радио"));
    EXPECT_EQ(sub->currentIndex(), 0);
    EXPECT_EQ(w.findChild<QDockWidget*>("TBXDockablePanel3")->windowTitle(), QStringLiteral("Дни недели"));
    // Masking the features with DockWidgetClosable and comparing the result with none checks that
    // the weekday panel cannot be closed.
    EXPECT_EQ(w.findChild<QDockWidget*>("TBXDockablePanel3")->features() & QDockWidget::DockWidgetClosable,
              QDockWidget::NoDockWidgetFeatures);
}

TEST_F(WindowLayout, StatusBarHasSixPanels)
{
    MainStatusBar* bar = ui(w).TBXStatusBar1();
    QStringList texts;
    // Reads PanelCount panels. The expected six alternate labels with empty value panels.
    for (int i = 0; i < MainStatusBar::PanelCount; ++i)
        texts << bar->panelText(i);
    EXPECT_EQ(texts, QStringList({"Sat:", "", "Tp:", "", "Ch:", ""}));
}

TEST_F(WindowLayout, TheFileTypeIsRegisteredAtEveryStartAndAFailureIsSilent)
{
    // The harness's association stub counts the calls and keeps the last executable passed.
    EXPECT_EQ(harness.association->calls, 1);
    EXPECT_EQ(harness.association->lastExecutable, harness.path("channel-editor"));
    // A stop and a second start on the same harness must raise the count to 2, and no message or
    // error dialog may be recorded.
    harness.stop();
    harness.start();
    EXPECT_EQ(harness.association->calls, 2);
    EXPECT_TRUE(harness.dialogs->messages.isEmpty());
    EXPECT_TRUE(harness.dialogs->errors.isEmpty());
}

TEST_F(WindowLayout, AboutBoxAndTrayMenu)
{
    // TBXItem9 is expected to open the about box once through the harness's dialog stub.
    ui(w).TBXToolbar3()->TBXItem9->trigger();
    EXPECT_EQ(harness.dialogs->aboutBoxes, 1);
    // CE_VERSION and ZLIB_VERSION are macros joined to the literals at compile time; qVersion() is
    // the Qt version at run time.
    for (const QString& part :
         {QStringLiteral("Channel Editor for Zelbrin 7X0"), QStringLiteral("Версия " CE_VERSION),
          QStringLiteral("GPL-3.0-or-later"), QStringLiteral("Qt ") + qVersion(), QStringLiteral("zlib " ZLIB_VERSION)})
        EXPECT_TRUE(harness.dialogs->aboutText.contains(part)) << part.toStdString();
    // The title without a list and the about box name one program version.
    ASSERT_TRUE(w.windowTitle().startsWith(QStringLiteral("Channel Editor for Zelbrin 7X0 v")));
    // section(" v", -1) keeps the text after the last " v". For example, "Editor v2.3" gives
    // "2.3".
    const QString titleVersion = w.windowTitle().section(QStringLiteral(" v"), -1);
    EXPECT_TRUE(harness.dialogs->aboutText.contains(QStringLiteral("Версия ") + titleVersion))
        << titleVersion.toStdString();
    // The window must have an icon that yields a 16x16 pixmap.
    EXPECT_FALSE(w.windowIcon().pixmap(16, 16).isNull());
    QStringList items;
    for (QAction* a : ui(w).TBXPopupMenu1()->actions())
        items << (a->isSeparator() ? QStringLiteral("|") : a->text());
    EXPECT_EQ(items, QStringList({"Открыть", "|", "Закрыть"}));
}

TEST_F(WindowLayout, WithoutATrayMinimisingKeepsTheWindowReachable)
{
    // With no tray, minimising must not hide the window, and TBXItem8 is expected to bring it back
    // from minimised.
    w.showMinimized();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.isHidden());
    w.findChild<QAction*>("TBXItem8")->trigger();
    EXPECT_FALSE(w.isMinimized());
}

// A separate TEST, because trayAvailable must be set before start(), and the WindowLayout fixture
// calls start() while it is being constructed.
TEST(WindowTray, WithATrayMinimisingHidesTheWindowUntilTrayOpen)
{
    MainWindowHarness harness;
    harness.trayAvailable = true;
    TfrmMain& w = harness.start();
    w.showMinimized();
    QCoreApplication::processEvents();
    // With a tray, minimising hides the window.
    EXPECT_TRUE(w.isHidden());
    w.findChild<QAction*>("TBXItem8")->trigger();
    EXPECT_FALSE(w.isHidden());
    EXPECT_FALSE(w.isMinimized());
    // TBXItem10 is expected to close the window.
    w.findChild<QAction*>("TBXItem10")->trigger();
    EXPECT_FALSE(w.isVisible());
}

} // namespace
