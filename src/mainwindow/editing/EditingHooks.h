#pragma once
#include "mainwindow/GuardedCall.h"
#include "mainwindow/history/StepCaption.h"

#include <QString>

#include <functional>

// What the editing commands ask of the rest of the window: the undo history and
// the guard every handler runs in.
struct EditingHooks {
    using Work = std::function<void()>;
    // Runs a handler so that an error ends the command with a message.
    std::function<void(const Work&)> guarded;
    // Runs `change` as one step the user can undo, named `caption`.
    std::function<void(const StepName&, const Work&)> undoableStep;
    // The same; the change is kept as a step of its own only when `worthAStep` says so.
    std::function<void(const StepName&, const Work&, const std::function<bool()>& worthAStep)> undoableStepWhen;
    // Steps of one typed number in a spin edit become one; empty: no merging.
    std::function<void(const QString&)> setMergeKey;
    // A change a control has already posted and `work` become one step; false while undo puts a state back.
    std::function<bool(const StepName&, const Work&)> joinLooseChange;
};
