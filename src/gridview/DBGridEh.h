#pragma once
#include "gridview/GridColumn.h"
#include "gridview/IncrementalSearch.h"
#include "gridview/ShapedTexts.h"
#include "gridview/SortMarkerList.h"

#include "tableengine/DataSource.h"
#include "tableengine/MemTable.h"

#include <QFlags>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QMenu;
class QSettings;

namespace grid {

class TableModel;
class SortHeaderView;
struct ColumnNeed;

// The data-aware grid: a view of a data source's table that keeps the table's
// current row and its own in step, makes the pressed row current before
// mouseDown, follows the mouse while a button is held, marks sort columns in
// its titles and keeps its column layout in an ini section.
class DBGridEh : public QTableView {
    Q_OBJECT
public:
    enum Operation { AllowUpdate = 0x1, AllowDelete = 0x2, AllowAppend = 0x4 };
    Q_DECLARE_FLAGS(Operations, Operation)

    // What the cell-drawing hook may change. While the hook runs, the table's
    // fields read the drawn row.
    struct CellParams {
        int row = -1;    // model row
        int column = -1; // model column
        QByteArray fieldName;
        QFont font;
    };
    using GetCellParams = std::function<void(DBGridEh& grid, CellParams& params)>;

    explicit DBGridEh(QWidget* parent = nullptr);
    ~DBGridEh() override;

    // ---- binding
    void setDataSource(dm::DataSource* source);
    dm::DataSource* dataSource() const;
    dm::MemTable* table() const; // nullptr while unbound
    TableModel* tableModel() const { return model_; }
    void setColumns(std::vector<GridColumn> columns); // empty: the table's shown fields
    QByteArray columnFieldName(int column) const;     // model column
    int columnOfField(const QByteArray& fieldName) const;

    // ---- behaviour from the window's layout
    void setAllowedOperations(Operations ops);
    Operations allowedOperations() const { return allowed_; }
    void setFitColumnsToWidth(bool on);
    bool fitColumnsToWidth() const { return fitColumns_; }
    // The column of the rows' names; fitting never makes it narrower than about
    // 16 characters (more for longer names on screen, up to 24). Other columns keep their title, numbers and short
    // codes also the widest value on screen, other names that value up to about 16 characters. Before any
    // column is squeezed, each gets the width of its widest value on screen (up to about 24 characters).
    void setNameColumn(const QByteArray& fieldName) { nameField_ = fieldName; }
    // The column numbering the rows ("N" unless set): it is sized for the row count,
    // so numbers off screen are not cut when the count gains a digit.
    void setRowNumberColumn(const QByteArray& fieldName) { rowNumberField_ = fieldName; }
    void setHighlightCurrentRow(bool on);
    // While a button is held over another row, a line shows where the pressed row
    // would land: above the row under the mouse when dragged up, below it when down.
    void setDropIndicator(bool on) { dropIndicator_ = on; }
    // Typing in the current column searches it; `preferredOverEditing` false lets
    // typing (and a double click) start an edit instead, in the current column or,
    // when that cannot be edited, in the row's first column that can.
    void setIncrementalSearch(bool on, bool preferredOverEditing = true);
    IncrementalSearch& incrementalSearch() { return search_; }

    // ---- cell drawing
    void setGetCellParams(GetCellParams hook) { getCellParams_ = std::move(hook); }
    // Runs the hook for one cell with the drawn row active in the table.
    CellParams cellParams(int row, int column, const QFont& baseFont);
    // The texts this grid has drawn or measured, laid out once.
    ShapedTexts& shapedTexts() const { return texts_; }

    // ---- titles and sort markers
    void setTitleButtons(bool on);           // titles clickable (titleClick)
    void setMultiColumnSortMarking(bool on); // off: marking a column clears the others
    // The grid cycles the clicked column none -> up -> down -> none itself and sorts
    // its table by the marked columns (MemTable::sortOn).
    void setAutoSortMarking(bool on);
    SortMarker sortMarker(int column) const;
    void setSortMarker(int column, SortMarker marker);
    QList<int> sortMarkedColumns() const; // model columns, in marking order
    void clearSortMarkers();
    // Field to sort a column by: a lookup column's key field, else its own field.
    QByteArray sortFieldOf(int column) const;

    // ---- column layout in an ini section (order, widths, hidden columns)
    void saveColumnsLayout(QSettings& settings, const QString& section) const;
    void restoreColumnsLayout(QSettings& settings, const QString& section);

    // ---- columns the user sizes and chooses
    // Dragging a title's border gives the column the user's width; fitting keeps it
    // and shares the rest among the other columns.
    bool isSizedByUser(int column) const;
    // A right click on the titles lists the columns to show or hide; the last shown
    // column cannot be hidden.
    void setColumnShown(int column, bool shown);
    QMenu* columnChooser();
    // The default layout: every column shown and fitted again.
    void resetColumnsLayout();

    // ---- several rows chosen together (Shift and Ctrl clicks, Ctrl+A)
    // The current row stays the table's cursor; a plain click or a move of the
    // cursor by code chooses that one row again.
    void setMultiSelect(bool on);
    bool multiSelect() const;
    std::vector<dm::RowId> selectedRowIds() const; // in the order shown
    void selectRowIds(const std::vector<dm::RowId>& rows);
    // From a plain press on a row of a choice of several rows until the release has
    // been reported: the press grabbed the whole choice to drag it.
    bool draggingSelection() const { return draggingSelection_; }

