// TfrmMain: add, delete and reorder satellites, transponders and channels, and
// "Clear LNB". The work is done by the channel editing operations; the handlers
// only say which and tell the modification tracker about moves, which post nothing.
#include "TfrmMain.h"

#include "ChannelPage.h"
#include "EditingMenus.h"
#include "SpinEditItem.h"
#include "grid/DBGridEh.h"

#include "TDM_7xx.h"
#include "commands/ChannelEditing.h"
#include "commands/RecordMoves.h"

#include <QAction>

// Each command gets a new ChannelEditing over dm_ and this window, so no editing state is kept
// between calls.
dm::ops::ChannelEditing TfrmMain::channelEditing()
{
    return dm::ops::ChannelEditing(dm_, *this);
}

void TfrmMain::wireEditingCommands()
{
    const auto clicked = &QAction::triggered;
    connectHandler(menus->TBXItem16, clicked, &TfrmMain::TBXItem16Click);
    // TBXItem11 and TBXItem7 both add a transponder; further down, TBXItem15 and TBXItem12 both
    // add a channel.
    connectHandler(menus->TBXItem11, clicked, &TfrmMain::TBXItem7Click);
    connectHandler(menus->TBXItem17, clicked, &TfrmMain::TBXItem17Click);
    connectHandler(menus->TBXItem4, clicked, &TfrmMain::TBXItem4Click);
    connectHandler(menus->TBXItem7, clicked, &TfrmMain::TBXItem7Click);
    connectHandler(menus->TBXItem12, clicked, &TfrmMain::TBXItem12Click);
    connectHandler(menus->TBXItem5, clicked, &TfrmMain::TBXItem5Click);
    connectHandler(menus->TBXItem19, clicked, &TfrmMain::TBXItem19Click);
    connectHandler(menus->TBXItem15, clicked, &TfrmMain::TBXItem12Click);
    connectHandler(menus->TBXItem2, clicked, &TfrmMain::TBXItem2Click);
    connectHandler(TBXItem18, clicked, &TfrmMain::TBXItem18Click);

    // Connects a spin edit's user-typed text to a member handler. The handler runs inside guarded,
    // so a throw is caught there and does not leave the slot.
    auto onTyped = [this](SpinEditItem* spin, void (TfrmMain::*handler)(const QString&)) {
        connect(spin, &SpinEditItem::userChanged, this,
                [this, handler](const QString& text) { guarded([&] { (this->*handler)(text); }); });
    };
    // Both channel pages share one handler, because both move a channel of the service table.
    onTyped(TabSheet3->spinEdit, &TfrmMain::TBXSpinEditItem1Change);
    onTyped(TabSheet4->spinEdit, &TfrmMain::TBXSpinEditItem1Change);
    onTyped(TBXSpinEditItem3, &TfrmMain::TBXSpinEditItem3Change);
    onTyped(TBXSpinEditItem4, &TfrmMain::TBXSpinEditItem4Change);

    // The satellite and transponder grids pass themselves, so the drop acts on the table of the
    // grid that was released.
    for (grid::DBGridEh* list : {SatDBGrid, TpDBGrid})
        connect(list, &grid::DBGridEh::mouseUp, this, [this, list] { guarded([&] { TpDBGridMouseUp(list); }); });
    connectHandler(TabSheet3->grid, &grid::DBGridEh::mouseUp, &TfrmMain::SVC_TVGridEhMouseUp);
    connectHandler(TabSheet4->grid, &grid::DBGridEh::mouseUp, &TfrmMain::SVC_TVGridEhMouseUp);
}

void TfrmMain::TBXItem16Click()
{
    channelEditing().AddSatellite();
}

void TfrmMain::TBXItem7Click()
{
    channelEditing().AddTransponder();
}

void TfrmMain::TBXItem12Click()
{
    channelEditing().AddChannel();
}

void TfrmMain::TBXItem2Click()
{
    channelEditing().DeleteChannel();
}

void TfrmMain::TBXItem5Click()
{
    channelEditing().DeleteTransponder();
}

void TfrmMain::TBXItem17Click()
{
    channelEditing().DeleteSatellite();
}

void TfrmMain::TBXItem4Click()
{
    channelEditing().DeleteSatelliteChannels();
}

void TfrmMain::TBXItem19Click()
{
    channelEditing().DeleteTransponderChannels();
}

void TfrmMain::TBXItem18Click()
{
    channelEditing().ClearLnb();
}

void TfrmMain::TBXSpinEditItem1Change(const QString& text)
{
    // markModified follows only a move that returned true. A move that returned false leaves the
    // unsaved mark as it was.
    if (channelEditing().MoveChannelTo(text))
        markModified();
}

void TfrmMain::TBXSpinEditItem3Change(const QString& text)
{
    if (channelEditing().MoveSatelliteTo(text))
        markModified();
}

void TfrmMain::TBXSpinEditItem4Change(const QString& text)
{
    if (channelEditing().MoveTransponderTo(text))
        markModified();
}

void TfrmMain::TpDBGridMouseUp(grid::DBGridEh* sender)
{
    // Nothing is moved when the sender is null or its grid is bound to no table.
    dm::MemTable* table = sender ? sender->table() : nullptr;
    if (table && dm::ops::MoveDraggedRecord(*table, ListDownRecNo))
        markModified();
}

void TfrmMain::SVC_TVGridEhMouseUp()
{
    // A drop in either channel page's grid always moves within the service table, from the record
    // number kept in SvcDownRecNo.
    if (dm::ops::MoveDraggedRecord(dm_.ServiceTable, SvcDownRecNo))
        markModified();
}
