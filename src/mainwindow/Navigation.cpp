// TfrmMain: what each grid shows. The channel, transponder and favourites grids
// are told apart only by the filter texts put on their shared tables here.
#include "TfrmMain.h"

#include "ChannelPage.h"
#include "FavouritesPage.h"
#include "MainToolbar.h"
#include "grid/DBGridEh.h"

#include "TDM_7xx.h"

#include <QTabWidget>

namespace {
enum Tab { TvTab = 0, RadioTab = 1, FavouritesTab = 2, TimersTab = 3 };

// Satellite LNB references below this name one of the LNB records the file holds.
constexpr int LnbRecordsInFile = 67;

// The current row's Code; -1, which no row has, when the table shows none.
QString code(dm::MemTable& table)
{
    return QString::number(table.isEmpty() ? -1 : table["Code"].asInteger());
}

// " and TypCh = 1" on the TV tab, " and TypCh = 0" on the radio tab.
QString typeSuffix(int tab)
{
    return tab == TvTab ? QStringLiteral(" and TypCh = 1") : QStringLiteral(" and TypCh = 0");
}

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
}

int TfrmMain::currentTab() const
{
    return PageControl1->currentIndex();
}

bool TfrmMain::filterChecked() const
{
    return TBXToolbar3->FilterItem->isChecked();
}

void TfrmMain::PageControl1Change()
{
    switch (currentTab()) {
    case TvTab:
        dm_.ServiceTable.setFilter(QStringLiteral("TypCh=1"));
        break;
    case RadioTab:
        dm_.ServiceTable.setFilter(QStringLiteral("TypCh=0"));
        break;
    case FavouritesTab:
        // Favourites may name any service.
        dm_.ServiceTable.setFilter(QString());
        FilterFavourites();
        break;
    case TimersTab:
        // The timers' channel look-up sees every service.
        dm_.ServiceTable.setFilter(QString());
        break;
    default:
        break;
    }
    applyFind();
}

void TfrmMain::FilterItemClick()
{
    if (filterChecked())
        FilterBySatellite();
    else
        dm_.ClearFilters();
    applyFind();
}

void TfrmMain::FilterBySatellite()
{
    if (!filterChecked() || dm_.SatelliteTable.isEmpty())
        return;
    const QString satellite = code(dm_.SatelliteTable);
    const int tab = currentTab();
    dm_.TrTable.disableControls();
    dm_.ServiceTable.disableControls();
    dm_.TrTable.setFilter(QStringLiteral("SatIdx=") + satellite);
    if (tab == FavouritesTab)
        dm_.ServiceTable.setFilter(QString());
    else if (tab == TvTab || tab == RadioTab)
        dm_.ServiceTable.setFilter(QStringLiteral("SatIdx=") + satellite + typeSuffix(tab));
    applyFind();
    dm_.TrTable.enableControls();
    dm_.ServiceTable.enableControls();
}

void TfrmMain::FilterByTransponder()
{
    if (!filterChecked() || dm_.TrTable.isEmpty())
        return;
    const int tab = currentTab();
    if (tab == FavouritesTab) {
        dm_.ServiceTable.setFilter(QString());
        return;
    }
    const QString transponder = code(dm_.TrTable);
    dm_.ServiceTable.disableControls();
    if (tab == TvTab || tab == RadioTab)
        dm_.ServiceTable.setFilter(QStringLiteral("TpIdx=") + transponder + typeSuffix(tab));
    applyFind();
    dm_.ServiceTable.enableControls();
}

void TfrmMain::FilterFavourites()
{
    const QString ending = TabSheet6->glPageControl2->currentIndex() == 0 ? QStringLiteral(" and TypCh=1")
                                                                          : QStringLiteral(" and TypCh=0");
    dm_.FavTable.setFilter(QStringLiteral("GroupFav_Code=") + code(dm_.GroupFavTable) + ending);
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
    auto inAnyGroup = [this] { return dm_.ServiceTable["FavIdx"].asInteger() > 0; };
    boldWhen(TabSheet3->grid, inAnyGroup);
    boldWhen(TabSheet4->grid, inAnyGroup);
    boldWhen(SatDBGrid, [this] { return dm_.SatelliteTable["Lnb_Index"].asInteger() < LnbRecordsInFile; });
    boldWhen(LNBDBGrid, [this] { return dm_.LnbTable["Used"].asBoolean(); });
    boldWhen(TpDBGrid, [this] { return dm_.TrTable["Used"].asBoolean(); });
}
