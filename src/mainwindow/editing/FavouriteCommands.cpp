// Favourite groups and their members. The file keeps only each service's group
// mask and the order of the services, so the favourite editing operations move
// services along with their favourites and rebuild the masks when the groups are
// reordered.
#include "mainwindow/editing/FavouriteCommands.h"

#include "gridview/DBGridEh.h"
#include "mainwindow/Caption.h"
#include "mainwindow/editing/ChosenRows.h"
#include "mainwindow/editing/EditingMenus.h"
#include "mainwindow/editing/MoveFeedback.h"
#include "mainwindow/editing/PressedRows.h"
#include "mainwindow/frame/MainStatusBar.h"
#include "mainwindow/history/StepCaption.h"
#include "mainwindow/pages/ChannelPage.h"
#include "mainwindow/pages/FavouritesPage.h"

#include "datamodule/TDM_7xx.h"
#include "datamodule/operations/SelectionEditing.h"
#include "tableengine/Cp1251.h"

#include <QAction>
#include <QMenu>

namespace {

// What reordering favourites or groups can change in the file: the order and the
// masks of the services and the order of the groups. The favourite rows themselves
// are not stored (a load rebuilds them from the masks).
std::vector<int> storedOrderAndMasks(dm::TDM_7xx& db)
{
    struct Stored {
        dm::MemTable& table;
        dm::Field code;
        dm::Field value;
    };
    std::vector<int> values;
    for (const Stored& stored : {Stored{db.GroupFavTable, db.groupFav.code, db.groupFav.n},
                                 Stored{db.ServiceTable, db.service.code, db.service.favIdx}}) {
        for (const dm::RowId row : stored.table.allRows()) {
            dm::MemTable::RowScope scope(stored.table, row);
            values.push_back(stored.code.asInteger());
            values.push_back(stored.value.asInteger());
        }
    }
    return values;
}

} // namespace

FavouriteCommands::FavouriteCommands(dm::TDM_7xx& db, dm::Navigation& nav, PressedRows& pressed,
                                     const Controls& controls, ShellServices& shell, QObject* parent)
    : QObject(parent), dm_(db), nav_(nav), pressed_(pressed), c_(controls), shell_(shell)
{
    wireCommands();
}

dm::ops::FavouriteEditing FavouriteCommands::favouriteEditing()
{
    return dm::ops::FavouriteEditing(dm_, nav_);
}

void FavouriteCommands::wireCommands()
{
    auto connectHandler = [this](auto* sender, auto signal, void (FavouriteCommands::*handler)()) {
        connectGuarded(shell_.guard(), sender, signal, this, handler);
    };
    EditingMenus* menus = c_.menus;
    FavouritesPage* TabSheet6 = c_.TabSheet6;
    connectHandler(menus->TBXSubmenuItem2, &QMenu::aboutToShow,
                   &FavouriteCommands::TBXSubmenuItem2Popup); // "Добавить в группу фаворитов"
    connectHandler(menus->TBXItem6, &QAction::triggered, &FavouriteCommands::TBXItem6Click); // "Удалить фаворит"
    for (QAction* up : {TabSheet6->UPItem, TabSheet6->TBXItem13})
        connectHandler(up, &QAction::triggered, &FavouriteCommands::UPItemClick); // "Up"
    for (QAction* down : {TabSheet6->DownItem, TabSheet6->TBXItem14})
        connectHandler(down, &QAction::triggered, &FavouriteCommands::DownItemClick); // "Down"
    for (grid::DBGridEh* favourites : {TabSheet6->DBGridEh9, TabSheet6->DBGridEh7}) {
        connectHandler(favourites, &grid::DBGridEh::mouseDown, &FavouriteCommands::DBGridEh9MouseDown);
        connectHandler(favourites, &grid::DBGridEh::mouseUp, &FavouriteCommands::DBGridEh9MouseUp);
    }
    connectHandler(TabSheet6->DBGridEh6, &grid::DBGridEh::mouseUp, &FavouriteCommands::DBGridEh6MouseUp);
}

void FavouriteCommands::TBXSubmenuItem2Popup()
{
    QMenu* submenu = c_.menus->TBXSubmenuItem2;
    submenu->clear();
    // With several channels chosen every group may take some of them.
    const bool severalChosen = ChosenRows::codes(dm_, ChosenRows::channelGrid(nav_, c_.channelPages)).size() > 1;
    for (const dm::ops::FavGroupItem& group : favouriteEditing().GroupMenuItems()) {
        // A group without a name still needs something to click on.
        const QString caption = group.caption.trimmed().isEmpty() ? Caption::tr("Группа %1").arg(group.n)
                                                                  : group.caption;
        QAction* item = submenu->addAction(caption);
        item->setObjectName(QStringLiteral("GrFavItem%1").arg(group.groupCode));
        item->setData(group.groupCode);
        item->setEnabled(group.enabled || severalChosen);
        const int code = group.groupCode;
        connect(item, &QAction::triggered, this, [this, code] { shell_.guarded([&] { GrFavItemClick(code); }); });
    }
}

