/*
 * Gives tests typed access to the main window's named controls. Each accessor searches the
 * window's children by objectName and type on every call, with nothing cached. A missing control
 * throws, which Google Test reports as a failure of the running test. ui() makes one of these on
 * the spot. It holds only a reference, so it must not outlive the window it was given.
 */
#pragma once
// The main window's controls, found by their objectName as a test reaches them;
// a control that is not there fails the test instead of crashing it.

#include "gridview/DBGridEh.h"
#include "gridview/DBLookupComboboxEh.h"
#include "mainwindow/editing/EditingMenus.h"
#include "mainwindow/find/FindField.h"
#include "mainwindow/frame/DockablePanel.h"
#include "mainwindow/frame/MainStatusBar.h"
#include "mainwindow/frame/MainToolbar.h"
#include "mainwindow/frame/SpinEditItem.h"
#include "mainwindow/listtools/ListToolsMenu.h"
#include "mainwindow/listtools/ProblemsPanel.h"
#include "mainwindow/pages/ChannelPage.h"
#include "mainwindow/pages/FavouritesPage.h"
#include "mainwindow/pages/TimersPage.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

class WindowWidgets {
public:
    // Only a reference is kept; the window must stay alive as long as this object is used.
    explicit WindowWidgets(const QObject& window) : window_(window) {}

    QAction* UndoItem() const { return find<QAction>("UndoItem"); }
    QAction* RedoItem() const { return find<QAction>("RedoItem"); }
    QMenu* EditSubmenu() const { return find<QMenu>("EditSubmenu"); }
    QAction* FindReplaceItem() const { return find<QAction>("FindReplaceItem"); }
    FindField* findField() const { return find<FindField>("FindField"); }
    MainToolbar* TBXToolbar3() const { return find<MainToolbar>("TBXToolbar3"); }
    DockablePanel* TBXDockablePanel4() const { return find<DockablePanel>("TBXDockablePanel4"); }
    DockablePanel* TBXDockablePanel1() const { return find<DockablePanel>("TBXDockablePanel1"); }
    DockablePanel* TBXDockablePanel2() const { return find<DockablePanel>("TBXDockablePanel2"); }
    grid::DBGridEh* SatDBGrid() const { return find<grid::DBGridEh>("SatDBGrid"); }
    grid::DBGridEh* LNBDBGrid() const { return find<grid::DBGridEh>("LNBDBGrid"); }
    grid::DBGridEh* TpDBGrid() const { return find<grid::DBGridEh>("TpDBGrid"); }
    SpinEditItem* TBXSpinEditItem3() const { return find<SpinEditItem>("TBXSpinEditItem3"); }
    SpinEditItem* TBXSpinEditItem4() const { return find<SpinEditItem>("TBXSpinEditItem4"); }
    grid::DBLookupComboboxEh* DBLookupComboboxEh7() const
    {
        return find<grid::DBLookupComboboxEh>("DBLookupComboboxEh7");
    }
    QAction* TBXItem18() const { return find<QAction>("TBXItem18"); }
    QTabWidget* PageControl1() const { return find<QTabWidget>("PageControl1"); }
    ChannelPage* TabSheet3() const { return find<ChannelPage>("TabSheet3"); }
    ChannelPage* TabSheet4() const { return find<ChannelPage>("TabSheet4"); }
    FavouritesPage* TabSheet6() const { return find<FavouritesPage>("TabSheet6"); }
    TimersPage* TabSheet5() const { return find<TimersPage>("TabSheet5"); }
    EditingMenus* menus() const { return find<EditingMenus>("EditingMenus"); }
    MainStatusBar* TBXStatusBar1() const { return find<MainStatusBar>("TBXStatusBar1"); }
    QMenu* TBXPopupMenu1() const { return find<QMenu>("TBXPopupMenu1"); }
    // The accessor's name and the object name differ here; the lookup uses
    // "ListToolsSubmenu_Menu".
    ListToolsMenu* ListToolsSubmenu() const { return find<ListToolsMenu>("ListToolsSubmenu_Menu"); }
    ProblemsPanel* ProblemsPanel1() const { return find<ProblemsPanel>("ProblemsPanel"); }
    QToolButton* ProblemsCount() const { return find<QToolButton>("ProblemsCount"); }

private:
    // findChild searches recursively and matches both name and type, so a control with the right
    // name but another class also counts as missing.
    template <class T>
    T* find(const char* name) const
    {
        T* found = window_.findChild<T*>(QString::fromLatin1(name));
        if (!found)
            throw std::runtime_error(std::string("the window has no control ") + name); // fails this test alone
        return found;
    }

    // Held as a reference to QObject, so any window type can be searched.
    const QObject& window_;
};

// Cheap to make on every call; each accessor call searches the window again, so a control replaced
// since then is still found.
inline WindowWidgets ui(const QObject& window)
{
    return WindowWidgets(window);
}
