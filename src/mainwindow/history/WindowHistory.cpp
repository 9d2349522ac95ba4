// TfrmMain: the undo history. Every command runs as a step (undoableStep) that
// keeps the whole list as it was after it; changes posted outside a command (a
// grid cell, a look-up or check box) become a step when the event that made them
// ends. Undo and redo put a kept state back with the view that went with it.
#include "Caption.h"
#include "TfrmMain.h"

#include "FavouritesPage.h"
#include "FindField.h"
#include "MainToolbar.h"
#include "StatusCounts.h"
#include "StepCaption.h"

#include "TDM_7xx.h"

#include <QMenu>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

void TfrmMain::buildUndoControls()
{
    UndoItem = new QAction(Caption::tr("Отменить"), this);
    UndoItem->setObjectName(QStringLiteral("UndoItem"));
    UndoItem->setIconText(Caption::tr("Отменить"));
    UndoItem->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    UndoItem->setShortcut(QKeySequence::Undo);
    RedoItem = new QAction(Caption::tr("Повторить"), this);
    RedoItem->setObjectName(QStringLiteral("RedoItem"));
    RedoItem->setIconText(Caption::tr("Повторить"));
    RedoItem->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    RedoItem->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    EditSubmenu = new QMenu(Caption::tr("Правка"), this);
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
    // Icons only, so the toolbar's last items ("Вид", "?") fit at the designed width;
    // the tooltips still name the step.
    for (QAction* step : {UndoItem, RedoItem})
        if (auto* button = qobject_cast<QToolButton*>(TBXToolbar3->widgetForAction(step)))
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);

    connectHandler(UndoItem, &QAction::triggered, &TfrmMain::UndoItemClick);
    connectHandler(RedoItem, &QAction::triggered, &TfrmMain::RedoItemClick);
    connect(&tracker_, &ModificationTracker::changing, this, &TfrmMain::noteLooseChange);
    updateUndoControls();
}

bool TfrmMain::isModified() const
{
    return fileOpen_ && (looseChange_ || !undo_.isClean() || tracker_.isModified());
}

void TfrmMain::markModified()
{
    tracker_.markModified();
    updateUndoControls();
}

void TfrmMain::undoableStep(const StepName& caption, const std::function<void()>& change)
{
    undoableStep(caption, change, {});
}

