#include "mainwindow/history/WindowHistory.h"

#include "gridview/DBGridEh.h"
#include "mainwindow/Caption.h"
#include "mainwindow/editing/PendingEdits.h"
#include "mainwindow/frame/MainToolbar.h"
#include "mainwindow/navigation/CurrentRows.h"
#include "mainwindow/settings/UserSettings.h"

#include "datamodule/Navigation.h"
#include "datamodule/TDM_7xx.h"

#include <QMenu>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

WindowHistory::WindowHistory(dm::TDM_7xx& dm, dm::Navigation& nav, PendingEdits& pending, const UserSettings& settings,
                             WindowDialogs& dialogs, Controls controls, ViewNeeds needs)
    : QObject(controls.window), dm_(dm), nav_(nav), pending_(pending), settings_(settings),
      c_(controls), guarded_{dialogs, controls.window}, view_(std::move(needs)), tracker_(dm)
{
    buildUndoControls();
}

void WindowHistory::buildUndoControls()
{
    QWidget* window = c_.window;
    MainToolbar* TBXToolbar3 = c_.toolbar;
    UndoItem = new QAction(Caption::tr("Отменить"), window);
    UndoItem->setObjectName(QStringLiteral("UndoItem"));
    UndoItem->setIconText(Caption::tr("Отменить"));
    UndoItem->setIcon(window->style()->standardIcon(QStyle::SP_ArrowBack));
    UndoItem->setShortcut(QKeySequence::Undo);
    RedoItem = new QAction(Caption::tr("Повторить"), window);
    RedoItem->setObjectName(QStringLiteral("RedoItem"));
    RedoItem->setIconText(Caption::tr("Повторить"));
    RedoItem->setIcon(window->style()->standardIcon(QStyle::SP_ArrowForward));
    RedoItem->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    EditSubmenu = new QMenu(Caption::tr("Правка"), window);
    EditSubmenu->setObjectName(QStringLiteral("EditSubmenu"));
    EditSubmenu->addAction(UndoItem);
    EditSubmenu->addAction(RedoItem);
    QAction* editItem = EditSubmenu->menuAction();
    editItem->setObjectName(QStringLiteral("EditSubmenuItem"));

    QAction* before = TBXToolbar3->FilterItem;
    TBXToolbar3->insertAction(before, UndoItem);
    TBXToolbar3->insertAction(before, RedoItem);
    TBXToolbar3->insertAction(before, editItem);
    TBXToolbar3->insertSeparator(before);
    // A click on the caption (and Alt with its letter, which clicks it) opens the menu,
    // as on "Список" and "Вид"; the toolbar's own button would only run the menu's empty action.
    if (auto* button = qobject_cast<QToolButton*>(TBXToolbar3->widgetForAction(editItem)))
        button->setPopupMode(QToolButton::InstantPopup);
    // Icons only, so the toolbar's last items ("Вид", "?") fit at the designed width;
    // the tooltips still name the step.
    for (QAction* step : {UndoItem, RedoItem})
        if (auto* button = qobject_cast<QToolButton*>(TBXToolbar3->widgetForAction(step)))
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);

    connectGuarded(guarded_, UndoItem, &QAction::triggered, this, &WindowHistory::UndoItemClick);
    connectGuarded(guarded_, RedoItem, &QAction::triggered, this, &WindowHistory::RedoItemClick);
    connect(&tracker_, &ModificationTracker::changing, this, &WindowHistory::noteDirectEdit);
    updateUndoControls();
}

bool WindowHistory::isModified() const
{
    return fileOpen() && (directEdit_ || !undo_.isClean() || tracker_.isModified());
}

void WindowHistory::withoutTracking(const std::function<void()>& work)
{
    ModificationTracker::Pause paused(tracker_);
    work();
}

void WindowHistory::undoableStep(const StepName& caption, const std::function<void()>& change,
                                 const std::function<bool()>& worthAStep)
{
    if (stepDepth_ > 0 || restoring_ || !fileOpen()) {
        change();
        return;
    }
    pending_.keepAppendedRows();
    flushDirectEdit();
    const UndoView before = captureView();
    ++stepDepth_;
    try {
        change();
    } catch (...) {
        --stepDepth_;
        recordStep(caption, before, worthAStep);
        throw;
    }
    --stepDepth_;
    recordStep(caption, before, worthAStep);
}

void WindowHistory::recordStep(const StepName& caption, const UndoView& before, const std::function<bool()>& worthAStep)
{
    UndoDocument after = captureDocument();
    // A change the file does not keep (renumbered favourites, markers of a sort
    // that leaves the order as it was) only replaces the current state.
    const bool changed = !after.sameContent(undo_.current());
    if (changed && (!worthAStep || worthAStep()))
        undo_.push(caption, before, std::move(after), captureView(), mergeKey_);
    else
        undo_.replaceCurrent(std::move(after));
    updateUndoControls();
}

