/*
 * Passes each request a window part makes on to the part that does the work. Undo steps and merge
 * keys go to the history, column sorts to the editing part, record display to the navigation
 * binding, and the open state to the file part. Every call reads through the WindowParts
 * reference, so those pointers must be set before the first request.
 */
#include "mainwindow/WindowServices.h"

#include "mainwindow/WindowParts.h"
#include "mainwindow/editing/ColumnSortCommands.h"
#include "mainwindow/editing/WindowEditing.h"
#include "mainwindow/files/WindowFiles.h"
#include "mainwindow/history/WindowHistory.h"
#include "mainwindow/navigation/NavigationBinding.h"

bool WindowServices::fileOpen() const
{
    return parts_.files->isOpen();
}

void WindowServices::undoableStep(const StepName& caption, const Work& change)
{
    parts_.history->undoableStep(caption, change);
}

void WindowServices::undoableStepWhen(const StepName& caption, const Work& change,
                                      const std::function<bool()>& worthAStep)
{
    parts_.history->undoableStep(caption, change, worthAStep);
}

void WindowServices::setMergeKey(const QString& key)
{
    parts_.history->setMergeKey(key);
}

bool WindowServices::joinDirectEdit(const StepName& caption, const Work& work)
{
    return parts_.history->joinDirectEdit(caption, work);
}

void WindowServices::clearColumnSorts(const dm::MemTable* onlyOf)
{
    parts_.editing->columnSorts().clearColumnSorts(onlyOf);
}

void WindowServices::showRecord(const QByteArray& table, int code)
{
    // A request to show a record is dropped when no file is open.
    if (fileOpen())
        parts_.navigationBinding->showFinding(table, code);
}
