// TfrmMain: the controls, where they stand, what they are bound to and how the
// grids behave.
#include "mainwindow/Caption.h"
#include "mainwindow/TfrmMain.h"
#include "mainwindow/WindowParts.h"
#include "mainwindow/compare/CompareTool.h"

#include "gridview/DBCheckBoxEh.h"
#include "gridview/DBGridEh.h"
#include "gridview/DBLookupComboboxEh.h"
#include "mainwindow/accessibility/PanelFocusCycle.h"
#include "mainwindow/editing/EditingMenus.h"
#include "mainwindow/find/FindField.h"
#include "mainwindow/frame/DockablePanel.h"
#include "mainwindow/frame/MainStatusBar.h"
#include "mainwindow/frame/MainToolbar.h"
#include "mainwindow/frame/SpinEditItem.h"
#include "mainwindow/frame/WindowTitle.h"
#include "mainwindow/pages/ChannelPage.h"
#include "mainwindow/pages/FavouritesPage.h"
#include "mainwindow/pages/TimerGridDelegate.h"
#include "mainwindow/pages/TimersPage.h"

#include "datamodule/TDM_7xx.h"

#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
using Ops = grid::DBGridEh::Operations;
// Drop-down width for the satellite panel's LNB lookup box, passed with its six columns in
// bindControls.
constexpr int LnbListWidth = 400;
// Shorthands for the grid operation flags, combined into Ops for each grid in configureGrids.
constexpr auto Update = grid::DBGridEh::AllowUpdate;
constexpr auto Delete = grid::DBGridEh::AllowDelete;
constexpr auto Append = grid::DBGridEh::AllowAppend;

// Adds a label and then a lookup box named name to the toolbar, and returns the box. The toolbar
// takes ownership of both widgets.
grid::DBLookupComboboxEh* addLookupBox(QToolBar* bar, const QString& label, const QString& name)
{
    auto* caption = new QLabel(label);
    bar->addWidget(caption);
    auto* box = new grid::DBLookupComboboxEh;
    box->setObjectName(name);
    caption->setBuddy(box); // a screen reader names the box after its label
    bar->addWidget(box);
    return box;
}

// Works like addLookupBox, but for a SpinEditItem, whose constructor takes the object name itself.
SpinEditItem* addSpinEdit(QToolBar* bar, const QString& label, const QString& name)
{
    auto* caption = new QLabel(label);
    bar->addWidget(caption);
    auto* spin = new SpinEditItem(name);
    caption->setBuddy(spin);
    bar->addWidget(spin);
    return spin;
}

// The box edits field of the current row of data, and its list comes from list, keyed by the Code
// field and showing listField, which is Name unless another field is given.
void bindLookup(grid::DBLookupComboboxEh* box, dm::DataSource& data, const char* field, dm::DataSource& list,
                const QByteArray& listField = "Name")
{
    box->setDataSource(&data);
    box->setDataField(field);
    box->setListSource(&list, "Code", listField);
}

// Settings shared by the grids: the allowed edit operations, columns fitted to the width, a
// highlighted current row and incremental search. By default, typing goes to the search rather
// than to editing; only the favourite groups grid passes false.
void configure(grid::DBGridEh* g, Ops ops, bool searchPreferredOverEditing = true)
{
    g->setAllowedOperations(ops);
    g->setFitColumnsToWidth(true);
    g->setHighlightCurrentRow(true);
    g->setIncrementalSearch(true, searchPreferredOverEditing);
}

// The grids whose titles sort their table (the window's sort handler decides how).
void withSortTitles(grid::DBGridEh* g)
{
    g->setTitleButtons(true);
    g->setMultiColumnSortMarking(true);
}
} // namespace

// Creates the toolbar, the three dock panels, the tab pages, the grids' popup menus, the status
// bar and the tray menu. The order matters: buildDockPanels adds its toggles to the toolbar made
// just before it, and buildPopupMenus reads the grid pointers that the panels and pages fill in.
// Binding to data is left to bindControls.
void TfrmMain::buildLayout()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(WindowTitle::atStart());
    resize(1023, 473 + 80);
    // Nested and tabbed docks let the panels be split and stacked, as TBXItem3Click does when it
    // splits the satellite panel both ways.
    setDockOptions(QMainWindow::AllowNestedDocks | QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);

    ui_.TBXToolbar3 = new MainToolbar(this);
    addToolBar(Qt::TopToolBarArea, ui_.TBXToolbar3);

    buildDockPanels();
    buildPages();
    buildPopupMenus();

    ui_.TBXStatusBar1 = new MainStatusBar(this);
    setStatusBar(ui_.TBXStatusBar1);
    // The tray menu is only built here; createTray hands it to a tray icon later, in FormCreate.
    buildTrayMenu();
}

