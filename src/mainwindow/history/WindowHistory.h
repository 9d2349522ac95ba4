#pragma once
#include "mainwindow/GuardedCall.h"
#include "mainwindow/history/ModificationTracker.h"
#include "mainwindow/history/StepCaption.h"
#include "mainwindow/history/UndoStack.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class MainToolbar;
class PendingEdits;
class QAction;
class QMenu;
class QWidget;
class UserSettings;
class WindowDialogs;
namespace dm {
class Navigation;
class TDM_7xx;
}

// The undo history of the open list: every command runs as a step
// (undoableStep) that keeps the whole list as it was after it; changes posted
// outside a command (a grid cell, a look-up or check box) become a step when the
// event that made them ends. Undo and redo put a kept state back with the view
// that went with it. It also knows whether the list differs from the file (the
// "*" of the title) and owns "Отменить", "Повторить" and "Правка".
class WindowHistory : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QWidget* window = nullptr;      // its title carries the "*"
        MainToolbar* toolbar = nullptr; // the undo items go before "Фильтр"
    };
    // What the history asks of the rest of the window.
    struct ViewNeeds {
        std::function<bool()> fileOpen;
        std::function<QString()> findText;
        std::function<void(const QString&)> showFindText; // sets the find text and narrows the grids
        // The sortable grids' title markers, kept with each state and shown again with it.
        std::function<std::shared_ptr<const ColumnSortMarks>()> sortMarks;
        std::function<void(const ColumnSortMarks*)> showSortMarks;
    };
    WindowHistory(dm::TDM_7xx& dm, dm::Navigation& nav, PendingEdits& pending, const UserSettings& settings,
                  WindowDialogs& dialogs, Controls controls, ViewNeeds needs);

    // Runs `change` as one step the user can undo and redo, named `caption` in the
    // "Правка" menu ("удалить спутник Hot Bird 13E"). A step is kept only when the
    // list changed. Steps nested in a step belong to it; an exception still records
    // what changed before it and is passed on. `worthAStep`, when given, decides
    // whether a change is kept as a step of its own; otherwise it only replaces the
    // current state (renumbering shown favourites).
    void undoableStep(const StepName& caption, const std::function<void()>& change,
                      const std::function<bool()>& worthAStep = {});
    void UndoItemClick(); // "Отменить", Ctrl+Z
    void RedoItemClick(); // "Повторить", Ctrl+Y, Ctrl+Shift+Z
    const UndoStack& undoHistory() const { return undo_; }
    // Steps of one typed number in a spin edit become one; empty: no merging.
    void setMergeKey(const QString& key) { mergeKey_ = key; }

    // The list differs from the file last opened or saved.
    bool isModified() const;
    // Runs `work` (a load, a save) without its posts counting as changes.
    void withoutTracking(const std::function<void()>& work);
    void flushDirectEdit(); // a change posted outside a command becomes its step now
    // A change a control has already posted and the `work` that completes it become one
    // step named `caption`; false (and nothing done) while undo or redo puts a state back.
    bool joinDirectEdit(const StepName& caption, const std::function<void()>& work);
    void startHistory();   // a list was opened
    void markSavedState(); // the list was written
    void setTitleBase(const QString& title);
    void updateUndoControls();
    QMenu* editMenu() const { return EditSubmenu; } // "Правка", for the other editing commands

signals:
    void controlsUpdated(); // after every step, undo and redo

private:
    void buildUndoControls();
    void recordStep(const StepName& caption, const UndoView& before, const std::function<bool()>& worthAStep);
    void noteDirectEdit(dm::MemTable& table, ModificationTracker::Change change);
    UndoDocument captureDocument() const;
    UndoView captureView() const;
    void showState(const UndoDocument& document, const UndoView& view);
    void finishEditsBeforeUndo();
    // What the rest of the window answers.
    QString findText() const { return view_.findText(); }
    bool fileOpen() const { return view_.fileOpen(); }

    dm::TDM_7xx& dm_;
    dm::Navigation& nav_;
    PendingEdits& pending_;
    const UserSettings& settings_;
    Controls c_;
    const HandlerGuard guarded_;
    ViewNeeds view_;
    ModificationTracker tracker_;
    QAction* UndoItem = nullptr;
    QAction* RedoItem = nullptr;
    QMenu* EditSubmenu = nullptr; // "Правка"

    UndoStack undo_;
    int stepDepth_ = 0;
    bool restoring_ = false;
    struct DirectEdit {
        StepName caption;
        UndoView before;
    };
    std::optional<DirectEdit> directEdit_; // posted outside a command, recorded when the event ends
    QString titleBase_;
    QString mergeKey_; // steps of one typed number in a spin edit become one
};
