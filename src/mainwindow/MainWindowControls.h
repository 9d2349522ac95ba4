#pragma once
// The main window's controls: built and bound by MainWindowLayout.cpp, handed out
// piecewise to the window's parts. Named as the controls' objectName.

#include <array>

class ChannelPage;
class DockablePanel;
class EditingMenus;
class FavouritesPage;
class FindField;
class MainStatusBar;
class MainToolbar;
class QAction;
class QMenu;
class QTabWidget;
class SpinEditItem;
class TimersPage;
namespace grid {
class DBGridEh;
class DBLookupComboboxEh;
}

struct MainWindowControls {
    MainToolbar* TBXToolbar3 = nullptr;
    DockablePanel* TBXDockablePanel4 = nullptr; // "Satellite:"
    DockablePanel* TBXDockablePanel1 = nullptr; // "LNB:"
    DockablePanel* TBXDockablePanel2 = nullptr; // "Transponders:"
    grid::DBGridEh* SatDBGrid = nullptr;
    grid::DBGridEh* LNBDBGrid = nullptr;
    grid::DBGridEh* TpDBGrid = nullptr;
    SpinEditItem* TBXSpinEditItem3 = nullptr;
    SpinEditItem* TBXSpinEditItem4 = nullptr;
    grid::DBLookupComboboxEh* DBLookupComboboxEh7 = nullptr;
    grid::DBLookupComboboxEh* DBLookupComboboxEh5 = nullptr;
    grid::DBLookupComboboxEh* DBLookupComboboxEh6 = nullptr;
    QAction* TBXItem18 = nullptr; // "Clear LNB"
    QTabWidget* PageControl1 = nullptr;
    ChannelPage* TabSheet3 = nullptr;    // "ТВ Каналы"
    ChannelPage* TabSheet4 = nullptr;    // "Радио Каналы"
    FavouritesPage* TabSheet6 = nullptr; // "Фавориты"
    TimersPage* TabSheet5 = nullptr;     // "Таймеры событий"
    EditingMenus* menus = nullptr;       // the grids' popup menus
    MainStatusBar* TBXStatusBar1 = nullptr;
    QMenu* TBXPopupMenu1 = nullptr; // tray menu
    FindField* findField = nullptr; // "FindEdit" above the channel grids

    std::array<DockablePanel*, 3> panels() const { return {TBXDockablePanel4, TBXDockablePanel1, TBXDockablePanel2}; }
    std::array<ChannelPage*, 2> channelPages() const { return {TabSheet3, TabSheet4}; } // TV, radio
};