// Each DockablePanel gets its object name, its title and the object name of the grid it holds. The
// grids are then taken back from the panels, so the rest of the window reaches them through ui_.
void TfrmMain::buildDockPanels()
{
    ui_.TBXDockablePanel4 = new DockablePanel(QStringLiteral("TBXDockablePanel4"), QStringLiteral("Satellite:"),
                                              QStringLiteral("SatDBGrid"), this);
    ui_.TBXDockablePanel1 = new DockablePanel(QStringLiteral("TBXDockablePanel1"), QStringLiteral("LNB:"),
                                              QStringLiteral("LNBDBGrid"), this);
    ui_.TBXDockablePanel2 = new DockablePanel(QStringLiteral("TBXDockablePanel2"), QStringLiteral("Transponders:"),
                                              QStringLiteral("TpDBGrid"), this);
    ui_.SatDBGrid = ui_.TBXDockablePanel4->grid();
    ui_.LNBDBGrid = ui_.TBXDockablePanel1->grid();
    ui_.TpDBGrid = ui_.TBXDockablePanel2->grid();

    QToolBar* satBar = ui_.TBXDockablePanel4->toolbar();
    ui_.TBXSpinEditItem3 = addSpinEdit(satBar, Caption::tr(" Номер "), QStringLiteral("TBXSpinEditItem3"));
    ui_.DBLookupComboboxEh7 = addLookupBox(satBar, QStringLiteral(" LNB "), QStringLiteral("DBLookupComboboxEh7"));
    ui_.TBXItem18 = satBar->addAction(QStringLiteral("Clear LNB"));
    ui_.TBXItem18->setObjectName(QStringLiteral("TBXItem18"));

    QToolBar* lnbBar = ui_.TBXDockablePanel1->toolbar();
    // QT_TRANSLATE_NOOP only marks this text for the Caption translation context. Here the label
    // is shown as written, unlike the captions that go through Caption::tr.
    ui_.DBLookupComboboxEh5 = addLookupBox(lnbBar, QStringLiteral(QT_TRANSLATE_NOOP("Caption", " Typ LNB ")),
                                           QStringLiteral("DBLookupComboboxEh5"));
    ui_.DBLookupComboboxEh6 = addLookupBox(lnbBar, QStringLiteral("Positioner "),
                                           QStringLiteral("DBLookupComboboxEh6"));

    ui_.TBXSpinEditItem4 = addSpinEdit(ui_.TBXDockablePanel2->toolbar(), Caption::tr(" Номер"),
                                       QStringLiteral("TBXSpinEditItem4"));

    // The main toolbar gets each panel's own view toggle, so hiding a panel and showing it again
    // goes through the dock widget itself. The toggles are named so they can be found by
    // objectName.
    ui_.TBXToolbar3->addViewToggle(ui_.TBXDockablePanel4->toggleViewAction(), Caption::tr("Спутники:"));
    ui_.TBXToolbar3->addViewToggle(ui_.TBXDockablePanel1->toggleViewAction(), QStringLiteral("LNB"));
    ui_.TBXToolbar3->addViewToggle(ui_.TBXDockablePanel2->toggleViewAction(), Caption::tr("Транспондеры:"));
    ui_.TBXDockablePanel4->toggleViewAction()->setObjectName(QStringLiteral("SatPanelToggle"));
    ui_.TBXDockablePanel1->toggleViewAction()->setObjectName(QStringLiteral("LnbPanelToggle"));
    ui_.TBXDockablePanel2->toggleViewAction()->setObjectName(QStringLiteral("TpPanelToggle"));
    // Applies the default dock layout at once. At this point only the three panel grids exist, so
    // only their columns are reset, and parts_->compare is still empty, which the check at the end
    // of TBXItem3Click allows for.
    TBXItem3Click();
}

