// The window at its designed size on the demo list: every grid's column shows its
// title, names keep room for their characters, what does not fit scrolls sideways;
// maximised, the channel area takes the extra width.
#include "MainWindowHarness.h"

#include "gridview/DBGridEh.h"
#include "gridview/TableModel.h"
#include "mainwindow/frame/DockablePanel.h"
#include "mainwindow/pages/ChannelPage.h"
#include "mainwindow/pages/FavouritesPage.h"
#include "mainwindow/pages/TimersPage.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class WindowReadable : public ::testing::Test {
protected:
    MainWindowHarness harness;

    // Starts on a copy of the demo list and waits until the window is shown, so column and
    // viewport widths are real. It uses EXPECT because it must still return the reference.
    TfrmMain& startOnDemo()
    {
        TfrmMain& w = harness.start({harness.demoCopy()});
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return w;
    }

    // Each shown column at least as wide as its title; the name column 16 characters.
    static void expectReadable(grid::DBGridEh* g, const QByteArray& nameField)
    {
        // Labels every failure with the grid's name, since one test calls this for many grids.
        SCOPED_TRACE(g->objectName().toStdString());
        const QFontMetrics titles(g->horizontalHeader()->font());
        int total = 0;
        for (int c = 0; c < g->model()->columnCount(); ++c) {
            if (g->isColumnHidden(c))
                continue;
            const QString title = g->model()->headerData(c, Qt::Horizontal).toString();
            // Strictly greater: each column must be at least one pixel wider than its title.
            EXPECT_GT(g->columnWidth(c), titles.horizontalAdvance(title)) << title.toStdString();
            if (g->columnFieldName(c) == nameField) {
                EXPECT_GE(g->columnWidth(c), 16 * g->fontMetrics().averageCharWidth());
            }
            total += g->columnWidth(c);
        }
        // When the shown columns together are wider than the viewport, the horizontal scroll bar
        // must have a range.
        if (total > g->viewport()->width()) {
            EXPECT_GT(g->horizontalScrollBar()->maximum(), 0) << "what does not fit scrolls";
        }
    }
};

TEST_F(WindowReadable, AtTheDesignedSizeEveryColumnTitleAndNameCanBeRead)
{
    TfrmMain& w = startOnDemo();
    expectReadable(ui(w).SatDBGrid(), "Name");
    expectReadable(ui(w).LNBDBGrid(), {});
    expectReadable(ui(w).TpDBGrid(), {});
    // Page index paired with the grids on it and each grid's name field. Each page is made current
    // before its grids are measured.
    const std::vector<std::pair<int, std::vector<std::pair<grid::DBGridEh*, QByteArray>>>> pages = {
        {0, {{ui(w).TabSheet3()->grid, "Name"}}},
        {1, {{ui(w).TabSheet4()->grid, "Name"}}},
        {2, {{ui(w).TabSheet6()->DBGridEh6, "Name"}, {ui(w).TabSheet6()->DBGridEh9, "SeviceName"}}},
        {3, {{ui(w).TabSheet5()->DBGridEh1, "SvcName"}}},
    };
    for (const auto& [page, grids] : pages) {
        ui(w).PageControl1()->setCurrentIndex(page);
        // Lets the page switch lay out its grids before they are measured.
        QApplication::processEvents();
        for (const auto& [g, name] : grids)
            expectReadable(g, name);
    }
}

TEST_F(WindowReadable, TheTabCaptionsFitAtTheDesignedSize)
{
    TfrmMain& w = startOnDemo();
    const QTabBar* tabs = ui(w).PageControl1()->tabBar();
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_GE(tabs->tabRect(i).width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)))
            << tabs->tabText(i).toStdString();
    // The last tab's right edge must lie within the tab bar.
    EXPECT_LE(tabs->tabRect(tabs->count() - 1).right(), tabs->width()) << "no overflow arrows needed";
}

TEST_F(WindowReadable, MaximisedTheChannelAreaTakesTheExtraWidthAndThePanelsKeepTheirs)
{
    TfrmMain& w = startOnDemo();
    const int channels = ui(w).PageControl1()->width();
    const int satellites = ui(w).TBXDockablePanel4()->width();
    const int transponders = ui(w).TBXDockablePanel2()->width();
    // Widens the window by 400 pixels. The panels must not shrink, and the page control must gain
    // at least 200 pixels of the extra width.
    w.resize(w.width() + 400, w.height());
    QApplication::processEvents();
    EXPECT_GE(ui(w).TBXDockablePanel4()->width(), satellites);
    EXPECT_GE(ui(w).TBXDockablePanel2()->width(), transponders);
    EXPECT_GE(ui(w).PageControl1()->width(), channels + 200);
}

} // namespace
