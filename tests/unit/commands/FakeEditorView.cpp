/*
 * Applies the window's navigation filters to the database tables as filter strings, and logs each
 * handler's name in `calls` before it acts, so a test can check which handlers ran and in what
 * order. The tab decides which service type the filter keeps: TvTab keeps TypCh 1, RadioTab keeps
 * TypCh 0, and the favourites tab clears the service filter and filters the favourite table
 * instead. The satellite and transponder filters act only while `filter` is set and their source
 * table has rows.
 */
#include "FakeEditorView.h"

namespace {

// Reads the Code field of the table's current row as decimal text for a filter string; Code 3
// gives "3".
QString codeOf(dm::MemTable& table)
{
    return QString::number(table.field("Code").asInteger());
}

} // namespace

void FakeEditorView::PageControl1Change()
{
    // The name is logged before the switch, so on the favourites tab PageControl1Change is
    // recorded ahead of FilterFavourites.
    calls.push_back("PageControl1Change");
    switch (tab) {
    case dm::ops::TvTab:
        db_.ServiceTable.setFilter("TypCh=1");
        break;
    case dm::ops::RadioTab:
        db_.ServiceTable.setFilter("TypCh=0");
        break;
    case dm::ops::FavouritesTab:
        db_.ServiceTable.setFilter("");
        FilterFavourites();
        break;
    // Any other tab drops the service filter, so every service shows.
    default:
        db_.ServiceTable.setFilter("");
        break;
    }
}

void FakeEditorView::FilterBySatellite()
{
    calls.push_back("FilterBySatellite");
    // Without the toggle or with no satellite, no table is touched, but the call is still logged.
    if (!filter || db_.SatelliteTable.isEmpty())
        return;
    // The early return above comes before any disable, so each disable here is always matched by
    // the enable at the end.
    db_.TrTable.disableControls();
    db_.ServiceTable.disableControls();
    const QString sat = codeOf(db_.SatelliteTable);
    db_.TrTable.setFilter("SatIdx=" + sat);
    // For satellite code 2 on the TV tab the service filter becomes "SatIdx=2 and TypCh = 1"; on
    // any other tab the service filter is left as it was.
    if (tab == dm::ops::FavouritesTab)
        db_.ServiceTable.setFilter("");
    else if (tab == dm::ops::TvTab)
        db_.ServiceTable.setFilter("SatIdx=" + sat + " and TypCh = 1");
    else if (tab == dm::ops::RadioTab)
        db_.ServiceTable.setFilter("SatIdx=" + sat + " and TypCh = 0");
    db_.TrTable.enableControls();
    db_.ServiceTable.enableControls();
}

void FakeEditorView::FilterByTransponder()
{
    calls.push_back("FilterByTransponder");
    if (!filter || db_.TrTable.isEmpty())
        return;
    // On the favourites tab the transponder does not narrow the services, and the return comes
    // before disableControls, so nothing is left disabled.
    if (tab == dm::ops::FavouritesTab) {
        db_.ServiceTable.setFilter("");
        return;
    }
    db_.ServiceTable.disableControls();
    const QString tp = codeOf(db_.TrTable);
    if (tab == dm::ops::TvTab)
        db_.ServiceTable.setFilter("TpIdx=" + tp + " and TypCh = 1");
    else if (tab == dm::ops::RadioTab)
        db_.ServiceTable.setFilter("TpIdx=" + tp + " and TypCh = 0");
    db_.ServiceTable.enableControls();
}

void FakeEditorView::FilterFavourites()
{
    calls.push_back("FilterFavourites");
    // Sub-tab 0 selects TV favourites and any other sub-tab radio; group code 4 with sub-tab 0
    // gives "GroupFav_Code=4 and TypCh=1".
    db_.FavTable.setFilter("GroupFav_Code=" + codeOf(db_.GroupFavTable) + " and TypCh="
                           + (favouritesSubTab == 0 ? "1" : "0"));
}
