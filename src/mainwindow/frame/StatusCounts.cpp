/*
 * Watches the satellite, transponder and service data sources, and on any change from one of them
 * writes each table's total row count into its value panel. The object is parented to the bar, so
 * it lives as long as the bar does.
 */
#include "mainwindow/frame/StatusCounts.h"

#include "gridview/SourceListener.h"
#include "mainwindow/frame/MainStatusBar.h"

#include "datamodule/TDM_7xx.h"

namespace {
void show(MainStatusBar& bar, dm::StatusPanel panel, int count)
{
    bar.setPanelText(int(panel), QString::number(count));
}
}

StatusCounts::StatusCounts(dm::TDM_7xx& db, MainStatusBar& bar) : QObject(&bar), db_(db), bar_(bar)
{
    // The order here matches watches_, one listener for each source.
    dm::DataSource* sources[] = {&db_.SatelliteTable_DataSource, &db_.TrTable_DataSource, &db_.ServiceTable_DataSource};
    for (size_t i = 0; i < watches_.size(); ++i) {
        watches_[i] = new grid::SourceListener(this);
        watches_[i]->setDataSource(sources[i]);
        connect(watches_[i], &grid::SourceListener::changed, this, &StatusCounts::refresh);
    }
}

void StatusCounts::refresh()
{
    // Detached while a file is read or written; the count follows when the views are back.
    for (const grid::SourceListener* watch : watches_)
        if (!watch->table())
            return;
    show(bar_, dm::StatusPanel::Satellites, db_.SatelliteTable.totalCount());
    show(bar_, dm::StatusPanel::Transponders, db_.TrTable.totalCount());
    show(bar_, dm::StatusPanel::Channels, db_.ServiceTable.totalCount());
}