// Creates the tab widget and its four pages. Each ChannelPage is given the names for itself, its
// grid, its spin edit, its two lookup boxes and its check boxes.
void TfrmMain::buildPages()
{
    ui_.PageControl1 = new QTabWidget(this);
    ui_.PageControl1->setObjectName(QStringLiteral("PageControl1"));
    ui_.TabSheet3 = new ChannelPage({QStringLiteral("TabSheet3"), QStringLiteral("SVC_TVGridEh"),
                                     QStringLiteral("TBXSpinEditItem1"), QStringLiteral("DBLookupComboboxEh1"),
                                     QStringLiteral("DBLookupComboboxEh2"), QStringLiteral("TvCheckBox_")});
    ui_.TabSheet4 = new ChannelPage({QStringLiteral("TabSheet4"), QStringLiteral("SVC_Rd_Grid"),
                                     QStringLiteral("TBXSpinEditItem2"), QStringLiteral("DBLookupComboboxEh3"),
                                     QStringLiteral("DBLookupComboboxEh4"), QStringLiteral("RadioCheckBox_")});
    ui_.TabSheet6 = new FavouritesPage;
    ui_.TabSheet6->setObjectName(QStringLiteral("TabSheet6"));
    ui_.TabSheet5 = new TimersPage;

    // The blocker lasts to the end of the function, so no current-index change is signalled while
    // the tabs are added and the favourites tab is selected.
    const QSignalBlocker quiet(ui_.PageControl1);
    ui_.PageControl1->addTab(ui_.TabSheet3, Caption::tr("ТВ Каналы"));
    ui_.PageControl1->addTab(ui_.TabSheet4, Caption::tr("Радио Каналы"));
    ui_.PageControl1->addTab(ui_.TabSheet6, Caption::tr("Фавориты"));
    ui_.PageControl1->addTab(ui_.TabSheet5, Caption::tr("Таймеры событий"));
    // Until a file is open the favourites page is the one shown, greyed out.
    ui_.PageControl1->setCurrentIndex(dm::FavouritesTab);
    ui_.PageControl1->setEnabled(false);
    // The tab widget is the central widget only for now: buildFindField takes it back out and
    // wraps it with the find field above it, so that method must run after this one.
    setCentralWidget(ui_.PageControl1);
}

// Both channel grids share SVCPopupMenu, and both favourites grids share FavPopupMenu. The LNB
// grid and the favourite groups grid get no popup menu. This must run after buildDockPanels and
// buildPages, since it reads their grid pointers.
void TfrmMain::buildPopupMenus()
{
    ui_.menus = new EditingMenus(this);
    EditingMenus::attach(ui_.menus->SatPopupMenu, ui_.SatDBGrid);
    EditingMenus::attach(ui_.menus->TpPopupMenu, ui_.TpDBGrid);
    EditingMenus::attach(ui_.menus->SVCPopupMenu, ui_.TabSheet3->grid);
    EditingMenus::attach(ui_.menus->SVCPopupMenu, ui_.TabSheet4->grid);
    EditingMenus::attach(ui_.menus->FavPopupMenu, ui_.TabSheet6->DBGridEh9);
    EditingMenus::attach(ui_.menus->FavPopupMenu, ui_.TabSheet6->DBGridEh7);
    EditingMenus::attach(ui_.menus->AlarmPopupMenu, ui_.TabSheet5->DBGridEh1);
}

// The action names match the handlers they call: Open restores and raises the window
// (TBXItem8Click), and Close closes it (TBXItem10Click). Both go through guarded_, so an error is
// shown to the user instead of reaching the event loop.
void TfrmMain::buildTrayMenu()
{
    ui_.TBXPopupMenu1 = new QMenu(this);
    ui_.TBXPopupMenu1->setObjectName(QStringLiteral("TBXPopupMenu1"));
    QAction* open = ui_.TBXPopupMenu1->addAction(Caption::tr("Открыть"));
    open->setObjectName(QStringLiteral("TBXItem8"));
    ui_.TBXPopupMenu1->addSeparator();
    QAction* close = ui_.TBXPopupMenu1->addAction(Caption::tr("Закрыть"));
    close->setObjectName(QStringLiteral("TBXItem10"));
    connectGuarded(guarded_, open, &QAction::triggered, this, &TfrmMain::TBXItem8Click);
    connectGuarded(guarded_, close, &QAction::triggered, this, &TfrmMain::TBXItem10Click);
}

