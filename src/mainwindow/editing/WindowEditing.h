#pragma once
#include "mainwindow/ShellServices.h"
#include "mainwindow/editing/PressedRows.h"

#include "datamodule/operations/FavouriteEditing.h"

#include <QObject>

#include <array>

class ChannelPage;
class ColumnSortCommands;
class EditingMenus;
class FavouriteCommands;
class FavouritesPage;
class FindField;
class FindFilter;
class MainStatusBar;
class QAction;
class RowCommands;
class SpinEditItem;
class TimerCommands;
class TimersPage;
namespace grid {
class DBGridEh;
}

// The window's editing commands, by kind: rows (add, delete, move, chosen rows,
// "Clear LNB"), favourites, timers, column sorts and the find field. Each kind
// connects the controls it works on; every change is one step of the undo
// history, asked of the shell (ShellServices).
class WindowEditing : public QObject {
public:
    struct Controls {
        grid::DBGridEh* SatDBGrid = nullptr;
        grid::DBGridEh* TpDBGrid = nullptr;
        SpinEditItem* TBXSpinEditItem3 = nullptr;
        SpinEditItem* TBXSpinEditItem4 = nullptr;
        QAction* TBXItem18 = nullptr;               // "Clear LNB"
        std::array<ChannelPage*, 2> channelPages{}; // TabSheet3 (TV), TabSheet4 (radio)
        FavouritesPage* TabSheet6 = nullptr;
        TimersPage* TabSheet5 = nullptr;
        EditingMenus* menus = nullptr; // the grids' popup menus
        MainStatusBar* TBXStatusBar1 = nullptr;
        FindField* findField = nullptr;
    };
    WindowEditing(dm::TDM_7xx& db, dm::Navigation& nav, const Controls& controls, ShellServices& shell,
                  QObject* parent);

    RowCommands& rows() { return *rows_; }
    FavouriteCommands& favourites() { return *favourites_; }
    TimerCommands& timers() { return *timers_; }
    ColumnSortCommands& columnSorts() { return *columnSorts_; }
    FindFilter& find() { return *find_; }
    const FindFilter& find() const { return *find_; }

    // A mouse press in a grid remembers its row, where a drag move may start; in the
    // satellite, transponder and group grids it also filters what follows them.
    void SatDBGridMouseDown();
    void TpDBGridMouseDown();
    void SVC_TVGridEhMouseDown(); // both channel grids
    void DBGridEh6MouseDown();
    const PressedRows& pressedRows() const { return pressed_; }

private:
    dm::TDM_7xx& db_;
    dm::Navigation& nav_;
    PressedRows pressed_;
    RowCommands* rows_;
    FavouriteCommands* favourites_;
    TimerCommands* timers_;
    ColumnSortCommands* columnSorts_;
    FindFilter* find_;
};
