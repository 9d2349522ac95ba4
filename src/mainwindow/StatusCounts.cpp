/*
 * Keeps three status-bar panels showing the row totals of the satellite, transponder and channel
 * tables. One table watch per table calls refresh on every change it reports, and refresh writes
 * all three totals at once, or nothing while any watch is without its table.
 */
#include "StatusCounts.h"

#include "MainStatusBar.h"
#include "grid/TableWatch.h"

#include "TDM_7xx.h"

namespace {
constexpr int SatellitesPanel = 1;
constexpr int TranspondersPanel = 3;
constexpr int ChannelsPanel = 5;
}

StatusCounts::StatusCounts(dm::TDM_7xx& db, MainStatusBar& bar)
    : QObject(&bar), db_(db), bar_(bar)
{
    // The loop indexes this array by the watches' positions, so it must hold as many sources as
    // watches_ has entries, in the order refresh writes the panels.
    dm::DataSource* sources[] = {&db_.SatelliteTable_DataSource, &db_.TrTable_DataSource,
                                 &db_.ServiceTable_DataSource};
    for (size_t i = 0; i < watches_.size(); ++i) {
        watches_[i] = new grid::TableWatch(this);
        watches_[i]->setDataSource(sources[i]);
        connect(watches_[i], &grid::TableWatch::changed, this, &StatusCounts::refresh);
    }
}

void StatusCounts::refresh()
{
    // Detached while a file is read or written; the count follows when the views are back.
    for (const grid::TableWatch* watch : watches_)
        if (!watch->table())
            return;
    bar_.setPanelText(SatellitesPanel, QString::number(db_.SatelliteTable.totalCount()));
    bar_.setPanelText(TranspondersPanel, QString::number(db_.TrTable.totalCount()));
    bar_.setPanelText(ChannelsPanel, QString::number(db_.ServiceTable.totalCount()));
}
