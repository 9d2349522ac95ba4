#pragma once
// The window run by the harness, and the controls and moves the tests on an open
// list share: the channel grids, the tabs and "Фильтр".

#include "MainWindowHarness.h"

#include "mainwindow/frame/MainToolbar.h"
#include "mainwindow/pages/ChannelPage.h"

#include <QTabWidget>

#include <gtest/gtest.h>

class WindowOnListTest : public ::testing::Test {
protected:
    TfrmMain& w() { return harness.window(); }
    dm::TDM_7xx& db() { return harness.dm(); }
    grid::DBGridEh* tvGrid() { return ui(w()).TabSheet3()->grid; }
    grid::DBGridEh* radioGrid() { return ui(w()).TabSheet4()->grid; }

    void showTab(int tab) { ui(w()).PageControl1()->setCurrentIndex(tab); }
    void setFilterChecked(bool on)
    {
        if (w().navigation().filterChecked() != on)
            ui(w()).TBXToolbar3()->FilterItem->trigger();
    }

    MainWindowHarness harness;
};
