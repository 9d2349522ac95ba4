// TfrmMain: what each grid shows, through the navigation model (dm::Navigation),
// which the tab controls and "Фильтр" are bound to; bold rows.
#include "TfrmMain.h"

#include "ChannelPage.h"
#include "FavouritesPage.h"
#include "MainToolbar.h"
#include "grid/DBGridEh.h"

#include "TDM_7xx.h"

#include <QTabWidget>

namespace {
void setExactlyBold(QFont& font)
{
    font.setBold(true);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
}

// Draws the rows of `g` bold whose fields pass `qualifies`.
void boldWhen(grid::DBGridEh* g, std::function<bool()> qualifies)
{
    g->setGetCellParams([qualifies = std::move(qualifies)](grid::DBGridEh&, grid::DBGridEh::CellParams& cell) {
        if (qualifies())
            setExactlyBold(cell.font);
    });
}
} // namespace

// The user's clicks set the model's state before the control's handler runs; a
// state set from code (open, save, undo) shows in the controls without running them.
void TfrmMain::bindNavigation()
{
    nav_.setTab(PageControl1->currentIndex());
    nav_.setFavouritesTab(TabSheet6->glPageControl2->currentIndex());
    nav_.setFilterChecked(TBXToolbar3->FilterItem->isChecked());
    connect(PageControl1, &QTabWidget::currentChanged, &nav_, &dm::Navigation::setTab);
    connect(TabSheet6->glPageControl2, &QTabWidget::currentChanged, &nav_, &dm::Navigation::setFavouritesTab);
    connect(TBXToolbar3->FilterItem, &QAction::toggled, &nav_, &dm::Navigation::setFilterChecked);
    connect(&nav_, &dm::Navigation::stateChanged, this, &TfrmMain::showNavigationState);
    // The find field narrows the channel grids on top of each new filter.
    connect(&nav_, &dm::Navigation::filtersApplied, this, [this] { applyFind(); });
}

void TfrmMain::showNavigationState()
{
    const QSignalBlocker quietTabs(PageControl1);
    const QSignalBlocker quietFavourites(TabSheet6->glPageControl2);
    PageControl1->setCurrentIndex(nav_.tab());
    TabSheet6->glPageControl2->setCurrentIndex(nav_.favouritesTab());
    TBXToolbar3->FilterItem->setChecked(nav_.filterChecked());
}

int TfrmMain::currentTab() const
{
    return nav_.tab();
}

bool TfrmMain::filterChecked() const
{
    return nav_.filterChecked();
}

void TfrmMain::PageControl1Change()
{
    nav_.PageControl1Change();
}

void TfrmMain::FilterItemClick()
{
    nav_.FilterItemClick();
}

void TfrmMain::FilterBySatellite()
{
    nav_.FilterBySatellite();
}

void TfrmMain::FilterByTransponder()
{
    nav_.FilterByTransponder();
}

void TfrmMain::FilterFavourites()
{
    nav_.FilterFavourites();
}

void TfrmMain::SatDBGridMouseDown()
{
    ListDownRecNo = dm_.SatelliteTable.recNo();
    FilterBySatellite();
}

void TfrmMain::TpDBGridMouseDown()
{
    ListDownRecNo = dm_.TrTable.recNo();
    FilterByTransponder();
}

void TfrmMain::SVC_TVGridEhMouseDown()
{
    SvcDownRecNo = dm_.ServiceTable.recNo();
}

void TfrmMain::DBGridEh6MouseDown()
{
    ListDownRecNo = dm_.GroupFavTable.recNo();
    FilterFavourites();
}

void TfrmMain::installBoldRows()
{
    auto inAnyGroup = [this] { return dm_.service.favIdx.asInteger() > 0; };
    boldWhen(TabSheet3->grid, inAnyGroup);
    boldWhen(TabSheet4->grid, inAnyGroup);
    boldWhen(SatDBGrid, [this] { return dm_.satellite.lnbIndex.asInteger() < dm::LnbRecordsInFile; });
    boldWhen(LNBDBGrid, [this] { return dm_.lnb.used.asBoolean(); });
    boldWhen(TpDBGrid, [this] { return dm_.transponder.used.asBoolean(); });
}
