// TfrmMain: the controls, where they stand, what they are bound to and how the
// grids behave.
#include "mainwindow/Caption.h"
#include "mainwindow/TfrmMain.h"

#include "mainwindow/ChannelPage.h"
#include "mainwindow/DockablePanel.h"
#include "mainwindow/EditingMenus.h"
#include "mainwindow/FavouritesPage.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/MainToolbar.h"
#include "mainwindow/PanelFocusCycle.h"
#include "mainwindow/SpinEditItem.h"
#include "mainwindow/TimerGridDelegate.h"
#include "mainwindow/TimersPage.h"
#include "mainwindow/WindowTitle.h"
#include "mainwindow/grid/DBCheckBoxEh.h"
#include "mainwindow/grid/DBGridEh.h"
#include "mainwindow/grid/DBLookupComboboxEh.h"

#include "datamodule/TDM_7xx.h"

#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>

namespace {
using Ops = grid::DBGridEh::Operations;
constexpr int LnbListWidth = 400;
constexpr auto Update = grid::DBGridEh::AllowUpdate;
constexpr auto Delete = grid::DBGridEh::AllowDelete;
constexpr auto Append = grid::DBGridEh::AllowAppend;

grid::DBLookupComboboxEh* addLookupBox(QToolBar* bar, const QString& label, const QString& name)
{
    bar->addWidget(new QLabel(label));
    auto* box = new grid::DBLookupComboboxEh;
    box->setObjectName(name);
    bar->addWidget(box);
    return box;
}

SpinEditItem* addSpinEdit(QToolBar* bar, const QString& label, const QString& name)
{
    bar->addWidget(new QLabel(label));
    auto* spin = new SpinEditItem(name);
    bar->addWidget(spin);
    return spin;
}

void bindLookup(grid::DBLookupComboboxEh* box, dm::DataSource& data, const char* field, dm::DataSource& list,
                const QByteArray& listField = "Name")
{
    box->setDataSource(&data);
    box->setDataField(field);
    box->setListSource(&list, "Code", listField);
}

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

void TfrmMain::buildLayout()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(WindowTitle::atStart());
    resize(1023, 473 + 80);
    setDockOptions(QMainWindow::AllowNestedDocks | QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);

    TBXToolbar3 = new MainToolbar(this);
    addToolBar(Qt::TopToolBarArea, TBXToolbar3);

    buildDockPanels();
    buildPages();
    buildPopupMenus();

    TBXStatusBar1 = new MainStatusBar(this);
    setStatusBar(TBXStatusBar1);
    buildTrayMenu();
}

void TfrmMain::buildDockPanels()
{
    TBXDockablePanel4 = new DockablePanel(QStringLiteral("TBXDockablePanel4"), QStringLiteral("Satellite:"),
                                          QStringLiteral("SatDBGrid"), this);
    TBXDockablePanel1 = new DockablePanel(QStringLiteral("TBXDockablePanel1"), QStringLiteral("LNB:"),
                                          QStringLiteral("LNBDBGrid"), this);
    TBXDockablePanel2 = new DockablePanel(QStringLiteral("TBXDockablePanel2"), QStringLiteral("Transponders:"),
                                          QStringLiteral("TpDBGrid"), this);
    SatDBGrid = TBXDockablePanel4->grid();
    LNBDBGrid = TBXDockablePanel1->grid();
    TpDBGrid = TBXDockablePanel2->grid();

    QToolBar* satBar = TBXDockablePanel4->toolbar();
    TBXSpinEditItem3 = addSpinEdit(satBar, Caption::tr(" Номер "), QStringLiteral("TBXSpinEditItem3"));
    DBLookupComboboxEh7 = addLookupBox(satBar, QStringLiteral(" LNB "), QStringLiteral("DBLookupComboboxEh7"));
    TBXItem18 = satBar->addAction(QStringLiteral("Clear LNB"));
    TBXItem18->setObjectName(QStringLiteral("TBXItem18"));

    QToolBar* lnbBar = TBXDockablePanel1->toolbar();
    DBLookupComboboxEh5 = addLookupBox(lnbBar, QStringLiteral(" Typ LNB "), QStringLiteral("DBLookupComboboxEh5"));
    DBLookupComboboxEh6 = addLookupBox(lnbBar, QStringLiteral("Positioner "), QStringLiteral("DBLookupComboboxEh6"));

    TBXSpinEditItem4 = addSpinEdit(TBXDockablePanel2->toolbar(), Caption::tr(" Номер"),
                                   QStringLiteral("TBXSpinEditItem4"));

    TBXToolbar3->addViewToggle(TBXDockablePanel4->toggleViewAction(), Caption::tr("Спутники:"));
    TBXToolbar3->addViewToggle(TBXDockablePanel1->toggleViewAction(), QStringLiteral("LNB"));
    TBXToolbar3->addViewToggle(TBXDockablePanel2->toggleViewAction(), Caption::tr("Транспондеры:"));
    TBXDockablePanel4->toggleViewAction()->setObjectName(QStringLiteral("SatPanelToggle"));
    TBXDockablePanel1->toggleViewAction()->setObjectName(QStringLiteral("LnbPanelToggle"));
    TBXDockablePanel2->toggleViewAction()->setObjectName(QStringLiteral("TpPanelToggle"));
    TBXItem3Click();
}

