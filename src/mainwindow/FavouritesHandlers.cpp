// TfrmMain: favourite groups and their members. The file keeps only each
// service's group mask and the order of the services, so the favourite editing
// operations move services along with their favourites and rebuild the masks
// when the groups are reordered.
#include "mainwindow/Caption.h"
#include "mainwindow/TfrmMain.h"

#include "mainwindow/ChannelPage.h"
#include "mainwindow/EditingMenus.h"
#include "mainwindow/FavouritesPage.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/MoveFeedback.h"
#include "mainwindow/StepCaption.h"
#include "mainwindow/grid/DBGridEh.h"

#include "datamodule/Cp1251.h"
#include "datamodule/TDM_7xx.h"
#include "datamodule/operations/FavouriteEditing.h"
#include "fdu/CFdu.h"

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

dm::ops::FavouriteEditing TfrmMain::favouriteEditing()
{
    return dm::ops::FavouriteEditing(dm_, nav_, fdu().FavCount);
}

void TfrmMain::wireFavouritesCommands()
{
    connectHandler(menus->TBXSubmenuItem2, &QMenu::aboutToShow, &TfrmMain::TBXSubmenuItem2Popup);
    connectHandler(menus->TBXItem6, &QAction::triggered, &TfrmMain::TBXItem6Click);
    for (QAction* up : {TabSheet6->UPItem, TabSheet6->TBXItem13})
        connectHandler(up, &QAction::triggered, &TfrmMain::UPItemClick);
    for (QAction* down : {TabSheet6->DownItem, TabSheet6->TBXItem14})
        connectHandler(down, &QAction::triggered, &TfrmMain::DownItemClick);
    for (grid::DBGridEh* favourites : {TabSheet6->DBGridEh9, TabSheet6->DBGridEh7}) {
        connectHandler(favourites, &grid::DBGridEh::mouseDown, &TfrmMain::DBGridEh9MouseDown);
        connectHandler(favourites, &grid::DBGridEh::mouseUp, &TfrmMain::DBGridEh9MouseUp);
    }
    connectHandler(TabSheet6->DBGridEh6, &grid::DBGridEh::mouseUp, &TfrmMain::DBGridEh6MouseUp);
}

void TfrmMain::TBXSubmenuItem2Popup()
{
    QMenu* submenu = menus->TBXSubmenuItem2;
    submenu->clear();
    // With several channels chosen every group may take some of them.
    const bool severalChosen = chosenCodes(channelGrid()).size() > 1;
    for (const dm::ops::FavGroupItem& group : favouriteEditing().GroupMenuItems()) {
        QAction* item = submenu->addAction(group.caption);
        item->setObjectName(QStringLiteral("GrFavItem%1").arg(group.groupCode));
        item->setData(group.groupCode);
        item->setEnabled(group.enabled || severalChosen);
        const int code = group.groupCode;
        connect(item, &QAction::triggered, this, [this, code] { guarded([&] { GrFavItemClick(code); }); });
    }
}

void TfrmMain::GrFavItemClick(int groupCode)
{
    if (addChosenChannelsToGroup(groupCode))
        return;
    StepName caption = StepCaption::ofCurrentRow(dm_, StepName::tr(QT_TRANSLATE_NOOP("Caption", "добавить")),
                                                 dm_.ServiceTable);
    if (dm_.GroupFavTable.locateCode(groupCode))
        caption += StepName::tr(QT_TRANSLATE_NOOP("Caption", " в группу "))
                   + StepCaption::rowLabel(dm_, dm_.GroupFavTable);
    undoableStep(caption, [this, groupCode] { favouriteEditing().AddToGroup(groupCode); });
}

void TfrmMain::TBXItem6Click()
{
    undoableStep(StepName::tr(QT_TRANSLATE_NOOP("Caption", "удалить фаворит ")) + favouriteName(),
                 [this] { favouriteEditing().RemoveFavourite(); });
}

void TfrmMain::UPItemClick()
{
    MoveFeedback::refusedBySort(*TBXStatusBar1, dm_.FavTable, &dm_.ServiceTable);
    reorderingFavourites(StepName::tr(QT_TRANSLATE_NOOP("Caption", "переместить фаворит ")) + favouriteName(),
                         [this] { favouriteEditing().MoveFavouriteUp(); });
}

void TfrmMain::DownItemClick()
{
    MoveFeedback::refusedBySort(*TBXStatusBar1, dm_.FavTable, &dm_.ServiceTable);
    reorderingFavourites(StepName::tr(QT_TRANSLATE_NOOP("Caption", "переместить фаворит ")) + favouriteName(),
                         [this] { favouriteEditing().MoveFavouriteDown(); });
}

// The service name of the current favourite.
QString TfrmMain::favouriteName()
{
    if (dm_.FavTable.isEmpty())
        return QString();
    return dm::Cp1251::toUnicode(dm_.fav.seviceName.value().toByteArray());
}

void TfrmMain::DBGridEh9MouseDown()
{
    const dm::ops::FavouriteDrag start = favouriteEditing().PressFavourite();
    FavDownRecNo = start.favRecNo;
    SvcDownRecNo = start.svcRecNo;
}

void TfrmMain::DBGridEh9MouseUp()
{
    if (dm_.FavTable.recNo() != FavDownRecNo)
        MoveFeedback::refusedBySort(*TBXStatusBar1, dm_.FavTable, &dm_.ServiceTable);
    reorderingFavourites(StepName::tr(QT_TRANSLATE_NOOP("Caption", "переместить фаворит")), [this] {
        favouriteEditing().DropFavourite({FavDownRecNo, SvcDownRecNo});
    });
}

void TfrmMain::DBGridEh6MouseUp()
{
    reorderingFavourites(StepName::tr(QT_TRANSLATE_NOOP("Caption", "переставить группы фаворитов")),
                         [this] { favouriteEditing().ReleaseGroup(ListDownRecNo); });
}

// The reorders renumber favourites and rebuild masks even when nothing moves (a
// plain click in the group grid, Up on the first favourite); only a change the
// file keeps is a step of its own and counts as unsaved.
void TfrmMain::reorderingFavourites(const StepName& caption, const std::function<void()>& work)
{
    const std::vector<int> before = storedOrderAndMasks(dm_);
    undoableStep(caption, work, [&] { return storedOrderAndMasks(dm_) != before; });
}
