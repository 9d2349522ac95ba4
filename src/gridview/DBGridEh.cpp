/*
 * A table view over a MemTable, kept in step with the table's current row in both directions, with
 * the syncing_ flag stopping the loop. On top of the view it adds rows appended by Insert or by
 * Down past the end; an appended row left unchanged is undone when the user leaves it
 * (settleAppend). It also handles Ctrl+Delete, type-to-search, a cell editor that stays open after
 * its value is refused, sort markers on the titles that may also sort the table, and column widths
 * fitted to the values. Exceptions from the table are caught and emitted as errorOccurred instead
 * of passing through the view.
 */
#include "gridview/DBGridEh.h"

#include "gridview/GridItemDelegate.h"
#include "gridview/SortHeaderView.h"
#include "gridview/TableEdit.h"
#include "gridview/TableModel.h"

#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace grid {
namespace {

constexpr int CellPadding = 8; // pixels added to a width given in characters

// What an editor holds, read through its user property (a line edit's text, a
// combo box's current text), so a refused value can be told from a new one.
QVariant editorValue(QWidget* editor)
{
    // An editor without a user property yields an empty QVariant.
    const QMetaProperty property = editor->metaObject()->userProperty();
    return property.isValid() ? property.read(editor) : QVariant();
}

QVariantList rowValues(dm::MemTable& table, dm::RowId row)
{
    // Calculated and lookup fields are skipped, so settleAppend compares stored values only.
    QVariantList values;
    const dm::MemTable::RowScope scope(table, row);
    for (int f = 0; f < int(table.fieldDefs().size()); ++f)
        if (table.fieldDefs()[size_t(f)].kind != dm::FieldKind::Calculated
            && table.fieldDefs()[size_t(f)].kind != dm::FieldKind::Lookup)
            values << table.field(f).value();
    return values;
}

QStringList fieldNamesOf(const TableModel& model)
{
    QStringList names;
    for (int c = 0; c < model.columnCount(); ++c)
        names << QString::fromLatin1(model.fieldNameOf(c));
    return names;
}

} // namespace

DBGridEh::DBGridEh(QWidget* parent)
    : QTableView(parent), model_(new TableModel(this)), header_(new SortHeaderView(markers_, this))
{
    // The pointer types are registered so that signals carrying them, such as mouseDown and keyUp,
    // can also be used through queued connections.
    qRegisterMetaType<QMouseEvent*>();
    qRegisterMetaType<QKeyEvent*>();
    setHorizontalHeader(header_);
    setModel(model_);
    setItemDelegate(new GridItemDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    header_->setSectionsMovable(true);
    // The filter lets presses and releases on the titles reach mouseDown and mouseUp (see
    // eventFilter).
    header_->viewport()->installEventFilter(this);
    useDistinctInactiveHighlight();

    connect(model_, &TableModel::tableCurrentChanged, this, &DBGridEh::onTableCurrentChanged);
    connect(model_, &TableModel::modelReset, this, &DBGridEh::onModelReset);
    connect(model_, &TableModel::errorOccurred, this, &DBGridEh::onModelError);
    connect(model_, &TableModel::noticeOccurred, this, [this](const QString& message) {
        // A notice raised during a commit marks the editor as refused, just as an error does, so
        // the editor stays open.
        keepRefusedEditor();
        emit notice(message);
    });
    // A row added may hold a wider value than those the columns were fitted to
    // (a channel numbered 100 after 99); the fit follows once the row is filled.
    connect(model_, &TableModel::rowsInserted, this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Only a visible grid is fitted here; a hidden grid is left as it is.
                if (isVisible())
                    fitColumns();
            },
            Qt::QueuedConnection);
    });
    connect(header_, &QHeaderView::sectionClicked, this, &DBGridEh::onTitleSectionClicked);
    connect(header_, &QHeaderView::sectionResized, this, &DBGridEh::onSectionResized);
    header_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header_, &QHeaderView::customContextMenuRequested, this, &DBGridEh::showColumnChooser);
    updateEditTriggers();
}