void WindowHistory::noteDirectEdit(dm::MemTable& table, ModificationTracker::Change change)
{
    if (stepDepth_ > 0 || restoring_ || !fileOpen() || directEdit_)
        return;
    directEdit_ = DirectEdit{StepCaption::ofTableChange(dm_, table, change), captureView()};
    // The post is still running; the step is recorded once the event that made it is over,
    // or, for a row appended by Down, once the user leaves the row.
    QMetaObject::invokeMethod(
        this,
        [this] {
            guarded_([this] {
                if (!pending_.appendPending())
                    flushDirectEdit();
            });
        },
        Qt::QueuedConnection);
}

void WindowHistory::flushDirectEdit()
{
    if (!directEdit_)
        return;
    const DirectEdit change = std::move(*directEdit_);
    directEdit_.reset();
    recordStep(change.caption, change.before, {});
}

bool WindowHistory::joinDirectEdit(const StepName& caption, const std::function<void()>& work)
{
    if (restoring_)
        return false;
    if (!directEdit_)
        directEdit_ = DirectEdit{caption, captureView()};
    directEdit_->caption = caption;
    ++stepDepth_;
    try {
        work();
    } catch (...) {
        --stepDepth_;
        flushDirectEdit();
        throw;
    }
    --stepDepth_;
    flushDirectEdit();
    return true;
}

// Undo and redo start from the list as the user sees it: what is being typed is
// posted and a change posted outside a command is its own step.
void WindowHistory::finishEditsBeforeUndo()
{
    pending_.settleAppendedRows();
    pending_.postPendingRows();
    flushDirectEdit();
}

void WindowHistory::UndoItemClick()
{
    finishEditsBeforeUndo();
    if (!undo_.canUndo())
        return;
    const UndoStack::Target target = undo_.undo();
    showState(*target.document, *target.view);
    updateUndoControls();
}

void WindowHistory::RedoItemClick()
{
    finishEditsBeforeUndo();
    if (!undo_.canRedo())
        return;
    const UndoStack::Target target = undo_.redo();
    showState(*target.document, *target.view);
    updateUndoControls();
}

UndoDocument WindowHistory::captureDocument() const
{
    const UndoDocument& previous = undo_.current();
    return {dm::ListSnapshot::capture(dm_, previous.list.get()), view_.sortMarks ? view_.sortMarks() : nullptr};
}

UndoView WindowHistory::captureView() const
{
    return {nav_.view(), findText()};
}

// The tables come back with the rows, the sorts and their title markers, the
// filters and current rows of the view. Only the tables that differ from the state
// shown are put back, so only their views reset.
void WindowHistory::showState(const UndoDocument& document, const UndoView& view)
{
    const auto tables = dm_.dataTables();
    const dm::ListSnapshot::Tables changed = document.list->tablesDifferingFrom(dm_);
    const auto attach = [&] {
        for (size_t i = 0; i < tables.size(); ++i)
            if (changed[i])
                tables[i]->enableControls();
    };
    restoring_ = true;
    for (size_t i = 0; i < tables.size(); ++i)
        if (changed[i])
            tables[i]->disableControls();
    try {
        document.list->restoreInto(dm_, changed);
        for (size_t i = 0; i < tables.size(); ++i) {
            const dm::MemTable::SortOrder sort = document.list->sortOf(i);
            if (tables[i]->sortFields() != sort.fields || tables[i]->sortDescending() != sort.descending)
                tables[i]->sortOn(sort.fields, sort.descending);
        }
        nav_.show(view.navigation, changed);
        view_.showFindText(view.findText);
        if (view_.showSortMarks)
            view_.showSortMarks(document.sortMarks.get());
        nav_.showRows(view.navigation);
    } catch (...) {
        attach();
        restoring_ = false;
        throw;
    }
    attach();
    restoring_ = false;
    showCurrentRows(dm_);
    // A grid whose table stayed may still show values looked up in one that changed.
    for (grid::DBGridEh* g : c_.window->findChildren<grid::DBGridEh*>())
        g->viewport()->update();
}

void WindowHistory::startHistory()
{
    directEdit_.reset();
    undo_.reset(captureDocument());
    updateUndoControls();
}

void WindowHistory::markSavedState()
{
    // A save may renumber rows; the state it wrote is the one to come back to.
    undo_.replaceCurrent(captureDocument());
    undo_.markClean();
    updateUndoControls();
}

void WindowHistory::setTitleBase(const QString& title)
{
    titleBase_ = title;
    updateUndoControls();
}

void WindowHistory::updateUndoControls()
{
    const QString undoCaption = undo_.undoCaption().text(settings_.language());
    const QString redoCaption = undo_.redoCaption().text(settings_.language());
    UndoItem->setEnabled(fileOpen() && undo_.canUndo());
    RedoItem->setEnabled(fileOpen() && undo_.canRedo());
    UndoItem->setText(undoCaption.isEmpty() ? Caption::tr("Отменить") : Caption::tr("Отменить: ") + undoCaption);
    RedoItem->setText(redoCaption.isEmpty() ? Caption::tr("Повторить") : Caption::tr("Повторить: ") + redoCaption);
    UndoItem->setToolTip(UndoItem->text());
    RedoItem->setToolTip(RedoItem->text());
    if (!titleBase_.isEmpty())
        c_.window->setWindowTitle(isModified() ? titleBase_ + QStringLiteral(" *") : titleBase_);
    emit controlsUpdated();
}
