/*
 * Refuses a row move while either table is sorted and tells the user why in the status bar for six
 * seconds.
 */
#include "mainwindow/editing/MoveFeedback.h"

#include "mainwindow/Caption.h"

#include "tableengine/MemTable.h"

#include <QStatusBar>

namespace {
constexpr int MessageMilliseconds = 6000;
}

bool MoveFeedback::refusedBySort(QStatusBar& bar, const dm::MemTable& table, const dm::MemTable* alsoMoved)
{
    if (!table.isSorted() && !(alsoMoved && alsoMoved->isSorted()))
        return false;
    bar.showMessage(Caption::tr("Уберите сортировку, чтобы перемещать строки"), MessageMilliseconds);
    return true;
}
