/*
 * Sets the navigation filters on the shared service, transponder and favourites tables of a real
 * database from the current tab, the filter toggle and the current satellite, transponder or
 * favourites group. PageControl1Change filters the services by channel type alone. The satellite
 * and transponder filters narrow them further only while the toggle is on.
 */
#include "BenchEditorView.h"

namespace bench {

namespace {

QString codeOf(dm::MemTable& table)
{
    // An empty table gives "-1" rather than reading the Code field of no row.
    return QString::number(table.isEmpty() ? -1 : table["Code"].asInteger());
}

} // namespace

QString BenchEditorView::typeSuffix() const
{
    // Only the TV tab gives TypCh = 1; every other tab gives TypCh = 0.
    return tab == dm::ops::TvTab ? QStringLiteral(" and TypCh = 1") : QStringLiteral(" and TypCh = 0");
}

void BenchEditorView::PageControl1Change()
{
    switch (tab) {
    case dm::ops::TvTab: db_.ServiceTable.setFilter(QStringLiteral("TypCh=1")); break;
    case dm::ops::RadioTab: db_.ServiceTable.setFilter(QStringLiteral("TypCh=0")); break;
    case dm::ops::FavouritesTab:
        db_.ServiceTable.setFilter(QString());
        FilterFavourites();
        break;
    default: db_.ServiceTable.setFilter(QString()); break;
    }
}

void BenchEditorView::FilterBySatellite()
{
    if (!filter || db_.SatelliteTable.isEmpty())
        return;
    const QString satellite = codeOf(db_.SatelliteTable);
    // Both tables stay disabled until both filters are set, and are enabled again in the same
    // order.
    db_.TrTable.disableControls();
    db_.ServiceTable.disableControls();
    db_.TrTable.setFilter(QStringLiteral("SatIdx=") + satellite);
    // On tabs other than favourites, TV and radio, the service filter is left as it was.
    if (tab == dm::ops::FavouritesTab)
        db_.ServiceTable.setFilter(QString());
    else if (tab == dm::ops::TvTab || tab == dm::ops::RadioTab)
        db_.ServiceTable.setFilter(QStringLiteral("SatIdx=") + satellite + typeSuffix());
    db_.TrTable.enableControls();
    db_.ServiceTable.enableControls();
}

void BenchEditorView::FilterByTransponder()
{
    if (!filter || db_.TrTable.isEmpty())
        return;
    if (tab == dm::ops::FavouritesTab) {
        db_.ServiceTable.setFilter(QString());
        return;
    }
    const QString transponder = codeOf(db_.TrTable);
    db_.ServiceTable.disableControls();
    if (tab == dm::ops::TvTab || tab == dm::ops::RadioTab)
        db_.ServiceTable.setFilter(QStringLiteral("TpIdx=") + transponder + typeSuffix());
    db_.ServiceTable.enableControls();
}

void BenchEditorView::FilterFavourites()
{
    // Sub-tab 0 means TV and any other value means radio, so group 5 on sub-tab 1 gives
    // "GroupFav_Code=5 and TypCh=0".
    const QString ending = favouritesSubTab == 0 ? QStringLiteral(" and TypCh=1") : QStringLiteral(" and TypCh=0");
    db_.FavTable.setFilter(QStringLiteral("GroupFav_Code=") + codeOf(db_.GroupFavTable) + ending);
}

} // namespace bench
