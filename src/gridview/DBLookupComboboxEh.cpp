/*
 * Binds a combo box to an integer field through a FieldLink and fills its entries from a second
 * data source through a SourceListener. rebuildList turns the visible rows of the list's table
 * into rows of a QStandardItemModel and stores each row's key as UserRole data on the list field's
 * cell. showFieldValue then selects the entry whose key equals the field, and onActivated writes a
 * picked key back. updating_ is raised while the box changes its own selection, and onActivated
 * ignores activations while it is set.
 */
#include "gridview/DBLookupComboboxEh.h"

#include "gridview/FieldFormat.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

namespace grid {

DBLookupComboboxEh::DBLookupComboboxEh(QWidget* parent) : QComboBox(parent), items_(new QStandardItemModel(this))
{
    // Not editable, so the box can only show one of the list's entries and never free text.
    setEditable(false);
    setModel(items_);
    // A new current row or field value reselects the entry, and any change of the list's source
    // rebuilds the entries.
    connect(&link_, &FieldLink::changed, this, &DBLookupComboboxEh::showFieldValue);
    connect(&link_, &FieldLink::errorOccurred, this, &DBLookupComboboxEh::errorOccurred);
    connect(&list_, &SourceListener::changed, this, &DBLookupComboboxEh::rebuildList);
    connect(this, &QComboBox::activated, this, &DBLookupComboboxEh::onActivated);
}

void DBLookupComboboxEh::setDataSource(dm::DataSource* source)
{
    link_.setDataSource(source);
}

void DBLookupComboboxEh::setDataField(const QByteArray& fieldName)
{
    link_.setFieldName(fieldName);
}

void DBLookupComboboxEh::setListSource(dm::DataSource* source, const QByteArray& keyField, const QByteArray& listField)
{
    // The names are stored before the rebuild, which reads them to find the key and shown columns.
    keyField_ = keyField;
    listField_ = listField;
    list_.setDataSource(source);
    rebuildList();
}

void DBLookupComboboxEh::setDropDownColumns(const QList<QByteArray>& fields, int width)
{
    dropDownColumns_ = fields;
    if (!fields.isEmpty()) {
        // setView below makes the combo box the owner of this view.
        auto* table = new QTableView;
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->verticalHeader()->hide();
        // One line per entry, so a long list stays a list the eye can run down.
        table->setWordWrap(false);
        // Each row is one line of the view's font plus 4 pixels.
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
        table->horizontalHeader()->setStretchLastSection(true);
        setView(table);
        if (width > 0)
            table->setMinimumWidth(width);
    }
    rebuildList();
}

// One row per list entry; the column of the list field carries the key and is
// the one the closed box shows.
void DBLookupComboboxEh::rebuildList()
{
    updating_ = true;
    QList<QByteArray> fields = dropDownColumns_;
    // The list field is always a column. For example, fields {"Code","Addr"} with list field
    // "Name" give the columns Name, Code, Addr, with Name at model column 0.
    if (!fields.contains(listField_))
        fields.prepend(listField_);
    items_->clear();
    const dm::MemTable* list = list_.table();
    // Without a list table or a known key field the model stays empty, and showFieldValue then
    // finds no entry.
    const int keyIndex = list ? list->fieldIndex(keyField_) : -1;
    if (keyIndex >= 0) {
        QList<int> indexes;
        QStringList titles;
        for (const QByteArray& f : fields) {
            indexes << list->fieldIndex(f);
            // A field the list table lacks gets an empty title and empty cells, not an error.
            titles << (indexes.last() >= 0 ? list->fieldDefs()[indexes.last()].title() : QString());
        }
        items_->setHorizontalHeaderLabels(titles);
        for (int pos = 0; pos < list->visibleCount(); ++pos) {
            QList<QStandardItem*> row;
            for (int fi : indexes)
                row << new QStandardItem(fi >= 0 ? FieldFormat::toText(list->fieldDefs()[fi], list->valueAt(pos, fi))
                                                 : QString());
            // The key sits on the list field's column because findData searches the model column
            // that setModelColumn picks below.
            row[fields.indexOf(listField_)]->setData(list->valueAt(pos, keyIndex).toInt(), Qt::UserRole);
            items_->appendRow(row);
        }
    }
    setModelColumn(fields.indexOf(listField_));
    updating_ = false;
    // clear() dropped the selection, so the field's entry is selected again.
    showFieldValue();
}

void DBLookupComboboxEh::showFieldValue()
{
    updating_ = true;
    const QVariant value = link_.value();
    // Both a missing current row and a key that is absent from the list give index -1, an empty
    // box.
    setCurrentIndex(value.isValid() ? findData(value.toInt()) : -1);
    updating_ = false;
}

void DBLookupComboboxEh::onActivated(int index)
{
    if (updating_ || index < 0)
        return;
    // When the write is refused, the box goes back to the field's stored value rather than keeping
    // a choice that was not saved.
    if (!link_.write(itemData(index).toInt()))
        showFieldValue();
}

} // namespace grid
