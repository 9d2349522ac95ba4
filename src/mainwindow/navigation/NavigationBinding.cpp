// NavigationBinding: what each grid shows, through the navigation model
// (dm::Navigation), which the tab controls and "Фильтр" are bound to; bold rows.
#include "mainwindow/navigation/NavigationBinding.h"

#include "gridview/DBGridEh.h"
#include "mainwindow/frame/DockablePanel.h"
#include "mainwindow/pages/ChannelPage.h"
#include "mainwindow/pages/FavouritesPage.h"

#include "datamodule/Navigation.h"
#include "datamodule/TDM_7xx.h"

#include <QAction>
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

NavigationBinding::NavigationBinding(dm::TDM_7xx& db, dm::Navigation& nav, Controls controls, QObject* parent)
    : QObject(parent), db_(db), nav_(nav), c_(controls)
{
    installBoldRows();
    bind();
}

// The user's clicks set the model's state before the control's handler runs; a
// state set from code (open, save, undo) shows in the controls without running them.
void NavigationBinding::bind()
{
    QTabWidget* favouritesTabs = c_.favourites->glPageControl2;
    nav_.setTab(c_.pages->currentIndex());
    nav_.setFavouritesTab(favouritesTabs->currentIndex());
    nav_.setFilterChecked(c_.filterItem->isChecked());
    connect(c_.pages, &QTabWidget::currentChanged, &nav_, &dm::Navigation::setTab);
    connect(favouritesTabs, &QTabWidget::currentChanged, &nav_, &dm::Navigation::setFavouritesTab);
    connect(c_.filterItem, &QAction::toggled, &nav_, &dm::Navigation::setFilterChecked);
    connect(&nav_, &dm::Navigation::stateChanged, this, &NavigationBinding::showState);
}

void NavigationBinding::showState()
{
    QTabWidget* favouritesTabs = c_.favourites->glPageControl2;
    const QSignalBlocker quietTabs(c_.pages);
    const QSignalBlocker quietFavourites(favouritesTabs);
    c_.pages->setCurrentIndex(nav_.tab());
    favouritesTabs->setCurrentIndex(nav_.favouritesTab());
    c_.filterItem->setChecked(nav_.filterChecked());
}

void NavigationBinding::installBoldRows()
{
    auto inAnyGroup = [this] { return db_.service.favIdx.asInteger() > 0; };
    for (ChannelPage* page : c_.channelPages)
        boldWhen(page->grid, inAnyGroup);
    const auto [satellites, lnbs, transponders] = c_.panels;
    boldWhen(satellites->grid(), [this] { return db_.satellite.lnbIndex.asInteger() < dm::LnbRecordsInFile; });
    boldWhen(lnbs->grid(), [this] { return db_.lnb.used.asBoolean(); });
    boldWhen(transponders->grid(), [this] { return db_.transponder.used.asBoolean(); });
}