DBGridEh::~DBGridEh() = default;

// ---- binding

void DBGridEh::setDataSource(dm::DataSource* source)
{
    model_->setDataSource(source);
}

dm::DataSource* DBGridEh::dataSource() const
{
    return model_->dataSource();
}

dm::MemTable* DBGridEh::table() const
{
    return model_->table();
}

void DBGridEh::setColumns(std::vector<GridColumn> columns)
{
    model_->setColumns(std::move(columns));
}

QByteArray DBGridEh::columnFieldName(int column) const
{
    return model_->fieldNameOf(column);
}

int DBGridEh::columnOfField(const QByteArray& fieldName) const
{
    return model_->columnOfField(fieldName);
}

void DBGridEh::onModelReset()
{
    if (appended_ != dm::NoRow && (!table() || table()->visiblePosOf(appended_) < 0))
        appended_ = dm::NoRow; // replaced with other rows (a load, an undo step)
    const QStringList names = fieldNamesOf(*model_);
    // A changed set of columns starts over: the old markers belong to the old columns, and the
    // widths come from the design values again. Otherwise only the fit is redone, either now or
    // when the grid is next shown.
    if (names != columnNames_) {
        columnNames_ = names;
        markers_.clear();
        applyInitialWidths();
    } else if (window()->isVisible() && !isVisible()) {
        fitOnShow_ = true; // a grid on a page not shown has no values on screen yet
    } else {
        fitColumns(); // number columns follow the values now on screen
    }
    // After the reset the selection follows the table's current row again.
    onTableCurrentChanged(model_->currentRow());
}

void DBGridEh::applyInitialWidths()
{
    // A column with no width in pixels gets one from its width in characters; for example, 10
    // characters at an average of 7 pixels give 10*7+8 = 78.
    const int charWidth = fontMetrics().averageCharWidth();
    designWidths_.assign(model_->columnCount(), 0);
    userWidths_.assign(model_->columnCount(), 0);
    fitting_ = true;
    for (int c = 0; c < model_->columnCount(); ++c) {
        const int pixels = model_->widthInPixelsOf(c);
        designWidths_[c] = pixels > 0 ? pixels : model_->widthInCharsOf(c) * charWidth + CellPadding;
        header_->setSectionResizeMode(c, isFixedWidth(c) ? QHeaderView::Fixed : QHeaderView::Interactive);
        // Without this, the header's minimum would widen a narrow fixed column; lowering the
        // minimum lets the design width stand.
        if (isFixedWidth(c) && designWidths_[c] < header_->minimumSectionSize())
            header_->setMinimumSectionSize(designWidths_[c]);
        setColumnWidth(c, designWidths_[c]);
    }
    fitting_ = false;
    fitColumns();
}

// ---- current row in step both ways

void DBGridEh::onTableCurrentChanged(int row)
{
    // Leaving a row appended by Down settles it, once the move is over.
    if (appended_ != dm::NoRow && table() && table()->currentRow() != appended_)
        QMetaObject::invokeMethod(
            this, [this] { settleAppend(); }, Qt::QueuedConnection);
    // syncing_ breaks the loop: setting the view's current index calls currentChanged, which would
    // otherwise move the table again.
    if (syncing_)
        return;
    syncing_ = true;
    // A row outside the model, such as -1 for an empty table, clears the selection.
    if (row < 0 || row >= model_->rowCount()) {
        selectionModel()->clear();
    } else {
        int column = currentIndex().column();
        // With no current column, the first column on screen is taken through its logical index,
        // because columns can be moved.
        if (column < 0)
            column = header_->logicalIndex(0);
        const QModelIndex index = model_->index(row, qMax(column, 0));
        // keepSelection_ is set during a press or drag that must keep a choice of several rows;
        // then only the current index moves.
        selectionModel()->setCurrentIndex(index, keepSelection_
                                                     ? QItemSelectionModel::NoUpdate
                                                     : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    }
    syncing_ = false;
}

void DBGridEh::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Moving to another column restarts the typed search, which matches in the current column.
    if (current.column() != previous.column())
        search_.reset();
    if (syncing_ || !current.isValid() || !table())
        return;
    // When the user moves the view's row, the table follows, unless it is already on that row.
    if (current.row() != table()->currentVisiblePos())
        makeRowCurrent(current.row());
}

