/*
 * Keeps a line of whole-list states with a step between each pair. `position_` indexes the current
 * state and `clean_` the saved one, or -1 once that state has gone. `push` cuts off the redoable
 * branch, or merges into the top step, and then trims the oldest steps to the count and byte
 * limits. `undo` and `redo` only move `position_` and return pointers into the deques.
 */
#include "mainwindow/history/UndoStack.h"

bool UndoDocument::sameContent(const UndoDocument& other) const
{
    // The same pointer, two nulls included, counts as equal without comparing any rows.
    if (list == other.list)
        return true;
    return list && other.list && list->sameContent(*other.list) && list->sameWrittenOrder(*other.list);
}

UndoStack::UndoStack(Limits limits) : limits_(limits)
{
    // A fresh stack holds one empty state, so `current()` is valid before `reset`.
    states_.emplace_back();
}

void UndoStack::reset(UndoDocument opened)
{
    states_.clear();
    steps_.clear();
    states_.push_back(std::move(opened));
    position_ = 0;
    clean_ = 0;
}

void UndoStack::push(const StepName& caption, const UndoView& before, UndoDocument after, const UndoView& viewAfter,
                     const QString& mergeKey)
{
    if (mergeIntoTop(mergeKey, after, viewAfter))
        return;
    steps_.resize(size_t(position_));
    states_.resize(size_t(position_) + 1);
    // The saved state lay on the discarded redo branch, so no position can be clean any more.
    if (clean_ > position_)
        clean_ = -1;
    steps_.push_back({caption, before, viewAfter, mergeKey});
    states_.push_back(std::move(after));
    ++position_;
    // The byte limit never drops the last step, but the step limit can.
    while (stepCount() > limits_.maxSteps || (stepCount() > 1 && bytesKept() > limits_.maxBytes))
        dropOldest();
}

bool UndoStack::mergeIntoTop(const QString& mergeKey, UndoDocument& after, const UndoView& viewAfter)
{
    if (mergeKey.isEmpty() || position_ == 0 || position_ != stepCount() || clean_ == position_
        || steps_.back().mergeKey != mergeKey)
        return false;
    // Merging back to the state before the top step removes that step altogether.
    if (after.sameContent(states_[size_t(position_) - 1])) {
        steps_.pop_back();
        states_.pop_back();
        --position_;
        return true;
    }
    states_.back() = std::move(after);
    steps_.back().after = viewAfter;
    return true;
}

void UndoStack::replaceCurrent(UndoDocument document)
{
    states_[size_t(position_)] = std::move(document);
}

void UndoStack::dropOldest()
{
    steps_.pop_front();
    states_.pop_front();
    --position_;
    // Dropping state 0 while it is the saved one leaves no saved state, so `clean_` becomes -1.
    clean_ = clean_ > 0 ? clean_ - 1 : -1;
}

size_t UndoStack::bytesKept() const
{
    size_t bytes = 0;
    for (const UndoDocument& state : states_)
        if (state.list)
            bytes += state.list->approximateBytes();
    return bytes;
}

StepName UndoStack::undoCaption() const
{
    return canUndo() ? steps_[size_t(position_) - 1].caption : StepName();
}

StepName UndoStack::redoCaption() const
{
    return canRedo() ? steps_[size_t(position_)].caption : StepName();
}

UndoStack::Target UndoStack::undo()
{
    // With `position_` 3, this reads `steps_[2]` and returns `states_[2]` with the view from
    // before that step.
    const Step& step = steps_[size_t(--position_)];
    return {&states_[size_t(position_)], &step.before};
}

UndoStack::Target UndoStack::redo()
{
    const Step& step = steps_[size_t(position_++)];
    // With `position_` 2, this reads `steps_[2]` and returns `states_[3]` with the view from after
    // that step.
    return {&states_[size_t(position_)], &step.after};
}
