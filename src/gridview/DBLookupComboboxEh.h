#pragma once
#include "gridview/FieldLink.h"
#include "gridview/SourceListener.h"

#include <QComboBox>
#include <QList>

class QStandardItemModel;

namespace grid {

// A combo box bound to an integer field: lists the rows of a lookup list, shows
// the one whose key equals the field and, when the user picks an entry, writes
// its key into the field (edit, set, post). Follows the current row.
class DBLookupComboboxEh : public QComboBox {
    Q_OBJECT
public:
    explicit DBLookupComboboxEh(QWidget* parent = nullptr);

    void setDataSource(dm::DataSource* source);
    void setDataField(const QByteArray& fieldName);
    // The list: rows of `source`'s table, keyed by `keyField`, showing `listField`.
    void setListSource(dm::DataSource* source, const QByteArray& keyField = "Code",
                       const QByteArray& listField = "Name");

    // A drop-down that shows these fields of the list as titled columns (the
    // list field among them), `width` pixels wide; empty: the list field alone.
    void setDropDownColumns(const QList<QByteArray>& fields, int width = 0);

    dm::DataSource* dataSource() const { return link_.dataSource(); }
    const QByteArray& dataField() const { return link_.fieldName(); }
    // The field's value, or an invalid QVariant while there is no current row.
    QVariant keyValue() const { return link_.value(); }

signals:
    void errorOccurred(const QString& message);

private:
    void rebuildList();
    void showFieldValue();
    void onActivated(int index);

    FieldLink link_;
    SourceListener list_;
    QStandardItemModel* items_;
    QList<QByteArray> dropDownColumns_;
    QByteArray keyField_ = "Code";
    QByteArray listField_ = "Name";
    bool updating_ = false;
};

} // namespace grid
