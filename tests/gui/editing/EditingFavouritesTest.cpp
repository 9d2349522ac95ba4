// Favourite groups from the window: the submenu that adds the current channel to
// a group, removing a favourite, Up and Down, dragging favourites with their
// channels, and reordering groups, which rebuilds every channel's group mask.
//
// Masks of the list: "Новости" bit 0, "Музыка" bit 1, "Спорт" bit 2; the file has
// 13 more group slots without a name.
//   Amos 1 = 1, Hotbird 1 = 3, Astra 1 = 2, Amos Radio = 2, Astra Radio = 1.
#include "EditingFixture.h"

namespace editing {
namespace {

// One submenu item as seen by the user; the defaulted == lets whole vectors be compared with
// EXPECT_EQ.
struct GroupItem {
    QString caption;
    bool enabled;
    bool operator==(const GroupItem&) const = default;
};

// Overload that googletest uses so a failed comparison prints each caption and its state instead
// of raw bytes.
void PrintTo(const GroupItem& item, std::ostream* os)
{
    *os << item.caption.toStdString() << (item.enabled ? " (enabled)" : " (disabled)");
}

class FavouritesTest : public EditingTest {
protected:
    // Opens "Добавить в группу фаворитов" as the popup menu would.
    std::vector<GroupItem> openGroupSubmenu()
    {
        // Emitted by hand because the submenu never pops up in the test; the aboutToShow handler
        // rebuilds the items, so this has to run before chooseGroup.
        emit menus().TBXSubmenuItem2->aboutToShow();
        std::vector<GroupItem> items;
        for (QAction* item : menus().TBXSubmenuItem2->actions())
            items.push_back({item->text(), item->isEnabled()});
        return items;
    }
    // Triggers the first item whose text matches. When none does, the failure is recorded but the
    // test goes on.
    void chooseGroup(const QString& name)
    {
        for (QAction* item : menus().TBXSubmenuItem2->actions())
            if (item->text() == name)
                return item->trigger();
        ADD_FAILURE() << "no group " << name.toStdString();
    }
    // subTab 0 holds the TV favourites and subTab 1 the radio ones.
    void showGroup(const QString& name, int subTab = 0)
    {
        showTab(Favourites);
        ui(w()).TabSheet6()->glPageControl2->setCurrentIndex(subTab);
        pick(groupGrid(), name);
    }
    QStringList shownFavourites(grid::DBGridEh* g) { return shownTexts(g, "SeviceName"); }
    QStringList shownNumbers(grid::DBGridEh* g) { return shownTexts(g, "N"); }
    bool boldInTvGrid(const QString& name) { return drawnBold(tvGrid(), rowShowing(tvGrid(), name)); }
    // The first three group rows, which are the named groups.
    QStringList groupNames() { return tableOrder(db().GroupFavTable).mid(0, 3); }
};

// The submenu: the three named groups as given, then the unnamed slots by their
// number ("Группа 4" …), all enabled.
std::vector<GroupItem> groupItems(std::vector<GroupItem> named)
{
    // Appends the unnamed slots up to 16. Three named groups give "Группа 4" to "Группа 16", 16
    // items in all.
    for (int n = int(named.size()) + 1; n <= 16; ++n)
        named.push_back({QStringLiteral("Группа %1").arg(n), true});
    return named;
}

// ---- the group submenu

TEST_F(FavouritesTest, TheSubmenuListsEveryGroupAndDisablesTheChannelsOwn)
{
    // Hotbird 1 has mask 3 (bits 0 and 1), so "Новости" and "Музыка" are disabled. Opening the
    // submenu twice must give the same list, not a doubled one. Amos 2 has mask 0, so all items
    // are enabled.
    pick(tvGrid(), QStringLiteral("Hotbird 1"));
    const std::vector<GroupItem> expected = groupItems({{"Новости", false}, {"Музыка", false}, {"Спорт", true}});
    EXPECT_EQ(openGroupSubmenu(), expected);
    EXPECT_EQ(openGroupSubmenu(), expected) << "built again on every opening, not added to";

    pick(tvGrid(), QStringLiteral("Amos 2"));
    const std::vector<GroupItem> all = groupItems({{"Новости", true}, {"Музыка", true}, {"Спорт", true}});
    EXPECT_EQ(openGroupSubmenu(), all);
}

// Amos 2 goes from mask 0 to 2 by gaining bit 1. FavCount[1] is the counter of "Музыка"; it goes
// from 3 to 4, and the new favourite shows that number.
TEST_F(FavouritesTest, ChoosingAGroupAddsOneFavouriteAndOneBit)
{
    pick(tvGrid(), QStringLiteral("Amos 2"));
    ASSERT_FALSE(boldInTvGrid(QStringLiteral("Amos 2")));
    const int favourites = db().FavTable.totalCount();
    openGroupSubmenu();
    chooseGroup(QStringLiteral("Музыка"));

    EXPECT_EQ(db().FavTable.totalCount(), favourites + 1);
    EXPECT_EQ(serviceMask(QStringLiteral("Amos 2")), 2);
    EXPECT_TRUE(boldInTvGrid(QStringLiteral("Amos 2")));
    // "Музыка" counted three favourites at the load (both kinds): the new one is number 4.
    EXPECT_EQ(db().FavCount[1], 4u);
    showGroup(QStringLiteral("Музыка"));
    EXPECT_EQ(shownFavourites(tvFavourites()), QStringList({"Hotbird 1", "Astra 1", "Amos 2"}));
    EXPECT_EQ(shownNumbers(tvFavourites()).last(), QStringLiteral("4"));
    EXPECT_TRUE(w().isModified());
}

// After the submenu has been built, the current group record is Code 15, the last of the 16 slots,
// and the favourites filter follows it with the TV kind.
TEST_F(FavouritesTest, AfterTheSubmenuClosesTheLastGroupIsCurrent)
{
    pick(tvGrid(), QStringLiteral("Amos 1"));
    openGroupSubmenu();
    showTab(Favourites);
    EXPECT_EQ(db().GroupFavTable["Code"].asInteger(), 15);
    EXPECT_EQ(db().FavTable.filter(), QStringLiteral("GroupFav_Code=15 and TypCh=1"));
}

// ---- removing

TEST_F(FavouritesTest, RemovingTheLastMembershipMakesTheChannelPlain)
{
    // Amos 1's only membership was bit 0, so its mask drops to 0 and it is drawn plain. The
    // counter of "Новости" goes from 3 to 2. Hotbird 1 stays bold through "Музыка".
    showGroup(QStringLiteral("Новости"));
    ASSERT_EQ(shownFavourites(tvFavourites()), QStringList({"Amos 1", "Hotbird 1"}));
    pick(tvFavourites(), QStringLiteral("Amos 1"), "SeviceName");
    menus().TBXItem6->trigger();

    EXPECT_EQ(shownFavourites(tvFavourites()), QStringList({"Hotbird 1"}));
    EXPECT_EQ(serviceMask(QStringLiteral("Amos 1")), 0);
    EXPECT_EQ(db().FavCount[0], 2u);
    showTab(Tv);
    EXPECT_FALSE(boldInTvGrid(QStringLiteral("Amos 1")));
    EXPECT_TRUE(boldInTvGrid(QStringLiteral("Hotbird 1")));
}

// ---- Up and Down

TEST_F(FavouritesTest, UpOnTheFirstAndDownOnTheLastOnlyRenumber)
{
    // Amos Radio is the only radio favourite of "Музыка". It shows 3 because the numbers were
    // counted over both kinds at load (Hotbird 1, Astra 1, Amos Radio). Up and Down on a single
    // row only renumber it to 1, and leave the channel order and the modified flag as they were.
    showGroup(QStringLiteral("Музыка"), 1);
    ASSERT_EQ(shownFavourites(radioFavourites()), QStringList({"Amos Radio"}));
    ASSERT_EQ(shownNumbers(radioFavourites()), QStringList({"3"})) << "numbered over both kinds at the load";
    ui(w()).TabSheet6()->TBXItem13->trigger(); // up
    EXPECT_EQ(shownNumbers(radioFavourites()), QStringList({"1"}));
    ui(w()).TabSheet6()->TBXItem14->trigger(); // down
    EXPECT_EQ(shownNumbers(radioFavourites()), QStringList({"1"}));
    EXPECT_EQ(tableOrder(db().ServiceTable), TvInFileOrder + RadioInFileOrder);
    EXPECT_FALSE(w().isModified()) << "nothing the file keeps has changed";
}

// Up swaps the two favourites and moves channel Astra 1 to just before Hotbird 1 in the channel
// table. Down then puts it directly after Hotbird 1, so the channel order does not return to the
// file's order.
TEST_F(FavouritesTest, UpMovesTheChannelBeforeTheChannelOfTheFavouriteAbove)
{
    showGroup(QStringLiteral("Музыка"));
    ASSERT_EQ(shownFavourites(tvFavourites()), QStringList({"Hotbird 1", "Astra 1"}));
    pick(tvFavourites(), QStringLiteral("Astra 1"), "SeviceName");
    ui(w()).TabSheet6()->UPItem->trigger();

    EXPECT_EQ(shownFavourites(tvFavourites()), QStringList({"Astra 1", "Hotbird 1"}));
    EXPECT_EQ(shownNumbers(tvFavourites()), QStringList({"1", "2"}));
    EXPECT_EQ(current(db().FavTable, "SeviceName"), QStringLiteral("Astra 1"));
    EXPECT_EQ(tableOrder(db().ServiceTable).mid(0, 5),
              QStringList({"Amos 1", "Amos 2", "Astra 1", "Hotbird 1", "Hotbird 2"}));
    EXPECT_TRUE(w().isModified());

    ui(w()).TabSheet6()->DownItem->trigger();
    EXPECT_EQ(shownFavourites(tvFavourites()), QStringList({"Hotbird 1", "Astra 1"}));
    EXPECT_EQ(tableOrder(db().ServiceTable).mid(0, 5),
              QStringList({"Amos 1", "Amos 2", "Hotbird 1", "Astra 1", "Hotbird 2"}))
        << "Astra 1 now stands directly after Hotbird 1";
}

// With the favourites sorted a move would take the channel along without its
// favourite: Up, Down and a drag are refused whole, and the status bar says why.
TEST_F(FavouritesTest, AMoveRefusedByTheSortMovesNothing)
{
    struct Case {
        const char* what;
        std::function<void()> move;
    };
    const Case cases[] = {
        {"Up on the second",
         [this] {
             pick(tvFavourites(), QStringLiteral("Hotbird 1"), "SeviceName");
             ui(w()).TabSheet6()->UPItem->trigger();
         }},
        {"Down on the first",
         [this] {
             pick(tvFavourites(), QStringLiteral("Astra 1"), "SeviceName");
             ui(w()).TabSheet6()->DownItem->trigger();
         }},
        {"a drag of the second onto the first", [this] { dragRow(tvFavourites(), 1, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restarts from the saved file so that each case begins with no sort, no history and no
        // leftover selection from the case before.
        harness.stop();
        open(filePath);
        showGroup(QStringLiteral("Музыка"));
        // Sorted on the name column, downwards (its rows sort by the channel's Code).
        clickTitle(tvFavourites(), "SeviceName");
        clickTitle(tvFavourites(), "SeviceName");
        ASSERT_TRUE(db().FavTable.isSorted());
        ASSERT_EQ(shownFavourites(tvFavourites()), QStringList({"Astra 1", "Hotbird 1"}));
        const QStringList favourites = tableOrder(db().FavTable, "SeviceName");
        const QStringList numbers = shownNumbers(tvFavourites());
        // The undo position, the modified flag and the orders are recorded here, so that after the
        // move each can be checked for having stayed the same.
        const int steps = w().parts().history->undoHistory().position();
        const bool modified = w().isModified();
        QStatusBar* status = w().statusBar();
        // Cleared so that the expected message can only come from the move that follows.
        status->clearMessage();

        c.move();

        EXPECT_EQ(status->currentMessage(), QStringLiteral("Уберите сортировку, чтобы перемещать строки"));
        EXPECT_EQ(tableOrder(db().ServiceTable), TvInFileOrder + RadioInFileOrder) << "the channels stay";
        EXPECT_EQ(tableOrder(db().FavTable, "SeviceName"), favourites);
        EXPECT_EQ(shownNumbers(tvFavourites()), numbers);
        EXPECT_EQ(w().isModified(), modified);
        EXPECT_EQ(w().parts().history->undoHistory().position(), steps) << "no step for a move refused";
    }
}

// Dropping row 0 on row 1 puts Amos 1 after Hotbird 1, both as a favourite and as a channel: the
// table starts Amos 2, Hotbird 1, Amos 1.
TEST_F(FavouritesTest, DraggingAFavouriteDownPutsItAndItsChannelAfterTheDropRow)
{
    showGroup(QStringLiteral("Новости"));
    dragRow(tvFavourites(), 0, 1);
    EXPECT_EQ(shownFavourites(tvFavourites()), QStringList({"Hotbird 1", "Amos 1"}));
    EXPECT_EQ(shownNumbers(tvFavourites()), QStringList({"1", "2"}));
    EXPECT_EQ(tableOrder(db().ServiceTable).mid(0, 3), QStringList({"Amos 2", "Hotbird 1", "Amos 1"}));
}

// ---- reordering groups

TEST_F(FavouritesTest, DraggingTheSecondGroupAboveTheFirstSwapsTheirBits)
{
    // With "Музыка" moved above "Новости", positions are renumbered 1 to 16, and bits 0 and 1
    // trade places in every mask. Amos 1 goes from 1 to 2 and Astra 1 from 2 to 1. Hotbird 1 holds
    // both bits, so it stays at 3.
    showTab(Favourites);
    dragRow(groupGrid(), 1, 0);

    EXPECT_EQ(groupNames(), QStringList({"Музыка", "Новости", "Спорт"}));
    QStringList positions;
    for (int n = 1; n <= 16; ++n)
        positions << QString::number(n);
    EXPECT_EQ(tableOrder(db().GroupFavTable, "N"), positions);
    const std::pair<const char*, int> masks[] = {{"Amos 1", 2},     {"Hotbird 1", 3},   {"Astra 1", 1},
                                                 {"Amos Radio", 1}, {"Astra Radio", 2}, {"Amos 2", 0}};
    for (const auto& [name, mask] : masks)
        EXPECT_EQ(serviceMask(QString::fromUtf8(name)), mask) << name;
    // Every favourite stays in its group.
    pick(groupGrid(), QStringLiteral("Новости"));
    EXPECT_EQ(shownFavourites(tvFavourites()), QStringList({"Amos 1", "Hotbird 1"}));
    EXPECT_TRUE(w().isModified());
}

// Picking groups only changes what is shown: every channel's FavIdx mask stays as loaded, in file
// order, and the list is not modified.
TEST_F(FavouritesTest, APlainClickInTheGroupGridKeepsEveryMembership)
{
    showGroup(QStringLiteral("Спорт"));
    showGroup(QStringLiteral("Новости"));
    EXPECT_EQ(tableOrder(db().ServiceTable, "FavIdx"),
              QStringList({"1", "0", "3", "0", "2", "0", "0", "0", "0", "0", "2", "0", "1"}));
    EXPECT_FALSE(w().isModified());
}

// Thor 1 joins "Спорт", getting bit 2 (mask 4). "Спорт" is then dragged to the top, giving bits
// Спорт 0, Новости 1, Музыка 2. Hotbird 1 goes from 3 to 2 + 4 = 6 and Thor 1 from 4 to 1. The
// saved file and a fresh start must both keep this.
TEST_F(FavouritesTest, TheFileKeepsTheNewGroupOrderAndMemberships)
{
    pick(tvGrid(), QStringLiteral("Thor 1"));
    openGroupSubmenu();
    chooseGroup(QStringLiteral("Спорт"));
    showTab(Favourites);
    dragRow(groupGrid(), 2, 0);
    ASSERT_EQ(groupNames(), QStringList({"Спорт", "Новости", "Музыка"}));

    // The save must report success before the file is read back with fdutool.
    ASSERT_TRUE(w().parts().files->SaveItemClick());
    const QJsonObject dump = fdutoolDump(filePath);
    EXPECT_EQ(dumpedColumn(dump, "groups", "Name").mid(0, 3), QStringList({"Спорт", "Новости", "Музыка"}));
    // Masks in file order: Спорт bit 0, Новости bit 1, Музыка bit 2.
    EXPECT_EQ(dumpedColumn(dump, "services", "FavIdx"),
              QStringList({"2", "0", "6", "0", "4", "0", "1", "0", "0", "0", "4", "0", "2"}));

    saveAndReopen();
    showGroup(QStringLiteral("Спорт"));
    EXPECT_EQ(shownFavourites(tvFavourites()), QStringList({"Thor 1"}));
}

} // namespace
} // namespace editing