    // ---- typing not yet finished
    // Writes what an open cell editor holds to the table and closes the editor.
    // false when the table refused it: the editor stays open with the typed text
    // (the refusal has been reported through errorOccurred).
    bool commitOpenEditor();
    bool isEditingCell() const { return state() == QAbstractItemView::EditingState; }
    // Typed text is first put to this rule (for text fields): a non-empty answer
    // refuses the text with that message.
    using TextRule = std::function<QString(const QString& typed)>;
    void setTextRule(TextRule rule);
    // Text typed into the column of `field` goes to `take` instead of the table
    // (TableModel::setTypedTaker); a refusal keeps the editor open and is told
    // through `notice`, not as an error.
    void setTypedTaker(const QByteArray& field, std::function<QString(const QString& typed)> take);
    // A row appended by Down on the last row (or Insert) stays only when the user
    // changes it; leaving it untouched takes it back, as if it had never been
    // appended. Commands that work on the whole list take it back first.
    bool hasPendingAppend() const { return appended_ != dm::NoRow; }
    // Settles a pending appended row: kept when changed, else taken back.
    void settleAppend();
    // A command acts on the list as it is: the pending row stays, changed or not.
    void keepAppend();

    // ---- bookmarks
    dm::Bookmark saveBookmark() const;
    bool restoreBookmark(dm::Bookmark bookmark);

signals:
    // Carry the Qt event; the press has already made the pressed row current.
    void mouseDown(QMouseEvent* event);
    void mouseUp(QMouseEvent* event);
    void keyUp(QKeyEvent* event);
    void titleClick(int column, const QByteArray& fieldName);
    // Ctrl+Up (-1) or Ctrl+Down (+1) with several rows allowed to be chosen.
    void blockMoveKey(int direction);
    // Tab after the last cell (next true) or Shift+Tab before the first: the focus
    // should go to the next or previous panel. Without a receiver the focus follows
    // the window's tab order.
    void leaveGrid(bool next);
    void errorOccurred(const QString& message);
    void notice(const QString& message); // for the status bar
    // A row appended by Down was left: changed (kept) or untouched (taken back).
    void appendSettled(bool kept);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Tab and Shift+Tab step through the cells of the current row, never to another row.
    bool focusNextPrevChild(bool next) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void onTableCurrentChanged(int row);
    void onModelReset();
    void onTitleSectionClicked(int logicalIndex);
    void onSectionResized(int logicalIndex, int oldSize, int newSize);
    void applyAutoSort(int clickedColumn);
    void applyInitialWidths();
    void showColumnChooser(const QPoint& pos);
    void fitColumns();
    ColumnNeed needOf(int column) const;
    int widestValueOnScreen(int column) const;
    bool stepWithinRow(bool next);
    int editableColumnFrom(int column) const;
    void useDistinctInactiveHighlight();
    void drawDropLine();
    bool isFixedWidth(int column) const;
    void updateEditTriggers();
    bool makeRowCurrent(int row);
    bool handleSearchKey(QKeyEvent* event);
    bool handleOperationKey(QKeyEvent* event);
    bool handleBlockMoveKey(QKeyEvent* event);
    void appendRow(dm::MemTable& table);
    void onModelError(const QString& message);
    void keepRefusedEditor(); // the editor being committed stays open with its text

    TableModel* model_;
    SortHeaderView* header_;
    SortMarkerList markers_;
    IncrementalSearch search_;
    GetCellParams getCellParams_;
    Operations allowed_ = Operations(AllowUpdate | AllowDelete | AllowAppend);
    bool fitColumns_ = false;
    bool searchOn_ = false;
    bool searchPreferred_ = true;
    bool titleButtons_ = false;
    bool multiMarking_ = false;
    bool autoMarking_ = false;
    bool syncing_ = false;
    bool keepSelection_ = false; // the cursor moves without changing the choice
    bool draggingSelection_ = false;
    bool fitting_ = false;
    bool fitOnShow_ = false; // reset or resized while not shown: fit when shown
    bool dropIndicator_ = false;
    int pressedRow_ = -1; // visible position pressed, while the button is held
    QByteArray nameField_;
    QByteArray rowNumberField_ = "N";
    QPointer<QWidget> committingEditor_;
    QPointer<QWidget> refusedEditor_; // kept open with a value the table refused
    QVariant refusedValue_;
    dm::RowId appended_ = dm::NoRow; // appended by Down and not changed yet
    std::shared_ptr<const dm::MemTable::Snapshot> beforeAppend_;
    QVariantList appendedValues_;   // the appended row as the table's rules made it
    std::vector<int> designWidths_; // per model column, before fitting to the width
    std::vector<int> userWidths_;   // per model column, 0 where the user has not sized it
    QMenu* columnChooser_ = nullptr;
    QStringList columnNames_; // fields of the columns the widths were set for
    mutable ShapedTexts texts_;
};

} // namespace grid

Q_DECLARE_OPERATORS_FOR_FLAGS(grid::DBGridEh::Operations)
