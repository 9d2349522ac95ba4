#include "TfrmMain.h"

#include "ChannelPage.h"
#include "DockablePanel.h"
#include "EditingMenus.h"
#include "FavouritesPage.h"
#include "GridTitleSort.h"
#include "GuardedCall.h"
#include "MainToolbar.h"
#include "SpinEditItem.h"
#include "TimersPage.h"
#include "WindowDialogs.h"
#include "WindowTranslation.h"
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
    : QMainWindow(parent), dm_(dm), env_(std::move(env)), fdu_(dm), tracker_(dm), nav_(dm)
{
    env_.completeFromApplication();
    buildLayout();
    bindControls();
    configureGrids();
    installBoldRows();
    wireHandlers();
    buildFindField();
    buildUndoControls();
    buildListTools();
    reportControlErrors();
    wirePendingEdits();

    WindowViewHooks::Controls controls;
    controls.spinEdits = {TabSheet3->spinEdit, TabSheet4->spinEdit, TBXSpinEditItem3, TBXSpinEditItem4};
    controls.weekdayPanel = TabSheet5->TBXDockablePanel3;
    controls.weekdayBoxes = TabSheet5->weekdayBoxes;
    hooks_ = std::make_unique<WindowViewHooks>(dm_, controls);

    FormCreate();
    applyStartLanguage();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::guarded(const std::function<void()>& handler)
{
    runGuarded(*env_.dialogs, this, handler);
}

void TfrmMain::wireHandlers()
{
    bindNavigation(); // before the handlers: they read the state the controls just set
    connectHandler(TBXToolbar3->TBXItem1, &QAction::triggered, &TfrmMain::TBXItem1Click);
    connect(TBXToolbar3->SaveItem, &QAction::triggered, this, [this] { guarded([this] { SaveItemClick(); }); });
    connectHandler(TBXToolbar3->SaveAsItem, &QAction::triggered, &TfrmMain::SaveAsItemClick);
    connectHandler(TBXToolbar3->TBXSubmenuItem3, &QMenu::aboutToShow, &TfrmMain::TBXSubmenuItem3Popup);
    connectHandler(TBXToolbar3->FilterItem, &QAction::triggered, &TfrmMain::FilterItemClick);
    connectHandler(TBXToolbar3->TBXItem3, &QAction::triggered, &TfrmMain::TBXItem3Click);
    connectHandler(TBXToolbar3->TBXItem9, &QAction::triggered, &TfrmMain::TBXItem9Click);

    connectHandler(PageControl1, &QTabWidget::currentChanged, &TfrmMain::PageControl1Change);
    connectHandler(TabSheet6->glPageControl2, &QTabWidget::currentChanged, &TfrmMain::FilterFavourites);

    connectHandler(SatDBGrid, &grid::DBGridEh::mouseDown, &TfrmMain::SatDBGridMouseDown);
    connectHandler(SatDBGrid, &grid::DBGridEh::keyUp, &TfrmMain::FilterBySatellite);
    connectHandler(TpDBGrid, &grid::DBGridEh::mouseDown, &TfrmMain::TpDBGridMouseDown);
    connectHandler(TpDBGrid, &grid::DBGridEh::keyUp, &TfrmMain::FilterByTransponder);
    connectHandler(TabSheet3->grid, &grid::DBGridEh::mouseDown, &TfrmMain::SVC_TVGridEhMouseDown);
    connectHandler(TabSheet4->grid, &grid::DBGridEh::mouseDown, &TfrmMain::SVC_TVGridEhMouseDown);
    connectHandler(TabSheet6->DBGridEh6, &grid::DBGridEh::mouseDown, &TfrmMain::DBGridEh6MouseDown);
    connectHandler(TabSheet6->DBGridEh6, &grid::DBGridEh::keyUp, &TfrmMain::FilterFavourites);

    wireEditingCommands();
    wireFavouritesCommands();
    wireTimersCommands();
    wireColumnSorting();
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