bool DBGridEh::makeRowCurrent(int row)
{
    dm::MemTable* t = table();
    if (!t || row < 0 || row >= model_->rowCount())
        return false;
    if (t->currentVisiblePos() == row)
        return true;
    // If the move throws, the error is emitted and the view is put back on the row the table still
    // has as current.
    try {
        return t->gotoVisiblePos(row);
    } catch (const std::exception& e) {
        emit errorOccurred(QString::fromUtf8(e.what()));
        onTableCurrentChanged(t->currentVisiblePos());
        return false;
    }
}

// ---- mouse and keys

void DBGridEh::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // With Shift or Ctrl in a multi-select grid, the view itself changes the choice.
    const bool choosing = multiSelect() && (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    // A plain press on one of several chosen rows may start a drag of them all, so their selection
    // must survive the row change.
    draggingSelection_ = multiSelect() && index.isValid() && !choosing
                         && selectionModel()->isRowSelected(index.row(), QModelIndex())
                         && selectionModel()->selectedRows().size() > 1;
    // Shift and Ctrl clicks change the choice themselves; a press on a chosen row keeps it for a drag.
    keepSelection_ = choosing || draggingSelection_;
    // pressedRow_ holds the row under a plain left press until the release, which repaints the
    // viewport.
    pressedRow_ = index.isValid() && event->button() == Qt::LeftButton && !choosing ? index.row() : -1;
    if (index.isValid())
        makeRowCurrent(index.row());
    // The flag is reset right after the move, so later moves driven by the table clear the
    // selection as usual.
    keepSelection_ = false;
    QTableView::mousePressEvent(event);
    emit mouseDown(event);
}

void DBGridEh::mouseMoveEvent(QMouseEvent* event)
{
    // With a button held and no editor open, the current row follows the pointer; in a
    // multi-select grid the view's own move handling is skipped.
    if (event->buttons() != Qt::NoButton && state() != QAbstractItemView::EditingState) {
        const QModelIndex index = indexAt(event->position().toPoint());
        keepSelection_ = draggingSelection_;
        if (index.isValid())
            makeRowCurrent(index.row());
        keepSelection_ = false;
        if (dropIndicator_)
            viewport()->update();
        // Holding the button drags rows here; it does not sweep out a choice.
        if (multiSelect())
            return;
    }
    QTableView::mouseMoveEvent(event);
}

void DBGridEh::mouseReleaseEvent(QMouseEvent* event)
{
    if (pressedRow_ >= 0) {
        pressedRow_ = -1;
        viewport()->update();
    }
    if (draggingSelection_) {
        // The drop keeps the choice; the release does not narrow it to the drop row.
        emit mouseUp(event);
        draggingSelection_ = false;
        return;
    }
    QTableView::mouseReleaseEvent(event);
    emit mouseUp(event);
}

// ---- several rows chosen together