// Connects the controls to the data module's sources: grids to tables, and lookup boxes to a field
// of the current row plus a list source. This must run after buildLayout, since it goes through
// the ui_ pointers that buildLayout fills.
void TfrmMain::bindControls()
{
    ui_.SatDBGrid->setDataSource(&dm_.SatelliteTable_DataSource);
    ui_.LNBDBGrid->setDataSource(&dm_.LnbTable_DataSource);
    ui_.TpDBGrid->setDataSource(&dm_.TrTable_DataSource);
    // The satellite's Lnb_Index lookup shows the LNB's N rather than a Name, and its drop-down
    // lists six LNB columns at LnbListWidth.
    bindLookup(ui_.DBLookupComboboxEh7, dm_.SatelliteTable_DataSource, "Lnb_Index", dm_.LnbTable_DataSource, "N");
    ui_.DBLookupComboboxEh7->setDropDownColumns({"N", "Diseqc10Name", "Diseqc11Name", "Freq", "LowFreq", "HighFreq"},
                                                LnbListWidth);
    bindLookup(ui_.DBLookupComboboxEh5, dm_.LnbTable_DataSource, "Type", dm_.TypLNBMode_DataSource);
    bindLookup(ui_.DBLookupComboboxEh6, dm_.LnbTable_DataSource, "Positioner", dm_.PositionerMode_DataSource);

    // The TV and radio pages share ServiceTable_DataSource. Check box i of a page is bound to the
    // i-th entry of ChannelPage::flagFields(), so the two lists must stay in the same order, and
    // flagFields() must have at least as many entries as flags.
    for (ChannelPage* page : ui_.channelPages()) {
        page->grid->setDataSource(&dm_.ServiceTable_DataSource);
        bindLookup(page->soundMode, dm_.ServiceTable_DataSource, "SoundMode", dm_.SoundMode_DataSource);
        bindLookup(page->typCh, dm_.ServiceTable_DataSource, "TypCh", dm_.ChMode_DataSource);
        for (size_t i = 0; i < page->flags.size(); ++i) {
            page->flags[i]->setDataSource(&dm_.ServiceTable_DataSource);
            page->flags[i]->setDataField(ChannelPage::flagFields()[i]);
        }
    }

    // Both favourites grids show FavTable_DataSource; the groups grid has its own source.
    ui_.TabSheet6->DBGridEh6->setDataSource(&dm_.GroupFavTable_DataSource);
    ui_.TabSheet6->DBGridEh9->setDataSource(&dm_.FavTable_DataSource);
    ui_.TabSheet6->DBGridEh7->setDataSource(&dm_.FavTable_DataSource);
    ui_.TabSheet5->DBGridEh1->setDataSource(&dm_.AlarmTableSource);
}

// Sets what each grid lets the user do. The LNB and groups grids may only edit, the satellite and
// channel grids may also delete, and the transponder, favourites and timer grids may also append.
void TfrmMain::configureGrids()
{
    configure(ui_.SatDBGrid, Ops(Update | Delete));
    configure(ui_.LNBDBGrid, Ops(Update));
    configure(ui_.TpDBGrid, Ops(Update | Delete | Append));
    // Only the satellite, transponder and channel grids hand title clicks to the window's sort
    // handler. The favourites grids use auto sort marking instead, and the timer grid only gets
    // title buttons.
    withSortTitles(ui_.SatDBGrid);
    withSortTitles(ui_.TpDBGrid);
    for (ChannelPage* page : ui_.channelPages()) {
        configure(page->grid, Ops(Update | Delete));
        withSortTitles(page->grid);
    }

    grid::DBGridEh* groups = ui_.TabSheet6->DBGridEh6;
    configure(groups, Ops(Update), false);
    groups->setColumns({{"N", {}, 30, true}, {"Name", {}, 98, false}});
    // setNameColumn below names the same SeviceName field, so the two spellings must match.
    ui_.TabSheet6->DBGridEh9->setColumns(
        {{"N", {}, 25, false}, {"SeviceName", {}, 123, true}, {"SatName", {}, 0, true}});
    ui_.TabSheet6->DBGridEh7->setColumns(
        {{"N", {}, 35, false}, {"SeviceName", {}, 122, true}, {"SatName", {}, 0, true}});
    for (grid::DBGridEh* favourites : {ui_.TabSheet6->DBGridEh9, ui_.TabSheet6->DBGridEh7}) {
        configure(favourites, Ops(Update | Delete | Append));
        favourites->setTitleButtons(true);
        favourites->setAutoSortMarking(true);
    }

    // Every grid gets a drop indicator except the LNB and timer grids.
    for (grid::DBGridEh* g : {ui_.SatDBGrid, ui_.TpDBGrid, ui_.TabSheet3->grid, ui_.TabSheet4->grid, groups,
                              ui_.TabSheet6->DBGridEh9, ui_.TabSheet6->DBGridEh7})
        g->setDropIndicator(true);
    // Name is the name column on the satellite, channel and groups grids. The favourites grids use
    // SeviceName and the timer grid uses SvcName, while the transponder and LNB grids get no name
    // column.
    for (grid::DBGridEh* g : {ui_.SatDBGrid, ui_.TabSheet3->grid, ui_.TabSheet4->grid, groups})
        g->setNameColumn("Name");
    ui_.TabSheet6->DBGridEh9->setNameColumn("SeviceName");
    ui_.TabSheet6->DBGridEh7->setNameColumn("SeviceName");

    grid::DBGridEh* timers = ui_.TabSheet5->DBGridEh1;
    configure(timers, Ops(Update | Delete | Append));
    timers->setTitleButtons(true);
    // The delegate is parented to the timer grid, and it is given dm_.alarm and the service
    // table's source.
    timers->setItemDelegate(new TimerGridDelegate(timers, dm_.alarm, &dm_.ServiceTable_DataSource));
    timers->setColumns({{"alarmModeName", {}, 50, false, false, true},
                        {"SDate", {}, 50, false},
                        {"STime", {}, 50, false},
                        {"LongTime", {}, 47, false},
                        {"ETime", {}, 54, true},
                        {"alarmDaysName", {}, 47, false},
                        {"SvcName", {}, 31, false},
                        {"alarmType", {}, 20, false, true}});
    timers->setNameColumn("SvcName");
    // The focus cycle lists all nine grids in the order given, from the satellite panel through to
    // the timers, together with the tab widget.
    new PanelFocusCycle(*this,
                        {ui_.SatDBGrid, ui_.LNBDBGrid, ui_.TpDBGrid, ui_.TabSheet3->grid, ui_.TabSheet4->grid, groups,
                         ui_.TabSheet6->DBGridEh9, ui_.TabSheet6->DBGridEh7, timers},
                        ui_.PageControl1);
}