void TfrmMain::buildPages()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet3 = new ChannelPage({QStringLiteral("TabSheet3"), QStringLiteral("SVC_TVGridEh"),
                                 QStringLiteral("TBXSpinEditItem1"), QStringLiteral("DBLookupComboboxEh1"),
                                 QStringLiteral("DBLookupComboboxEh2"), QStringLiteral("TvCheckBox_")});
    TabSheet4 = new ChannelPage({QStringLiteral("TabSheet4"), QStringLiteral("SVC_Rd_Grid"),
                                 QStringLiteral("TBXSpinEditItem2"), QStringLiteral("DBLookupComboboxEh3"),
                                 QStringLiteral("DBLookupComboboxEh4"), QStringLiteral("RadioCheckBox_")});
    TabSheet6 = new FavouritesPage;
    TabSheet6->setObjectName(QStringLiteral("TabSheet6"));
    TabSheet5 = new TimersPage;

    const QSignalBlocker quiet(PageControl1);
    PageControl1->addTab(TabSheet3, Caption::tr("ТВ Каналы"));
    PageControl1->addTab(TabSheet4, Caption::tr("Радио Каналы"));
    PageControl1->addTab(TabSheet6, Caption::tr("Фавориты"));
    PageControl1->addTab(TabSheet5, Caption::tr("Таймеры событий"));
    // Until a file is open the favourites page is the one shown, greyed out.
    PageControl1->setCurrentIndex(dm::FavouritesTab);
    PageControl1->setEnabled(false);
    setCentralWidget(PageControl1);
}

void TfrmMain::buildPopupMenus()
{
    menus = new EditingMenus(this);
    EditingMenus::attach(menus->SatPopupMenu, SatDBGrid);
    EditingMenus::attach(menus->TpPopupMenu, TpDBGrid);
    EditingMenus::attach(menus->SVCPopupMenu, TabSheet3->grid);
    EditingMenus::attach(menus->SVCPopupMenu, TabSheet4->grid);
    EditingMenus::attach(menus->FavPopupMenu, TabSheet6->DBGridEh9);
    EditingMenus::attach(menus->FavPopupMenu, TabSheet6->DBGridEh7);
    EditingMenus::attach(menus->AlarmPopupMenu, TabSheet5->DBGridEh1);
}

void TfrmMain::buildTrayMenu()
{
    TBXPopupMenu1 = new QMenu(this);
    TBXPopupMenu1->setObjectName(QStringLiteral("TBXPopupMenu1"));
    QAction* open = TBXPopupMenu1->addAction(Caption::tr("Открыть"));
    open->setObjectName(QStringLiteral("TBXItem8"));
    TBXPopupMenu1->addSeparator();
    QAction* close = TBXPopupMenu1->addAction(Caption::tr("Закрыть"));
    close->setObjectName(QStringLiteral("TBXItem10"));
    connect(open, &QAction::triggered, this, [this] { guarded([this] { TBXItem8Click(); }); });
    connect(close, &QAction::triggered, this, [this] { guarded([this] { TBXItem10Click(); }); });
}

