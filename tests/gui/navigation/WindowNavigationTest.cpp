// What each grid shows under the tab, "Фильтр", satellite, transponder and
// favourites filters, and which rows are drawn bold.
#include "GridReading.h"
#include "SmallChannelList.h"
#include "WindowOnListFixture.h"

#include "mainwindow/editing/PressedRows.h"
#include "mainwindow/frame/MainStatusBar.h"
#include "mainwindow/frame/MainToolbar.h"
#include "mainwindow/frame/SpinEditItem.h"
#include "mainwindow/pages/ChannelPage.h"
#include "mainwindow/pages/FavouritesPage.h"

#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// The values are the page indexes of PageControl1, and tests compare currentIndex with them
// directly.
enum Tab { Tv = 0, Radio = 1, Favourites = 2, Timers = 3 };

class WindowNavigation : public WindowOnListTest {
protected:
    void SetUp() override
    {
        harness.start({harness.buildFdu(QStringLiteral("small.fdu"), smallChannelListJson())});
        // If the open fails, the dialog messages are printed to explain why.
        ASSERT_TRUE(w().isFileOpen()) << harness.dialogs->messages.join(QLatin1Char('\n')).toStdString();
    }
    QString serviceFilter() { return db().ServiceTable.filter(); }
    // Maps a satellite's Code to its grid row through the row id, so the test stays right however
    // the grid orders or filters rows.
    int satelliteRow(int code) { return ui(w()).SatDBGrid()->tableModel()->rowOf(rowIdOf(db().SatelliteTable, code)); }
    int transponderRow(int code) { return ui(w()).TpDBGrid()->tableModel()->rowOf(rowIdOf(db().TrTable, code)); }
    // The current record is saved with a bookmark and restored, so the lookup leaves it where it
    // was; the result is NoRow when no record has the code.
    static dm::RowId rowIdOf(dm::MemTable& table, int code)
    {
        const dm::Bookmark here = table.bookmark();
        dm::RowId id = table.locateCode(code) ? table.currentRow() : dm::NoRow;
        table.gotoBookmark(here);
        return id;
    }
};

// The file keeps TV services before radio services.
const QStringList AllTv = {"Первый", "Amos Two", "Hotbird TV", "Astra TV"};
const QStringList AllRadio = {"Amos Radio", "Hotbird Radio"};

TEST_F(WindowNavigation, AfterOpeningTheTvTabShowsEveryTvChannel)
{
    EXPECT_EQ(ui(w()).PageControl1()->currentIndex(), Tv);
    EXPECT_EQ(shownTexts(tvGrid()), AllTv);
    EXPECT_EQ(shownTexts(ui(w()).SatDBGrid()).size(), 4);
    // Frequencies appear in file order.
    EXPECT_EQ(shownTexts(ui(w()).TpDBGrid(), "Freq"), QStringList({"11000", "11100", "12000", "12100"}));
}

// With "Фильтр" unchecked, neither presses nor a key move change any filter, and the transponder
// table keeps all four rows.
TEST_F(WindowNavigation, WithFilterUncheckedSelectingChangesNoFilter)
{
    pressRow(ui(w()).SatDBGrid(), satelliteRow(3));
    pressRow(ui(w()).TpDBGrid(), transponderRow(2));
    QTest::keyClick(ui(w()).SatDBGrid(), Qt::Key_Down);
    EXPECT_EQ(shownTexts(tvGrid()), AllTv);
    EXPECT_EQ(db().TrTable.recordCount(), 4);
}

