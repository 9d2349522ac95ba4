#pragma once
#include "gridview/GridColumn.h"

#include "gridview/BoundTable.h"
#include "gridview/ShownRows.h"

#include <QAbstractTableModel>

#include <functional>
#include <vector>

namespace grid {

// A Qt model over the table a data source is bound to: one row per row the
// table's filter lets through, in the table's current order. It follows the
// table's notifier; an unbound data source shows no rows. The texts it has
// shown are kept until a table of the same database changes (see ShownRows), so
// painting and scrolling over rows already seen do not read the tables again.
class TableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TableModel(QObject* parent = nullptr);
    ~TableModel() override;

    void setDataSource(dm::DataSource* source);
    dm::DataSource* dataSource() const { return bound_.dataSource(); }
    dm::MemTable* table() const { return bound_.table(); } // nullptr while unbound

    // Empty: the table's shown fields in order.
    void setColumns(std::vector<GridColumn> columns);
    bool definesOwnColumns() const { return !ownColumns_.empty(); }

    // Effective columns (grid-defined or from the table's fields). A column whose
    // field the table does not have shows nothing.
    int fieldIndexOf(int column) const;               // -1 when none
    const dm::FieldDef* fieldDefOf(int column) const; // nullptr when none
    QByteArray fieldNameOf(int column) const;
    int columnOfField(const QByteArray& fieldName) const; // -1 when not shown
    int widthInCharsOf(int column) const;                 // the field's display width
    int widthInPixelsOf(int column) const;                // the grid's own width, 0 when none
    const GridColumn* column(int column) const;           // nullptr when out of range
    bool isColumnEditable(int column) const;

    // Editing through the model: off makes every cell read-only.
    void setEditable(bool on);
    bool editable() const { return editable_; }

    dm::RowId rowIdAt(int row) const;
    int rowOf(dm::RowId id) const;               // -1 when not shown
    int currentRow() const;                      // -1 when none
    QVariant valueAt(int row, int column) const; // as the table holds it
    QString textAt(int row, int column) const;   // as displayed

    // Titles follow the window's language; kept texts are worked out again.
    void retranslate();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Edit, set, post on the table. A refused value (a character with no
    // Windows-1251 form, a number that does not parse, a table error) leaves the
    // row as it was, emits errorOccurred and returns false.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Sets a lookup column's key field to `key` (edit, set, post).
    bool setLookupKey(int row, int column, const QVariant& key);
    // Typed text for a text field is put to this first; a non-empty answer refuses it.
    void setTextRule(std::function<QString(const QString& typed)> rule) { textRule_ = std::move(rule); }
    // Text typed into the column of `field` is not stored but handed to `take`, with
    // the edited row current (a typed N moves the row to that place). A non-empty
    // answer refuses the text with that notice (noticeOccurred), the row as it was.
    using TypedTaker = std::function<QString(const QString& typed)>;
    void setTypedTaker(const QByteArray& field, TypedTaker take);

signals:
    void tableCurrentChanged(int row); // -1: no current row
    void errorOccurred(const QString& message);
    void noticeOccurred(const QString& message); // a typed text a taker refused

private:
    void listenTo(dm::TableNotifier& notifier, QObject* receiver);

    void onRebound();
    void rebuildColumns();
    bool isRowValid(int row) const;
    bool writeField(int row, int fieldIndex, const QVariant& value);
    bool handTyped(int row, const TypedTaker& take, const QString& typed);
    bool buildRow(int row, std::vector<ShownCell>& cells) const;
    const ShownCell* shownCell(int row, int column) const;

    // What data() needs of a column without reading a row.
    struct ColumnLook {
        const dm::FieldDef* def = nullptr; // nullptr: the column names no field of the table
        bool boolean = false;
        int alignment = 0;
    };

    BoundTable bound_;
    std::vector<GridColumn> ownColumns_;
    std::vector<GridColumn> columns_;
    std::vector<int> fieldIndexes_;
    std::vector<ColumnLook> looks_;
    mutable ShownRows shown_;
    const dm::MemTable* schema_ = nullptr; // the table the columns were resolved against
    int rowCount_ = 0;                     // rows the views know of
    bool editable_ = true;
    std::function<QString(const QString&)> textRule_;
    std::vector<std::pair<QByteArray, TypedTaker>> typedTakers_;
};

} // namespace grid