void DBGridEh::setMultiSelect(bool on)
{
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool DBGridEh::multiSelect() const
{
    return selectionMode() == QAbstractItemView::ExtendedSelection;
}

std::vector<dm::RowId> DBGridEh::selectedRowIds() const
{
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows << index.row();
    // Sorting by view position gives the ids in the order shown, from top to bottom; rows without
    // an id are dropped.
    std::sort(rows.begin(), rows.end());
    std::vector<dm::RowId> ids;
    ids.reserve(size_t(rows.size()));
    for (const int row : rows)
        if (const dm::RowId id = model_->rowIdAt(row); id != dm::NoRow)
            ids.push_back(id);
    return ids;
}

void DBGridEh::selectRowIds(const std::vector<dm::RowId>& rows)
{
    dm::MemTable* t = table();
    if (!t)
        return;
    std::vector<int> positions;
    // Ids that are not among the shown rows give a negative position and are skipped.
    for (const dm::RowId id : rows)
        if (const int pos = t->visiblePosOf(id); pos >= 0)
            positions.push_back(pos);
    std::sort(positions.begin(), positions.end());
    QItemSelection choice;
    const int lastColumn = qMax(model_->columnCount() - 1, 0);
    // Runs of consecutive positions become one range: positions 2, 3, 4 and 7 give the ranges 2–4
    // and 7–7, each spanning all columns.
    for (size_t i = 0; i < positions.size();) {
        size_t j = i;
        while (j + 1 < positions.size() && positions[j + 1] == positions[j] + 1)
            ++j;
        choice.select(model_->index(positions[i], 0), model_->index(positions[j], lastColumn));
        i = j + 1;
    }
    selectionModel()->select(choice, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void DBGridEh::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The texts shown are made again, which would put the cell's value back
        // into an open editor: what is being typed stays.
        QWidget* editor = isEditingCell() ? indexWidget(currentIndex()) : nullptr;
        const QVariant typed = editor ? editorValue(editor) : QVariant();
        model_->retranslate();
        if (editor)
            editor->metaObject()->userProperty().write(editor, typed);
    }
    QTableView::changeEvent(event);
}

bool DBGridEh::eventFilter(QObject* watched, QEvent* event)
{
    // A press on the titles counts as a press in the grid; the current row stays.
    if (watched == header_->viewport()) {
        if (event->type() == QEvent::MouseButtonPress)
            emit mouseDown(static_cast<QMouseEvent*>(event));
        else if (event->type() == QEvent::MouseButtonRelease)
            emit mouseUp(static_cast<QMouseEvent*>(event));
    }
    return QTableView::eventFilter(watched, event);
}

void DBGridEh::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        // Ctrl+Tab belongs to the window (it changes panels); the view would step rows.
        if (event->modifiers() & Qt::ControlModifier)
            event->ignore();
        else
            focusNextPrevChild(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    if (state() != QAbstractItemView::EditingState) {
        // Outside editing, a key goes to block moves first, then to row operations, then to
        // search; any other key ends the typed search.
        if (handleBlockMoveKey(event) || handleOperationKey(event) || handleSearchKey(event))
            return;
        search_.reset();
    }
    QTableView::keyPressEvent(event);
}

void DBGridEh::keyReleaseEvent(QKeyEvent* event)
{
    QTableView::keyReleaseEvent(event);
    emit keyUp(event);
}

bool DBGridEh::handleBlockMoveKey(QKeyEvent* event)
{
    // The keypad flag is masked off, so the arrows on the keypad work the same as the others.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (!multiSelect() || mods != Qt::ControlModifier || (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down))
        return false;
    emit blockMoveKey(event->key() == Qt::Key_Up ? -1 : 1);
    return true;
}

bool DBGridEh::handleOperationKey(QKeyEvent* event)
{
    dm::MemTable* t = table();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool deleteKey = event->key() == Qt::Key_Delete && mods == Qt::ControlModifier;
    const bool insertKey = event->key() == Qt::Key_Insert && mods == Qt::NoModifier;
    const bool downPastEnd = event->key() == Qt::Key_Down && mods == Qt::NoModifier && t
                             && t->currentVisiblePos() == model_->rowCount() - 1;
    // Keys that are not operations go on to other handling; Down on the last row counts as an
    // operation only when appending is allowed, and otherwise it is a plain move.
    if (!deleteKey && !insertKey && !(downPastEnd && allowed_.testFlag(AllowAppend)))
        return false;
    // An Insert or Ctrl+Delete that is not allowed is swallowed, not passed on to the view.
    if (!t || (deleteKey && !allowed_.testFlag(AllowDelete)) || (insertKey && !allowed_.testFlag(AllowAppend)))
        return true;
    try {
        if (deleteKey) {
            if (!t->isEmpty())
                t->deleteRecord();
        } else if (t->currentRow() != appended_ || appended_ == dm::NoRow) {
            appendRow(*t);
        }
    } catch (const std::exception& e) {
        // The table's pending edit is cancelled before the error is emitted.
        TableEdit::cancelPending(*t);
        emit errorOccurred(QString::fromUtf8(e.what()));
    }
    return true;
}

// The new row takes the table's defaults and is shown at once; it stays pending
// until the user leaves it (settleAppend).
void DBGridEh::appendRow(dm::MemTable& table)
{
    // Any earlier pending append is settled first, so at most one append is pending at a time.
    settleAppend();
    // This snapshot, taken before the append, is what settleAppend restores when the row is left
    // unchanged.
    beforeAppend_ = table.snapshot();
    table.append();
    table.post();
    appended_ = table.currentRow();
    // The values right after the post are the baseline that is compared when the user leaves the
    // row.
    appendedValues_ = rowValues(table, appended_);
}

void DBGridEh::settleAppend()
{
    const dm::RowId row = appended_;
    if (row == dm::NoRow)
        return;
    // appended_ is cleared first, so a settle queued again by the restore's own row changes
    // returns at once.
    appended_ = dm::NoRow;
    const auto before = std::move(beforeAppend_);
    dm::MemTable* t = table();
    // A row that is gone, or that the user changed, is kept, and appendSettled(true) reports it.
    if (!t || t->visiblePosOf(row) < 0 || rowValues(*t, row) != appendedValues_) {
        emit appendSettled(true);
        return;
    }
    // Nothing else of the table can have changed meanwhile: another row is
    // reached only by leaving this one. The view of the table is the user's
    // of now, though.
    const dm::RowId back = t->currentRow();
    const QString filter = t->filter();
    const QString sortFields = t->sortFields();
    const bool descending = t->sortDescending();
    try {
        // The snapshot may bring back the filter and sort from before the append, so the present
        // ones are applied again where they differ, and the row the user moved to is made current
        // again.
        t->restore(before);
        if (t->filter() != filter)
            t->setFilter(filter);
        if (t->sortFields() != sortFields || t->sortDescending() != descending)
            t->sortOn(sortFields, descending);
        if (back != row)
            t->gotoBookmark(back);
    } catch (const std::exception& e) {
        emit errorOccurred(QString::fromUtf8(e.what()));
    }
    emit appendSettled(false);
}

void DBGridEh::keepAppend()
{
    // Dropping appended_ and the snapshot keeps the row as it is: leaving it then undoes nothing.
    appended_ = dm::NoRow;
    beforeAppend_.reset();
}

// ---- typing not yet finished

void DBGridEh::setTextRule(TextRule rule)
{
    model_->setTextRule(std::move(rule));
}

bool DBGridEh::commitOpenEditor()
{
    // A refused editor is committed again even when it is no longer the widget of the current
    // index.
    QWidget* editor = refusedEditor_ ? refusedEditor_.data() : indexWidget(currentIndex());
    if (state() != QAbstractItemView::EditingState || !editor)
        return true;
    refusedEditor_ = nullptr; // asked again: the refusal is shown again
    commitData(editor);
    // If the editor is still marked refused after commitData (through onModelError or a notice),
    // the value was not taken: the editor stays open and false is returned.
    if (editor == refusedEditor_)
        return false;
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void DBGridEh::commitData(QWidget* editor)
{
    // A refused value is reported once; losing the focus to the message box,
    // or to anything else, does not commit it again.
    if (editor == refusedEditor_ && editorValue(editor) == refusedValue_)
        return;
    refusedEditor_ = nullptr;
    // committingEditor_ tells keepRefusedEditor which editor an error raised during this commit
    // belongs to.
    committingEditor_ = editor;
    QTableView::commitData(editor);
    committingEditor_ = nullptr;
}

void DBGridEh::setTypedTaker(const QByteArray& field, std::function<QString(const QString& typed)> take)
{
    model_->setTypedTaker(field, std::move(take));
}

void DBGridEh::keepRefusedEditor()
{
    if (committingEditor_) {
        refusedEditor_ = committingEditor_;
        refusedValue_ = editorValue(committingEditor_);
    }
}

void DBGridEh::onModelError(const QString& message)
{
    keepRefusedEditor();
    emit errorOccurred(message);
}

void DBGridEh::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The editor keeps the refused text so the user can mend it; Esc gives it up.
    if (editor == refusedEditor_ && hint != QAbstractItemDelegate::RevertModelCache) {
        editor->setFocus();
        return;
    }
    if (editor == refusedEditor_)
        refusedEditor_ = nullptr;
    // Tab past an editor steps through the cells of this row only (focusNextPrevChild),
    // never into the next row as the view would.
    const bool tab = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    QTableView::closeEditor(editor, tab ? QAbstractItemDelegate::NoHint : hint);
    if (tab)
        focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
}

bool DBGridEh::handleSearchKey(QKeyEvent* event)
{
    // Only a printable key without Ctrl, Alt or Meta searches; Shift is allowed, so capitals can
    // be typed.
    if (!searchOn_ || event->text().isEmpty() || !event->text().at(0).isPrint()
        || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const int column = currentIndex().isValid() ? currentIndex().column() : header_->logicalIndex(0);
    // When editing wins over search, the current cell moves to the column that editableColumnFrom
    // gives, and the key is left to the view's AnyKeyPressed trigger.
    if (!searchPreferred_ && allowed_.testFlag(AllowUpdate)) {
        // Typing starts an edit, in the nearest column that can take one.
        const int editable = editableColumnFrom(column);
        if (editable >= 0) {
            if (editable != column && currentIndex().isValid())
                selectionModel()->setCurrentIndex(model_->index(currentIndex().row(), editable),
                                                  QItemSelectionModel::NoUpdate);
            return false;
        }
    }
    // search_ is given the key, the row count and a reader of this column's text, and returns a
    // row or -1; the key is consumed in both cases.
    const int row = search_.type(event->text(), model_->rowCount(), [&](int r) { return model_->textAt(r, column); });
    if (row >= 0) {
        makeRowCurrent(row);
        setCurrentIndex(model_->index(row, column));
    }
    return true;
}

// ---- behaviour

void DBGridEh::setAllowedOperations(Operations ops)
{
    allowed_ = ops;
    model_->setEditable(ops.testFlag(AllowUpdate));
    updateEditTriggers();
}

void DBGridEh::setIncrementalSearch(bool on, bool preferredOverEditing)
{
    searchOn_ = on;
    searchPreferred_ = preferredOverEditing;
    search_.reset();
    updateEditTriggers();
}

void DBGridEh::updateEditTriggers()
{
    if (!allowed_.testFlag(AllowUpdate)) {
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        return;
    }
    // When updates are allowed, a double click and the platform's edit key always start an edit;
    // any key does too, unless the search takes the keys.
    EditTriggers triggers = QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed;
    if (!searchOn_ || !searchPreferred_)
        triggers |= QAbstractItemView::AnyKeyPressed;
    setEditTriggers(triggers);
}

void DBGridEh::setHighlightCurrentRow(bool on)
{
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    // The selection is made again, so the new behaviour shows at once.
    onTableCurrentChanged(model_->currentRow());
}

// ---- cell drawing

DBGridEh::CellParams DBGridEh::cellParams(int row, int column, const QFont& baseFont)
{
    CellParams params;
    params.row = row;
    params.column = column;
    params.fieldName = model_->fieldNameOf(column);
    params.font = baseFont;
    dm::MemTable* t = table();
    const dm::RowId id = model_->rowIdAt(row);
    // Without a hook, a table or a row id, the cell keeps its defaults: its field name and the
    // base font.
    if (!getCellParams_ || !t || id == dm::NoRow)
        return params;
    try {
        // The scope makes this row current in the table, so the fields the hook reads are this
        // cell's row.
        dm::MemTable::RowScope scope(*t, id);
        getCellParams_(*this, params);
    } catch (const std::exception&) {
        // A failing hook leaves the cell as it is; painting must go on.
    }
    return params;
}

// ---- titles and sort markers

void DBGridEh::setTitleButtons(bool on)
{
    titleButtons_ = on;
}

void DBGridEh::setMultiColumnSortMarking(bool on)
{
    multiMarking_ = on;
}

void DBGridEh::setAutoSortMarking(bool on)
{
    autoMarking_ = on;
}

SortMarker DBGridEh::sortMarker(int column) const
{
    return markers_.marker(column);
}

void DBGridEh::setSortMarker(int column, SortMarker marker)
{
    if (column < 0 || column >= model_->columnCount())
        return;
    // In single-column marking, a new marker clears every other column's marker; setting None
    // clears only this column.
    if (!multiMarking_ && marker != SortMarker::None) {
        const QList<int> others = markers_.markedColumns();
        for (int other : others)
            if (other != column)
                markers_.setMarker(other, SortMarker::None);
    }
    markers_.setMarker(column, marker);
    header_->viewport()->update();
}

QList<int> DBGridEh::sortMarkedColumns() const
{
    return markers_.markedColumns();
}

void DBGridEh::clearSortMarkers()
{
    markers_.clear();
    header_->viewport()->update();
}

QByteArray DBGridEh::sortFieldOf(int column) const
{
    const dm::FieldDef* def = model_->fieldDefOf(column);
    // A lookup column sorts by its key field when it names one.
    if (def && def->kind == dm::FieldKind::Lookup && !def->keyField.isEmpty())
        return def->keyField;
    return model_->fieldNameOf(column);
}

void DBGridEh::onTitleSectionClicked(int logicalIndex)
{
    if (autoMarking_) {
        // Each click moves the marker through the cycle None, Up, Down and back to None.
        const SortMarker next = sortMarker(logicalIndex) == SortMarker::None ? SortMarker::Up
                                : sortMarker(logicalIndex) == SortMarker::Up ? SortMarker::Down
                                                                             : SortMarker::None;
        setSortMarker(logicalIndex, next);
        applyAutoSort(logicalIndex);
    }
    // titleClick is emitted whether or not auto-marking sorted the table.
    if (titleButtons_ || autoMarking_)
        emit titleClick(logicalIndex, model_->fieldNameOf(logicalIndex));
}

void DBGridEh::applyAutoSort(int clickedColumn)
{
    dm::MemTable* t = table();
    if (!t)
        return;
    QStringList fields;
    // Fields are joined with ';' in the order of the marked columns; with none marked, the table
    // is sorted on an empty list.
    for (int c : markers_.markedColumns())
        fields << QString::fromLatin1(sortFieldOf(c));
    const SortMarker clicked = sortMarker(clickedColumn);
    // The direction comes from the clicked column; when its marker was just cleared, the table
    // keeps its present direction.
    const bool descending = clicked == SortMarker::None ? t->sortDescending() : clicked == SortMarker::Down;
    try {
        t->sortOn(fields.join(QLatin1Char(';')), descending);
    } catch (const std::exception& e) {
        emit errorOccurred(QString::fromUtf8(e.what()));
    }
}

// ---- bookmarks

dm::Bookmark DBGridEh::saveBookmark() const
{
    return table() ? table()->bookmark() : dm::NoRow;
}

bool DBGridEh::restoreBookmark(dm::Bookmark bookmark)
{
    dm::MemTable* t = table();
    // NoRow means no bookmark, so nothing moves.
    if (!t || bookmark == dm::NoRow)
        return false;
    try {
        return t->gotoBookmark(bookmark);
    } catch (const std::exception& e) {
        emit errorOccurred(QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace grid
