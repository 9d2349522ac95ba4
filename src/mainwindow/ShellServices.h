#pragma once
// What the window's parts ask of the shell around them: the guard every handler
// runs in, the undo history, whether a list is open, the column sorts and the jump
// to a record. The window implements it (WindowServices); a part keeps a reference
// and never reaches for another part itself.

#include "mainwindow/GuardedCall.h"
#include "mainwindow/history/StepCaption.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace dm {
class MemTable;
}

class ShellServices {
public:
    using Work = std::function<void()>;
    virtual ~ShellServices() = default;

    // Runs a handler so that an error ends the command with a message.
    virtual const HandlerGuard& guard() const = 0;
    bool guarded(const Work& handler) const { return guard()(handler); }
    virtual bool fileOpen() const = 0;

    // Runs `change` as one step the user can undo, named `caption`.
    virtual void undoableStep(const StepName& caption, const Work& change) = 0;
    // The same; the change is kept as a step of its own only when `worthAStep` says so.
    virtual void undoableStepWhen(const StepName& caption, const Work& change,
                                  const std::function<bool()>& worthAStep) = 0;
    // Steps of one typed number in a spin edit become one; empty: no merging.
    virtual void setMergeKey(const QString& key) = 0;
    // A change a control has already posted and `work` become one step; false while undo puts a state back.
    virtual bool joinDirectEdit(const StepName& caption, const Work& work) = 0;

    // The rows of `onlyOf` (every sortable table: nullptr) were put in a new order: no title marks a sort any more.
    virtual void clearColumnSorts(const dm::MemTable* onlyOf) = 0;
    // Shows the record `code` of `table` ("SatelliteTable", "TrTable", "ServiceTable") in its grid.
    virtual void showRecord(const QByteArray& table, int code) = 0;
};
