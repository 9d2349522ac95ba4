#pragma once
// The history of the open list: every state the list went through since it was
// opened, with the step that led to each. Steps are whole-database states (cheap:
// the tables share their rows), so undo and redo put a state back rather than
// replaying commands. How the window looked before and after each step travels
// with it, so the user sees the lists as they were.

#include "mainwindow/history/StepCaption.h"

#include "datamodule/ListSnapshot.h"
#include "datamodule/Navigation.h"

#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>

// The title markers of the sortable grids (ColumnSortCommands), which show the sorts in force.
struct ColumnSortMarks;

// What the file will hold: the list (its tables in the order they are written, a
// sort in force included, and its favourite counters); with it the grid markers
// that show the sorts.
struct UndoDocument {
    std::shared_ptr<const dm::ListSnapshot> list;
    std::shared_ptr<const ColumnSortMarks> sortMarks;
    // The same rows in the same written order: a save would write the same file.
    bool sameContent(const UndoDocument& other) const;
};

// How the window showed the list: what navigation showed, and the find text
// that narrows the channel lists on top of it.
struct UndoView {
    dm::NavigationView navigation;
    QString findText;
};

class UndoStack {
public:
    struct Limits {
        int maxSteps = 100;
        size_t maxBytes = size_t(512) << 20; // a rough bound over the states kept
    };
    explicit UndoStack(Limits limits);
    UndoStack() : UndoStack(Limits{}) {}

    // A new list: no steps, and this state is the saved one.
    void reset(UndoDocument opened);
    const UndoDocument& current() const { return states_[position_]; }

    // Adds a step on top of the current state; the steps that could be redone are dropped.
    // A step with the same non-empty `mergeKey` right on top (nothing to redo, not the
    // saved state) takes the new state instead, so typing "12" into a number field,
    // which moves the row twice, is one step; back where it began, the step goes.
    void push(const StepName& caption, const UndoView& before, UndoDocument after, const UndoView& viewAfter,
              const QString& mergeKey = QString());
    // A change not worth a step of its own (nothing the file keeps) replaces the current state.
    void replaceCurrent(UndoDocument document);

    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ < stepCount(); }
    StepName undoCaption() const; // empty when there is nothing to undo
    StepName redoCaption() const;

    struct Target {
        const UndoDocument* document;
        const UndoView* view;
    };
    Target undo(); // only when canUndo()
    Target redo(); // only when canRedo()

    void markClean() { clean_ = position_; }
    bool isClean() const { return clean_ == position_; }
    int stepCount() const { return int(steps_.size()); }
    int position() const { return position_; }

private:
    struct Step {
        StepName caption;
        UndoView before;
        UndoView after;
        QString mergeKey;
    };
    bool mergeIntoTop(const QString& mergeKey, UndoDocument& after, const UndoView& viewAfter);
    void dropOldest();
    size_t bytesKept() const;

    Limits limits_;
    std::deque<UndoDocument> states_; // states_[i]: the list after step i (0: as opened)
    std::deque<Step> steps_;          // steps_[i] leads from states_[i] to states_[i + 1]
    int position_ = 0;
    int clean_ = 0; // -1: the saved state is no longer in the history
};