void FavouriteCommands::GrFavItemClick(int groupCode)
{
    if (addChosenChannelsToGroup(groupCode))
        return;
    StepName caption = StepCaption::ofCurrentRow(dm_, StepName::tr(QT_TRANSLATE_NOOP("Caption", "добавить")),
                                                 dm_.ServiceTable);
    if (dm_.GroupFavTable.locateCode(groupCode))
        caption += StepName::tr(QT_TRANSLATE_NOOP("Caption", " в группу "))
                   + StepCaption::rowLabel(dm_, dm_.GroupFavTable);
    shell_.undoableStep(caption, [this, groupCode] { favouriteEditing().AddToGroup(groupCode); });
}

void FavouriteCommands::TBXItem6Click()
{
    shell_.undoableStep(StepName::tr(QT_TRANSLATE_NOOP("Caption", "удалить фаворит ")) + favouriteName(),
                        [this] { favouriteEditing().RemoveFavourite(); });
}

void FavouriteCommands::UPItemClick()
{
    stepFavourite([this] { favouriteEditing().MoveFavouriteUp(); });
}

void FavouriteCommands::DownItemClick()
{
    stepFavourite([this] { favouriteEditing().MoveFavouriteDown(); });
}

// Up or Down: the current favourite over its neighbour.
void FavouriteCommands::stepFavourite(const std::function<void()>& move)
{
    if (MoveFeedback::refusedBySort(*c_.TBXStatusBar1, dm_.FavTable, &dm_.ServiceTable))
        return;
    reorderingFavourites(StepName::tr(QT_TRANSLATE_NOOP("Caption", "переместить фаворит ")) + favouriteName(), move);
}

// The service name of the current favourite.
QString FavouriteCommands::favouriteName()
{
    if (dm_.FavTable.isEmpty())
        return QString();
    return dm::Cp1251::toUnicode(dm_.fav.seviceName.value().toByteArray());
}

void FavouriteCommands::DBGridEh9MouseDown()
{
    const dm::ops::FavouriteDrag start = favouriteEditing().PressFavourite();
    pressed_.FavDownRecNo = start.favRecNo;
    pressed_.SvcDownRecNo = start.svcRecNo;
}

void FavouriteCommands::DBGridEh9MouseUp()
{
    if (dm_.FavTable.recNo() != pressed_.FavDownRecNo)
        if (MoveFeedback::refusedBySort(*c_.TBXStatusBar1, dm_.FavTable, &dm_.ServiceTable))
            return;
    reorderingFavourites(StepName::tr(QT_TRANSLATE_NOOP("Caption", "переместить фаворит")), [this] {
        favouriteEditing().DropFavourite({pressed_.FavDownRecNo, pressed_.SvcDownRecNo});
    });
}

void FavouriteCommands::DBGridEh6MouseUp()
{
    reorderingFavourites(StepName::tr(QT_TRANSLATE_NOOP("Caption", "переставить группы фаворитов")),
                         [this] { favouriteEditing().ReleaseGroup(pressed_.ListDownRecNo); });
}

// The reorders renumber favourites and rebuild masks even when nothing moves (a
// plain click in the group grid, Up on the first favourite); only a change the
// file keeps is a step of its own and counts as unsaved.
void FavouriteCommands::reorderingFavourites(const StepName& caption, const std::function<void()>& work)
{
    const std::vector<int> before = storedOrderAndMasks(dm_);
    shell_.undoableStepWhen(caption, work, [&] { return storedOrderAndMasks(dm_) != before; });
}

// With several channels chosen the group submenu adds all of them, as one step.
bool FavouriteCommands::addChosenChannelsToGroup(int groupCode)
{
    grid::DBGridEh* channels = ChosenRows::channelGrid(nav_, c_.channelPages);
    const std::vector<dm::RowId> rows = channels->selectedRowIds();
    const std::vector<int> codes = ChosenRows::codes(dm_, channels);
    if (codes.size() < 2)
        return false;
    QString group;
    if (dm_.GroupFavTable.locateCode(groupCode))
        group = dm::Cp1251::toUnicode(dm_.groupFav.name.asString());
    shell_.undoableStep(
        StepName::tr(QT_TRANSLATE_NOOP("Caption", "добавить "))
            + ChosenRows::plural(StepName::tr(QT_TRANSLATE_NOOP("Caption", "выбранные каналы")), codes.size())
            + StepName::tr(QT_TRANSLATE_NOOP("Caption", " в группу ")) + group,
        [&] { dm::ops::SelectionEditing(dm_, nav_).AddChannelsToGroup(codes, groupCode); });
    channels->selectRowIds(rows);
    return true;
}
