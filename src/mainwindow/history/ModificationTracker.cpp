/*
 * Connects to each data table's aboutToPost and aboutToDelete signals and passes them on as
 * changing, tagged with the table and the kind of change, unless a Pause is active. isModified
 * reports whether any data table is in Insert or Edit state.
 */
#include "mainwindow/history/ModificationTracker.h"

#include "datamodule/TDM_7xx.h"

ModificationTracker::ModificationTracker(dm::TDM_7xx& dm) : dm_(dm)
{
    for (dm::MemTable* table : dm_.dataTables()) {
        const dm::TableNotifier& n = table->notifier();
        // The table is captured in each lambda, so one signal can tell which table is changing.
        connect(&n, &dm::TableNotifier::aboutToPost, this, [this, table] { noteChange(*table, Change::Post); });
        connect(&n, &dm::TableNotifier::aboutToDelete, this, [this, table] { noteChange(*table, Change::Delete); });
    }
}

bool ModificationTracker::isModified() const
{
    for (dm::MemTable* table : dm_.dataTables()) {
        const auto state = table->state();
        if (state == dm::MemTable::State::Insert || state == dm::MemTable::State::Edit)
            return true;
    }
    return false;
}

void ModificationTracker::noteChange(dm::MemTable& table, Change change)
{
    // Pause restores the previous flag, so nested pauses keep this silent until the outermost one
    // ends.
    if (!paused_)
        emit changing(table, change);
}
