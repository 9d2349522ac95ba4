/*
 * A read-only combo box that edits one integer field of a data source by choosing among the rows
 * of another table. link_ holds the edited field and list_ watches the list table. rebuildList
 * fills the items from the list table's text field, with the key field as item data, and
 * showFieldValue selects the item whose key equals the field. updating_ keeps selection changes
 * made by code from being written back.
 */
#include "DBLookupComboboxEh.h"

#include "FieldFormat.h"

namespace grid {

DBLookupComboboxEh::DBLookupComboboxEh(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    connect(&link_, &FieldLink::changed, this, &DBLookupComboboxEh::showFieldValue);
    connect(&link_, &FieldLink::errorOccurred, this, &DBLookupComboboxEh::errorOccurred);
    connect(&list_, &TableWatch::changed, this, &DBLookupComboboxEh::rebuildList);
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

void DBLookupComboboxEh::setListSource(dm::DataSource* source, const QByteArray& keyField,
                                       const QByteArray& listField)
{
    keyField_ = keyField;
    listField_ = listField;
    list_.setDataSource(source);
    // Binding list_ to a new source already emits changed; this call also covers the same source,
    // where list_ stays silent.
    rebuildList();
}

void DBLookupComboboxEh::rebuildList()
{
    updating_ = true;
    clear();
    const dm::MemTable* list = list_.table();
    const int keyIndex = list ? list->fieldIndex(keyField_) : -1;
    const int textIndex = list ? list->fieldIndex(listField_) : -1;
    // An unbound list or an unknown field name leaves the box empty.
    if (keyIndex >= 0 && textIndex >= 0) {
        const dm::FieldDef& textDef = list->fieldDefs()[textIndex];
        // Only the visible rows are offered, each with its key read as an int.
        for (int pos = 0; pos < list->visibleCount(); ++pos)
            addItem(FieldFormat::toText(textDef, list->valueAt(pos, textIndex)),
                    list->valueAt(pos, keyIndex).toInt());
    }
    updating_ = false;
    // clear() dropped the selection, so it is set again from the field.
    showFieldValue();
}

void DBLookupComboboxEh::showFieldValue()
{
    updating_ = true;
    const QVariant value = link_.value();
    // An invalid field value, or one no key matches, selects nothing (index -1).
    setCurrentIndex(value.isValid() ? findData(value.toInt()) : -1);
    updating_ = false;
}

void DBLookupComboboxEh::onActivated(int index)
{
    if (updating_ || index < 0)
        return;
    // If the write is refused, the box goes back to showing the field's current value.
    if (!link_.write(itemData(index).toInt()))
        showFieldValue();
}

} // namespace grid
