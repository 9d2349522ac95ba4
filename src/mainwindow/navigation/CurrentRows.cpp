/*
 * Calls each non-empty data table's afterScroll hook on that table's current row.
 */
#include "mainwindow/navigation/CurrentRows.h"

#include "datamodule/TDM_7xx.h"

void showCurrentRows(dm::TDM_7xx& db)
{
    for (dm::MemTable* table : db.dataTables())
        if (table->afterScroll && !table->isEmpty())
            table->afterScroll(*table);
}
