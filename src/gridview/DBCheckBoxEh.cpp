/*
 * A check box that mirrors a field of the current row through FieldLink and writes a user's click
 * back to that field. When the row has no value or the write fails, the box shows the field again
 * and no click signal is sent. While unbound, every click is passed on.
 */
#include "gridview/DBCheckBoxEh.h"

namespace grid {

DBCheckBoxEh::DBCheckBoxEh(QWidget* parent) : DBCheckBoxEh(QString(), parent) {}

DBCheckBoxEh::DBCheckBoxEh(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    connect(this, &QCheckBox::clicked, this, &DBCheckBoxEh::onUserClicked);
    connect(&link_, &FieldLink::changed, this, &DBCheckBoxEh::showFieldValue);
    connect(&link_, &FieldLink::errorOccurred, this, &DBCheckBoxEh::errorOccurred);
}

void DBCheckBoxEh::setDataSource(dm::DataSource* source)
{
    link_.setDataSource(source);
}

void DBCheckBoxEh::setDataField(const QByteArray& fieldName)
{
    link_.setFieldName(fieldName);
}

// A bound box shows the field of the current row; with no row it shows unchecked.
void DBCheckBoxEh::showFieldValue()
{
    // Unbound, the box keeps whatever state the user or setCheckedAndNotify gave it.
    if (!link_.dataSource())
        return;
    setChecked(link_.value().toBool());
}

void DBCheckBoxEh::onUserClicked(bool checked)
{
    if (link_.dataSource()) {
        if (!link_.hasValue() || !link_.write(checked)) {
            showFieldValue();
            return;
        }
    }
    emit clickHandler(isChecked());
}

void DBCheckBoxEh::setCheckedAndNotify(bool checked)
{
    // An unchanged state sends nothing, so repeated calls with the same value stay quiet.
    if (checked == isChecked())
        return;
    setChecked(checked);
    emit clickHandler(checked);
}

} // namespace grid
