// The window's commands as a random hand gives them: each picks its rows at
// random and goes through the action, menu item, key or grid gesture a user
// would use.
#include "MonkeyFixture.h"

#include "gridview/DBCheckBoxEh.h"
#include "mainwindow/find/FindField.h"
#include "mainwindow/listtools/ListToolsMenu.h"

namespace monkey {

namespace {

using T = MonkeyTest;

// This builds a Ctrl+key chord, used for Ctrl+Del, Ctrl+Y and the block move keys.
QKeySequence ctrl(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | key);
}

// Clicks a row of `g` (sometimes none, so the current row stays) and runs `item`.
void onRow(T& t, grid::DBGridEh* g, QAction* item)
{
    // When no row is clicked, the item acts on whatever row is already current.
    if (t.chance(80))
        t.clickRow(g);
    item->trigger();
}

// Either the popup menu's item or Ctrl+Del in the grid.
void deleteIn(T& t, grid::DBGridEh* g, QAction* item)
{
    if (t.chance(80))
        t.clickRow(g);
    // The delete either goes through the popup item or through Ctrl+Del sent to the grid itself.
    if (t.chance(70))
        item->trigger();
    else
        t.pressKeys(g, ctrl(Qt::Key_Delete));
}

void typedMove(T& t, grid::DBGridEh* g, SpinEditItem* spin)
{
    // If no row could be clicked, there is nothing to move. The typed target runs from 1 to rows +
    // 1: with 5 rows, below(6) gives 0 to 5, so the target is 1 to 6, one past the last row.
    if (!t.clickRow(g))
        return;
    typeInto(spin, QString::number(1 + t.below(t.rows(g) + 1)));
}

void draggedMove(T& t, grid::DBGridEh* g)
{
    const int n = t.rows(g);
    // The guard skips empty grids. Source and target rows are drawn separately and may be the same
    // row.
    if (n > 0)
        dragRow(g, t.below(n), t.below(n));
}

void typeFindText(T& t)
{
    QLineEdit* edit = ui(t.w()).findField()->FindEdit;
    if (t.chance(30)) {
        // Sometimes Escape is pressed instead of typing a search.
        QTest::keyClick(edit, Qt::Key_Escape);
        return;
    }
    const QStringList names = shownTexts(t.shownChannelGrid());
    // An empty channel grid gives nothing to search for.
    if (names.isEmpty())
        return;
    const QString name = names[t.below(int(names.size()))];
    // The typed text is 1 to 3 characters starting at a random position, and it is cut short near
    // the end. For a 7-character name with from = 5 and a count of 3, only 2 characters are typed.
    const int from = t.below(int(name.size()));
    // Selecting everything first makes the typed text replace the previous find text instead of
    // adding to it.
    edit->selectAll();
    // Key by key with the character as the key's text: QTest knows key codes for ASCII only.
    for (const QChar c : name.mid(from, 1 + t.below(3)))
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void addToGroup(T& t)
{
    grid::DBGridEh* channels = t.shownChannelGrid();
    if (t.chance(70))
        t.clickRow(channels);
    QMenu* groups = t.menus().TBXSubmenuItem2;
    // Emitting aboutToShow runs the menu's opening handlers without showing the menu, so its
    // actions are read as they would be when it opens.
    emit groups->aboutToShow();
    QList<QAction*> items;
    // Separators and disabled items are skipped; if none are left, nothing is triggered.
    for (QAction* item : groups->actions())
        if (!item->isSeparator() && item->isEnabled())
            items << item;
    if (!items.isEmpty())
        items[t.below(int(items.size()))]->trigger();
}

void channelFlag(T& t)
{
    grid::DBGridEh* channels = t.shownChannelGrid();
    // The TV tab uses TabSheet3's flags, and any other tab uses TabSheet4's.
    ChannelPage* page = t.tab() == Tv ? ui(t.w()).TabSheet3() : ui(t.w()).TabSheet4();
    if (t.chance(70))
        t.clickRow(channels);
    // One of the page's flag boxes is picked at random and clicked.
    page->flags[size_t(t.below(int(page->flags.size())))]->click();
}

void moveFavourite(T& t)
{
    grid::DBGridEh* favourites = t.shownFavouritesGrid();
    t.clickRow(favourites);
    FavouritesPage* page = ui(t.w()).TabSheet6();
    // Which grid is shown picks the pair of up and down items: UPItem and DownItem for TV,
    // TBXItem13 and TBXItem14 otherwise.
    const bool tv = favourites == t.tvFavourites();
    if (t.chance(50))
        (tv ? page->UPItem : page->TBXItem13)->trigger();
    else
        (tv ? page->DownItem : page->TBXItem14)->trigger();
}

void weekday(T& t)
{
    // The Timers tab is shown first so that the timer grid and its weekday boxes are the ones on
    // screen.
    t.showTab(Timers);
    t.clickRow(t.timerGrid());
    auto& boxes = ui(t.w()).TabSheet5()->weekdayBoxes;
    boxes[size_t(t.below(int(boxes.size())))]->click();
}

void sortByTitle(T& t)
{
    grid::DBGridEh* g = t.oneOf({ui(t.w()).SatDBGrid(), ui(t.w()).TpDBGrid(), t.shownChannelGrid()});
    const int columns = g->horizontalHeader()->count();
    // A grid with no columns is skipped, because there is no title to click.
    if (columns > 0)
        t.clickTitle(g, t.below(columns));
}

// "Фильтр" on, a satellite or transponder, "Фильтр" off, a title: the steps after
// which a channel tab once showed the other kind.
void filterThenSort(T& t)
{
    QAction* filter = ui(t.w()).TBXToolbar3()->FilterItem;
    // The filter is switched on only if it is off, so the second trigger below always turns it
    // off.
    if (!filter->isChecked())
        filter->trigger();
    t.clickRow(t.oneOf({ui(t.w()).SatDBGrid(), ui(t.w()).TpDBGrid()}));
    filter->trigger();
    t.clickShownTitle(t.oneOf({ui(t.w()).SatDBGrid(), ui(t.w()).TpDBGrid(), t.shownChannelGrid()}));
}

void referenceOrder(T& t)
{
    ListToolsMenu* tools = ui(t.w()).ListToolsSubmenu();
    if (t.chance(50))
        tools->CopyFavouritesItem->trigger();
    // The answer is queued before the trigger, because the item asks for its file through the open
    // dialog as it runs.
    t.harness.dialogs->openAnswers.push_back(t.referenceFile);
    tools->ReferenceOrderItem->trigger();
}

void undo(T& t)
{
    // Undo goes either through the menu item or through the platform's standard undo key.
    if (t.chance(50))
        ui(t.w()).UndoItem()->trigger();
    else
        t.pressKeys(&t.w(), QKeySequence::Undo);
}

void redo(T& t)
{
    // Redo is given in one of three ways: the menu item, Ctrl+Y or Ctrl+Shift+Z.
    switch (t.below(3)) {
    case 0: ui(t.w()).RedoItem()->trigger(); break;
    case 1: t.pressKeys(&t.w(), ctrl(Qt::Key_Y)); break;
    default: t.pressKeys(&t.w(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)); break;
    }
}

void save(T& t)
{
    ui(t.w()).TBXToolbar3()->SaveItem->trigger();
    // The next reference order may read what was just written.
    if (!t.w().isModified() && t.chance(50))
        t.referenceFile = t.w().fdu().FilePath;
}

// Saves, then opens the saved file again; a list that cannot be saved is dropped.
void saveThenReopen(T& t)
{
    ui(t.w()).TBXToolbar3()->SaveItem->trigger();
    // Discard answers the save-changes question that opening asks only while the list is still
    // modified, that is, when the save failed. Clearing the answers afterwards keeps an unused
    // Discard from answering a later command's question.
    t.harness.dialogs->saveChangesAnswers.push_back(WindowDialogs::SaveChoice::Discard);
    t.harness.dialogs->openAnswers.push_back(t.w().fdu().FilePath);
    ui(t.w()).TBXToolbar3()->TBXItem1->trigger();
    t.harness.dialogs->saveChangesAnswers.clear();
}

} // namespace

// Each entry gives a name, a weight that pickCommand uses, whether the command saves, the action
// to run, and sometimes what it opens. A weight counts relative to the sum of all weights.
std::vector<Command> MonkeyTest::commandTable()
{
    return {
        // navigation, filters, tabs, find
        {"pick satellite", 4, false, [](T& t) { t.clickRow(ui(t.w()).SatDBGrid()); }},
        {"pick transponder", 4, false, [](T& t) { t.clickRow(ui(t.w()).TpDBGrid()); }},
        {"pick channel", 4, false, [](T& t) { t.clickRow(t.shownChannelGrid()); }},
        {"pick group", 2, false,
         [](T& t) {
             t.showTab(Favourites);
             t.clickRow(t.groupGrid());
         }},
        {"show tab", 3, false, [](T& t) { t.showTab(t.below(4)); }},
        {"show favourites sub-tab", 1, false,
         [](T& t) { ui(t.w()).TabSheet6()->glPageControl2->setCurrentIndex(t.below(2)); }},
        {"filter", 2, false, [](T& t) { ui(t.w()).TBXToolbar3()->FilterItem->trigger(); }},
        {"find", 2, false, typeFindText},
        {"sort by title", 2, false, sortByTitle},
        {"filter, satellite, filter, sort", 2, false, filterThenSort},
        // choosing several rows
        {"choose more", 3, false,
         [](T& t) {
             // Ctrl or Shift is picked at random, so the click either adds one row to the choice
             // or stretches it to a range.
             t.clickRow(t.listGrid(), t.oneOf({Qt::ControlModifier, Qt::ShiftModifier}));
         }},
        {"choose all", 1, false, [](T& t) { t.pressKeys(t.listGrid(), QKeySequence::SelectAll); }},
        // satellites, transponders, channels
        {"add satellite", 2, false, [](T& t) { t.menus().TBXItem16->trigger(); }},
        {"add transponder", 2, false,
         [](T& t) {
             t.oneOf({t.menus().TBXItem7, t.menus().TBXItem11})->trigger();
         }},
        {"add channel", 2, false,
         [](T& t) {
             t.shownChannelGrid();
             t.oneOf({t.menus().TBXItem12, t.menus().TBXItem15})->trigger();
         }},
        {"delete satellite", 1, false, [](T& t) { deleteIn(t, ui(t.w()).SatDBGrid(), t.menus().TBXItem17); }},
        {"delete transponder", 2, false, [](T& t) { deleteIn(t, ui(t.w()).TpDBGrid(), t.menus().TBXItem5); }},
        {"delete channel", 3, false, [](T& t) { deleteIn(t, t.shownChannelGrid(), t.menus().TBXItem2); }},
        {"delete channels of satellite", 1, false, [](T& t) { onRow(t, ui(t.w()).SatDBGrid(), t.menus().TBXItem4); }},
        {"delete channels of transponder", 1, false, [](T& t) { onRow(t, ui(t.w()).TpDBGrid(), t.menus().TBXItem19); }},
        {"clear LNB", 1, false, [](T& t) { onRow(t, ui(t.w()).SatDBGrid(), ui(t.w()).TBXItem18()); }},
        {"typed move of a satellite", 1, false,
         [](T& t) { typedMove(t, ui(t.w()).SatDBGrid(), ui(t.w()).TBXSpinEditItem3()); }},
        {"typed move of a transponder", 1, false,
         [](T& t) { typedMove(t, ui(t.w()).TpDBGrid(), ui(t.w()).TBXSpinEditItem4()); }},
        {"typed move of a channel", 2, false,
         [](T& t) {
             grid::DBGridEh* channels = t.shownChannelGrid();
             typedMove(t, channels, t.tab() == Tv ? ui(t.w()).TabSheet3()->spinEdit : ui(t.w()).TabSheet4()->spinEdit);
         }},
        {"dragged move", 3, false, [](T& t) { draggedMove(t, t.listGrid()); }},
        {"block move key", 2, false,
         [](T& t) {
             // Ctrl+Up or Ctrl+Down is sent to the shown list grid.
             t.pressKeys(t.listGrid(), ctrl(t.oneOf({Qt::Key_Up, Qt::Key_Down})));
         }},
        {"channel flag", 2, false, channelFlag},
        // favourites
        {"add to group", 3, false, addToGroup},
        {"delete favourite", 1, false, [](T& t) { onRow(t, t.shownFavouritesGrid(), t.menus().TBXItem6); }},
        {"move favourite", 2, false, moveFavourite},
        {"drag favourite", 1, false, [](T& t) { draggedMove(t, t.shownFavouritesGrid()); }},
        {"drag group", 1, false,
         [](T& t) {
             t.showTab(Favourites);
             draggedMove(t, t.groupGrid());
         }},
        // timers
        {"add timer", 1, false,
         [](T& t) {
             t.showTab(Timers);
             t.menus().TBXItem20->trigger();
         }},
        {"delete timer", 1, false,
         [](T& t) {
             t.showTab(Timers);
             onRow(t, t.timerGrid(), t.menus().TBXItem21);
         }},
        {"weekday", 1, false, weekday},
        // history, list tools, file
        {"undo", 5, false, undo},
        {"redo", 3, false, redo},
        {"reference order", 1, false, referenceOrder},
        {"save", 1, true, save},
        {"save and reopen", 1, true, saveThenReopen, Opens::SavedFile},
    };
}

const Command& MonkeyTest::pickCommand(const std::vector<Command>& commands)
{
    // This is a weighted pick. With weights 4, 4 and 2 the total is 10; for at = 9 the walk goes 9
    // to 5 to 1, and 1 < 2 picks the third command.
    int total = 0;
    for (const Command& c : commands)
        total += c.weight;
    int at = below(total);
    for (const Command& c : commands) {
        if (at < c.weight)
            return c;
        at -= c.weight;
    }
    // This return is reached only if the walk falls through without a pick.
    return commands.back();
}

const Command& MonkeyTest::reopenCommand()
{
    // The entry is static, so the returned reference stays valid; it matches the table's "save and
    // reopen" entry.
    static const Command reopen{"save and reopen", 1, true, saveThenReopen, Opens::SavedFile};
    return reopen;
}

const Command& MonkeyTest::freshDemoCommand()
{
    static const Command fresh{"open the demo list", 1, false,
                               [](T& t) {
                                   t.harness.dialogs->saveChangesAnswers.push_back(WindowDialogs::SaveChoice::Discard);
                                   // Each fresh copy is named with a new rng value, so it gets its
                                   // own file.
                                   t.harness.dialogs->openAnswers.push_back(
                                       t.harness.demoCopy(QStringLiteral("demo-%1.fdu").arg(t.rng())));
                                   ui(t.w()).TBXToolbar3()->TBXItem1->trigger();
                                   // The Discard answer is cleared as in saveThenReopen, so an
                                   // unused one is not left for later questions.
                                   t.harness.dialogs->saveChangesAnswers.clear();
                               },
                               Opens::DemoList};
    return fresh;
}

} // namespace monkey
