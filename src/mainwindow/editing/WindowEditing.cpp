#include "mainwindow/editing/WindowEditing.h"

#include "mainwindow/editing/ColumnSortCommands.h"
#include "mainwindow/editing/FavouriteCommands.h"
#include "mainwindow/editing/RowCommands.h"
#include "mainwindow/editing/TimerCommands.h"
#include "mainwindow/find/FindFilter.h"
#include "mainwindow/pages/ChannelPage.h"

WindowEditing::WindowEditing(dm::TDM_7xx& db, dm::Navigation& nav, dm::ops::FavCounters& favCounters,
                             const Controls& controls, const EditingHooks& hooks, QObject* parent)
    : QObject(parent)
{
    const Controls& c = controls;
    rows_ = new RowCommands(db, nav, pressed_,
                            {c.SatDBGrid, c.TpDBGrid, c.channelPages, c.TBXSpinEditItem3, c.TBXSpinEditItem4,
                             c.TBXItem18, c.menus, c.TBXStatusBar1},
                            hooks, this);
    favourites_ = new FavouriteCommands(db, nav, favCounters, pressed_,
                                        {c.menus, c.TabSheet6, c.channelPages, c.TBXStatusBar1}, hooks, this);
    timers_ = new TimerCommands(db, {c.menus, c.TabSheet5}, hooks, this);
    columnSorts_ = new ColumnSortCommands({c.SatDBGrid, c.TpDBGrid, c.channelPages[0]->grid, c.channelPages[1]->grid},
                                          hooks, this);
    find_ = new FindFilter(db, nav, {c.findField, c.TBXStatusBar1}, hooks, this);
}
