#include "datamodule/Navigation.h"

#include "datamodule/TDM_7xx.h"

namespace dm {

namespace {

// The current row's Code; -1, which no row has, when the table shows none.
QString codeOf(const Field& code)
{
    return QString::number(code.table()->isEmpty() ? -1 : code.asInteger());
}

QString satelliteSelection(const QString& code)
{
    return QStringLiteral("SatIdx=") + code;
}

QString transponderSelection(const QString& code)
{
    return QStringLiteral("TpIdx=") + code;
}

// The channels of the tab's kind: " and TypCh = 1" on the TV tab, " and TypCh = 0" on the radio tab.
QString kindOfTab(int tab)
{
    return tab == TvTab ? QStringLiteral(" and TypCh = 1") : QStringLiteral(" and TypCh = 0");
}

// A selection left shown (a deleted one) keeps the kind of a channel tab.
QString selectionOnTab(int tab, const QString& selection)
{
    return tab == TvTab || tab == RadioTab ? selection + kindOfTab(tab) : selection;
}

} // namespace

Navigation::Navigation(TDM_7xx& db, QObject* parent) : QObject(parent), db_(db) {}

void Navigation::setTab(int tab)
{
    if (tab == tab_)
        return;
    tab_ = tab;
    emit stateChanged();
}

void Navigation::setFavouritesTab(int tab)
{
    if (tab == favouritesTab_)
        return;
    favouritesTab_ = tab;
    emit stateChanged();
}

void Navigation::setFilterChecked(bool on)
{
    if (on == filterChecked_)
        return;
    filterChecked_ = on;
    emit stateChanged();
}

// " and TypCh = 1" on the TV tab, " and TypCh = 0" on the radio tab.
QString Navigation::channelsOf(const QString& selection) const
{
    return selection + kindOfTab(tab_);
}

void Navigation::PageControl1Change()
{
    MemTable& services = db_.ServiceTable;
    switch (tab_) {
    case TvTab: services.setFilter(QStringLiteral("TypCh=1")); break;
    case RadioTab: services.setFilter(QStringLiteral("TypCh=0")); break;
    case FavouritesTab:
        // Favourites may name any service.
        services.setFilter(QString());
        FilterFavourites();
        break;
    case TimersTab:
        // The timers' channel look-up sees every service.
        services.setFilter(QString());
        break;
    default: break;
    }
    emit filtersApplied(Step::TabFilter);
}

void Navigation::FilterItemClick()
{
    if (filterChecked_) {
        FilterBySatellite();
    } else {
        // The selection goes; each channel tab keeps showing its own kind.
        db_.ClearFilters();
        PageControl1Change();
    }
    emit filtersApplied(Step::FilterToggle);
}

void Navigation::FilterBySatellite()
{
    if (!filterChecked_ || db_.SatelliteTable.isEmpty())
        return;
    const QString satellite = satelliteSelection(codeOf(db_.satellite.code));
    db_.TrTable.disableControls();
    db_.ServiceTable.disableControls();
    db_.TrTable.setFilter(satellite);
    if (tab_ == FavouritesTab)
        db_.ServiceTable.setFilter(QString());
    else if (tab_ == TvTab || tab_ == RadioTab)
        db_.ServiceTable.setFilter(channelsOf(satellite));
    // Inside the bracket, so the grids repaint once with whatever goes on top.
    emit filtersApplied(Step::SatelliteFilter);
    db_.TrTable.enableControls();
    db_.ServiceTable.enableControls();
}

void Navigation::FilterByTransponder()
{
    if (!filterChecked_ || db_.TrTable.isEmpty())
        return;
    if (tab_ == FavouritesTab) {
        db_.ServiceTable.setFilter(QString());
        emit filtersApplied(Step::TransponderFilter);
        return;
    }
    db_.ServiceTable.disableControls();
    if (tab_ == TvTab || tab_ == RadioTab)
        db_.ServiceTable.setFilter(channelsOf(transponderSelection(codeOf(db_.transponder.code))));
    emit filtersApplied(Step::TransponderFilter);
    db_.ServiceTable.enableControls();
}

void Navigation::FilterFavourites()
{
    const QString kind = favouritesTab_ == 0 ? QStringLiteral(" and TypCh=1") : QStringLiteral(" and TypCh=0");
    db_.FavTable.setFilter(QStringLiteral("GroupFav_Code=") + codeOf(db_.groupFav.code) + kind);
    emit filtersApplied(Step::FavouritesFilter);
}

void Navigation::showWholeList()
{
    setTab(TvTab);
    setFilterChecked(false);
    db_.ClearFilters();
}

NavigationView Navigation::view() const
{
    NavigationView view;
    view.tab = tab_;
    view.favouritesTab = favouritesTab_;
    view.filterChecked = filterChecked_;
    const auto tables = db_.dataTables();
    for (size_t i = 0; i < tables.size(); ++i) {
        view.selections[i] = tables[i]->filter();
        view.rows[i] = tables[i]->bookmark();
    }
    return view;
}

void Navigation::show(const NavigationView& view, const NavigationView::PerTable& refilter)
{
    const auto tables = db_.dataTables();
    for (size_t i = 0; i < tables.size(); ++i)
        if (refilter[i] || tables[i]->filter() != view.selections[i])
            tables[i]->setFilter(view.selections[i]);
    setTab(view.tab);
    setFavouritesTab(view.favouritesTab);
    setFilterChecked(view.filterChecked);
}

void Navigation::showRows(const NavigationView& view)
{
    const auto tables = db_.dataTables();
    for (size_t i = 0; i < tables.size(); ++i)
        tables[i]->gotoBookmark(view.rows[i]);
}

void Navigation::satelliteDeleted(int code)
{
    if (!filterChecked_) {
        db_.TrTable.setFilter(QString());
        PageControl1Change();
        return;
    }
    // FilterBySatellite replaces these unless no satellite is left; on the timers
    // tab it leaves the channels' filter as it is.
    const bool satelliteLeft = !db_.SatelliteTable.isEmpty();
    const QString deleted = satelliteSelection(QString::number(code));
    if (!satelliteLeft)
        db_.TrTable.setFilter(deleted);
    if (!satelliteLeft || tab_ == TimersTab)
        db_.ServiceTable.setFilter(selectionOnTab(tab_, deleted));
    FilterBySatellite();
}

void Navigation::transponderDeleted(int code)
{
    if (!filterChecked_) {
        PageControl1Change();
        return;
    }
    // FilterByTransponder replaces it unless no transponder is shown or the timers tab is.
    if (db_.TrTable.isEmpty() || tab_ == TimersTab)
        db_.ServiceTable.setFilter(selectionOnTab(tab_, transponderSelection(QString::number(code))));
    FilterByTransponder();
}

void Navigation::satelliteChannelsDeleted(int code)
{
    if (filterChecked_)
        db_.ServiceTable.setFilter(selectionOnTab(tab_, satelliteSelection(QString::number(code))));
    else
        PageControl1Change();
}

void Navigation::transponderChannelsDeleted(int code)
{
    if (filterChecked_)
        db_.ServiceTable.setFilter(selectionOnTab(tab_, transponderSelection(QString::number(code))));
    else
        PageControl1Change();
}

} // namespace dm