void TfrmMain::bindControls()
{
    SatDBGrid->setDataSource(&dm_.SatelliteTable_DataSource);
    LNBDBGrid->setDataSource(&dm_.LnbTable_DataSource);
    TpDBGrid->setDataSource(&dm_.TrTable_DataSource);
    bindLookup(DBLookupComboboxEh7, dm_.SatelliteTable_DataSource, "Lnb_Index", dm_.LnbTable_DataSource, "N");
    DBLookupComboboxEh7->setDropDownColumns({"N", "Diseqc10Name", "Diseqc11Name", "Freq", "LowFreq", "HighFreq"},
                                            LnbListWidth);
    bindLookup(DBLookupComboboxEh5, dm_.LnbTable_DataSource, "Type", dm_.TypLNBMode_DataSource);
    bindLookup(DBLookupComboboxEh6, dm_.LnbTable_DataSource, "Positioner", dm_.PositionerMode_DataSource);

    for (ChannelPage* page : {TabSheet3, TabSheet4}) {
        page->grid->setDataSource(&dm_.ServiceTable_DataSource);
        bindLookup(page->soundMode, dm_.ServiceTable_DataSource, "SoundMode", dm_.SoundMode_DataSource);
        bindLookup(page->typCh, dm_.ServiceTable_DataSource, "TypCh", dm_.ChMode_DataSource);
        for (size_t i = 0; i < page->flags.size(); ++i) {
            page->flags[i]->setDataSource(&dm_.ServiceTable_DataSource);
            page->flags[i]->setDataField(ChannelPage::flagFields()[i]);
        }
    }

    TabSheet6->DBGridEh6->setDataSource(&dm_.GroupFavTable_DataSource);
    TabSheet6->DBGridEh9->setDataSource(&dm_.FavTable_DataSource);
    TabSheet6->DBGridEh7->setDataSource(&dm_.FavTable_DataSource);
    TabSheet5->DBGridEh1->setDataSource(&dm_.AlarmTableSource);
}

void TfrmMain::configureGrids()
{
    configure(SatDBGrid, Ops(Update | Delete));
    configure(LNBDBGrid, Ops(Update));
    configure(TpDBGrid, Ops(Update | Delete | Append));
    withSortTitles(SatDBGrid);
    withSortTitles(TpDBGrid);
    for (ChannelPage* page : {TabSheet3, TabSheet4}) {
        configure(page->grid, Ops(Update | Delete));
        withSortTitles(page->grid);
    }

    grid::DBGridEh* groups = TabSheet6->DBGridEh6;
    configure(groups, Ops(Update), false);
    groups->setColumns({{"N", {}, 30, true}, {"Name", {}, 98, false}});
    TabSheet6->DBGridEh9->setColumns({{"N", {}, 25, false}, {"SeviceName", {}, 123, true}, {"SatName", {}, 0, true}});
    TabSheet6->DBGridEh7->setColumns({{"N", {}, 35, false}, {"SeviceName", {}, 122, true}, {"SatName", {}, 0, true}});
    for (grid::DBGridEh* favourites : {TabSheet6->DBGridEh9, TabSheet6->DBGridEh7}) {
        configure(favourites, Ops(Update | Delete | Append));
        favourites->setTitleButtons(true);
        favourites->setAutoSortMarking(true);
    }

    for (grid::DBGridEh* g :
         {SatDBGrid, TpDBGrid, TabSheet3->grid, TabSheet4->grid, groups, TabSheet6->DBGridEh9, TabSheet6->DBGridEh7})
        g->setDropIndicator(true);
    for (grid::DBGridEh* g : {SatDBGrid, TabSheet3->grid, TabSheet4->grid, groups})
        g->setNameColumn("Name");
    TabSheet6->DBGridEh9->setNameColumn("SeviceName");
    TabSheet6->DBGridEh7->setNameColumn("SeviceName");

    grid::DBGridEh* timers = TabSheet5->DBGridEh1;
    configure(timers, Ops(Update | Delete | Append));
    timers->setTitleButtons(true);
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
    new PanelFocusCycle(*this, {SatDBGrid, LNBDBGrid, TpDBGrid, TabSheet3->grid, TabSheet4->grid, groups,
                                TabSheet6->DBGridEh9, TabSheet6->DBGridEh7, timers});
}