TEST_F(WindowNavigation, FilterOnTheTvTabNarrowsToSatelliteThenTransponder)
{
    setFilterChecked(true);
    pressRow(ui(w()).SatDBGrid(), satelliteRow(3));
    EXPECT_EQ(db().TrTable.filter(), QStringLiteral("SatIdx=3"));
    EXPECT_EQ(shownTexts(ui(w()).TpDBGrid(), "Freq"), QStringList({"11000", "11100"}));
    // Selecting a satellite makes its first transponder current, here the one with Code 0.
    EXPECT_EQ(db().TrTable["Code"].asInteger(), 0) << "the first transponder of the satellite is current";
    // The service filter joins the satellite term with the tab's TV term TypCh = 1.
    EXPECT_EQ(serviceFilter(), QStringLiteral("SatIdx=3 and TypCh = 1"));
    EXPECT_EQ(shownTexts(tvGrid()), QStringList({"Первый", "Amos Two"}));

    pressRow(ui(w()).TpDBGrid(), transponderRow(1));
    // A transponder press replaces the satellite term with a TpIdx term, keeping the TV term.
    EXPECT_EQ(serviceFilter(), QStringLiteral("TpIdx=1 and TypCh = 1"));
    EXPECT_EQ(shownTexts(tvGrid()), QStringList({"Amos Two"}));
}

// The number boxes show the row that is current after a filter moved it, as after
// any other move; a filter runs with the controls off, when the rules stay quiet.
TEST_F(WindowNavigation, NumberBoxesFollowTheRowsAFilterMakesCurrent)
{
    setFilterChecked(true);
    auto shown = [](SpinEditItem* spin) { return spin->findChild<QLineEdit*>()->text(); };
    // Satellite 3 is visited twice, so the boxes are checked after returning to an earlier
    // satellite too.
    for (int satellite : {3, 1, 0, 3}) {
        pressRow(ui(w()).SatDBGrid(), satelliteRow(satellite));
        // The channel box must show field N of the service that is now current.
        EXPECT_EQ(shown(ui(w()).TabSheet3()->spinEdit), db().ServiceTable["N"].asString())
            << "channel number after satellite " << satellite;
        EXPECT_EQ(shown(ui(w()).TBXSpinEditItem4()), QString::number(db().TrTable.recNo()))
            << "transponder number after satellite " << satellite;
    }
}

TEST_F(WindowNavigation, FilterOnTheRadioTabUsesTheRadioTexts)
{
    showTab(Radio);
    EXPECT_EQ(shownTexts(radioGrid()), AllRadio);
    setFilterChecked(true);
    pressRow(ui(w()).SatDBGrid(), satelliteRow(1));
    // On the radio tab the kind term is TypCh = 0.
    EXPECT_EQ(serviceFilter(), QStringLiteral("SatIdx=1 and TypCh = 0"));
    EXPECT_EQ(shownTexts(radioGrid()), QStringList({"Hotbird Radio"}));
}

TEST_F(WindowNavigation, KeyReleaseInTheSatelliteGridRefilters)
{
    setFilterChecked(true);
    pressRow(ui(w()).SatDBGrid(), satelliteRow(0));
    ASSERT_EQ(db().SatelliteTable["Code"].asInteger(), 0);
    // Key_Down moves from satellite 0 to satellite 1, and the key's release refilters the
    // transponders and channels.
    QTest::keyClick(ui(w()).SatDBGrid(), Qt::Key_Down);
    EXPECT_EQ(db().SatelliteTable["Code"].asInteger(), 1);
    EXPECT_EQ(db().TrTable.filter(), QStringLiteral("SatIdx=1"));
    EXPECT_EQ(shownTexts(tvGrid()), QStringList({"Hotbird TV"}));
}

