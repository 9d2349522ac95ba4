#include "TfrmMain.h"

#include "ChannelPage.h"
#include "DockablePanel.h"
#include "FavouritesPage.h"
#include "GuardedCall.h"
#include "MainToolbar.h"
#include "SpinEditItem.h"
#include "TimersPage.h"
#include "WindowDialogs.h"
#include "WindowViewHooks.h"
#include "grid/DBCheckBoxEh.h"
#include "grid/DBGridEh.h"
#include "grid/DBLookupComboboxEh.h"
#include "platform/FormStorage.h"
#include "platform/TrayIcon.h"

#include "TDM_7xx.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>

TfrmMain::TfrmMain(dm::TDM_7xx& dm, MainWindowEnvironment env, QWidget* parent)
    : QMainWindow(parent)
    , dm_(dm)
    , env_(std::move(env))
    , fdu_(dm)
    , tracker_(dm)
{
    env_.completeFromApplication();
    buildLayout();
    bindControls();
    configureGrids();
    installBoldRows();
    wireHandlers();
    reportControlErrors();

    WindowViewHooks::Controls controls;
    controls.statusBar = TBXStatusBar1;
    controls.spinEdits = {TabSheet3->spinEdit, TabSheet4->spinEdit, TBXSpinEditItem3, TBXSpinEditItem4};
    controls.weekdayPanel = TabSheet5->TBXDockablePanel3;
    controls.weekdayBoxes = TabSheet5->weekdayBoxes;
    hooks_ = std::make_unique<WindowViewHooks>(controls);
    dm_.setViewHooks(hooks_.get());

    FormCreate();
}

TfrmMain::~TfrmMain()
{
    dm_.setViewHooks(nullptr);
}

void TfrmMain::guarded(const std::function<void()>& handler)
{
    runGuarded(*env_.dialogs, this, handler);
}

void TfrmMain::wireHandlers()
{
    auto on = [this](QAction* action, void (TfrmMain::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    on(TBXToolbar3->TBXItem1, &TfrmMain::TBXItem1Click);
    connect(TBXToolbar3->SaveItem, &QAction::triggered, this, [this] { guarded([this] { SaveItemClick(); }); });
    on(TBXToolbar3->SaveAsItem, &TfrmMain::SaveAsItemClick);
    connect(TBXToolbar3->TBXSubmenuItem3, &QMenu::aboutToShow, this,
            [this] { guarded([this] { TBXSubmenuItem3Popup(); }); });
    on(TBXToolbar3->FilterItem, &TfrmMain::FilterItemClick);
    on(TBXToolbar3->TBXItem3, &TfrmMain::TBXItem3Click);
    on(TBXToolbar3->TBXItem9, &TfrmMain::TBXItem9Click);

    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { guarded([this] { PageControl1Change(); }); });
    connect(TabSheet6->glPageControl2, &QTabWidget::currentChanged, this,
            [this] { guarded([this] { FilterFavourites(); }); });

    auto onGrid = [this](grid::DBGridEh* g, auto signal, void (TfrmMain::*handler)()) {
        connect(g, signal, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    onGrid(SatDBGrid, &grid::DBGridEh::mouseDown, &TfrmMain::SatDBGridMouseDown);
    onGrid(SatDBGrid, &grid::DBGridEh::keyUp, &TfrmMain::FilterBySatellite);
    onGrid(TpDBGrid, &grid::DBGridEh::mouseDown, &TfrmMain::TpDBGridMouseDown);
    onGrid(TpDBGrid, &grid::DBGridEh::keyUp, &TfrmMain::FilterByTransponder);
    onGrid(TabSheet3->grid, &grid::DBGridEh::mouseDown, &TfrmMain::SVC_TVGridEhMouseDown);
    onGrid(TabSheet4->grid, &grid::DBGridEh::mouseDown, &TfrmMain::SVC_TVGridEhMouseDown);
    onGrid(TabSheet6->DBGridEh6, &grid::DBGridEh::mouseDown, &TfrmMain::DBGridEh6MouseDown);
    onGrid(TabSheet6->DBGridEh6, &grid::DBGridEh::keyUp, &TfrmMain::FilterFavourites);
}

void TfrmMain::reportControlErrors()
{
    auto show = [this](const QString& message) { env_.dialogs->showError(this, message); };
    for (auto* g : findChildren<grid::DBGridEh*>())
        connect(g, &grid::DBGridEh::errorOccurred, this, show);
    for (auto* box : findChildren<grid::DBLookupComboboxEh*>())
        connect(box, &grid::DBLookupComboboxEh::errorOccurred, this, show);
    for (auto* box : findChildren<grid::DBCheckBoxEh*>())
        connect(box, &grid::DBCheckBoxEh::errorOccurred, this, show);
}
