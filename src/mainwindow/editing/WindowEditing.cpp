/*
 * Builds the window's editing command groups and handles the mouse presses that come before a
 * drag. Each press records the pressed row number in pressed_, which RowCommands and
 * FavouriteCommands receive by reference and read on the release. Presses on the satellite,
 * transponder and group grids also filter the navigation. The presses are connected first; then
 * the five command objects are made, each with this object as parent.
 */
#include "mainwindow/editing/WindowEditing.h"

#include "gridview/DBGridEh.h"
#include "mainwindow/editing/ColumnSortCommands.h"
#include "mainwindow/editing/FavouriteCommands.h"
#include "mainwindow/editing/RowCommands.h"
#include "mainwindow/editing/TimerCommands.h"
#include "mainwindow/find/FindFilter.h"
#include "mainwindow/pages/ChannelPage.h"
#include "mainwindow/pages/FavouritesPage.h"

#include "datamodule/Navigation.h"
#include "datamodule/TDM_7xx.h"

WindowEditing::WindowEditing(dm::TDM_7xx& db, dm::Navigation& nav, const Controls& controls, ShellServices& shell,
                             QObject* parent)
    : QObject(parent), db_(db), nav_(nav)
{
    const Controls& c = controls;
    // The presses on the lists (the satellites, transponders and groups follow the current row).
    connectGuarded(shell.guard(), c.SatDBGrid, &grid::DBGridEh::mouseDown, this, &WindowEditing::SatDBGridMouseDown);
    connectGuarded(shell.guard(), c.TpDBGrid, &grid::DBGridEh::mouseDown, this, &WindowEditing::TpDBGridMouseDown);
    for (ChannelPage* page : c.channelPages)
        connectGuarded(shell.guard(), page->grid, &grid::DBGridEh::mouseDown, this,
                       &WindowEditing::SVC_TVGridEhMouseDown);
    connectGuarded(shell.guard(), c.TabSheet6->DBGridEh6, &grid::DBGridEh::mouseDown, this,
                   &WindowEditing::DBGridEh6MouseDown);

    // The Controls are brace lists in the order of each class's Controls fields, so a reordered
    // field there must be matched here.
    rows_ = new RowCommands(db, nav, pressed_,
                            {c.SatDBGrid, c.TpDBGrid, c.channelPages, c.TBXSpinEditItem3, c.TBXSpinEditItem4,
                             c.TBXItem18, c.menus, c.TBXStatusBar1},
                            shell, this);
    favourites_ = new FavouriteCommands(db, nav, pressed_, {c.menus, c.TabSheet6, c.channelPages, c.TBXStatusBar1},
                                        shell, this);
    timers_ = new TimerCommands(db, {c.menus, c.TabSheet5}, shell, this);
    columnSorts_ = new ColumnSortCommands({c.SatDBGrid, c.TpDBGrid, c.channelPages[0]->grid, c.channelPages[1]->grid},
                                          shell, this);
    find_ = new FindFilter(db, nav, {c.findField, c.TBXStatusBar1}, shell, this);
}

void WindowEditing::SatDBGridMouseDown()
{
    // The record number is taken before the filter runs.
    pressed_.ListDownRecNo = db_.SatelliteTable.recNo();
    nav_.FilterBySatellite();
}

void WindowEditing::TpDBGridMouseDown()
{
    pressed_.ListDownRecNo = db_.TrTable.recNo();
    nav_.FilterByTransponder();
}

void WindowEditing::SVC_TVGridEhMouseDown()
{
    // A channel grid only records its row; no filter follows it.
    pressed_.SvcDownRecNo = db_.ServiceTable.recNo();
}

void WindowEditing::DBGridEh6MouseDown()
{
    // The group grid shares ListDownRecNo with the satellite and transponder grids, so only the
    // grid pressed last holds it.
    pressed_.ListDownRecNo = db_.GroupFavTable.recNo();
    nav_.FilterFavourites();
}
