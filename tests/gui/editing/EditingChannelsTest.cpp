// Adding and deleting satellites, transponders and channels through the popup
// menus, the filters put back afterwards, "Clear LNB", and the field boxes on the
// panel and tab toolbars.
#include "EditingFixture.h"

#include "gridview/DBCheckBoxEh.h"
#include "gridview/DBLookupComboboxEh.h"
#include "mainwindow/frame/DockablePanel.h"
#include "mainwindow/frame/MainStatusBar.h"

namespace editing {
namespace {

// Returns names with every copy of each entry in gone removed, keeping the others in order; names
// is taken by value, so the caller's list is untouched. For example, without({"A", "B", "A", "C"},
// {"A"}) gives {"B", "C"}.
QStringList without(QStringList names, const QStringList& gone)
{
    for (const QString& name : gone)
        names.removeAll(name);
    return names;
}

// ---- the menus

struct MenuItemCase {
    // Object name of the QMenu, looked up among the main window's children.
    const char* menu;
    // Object name of the QAction, looked up among that menu's children.
    const char* item;
    // Expected text of the item, as UTF-8, decoded with QString::fromUtf8 before comparing.
    const char* caption;
    // True when the item must carry Ctrl+Del; false means its shortcut must be an empty key
    // sequence.
    bool ctrlDel;
};

// One row per item. Ctrl+Del sits only on the four single deletes (satellite, transponder,
// channel, favourite), never on "Удалить каналы" or the timer items. TBXItem11 and TBXItem7 share
// a caption but live in different menus.
const MenuItemCase MenuItems[] = {
    {"SatPopupMenu", "TBXItem16", "Добавить спутник", false},
    {"SatPopupMenu", "TBXItem11", "Добавить транспондер", false},
    {"SatPopupMenu", "TBXItem17", "Удалить спутник", true},
    {"SatPopupMenu", "TBXItem4", "Удалить каналы", false},
    {"TpPopupMenu", "TBXItem7", "Добавить транспондер", false},
    {"TpPopupMenu", "TBXItem12", "Добавить канал", false},
    {"TpPopupMenu", "TBXItem5", "Удалить транспондер", true},
    {"TpPopupMenu", "TBXItem19", "Удалить каналы", false},
    {"SVCPopupMenu", "TBXItem15", "Добавить канал", false},
    {"SVCPopupMenu", "TBXItem2", "Удалить канал", true},
    {"FavPopupMenu", "TBXItem6", "Удалить фаворит", true},
    {"AlarmPopupMenu", "TBXItem20", "Добавить таймер", false},
    {"AlarmPopupMenu", "TBXItem21", "Удалить таймер", false},
};

using EditingMenusTest = EditingTest;

// For each row the menu must exist, and the item must be both its child and one of its actions.
// Then its caption and shortcut are compared. The channel menu must open with the group submenu's
// action first.
TEST_F(EditingMenusTest, ItemsCarryTheirCaptionsNamesAndShortcuts)
{
    for (const MenuItemCase& c : MenuItems) {
        SCOPED_TRACE(c.item);
        auto* menu = w().findChild<QMenu*>(QString::fromLatin1(c.menu));
        ASSERT_NE(menu, nullptr);
        QAction* item = menu->findChild<QAction*>(QString::fromLatin1(c.item));
        ASSERT_NE(item, nullptr);
        // findChild alone would also accept an action parented to the menu but never added to it;
        // actions() holds only the ones the menu shows.
        EXPECT_TRUE(menu->actions().contains(item));
        EXPECT_EQ(item->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(item->shortcut(), c.ctrlDel ? QKeySequence(Qt::CTRL | Qt::Key_Delete) : QKeySequence());
    }
    QMenu* channels = &*menus().SVCPopupMenu;
    EXPECT_EQ(channels->actions().first(), menus().TBXSubmenuItem2->menuAction());
    EXPECT_EQ(menus().TBXSubmenuItem2->title(), QStringLiteral("Добавить в группу фаворитов"));
}

// Each delete action must be added to its grid with WidgetWithChildrenShortcut context, so
// Ctrl+Del fires only while focus is inside that grid. The TV and radio grids share one delete
// action, and so do the two favourites grids. The timer grid is checked only for its custom
// context menu.
TEST_F(EditingMenusTest, EachGridOpensItsMenuAndAnswersItsCtrlDel)
{
    const std::pair<grid::DBGridEh*, QAction*> grids[] = {
        {ui(w()).SatDBGrid(), menus().TBXItem17},
        {ui(w()).TpDBGrid(), menus().TBXItem5},
        {tvGrid(), menus().TBXItem2},
        {radioGrid(), menus().TBXItem2},
        {tvFavourites(), menus().TBXItem6},
        {radioFavourites(), menus().TBXItem6},
    };
    for (const auto& [g, deleteItem] : grids) {
        SCOPED_TRACE(g->objectName().toStdString());
        EXPECT_EQ(g->contextMenuPolicy(), Qt::CustomContextMenu);
        EXPECT_TRUE(g->actions().contains(deleteItem));
        EXPECT_EQ(deleteItem->shortcutContext(), Qt::WidgetWithChildrenShortcut);
    }
    EXPECT_EQ(timerGrid()->contextMenuPolicy(), Qt::CustomContextMenu);
}

// ---- delete satellite

class DeleteSatellite : public EditingTest {};

// Builds a channel whose satellite index (Hotbird, 1) differs from its transponder's satellite
// (Amos), then deletes Amos. This shows the cascade removes Amos's transponders and channels but
// keeps that channel.
TEST_F(DeleteSatellite, TakesItsTranspondersItsChannelsAndTheirFavourites)
{
    // A Hotbird channel on an Amos transponder: added with Hotbird current and an
    // Amos transponder picked.
    pick(ui(w()).SatDBGrid(), QStringLiteral("Hotbird"));
    // With a field name, pick matches the text in the "Freq" column instead of the name column.
    pick(ui(w()).TpDBGrid(), QStringLiteral("11000"), "Freq");
    menus().TBXItem12->trigger();
    ASSERT_EQ(db().ServiceTable["SatIdx"].asInteger(), 1);

    pick(ui(w()).SatDBGrid(), QStringLiteral("Amos"));
    menus().TBXItem17->trigger();

    EXPECT_EQ(tableOrder(db().SatelliteTable), QStringList({"Astra", "Hotbird", "Sirius", "Thor"}));
    EXPECT_EQ(tableOrder(db().TrTable, "Freq"), QStringList({"12000", "12100", "10800"}));
    // The three Amos TV channels and Amos Radio go. The channel added above stays and is last in
    // table order.
    EXPECT_EQ(tableOrder(db().ServiceTable),
              without(TvInFileOrder + RadioInFileOrder, {"Amos 1", "Amos 2", "Amos 3", "Amos Radio"})
                  << QStringLiteral("New Channel"))
        << "the Hotbird channel stays although its transponder is gone";
    // Amos 1 was in "Новости", Amos Radio in "Музыка": four of six favourites are left.
    EXPECT_EQ(db().FavTable.totalCount(), 4);
    // errors() gathers what the window reported during the test; when it is not empty, the
    // messages are joined into the failure text.
    EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
}

// With filter mode off, the delete must drop the transponder filter and put back the TV tab's own
// "TypCh=1". Amos held two of the five transponders, so three are shown.
TEST_F(DeleteSatellite, WithoutFilterTheTabShowsItsChannelsAgainAndTranspondersAreUnfiltered)
{
    pick(ui(w()).SatDBGrid(), QStringLiteral("Amos"));
    menus().TBXItem17->trigger();
    EXPECT_EQ(db().TrTable.filter(), QString());
    EXPECT_EQ(db().ServiceTable.filter(), QStringLiteral("TypCh=1"));
    EXPECT_EQ(shownTexts(tvGrid()), without(TvInFileOrder, {"Amos 1", "Amos 2", "Amos 3"}));
    EXPECT_EQ(shownTexts(ui(w()).TpDBGrid(), "Freq").size(), 3);
}

// With filter mode on, whichever satellite becomes current after the delete drives both filters
// through its Code. The channel filter adds the kind as "TypCh = 1", spaced unlike the tab's
// "TypCh=1", and both strings are compared exactly.
TEST_F(DeleteSatellite, WithFilterTheSatelliteNowCurrentIsShown)
{
    setFilterChecked(true);
    pick(ui(w()).SatDBGrid(), QStringLiteral("Amos"));
    menus().TBXItem17->trigger();
    const QString now = current(db().SatelliteTable);
    ASSERT_FALSE(now.isEmpty());
    const QString code = QString::number(db().SatelliteTable["Code"].asInteger());
    EXPECT_EQ(db().TrTable.filter(), QStringLiteral("SatIdx=") + code);
    EXPECT_EQ(db().ServiceTable.filter(), QStringLiteral("SatIdx=") + code + QStringLiteral(" and TypCh = 1"));
}

// Each trigger deletes the satellite left current by the one before, so five calls empty a list of
// five. After that, the satellite commands and Clear LNB (TBXItem18) must change no count and
// report nothing.
TEST_F(DeleteSatellite, TheLastOneLeavesEmptyListsAndLaterDeletesDoNothing)
{
    setFilterChecked(true);
    for (int i = 0; i < 5; ++i)
        menus().TBXItem17->trigger();
    EXPECT_EQ(db().SatelliteTable.totalCount(), 0);
    EXPECT_EQ(db().TrTable.totalCount(), 0);
    EXPECT_EQ(shownTexts(tvGrid()), QStringList());

    // With no satellite the satellite commands have nothing to act on.
    const int services = db().ServiceTable.totalCount();
    menus().TBXItem17->trigger();
    menus().TBXItem4->trigger();
    ui(w()).TBXItem18()->trigger();
    EXPECT_EQ(db().SatelliteTable.totalCount(), 0) << "Clear LNB must not add a satellite";
    EXPECT_EQ(db().ServiceTable.totalCount(), services);
    EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
}

// Goes through the shortcut instead of trigger(). The window must be active and the satellite grid
// focused, or the WidgetWithChildrenShortcut action never receives Ctrl+Del.
TEST_F(DeleteSatellite, CtrlDelInTheSatelliteGridRunsTheCascade)
{
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    pick(ui(w()).SatDBGrid(), QStringLiteral("Amos"));
    ui(w()).SatDBGrid()->setFocus();
    QTest::keyClick(ui(w()).SatDBGrid(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(tableOrder(db().SatelliteTable), QStringList({"Astra", "Hotbird", "Sirius", "Thor"}));
    EXPECT_EQ(db().TrTable.totalCount(), 3) << "the satellite's transponders went with it";
}

// ---- delete transponder

class DeleteTransponder : public EditingTest {};

// Transponder 11000 carries Amos 1, Amos 3 and Amos Radio. With filter mode on, 11100 becomes
// current, so the TV grid shows only its channel, Amos 2.
TEST_F(DeleteTransponder, TakesExactlyTheChannelsOnItAndWithFilterShowsTheNextTransponder)
{
    setFilterChecked(true);
    pick(ui(w()).SatDBGrid(), QStringLiteral("Amos"));
    pick(ui(w()).TpDBGrid(), QStringLiteral("11000"), "Freq");
    menus().TBXItem5->trigger();

    EXPECT_EQ(tableOrder(db().ServiceTable),
              without(TvInFileOrder + RadioInFileOrder, {"Amos 1", "Amos 3", "Amos Radio"}));
    EXPECT_EQ(tableOrder(db().TrTable, "Freq"), QStringList({"11100", "12000", "12100", "10800"}));
    EXPECT_EQ(current(db().TrTable, "Freq"), QStringLiteral("11100"));
    EXPECT_EQ(shownTexts(tvGrid()), QStringList({"Amos 2"}));
}

// Without filter mode the channel filter goes back to "TypCh=1", so every TV channel except the
// three Hotbird ones on 12000 is shown.
TEST_F(DeleteTransponder, WithoutFilterTheTabFilterIsBack)
{
    pick(ui(w()).TpDBGrid(), QStringLiteral("12000"), "Freq");
    menus().TBXItem5->trigger();
    EXPECT_EQ(db().ServiceTable.filter(), QStringLiteral("TypCh=1"));
    EXPECT_EQ(shownTexts(tvGrid()), without(TvInFileOrder, {"Hotbird 1", "Hotbird 2", "Hotbird 3"}));
    EXPECT_EQ(tableOrder(db().TrTable, "Freq"), QStringList({"11000", "11100", "12100", "10800"}));
}

// "Удалить каналы" in the transponder menu empties 12100 of its Astra channels but keeps all five
// transponders.
TEST_F(DeleteTransponder, TheChannelsOfATransponderGoAndItStays)
{
    pick(ui(w()).TpDBGrid(), QStringLiteral("12100"), "Freq");
    menus().TBXItem19->trigger();
    EXPECT_EQ(tableOrder(db().TrTable, "Freq").size(), 5);
    EXPECT_EQ(shownTexts(tvGrid()), without(TvInFileOrder, {"Astra 1", "Astra 2", "Astra 3"}));
}

// ---- delete the channels of a satellite

class DeleteSatelliteChannels : public EditingTest {};

// Hotbird had four of the 13 channels, three of them TV, so 9 are left. The empty filter stays
// until another satellite is picked, and then that satellite's channels are shown.
TEST_F(DeleteSatelliteChannels, WithFilterTheChannelGridStaysEmpty)
{
    setFilterChecked(true);
    pick(ui(w()).SatDBGrid(), QStringLiteral("Hotbird"));
    menus().TBXItem4->trigger();
    EXPECT_EQ(shownTexts(tvGrid()), QStringList()) << "the delete filter stays until the next selection";
    EXPECT_EQ(db().ServiceTable.totalCount(), 9);
    EXPECT_EQ(tableOrder(db().SatelliteTable).size(), 5) << "the satellite itself stays";
    pick(ui(w()).SatDBGrid(), QStringLiteral("Astra"));
    EXPECT_EQ(shownTexts(tvGrid()), QStringList({"Astra 1", "Astra 2", "Astra 3"}));
}

TEST_F(DeleteSatelliteChannels, WithoutFilterTheTabFilterIsBack)
{
    pick(ui(w()).SatDBGrid(), QStringLiteral("Hotbird"));
    menus().TBXItem4->trigger();
    EXPECT_EQ(shownTexts(tvGrid()), without(TvInFileOrder, {"Hotbird 1", "Hotbird 2", "Hotbird 3"}));
}

// ---- delete and add channels

TEST_F(EditingTest, DeleteChannelTakesTheCurrentChannelAndItsFavourites)
{
    pick(tvGrid(), QStringLiteral("Hotbird 1"));
    menus().TBXItem2->trigger();
    EXPECT_EQ(shownTexts(tvGrid()), without(TvInFileOrder, {"Hotbird 1"}));
    EXPECT_EQ(db().FavTable.totalCount(), 4) << "Hotbird 1 was in two of the six";
}

// Sirius has no channels, so with filter mode on no channel is current. The delete must report
// exactly one error and remove nothing.
TEST_F(EditingTest, DeleteChannelWithNoChannelShownIsReported)
{
    setFilterChecked(true);
    pick(ui(w()).SatDBGrid(), QStringLiteral("Sirius"));
    ASSERT_EQ(shownTexts(tvGrid()), QStringList());
    menus().TBXItem2->trigger();
    EXPECT_EQ(errors().size(), 1);
    EXPECT_EQ(db().ServiceTable.totalCount(), 13);
}

// The new channel takes the tab's kind (TV 1, radio 0) and the current transponder's index, 4 for
// 10800. Status panel 5 counts the list's channels: 13 + 1 = 14. On the Radio tab the transponder
// menu's item makes a radio channel.
TEST_F(EditingTest, AddChannelTakesTheKindOfItsTabAndTheCurrentTransponder)
{
    pick(ui(w()).TpDBGrid(), QStringLiteral("10800"), "Freq");
    menus().TBXItem15->trigger();
    EXPECT_EQ(current(db().ServiceTable), QStringLiteral("New Channel"));
    EXPECT_EQ(db().ServiceTable["TypCh"].asInteger(), 1);
    EXPECT_EQ(db().ServiceTable["TpIdx"].asInteger(), 4);
    EXPECT_EQ(shownTexts(tvGrid()).last(), QStringLiteral("New Channel")) << "visible on the TV tab";
    EXPECT_EQ(ui(w()).TBXStatusBar1()->panelText(5), QStringLiteral("14")) << "the channels of the list";

    showTab(Radio);
    menus().TBXItem12->trigger();
    EXPECT_EQ(db().ServiceTable["TypCh"].asInteger(), 0);
    EXPECT_EQ(shownTexts(radioGrid()).last(), QStringLiteral("New Channel"));
}

// A new satellite has Lnb_Index 255, the value Clear LNB also writes. The satellite menu links its
// transponder to the new Code, and the transponder menu adds one more, so 5 + 2 = 7.
TEST_F(EditingTest, AddSatelliteAndTransponderFromTheMenus)
{
    menus().TBXItem16->trigger();
    EXPECT_EQ(current(db().SatelliteTable), QStringLiteral("New_Satellite"));
    EXPECT_EQ(db().SatelliteTable["Lnb_Index"].asInteger(), 255);
    const int satellite = db().SatelliteTable["Code"].asInteger();
    menus().TBXItem11->trigger();
    EXPECT_EQ(db().TrTable["SatIdx"].asInteger(), satellite);
    menus().TBXItem7->trigger();
    EXPECT_EQ(db().TrTable.totalCount(), 7);
    EXPECT_TRUE(w().isModified());
}

// ---- Clear LNB and the field boxes

TEST_F(EditingTest, ClearLnbMakesTheSatelliteRowPlain)
{
    // A satellite with an LNB is drawn bold. The row index is taken once, before Clear LNB, and
    // checked again afterwards.
    pick(ui(w()).SatDBGrid(), QStringLiteral("Astra"));
    const int row = rowShowing(ui(w()).SatDBGrid(), QStringLiteral("Astra"));
    ASSERT_TRUE(drawnBold(ui(w()).SatDBGrid(), row));
    ui(w()).TBXItem18()->trigger();
    EXPECT_EQ(db().SatelliteTable["Lnb_Index"].asInteger(), 255);
    EXPECT_FALSE(drawnBold(ui(w()).SatDBGrid(), row));
    EXPECT_EQ(ui(w()).DBLookupComboboxEh7()->currentIndex(), -1) << "no LNB shown";
}

// Hotbird's box shows "2". Key_Up picks the entry above, and the value written to Lnb_Index is
// that entry's code, 0, not the number shown. The satellite stays bold because it still has an
// LNB.
TEST_F(EditingTest, TheLnbBoxShowsTheLnbNumberAndSetsItsCode)
{
    pick(ui(w()).SatDBGrid(), QStringLiteral("Hotbird"));
    grid::DBLookupComboboxEh* lnb = ui(w()).DBLookupComboboxEh7();
    EXPECT_EQ(lnb->currentText(), QStringLiteral("2"));
    // The drop-down shows each LNB's settings beside its number.
    EXPECT_EQ(lnb->model()->columnCount(), 6);
    EXPECT_EQ(lnb->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("N"));
    EXPECT_GE(lnb->view()->minimumWidth(), 400);
    QTest::keyClick(lnb, Qt::Key_Up);
    EXPECT_EQ(db().SatelliteTable["Lnb_Index"].asInteger(), 0);
    EXPECT_TRUE(drawnBold(ui(w()).SatDBGrid(), rowShowing(ui(w()).SatDBGrid(), QStringLiteral("Hotbird"))));
}

// flags[1] is the Skip box. One key step on the sound box writes 1. Key_Up on the kind box writes
// 0, which turns the channel into radio, so it leaves the TV grid.
TEST_F(EditingTest, TheChannelBoxesEditTheCurrentChannel)
{
    const QString channel = QStringLiteral("Astra 2");
    pick(tvGrid(), channel);
    ChannelPage* tv = ui(w()).TabSheet3();
    tv->flags[1]->click(); // "Skip"
    EXPECT_EQ(serviceValue(channel, "IsSkip"), 1);
    QTest::keyClick(tv->soundMode, Qt::Key_Down);
    EXPECT_EQ(serviceValue(channel, "SoundMode"), 1);
    // "Typ Ch " turns the TV channel into a radio channel: it leaves the TV list.
    QTest::keyClick(tv->typCh, Qt::Key_Up);
    EXPECT_EQ(serviceValue(channel, "TypCh"), 0);
    EXPECT_FALSE(shownTexts(tvGrid()).contains(channel));
    EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
}

// A channel added to the demo list's TV channels is numbered after them, and its
// number is shown whole at once.
class AddChannelToDemo : public EditingTest {
protected:
    void SetUp() override { open(harness.demoCopy()); }
};

// The window is shown and exposed so that column widths are real. The new channel is numbered one
// past the TV channels counted before the add. The width check measures with a bold font, so the
// number fits even when the row is drawn bold.
TEST_F(AddChannelToDemo, TheNewChannelIsNumberedAfterItsKindAndShownWhole)
{
    w().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    const int tvChannels = tvGrid()->model()->rowCount();
    ASSERT_GT(tvChannels, 80);
    menus().TBXItem12->trigger();
    // Lets queued updates reach the grid before its rows and widths are read.
    QCoreApplication::processEvents();
    const QString number = QString::number(tvChannels + 1);
    EXPECT_EQ(db().ServiceTable.field("N").asInteger(), tvChannels + 1);
    const int row = rowShowing(tvGrid(), QStringLiteral("New Channel"));
    ASSERT_GE(row, 0);
    const int nColumn = tvGrid()->columnOfField("N");
    EXPECT_EQ(tvGrid()->model()->index(row, nColumn).data().toString(), number);
    QFont bold = tvGrid()->font();
    bold.setBold(true);
    EXPECT_GE(tvGrid()->columnWidth(nColumn), QFontMetrics(bold).horizontalAdvance(number)) << "the number is not cut";
}

} // namespace
} // namespace editing