// The find field above the channel pages; Ctrl+F puts the cursor in it.
void TfrmMain::buildFindField()
{
    // takeCentralWidget removes the tab widget that buildPages set. The new ChannelArea widget
    // stacks the find field above it, with the pages taking all spare height (stretch 1).
    ui_.findField = new FindField;
    QWidget* pages = takeCentralWidget();
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ChannelArea"));
    auto* layout = new QVBoxLayout(central);
    // Zero margins and spacing keep the field flush against the tabs.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ui_.findField);
    layout->addWidget(pages, 1);
    setCentralWidget(central);

    // QKeySequence::Find is the platform's standard find key. With the window as parent, the
    // shortcut works wherever the focus is inside the window.
    auto* focusFind = new QShortcut(QKeySequence::Find, this);
    focusFind->setObjectName(QStringLiteral("FindShortcut"));
    connect(focusFind, &QShortcut::activated, this, [this] { ui_.findField->focusForTyping(); });
}

// Restores the default dock layout. The satellite panel goes to the left, the transponder panel is
// split off to its right, and the LNB panel is placed below the satellite panel.
void TfrmMain::TBXItem3Click()
{
    // Docking and removing every panel first lets a floating or moved panel be placed again from
    // scratch.
    for (DockablePanel* panel : ui_.panels()) {
        panel->setFloating(false);
        removeDockWidget(panel);
    }
    addDockWidget(Qt::LeftDockWidgetArea, ui_.TBXDockablePanel4);
    splitDockWidget(ui_.TBXDockablePanel4, ui_.TBXDockablePanel2, Qt::Horizontal);
    splitDockWidget(ui_.TBXDockablePanel4, ui_.TBXDockablePanel1, Qt::Vertical);
    // The panels are shown in case one was hidden with its toggle.
    for (DockablePanel* panel : {ui_.TBXDockablePanel4, ui_.TBXDockablePanel2, ui_.TBXDockablePanel1})
        panel->show();
    // Wide enough for the satellites' and most of the transponders' columns, and
    // leaving the channel area room for its four tab captions.
    resizeDocks({ui_.TBXDockablePanel4, ui_.TBXDockablePanel2}, {240, 330}, Qt::Horizontal);
    // This splits the satellite column: 260 for the satellite panel above and 200 for the LNB
    // panel below.
    resizeDocks({ui_.TBXDockablePanel4, ui_.TBXDockablePanel1}, {260, 200}, Qt::Vertical);
    // The grids' columns too: all shown, none at a width of the user's.
    for (grid::DBGridEh* g : findChildren<grid::DBGridEh*>())
        g->resetColumnsLayout();
    if (parts_->compare) // not yet made when the window is first laid out
        parts_->compare->resetPlace();
}