// `worthAStep`, when given, decides whether a change is kept as a step of its own;
// otherwise it only replaces the current state (renumbering shown favourites).
void TfrmMain::undoableStep(const StepName& caption, const std::function<void()>& change,
                            const std::function<bool()>& worthAStep)
{
    if (stepDepth_ > 0 || restoring_ || !fileOpen_) {
        change();
        return;
    }
    keepAppendedRows();
    flushLooseChange();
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

void TfrmMain::recordStep(const StepName& caption, const UndoView& before, const std::function<bool()>& worthAStep)
{
    UndoDocument after = captureDocument();
    if (!after.sameContent(undo_.current())) {
        if (!worthAStep || worthAStep())
            undo_.push(caption, before, std::move(after), captureView(), mergeKey_);
        else
            undo_.replaceCurrent(std::move(after));
    }
    updateUndoControls();
}

void TfrmMain::noteLooseChange(dm::MemTable& table, ModificationTracker::Change change)
{
    if (stepDepth_ > 0 || restoring_ || !fileOpen_ || looseChange_)
        return;
    looseChange_ = LooseChange{StepCaption::ofTableChange(dm_, table, change), captureView()};
    // The post is still running; the step is recorded once the event that made it is over,
    // or, for a row appended by Down, once the user leaves the row.
    QMetaObject::invokeMethod(
        this,
        [this] {
            guarded([this] {
                if (!appendPending())
                    flushLooseChange();
            });
        },
        Qt::QueuedConnection);
}

void TfrmMain::flushLooseChange()
{
    if (!looseChange_)
        return;
    const LooseChange change = std::move(*looseChange_);
    looseChange_.reset();
    recordStep(change.caption, change.before, {});
}

void TfrmMain::postPendingRows()
{
    for (dm::MemTable* table : dm_.dataTables()) {
        const auto state = table->state();
        if (state == dm::MemTable::State::Insert || state == dm::MemTable::State::Edit)
            table->post();
    }
}

void TfrmMain::UndoItemClick()
{
    settleAppendedRows();
    postPendingRows();
    flushLooseChange();
    if (!undo_.canUndo())
        return;
    const UndoStack::Target target = undo_.undo();
    showState(*target.document, *target.view);
    updateUndoControls();
}

void TfrmMain::RedoItemClick()
{
    settleAppendedRows();
    postPendingRows();
    flushLooseChange();
    if (!undo_.canRedo())
        return;
    const UndoStack::Target target = undo_.redo();
    showState(*target.document, *target.view);
    updateUndoControls();
}

UndoDocument TfrmMain::captureDocument() const
{
    const UndoDocument& previous = undo_.current();
    return {dm::ops::DatabaseState::capture(dm_, previous.tables.get()), fdu_.FavCount};
}

UndoView TfrmMain::captureView() const
{
    UndoView view;
    view.tab = currentTab();
    view.favouritesTab = nav_.favouritesTab();
    view.filterChecked = filterChecked();
    view.findText = findText();
    const auto tables = dm_.dataTables();
    for (size_t i = 0; i < tables.size(); ++i) {
        view.filters[i] = tables[i]->filter();
        view.rows[i] = tables[i]->bookmark();
    }
    return view;
}

// The tables come back with the rows, filters and current rows of the view; a sort
// in force stays in force, since the grids' title markers still show it.
void TfrmMain::showState(const UndoDocument& document, const UndoView& view)
{
    const auto tables = dm_.dataTables();
    std::array<QString, 7> sortFields;
    std::array<bool, 7> descending{};
    for (size_t i = 0; i < tables.size(); ++i) {
        sortFields[i] = tables[i]->sortFields();
        descending[i] = tables[i]->sortDescending();
    }
    restoring_ = true;
    dm_.DetachControls();
    try {
        document.tables->restoreInto(dm_);
        fdu_.FavCount = document.favCount;
        for (size_t i = 0; i < tables.size(); ++i) {
            if (tables[i]->sortFields() != sortFields[i] || tables[i]->sortDescending() != descending[i])
                tables[i]->sortOn(sortFields[i], descending[i]);
            tables[i]->setFilter(view.filters[i]);
        }
        nav_.setTab(view.tab);
        nav_.setFavouritesTab(view.favouritesTab);
        nav_.setFilterChecked(view.filterChecked);
        setFindText(view.findText);
        applyFind();
        for (size_t i = 0; i < tables.size(); ++i)
            tables[i]->gotoBookmark(view.rows[i]);
    } catch (...) {
        dm_.AttachControls();
        restoring_ = false;
        throw;
    }
    dm_.AttachControls();
    restoring_ = false;
    showCurrentRows();
}

void TfrmMain::startHistory()
{
    looseChange_.reset();
    undo_.reset(captureDocument());
    tracker_.markSaved();
    updateUndoControls();
}

void TfrmMain::markSavedState()
{
    // A save may renumber rows; the state it wrote is the one to come back to.
    undo_.replaceCurrent(captureDocument());
    undo_.markClean();
    tracker_.markSaved();
    updateUndoControls();
}

void TfrmMain::setTitleBase(const QString& title)
{
    titleBase_ = title;
    updateUndoControls();
}

void TfrmMain::updateUndoControls()
{
    if (!UndoItem)
        return;
    const QString undoCaption = undo_.undoCaption().text(language());
    const QString redoCaption = undo_.redoCaption().text(language());
    UndoItem->setEnabled(fileOpen_ && undo_.canUndo());
    RedoItem->setEnabled(fileOpen_ && undo_.canRedo());
    UndoItem->setText(undoCaption.isEmpty() ? Caption::tr("Отменить") : Caption::tr("Отменить: ") + undoCaption);
    RedoItem->setText(redoCaption.isEmpty() ? Caption::tr("Повторить") : Caption::tr("Повторить: ") + redoCaption);
    UndoItem->setToolTip(UndoItem->text());
    RedoItem->setToolTip(RedoItem->text());
    if (!titleBase_.isEmpty())
        setWindowTitle(isModified() ? titleBase_ + QStringLiteral(" *") : titleBase_);
    updateFindCount();
    // Rows a filter hides change without a word to the views, so the totals are
    // taken again after every step, undo and redo as well.
    if (counts_)
        counts_->refresh();
}