// On the favourites and timer tabs the satellite still restricts the
// transponders, while the channel filter follows the tab's own rule.
TEST_F(WindowNavigation, SatelliteAndTransponderSelectionOnTheOtherTabs)
{
    struct Case {
        int tab;
        QString serviceFilterBefore;
        QString afterSatellite;
        QString afterTransponder;
    };
    // On favourites the service filter stays empty throughout; on timers TypCh=0 is left as set,
    // whatever is selected.
    const Case cases[] = {
        {Favourites, QString(), QString(), QString()},
        {Timers, QStringLiteral("TypCh=0"), QStringLiteral("TypCh=0"), QStringLiteral("TypCh=0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        setFilterChecked(true);
        showTab(c.tab);
        db().ServiceTable.setFilter(c.serviceFilterBefore);
        pressRow(ui(w()).SatDBGrid(), satelliteRow(3));
        EXPECT_EQ(db().TrTable.filter(), QStringLiteral("SatIdx=3"));
        EXPECT_EQ(serviceFilter(), c.afterSatellite);
        pressRow(ui(w()).TpDBGrid(), transponderRow(1));
        EXPECT_EQ(serviceFilter(), c.afterTransponder);
        // "Фильтр" is turned off so the next case starts from the same state.
        setFilterChecked(false);
    }
}

TEST_F(WindowNavigation, ChangingTabWithFilterOnShowsAllChannelsOfTheNewTab)
{
    setFilterChecked(true);
    pressRow(ui(w()).SatDBGrid(), satelliteRow(3));
    showTab(Radio);
    EXPECT_EQ(shownTexts(radioGrid()), AllRadio);
    EXPECT_EQ(db().TrTable.filter(), QStringLiteral("SatIdx=3")) << "the transponder grid stays restricted";
}

// Unchecking "Фильтр" drops the selection; each channel tab still shows only its kind.
TEST_F(WindowNavigation, UncheckingFilterDropsTheSelectionAndKeepsTheTabsKind)
{
    struct Case {
        int tab;
        QString services;
        QStringList shown;
    };
    // After unchecking, the service filter is only the tab's kind term, and the transponder filter
    // is empty.
    const Case cases[] = {{Tv, QStringLiteral("TypCh=1"), AllTv}, {Radio, QStringLiteral("TypCh=0"), AllRadio}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        showTab(c.tab);
        setFilterChecked(true);
        pressRow(ui(w()).SatDBGrid(), satelliteRow(3));
        setFilterChecked(false);
        EXPECT_EQ(serviceFilter(), c.services);
        EXPECT_EQ(db().TrTable.filter(), QString());
        EXPECT_EQ(shownTexts(c.tab == Tv ? tvGrid() : radioGrid()), c.shown);
    }
}

TEST_F(WindowNavigation, AnyMouseButtonRunsThePressHandler)
{
    setFilterChecked(true);
    pressRow(ui(w()).SatDBGrid(), satelliteRow(1), Qt::RightButton);
    EXPECT_EQ(db().TrTable.filter(), QStringLiteral("SatIdx=1"));
    // A right-button press still records the satellite's record number.
    EXPECT_EQ(w().parts().editing->pressedRows().ListDownRecNo, db().SatelliteTable.recNo());
}

TEST_F(WindowNavigation, PressesRememberTheRecordNumbers)
{
    pressRow(ui(w()).SatDBGrid(), 2);
    // Grid rows count from 0 and record numbers from 1: row 2 gives 3, row 1 gives 2.
    EXPECT_EQ(w().parts().editing->pressedRows().ListDownRecNo, 3);
    pressRow(ui(w()).TpDBGrid(), 1);
    EXPECT_EQ(w().parts().editing->pressedRows().ListDownRecNo, 2);
    // The file holds TV services before radio ones; the radio grid hides the four
    // TV services, so its first row is place 5.
    showTab(Radio);
    pressRow(radioGrid(), 0);
    EXPECT_EQ(w().parts().editing->pressedRows().SvcDownRecNo, 5);
}

TEST_F(WindowNavigation, FavouritesShowTheCurrentGroupByKind)
{
    showTab(Favourites);
    FavouritesPage* page = ui(w()).TabSheet6();
    EXPECT_EQ(shownTexts(page->DBGridEh6).mid(0, 2), QStringList({"Новости", "Музыка"}));
    pressRow(page->DBGridEh6, 0);
    // The filter joins the pressed group's code with the kind of the sub-tab: sub-tab 0 TypCh=1,
    // sub-tab 1 TypCh=0.
    EXPECT_EQ(db().FavTable.filter(), QStringLiteral("GroupFav_Code=0 and TypCh=1"));
    EXPECT_EQ(shownTexts(page->DBGridEh9, "SeviceName"), QStringList({"Первый", "Hotbird TV"}));

    pressRow(page->DBGridEh6, 1);
    page->glPageControl2->setCurrentIndex(1);
    EXPECT_EQ(db().FavTable.filter(), QStringLiteral("GroupFav_Code=1 and TypCh=0"));
    EXPECT_EQ(shownTexts(page->DBGridEh7, "SeviceName"), QStringList({"Amos Radio"}));
}

TEST_F(WindowNavigation, BoldRowsFollowTheirFlags)
{
    // Satellites in file order: Lnb_Index 0, 67, 255, 66.
    EXPECT_TRUE(drawnBold(ui(w()).SatDBGrid(), satelliteRow(0)));
    EXPECT_FALSE(drawnBold(ui(w()).SatDBGrid(), satelliteRow(1)));
    EXPECT_FALSE(drawnBold(ui(w()).SatDBGrid(), satelliteRow(2)));
    EXPECT_TRUE(drawnBold(ui(w()).SatDBGrid(), satelliteRow(3)));
    // TV grid: Первый and Hotbird TV belong to a group.
    const QList<bool> expected = {true, false, true, false};
    for (int row = 0; row < expected.size(); ++row)
        EXPECT_EQ(drawnBold(tvGrid(), row), expected[row]) << row;
    // RowScope makes each LNB row current so its Used field can be compared with how that row is
    // drawn.
    for (int row = 0; row < 2; ++row) {
        dm::MemTable::RowScope scope(db().LnbTable, db().LnbTable.visibleRowAt(row));
        EXPECT_EQ(drawnBold(ui(w()).LNBDBGrid(), row), db().LnbTable["Used"].asBoolean()) << row;
    }
}

TEST_F(WindowNavigation, TableRulesWriteTheStatusBarAndSpinEdits)
{
    // After a load the value panels count the satellites, transponders and channels.
    EXPECT_EQ(ui(w()).TBXStatusBar1()->panelText(1), QString::number(db().SatelliteTable.totalCount()));
    EXPECT_EQ(ui(w()).TBXStatusBar1()->panelText(3), QString::number(db().TrTable.totalCount()));
    EXPECT_EQ(ui(w()).TBXStatusBar1()->panelText(5), QString::number(db().ServiceTable.totalCount()));
    pressRow(ui(w()).SatDBGrid(), 2);
    // The spin boxes show the 1-based record number, so row 2 reads "3" and row 3 reads "4".
    EXPECT_EQ(ui(w()).TBXSpinEditItem3()->text(), QStringLiteral("3"));
    pressRow(ui(w()).TpDBGrid(), 3);
    EXPECT_EQ(ui(w()).TBXSpinEditItem4()->text(), QStringLiteral("4"));
}

// The harness starts with no file open.
class EmptyWindowNavigation : public ::testing::Test {
protected:
    MainWindowHarness harness;
};

TEST_F(EmptyWindowNavigation, CheckingFilterWithNoSatelliteChangesNothing)
{
    TfrmMain& w = harness.start();
    harness.dm().ServiceTable.setFilter(QStringLiteral("TypCh=1"));
    // The item is enabled by hand, since a disabled action's trigger would not reach its handler.
    ui(w).TBXToolbar3()->FilterItem->setEnabled(true);
    ui(w).TBXToolbar3()->FilterItem->trigger();
    EXPECT_TRUE(w.navigation().filterChecked());
    EXPECT_EQ(harness.dm().ServiceTable.filter(), QStringLiteral("TypCh=1"));
    EXPECT_EQ(harness.dm().TrTable.filter(), QString());
    // Calling FilterByTransponder directly with no transponder leaves the service filter as it was
    // and raises no error dialog.
    w.navigation().FilterByTransponder();
    EXPECT_EQ(harness.dm().ServiceTable.filter(), QStringLiteral("TypCh=1"));
    EXPECT_TRUE(harness.dialogs->errors.isEmpty());
}

} // namespace
