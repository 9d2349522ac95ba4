/*
 * Keeps one field of a data source's current row in view for a control. The BoundTable member
 * hands a table's notifier to listenTo and reports rebinding, and both paths end in the changed
 * signal, after which the control reads value(). Writes go through TableEdit::postValue. On a
 * refusal the control gets the message and a changed signal, so it can show the stored value
 * again.
 */
#include "gridview/FieldLink.h"

#include "gridview/TableEdit.h"

namespace grid {

FieldLink::FieldLink(QObject* parent)
    : QObject(parent),
      bound_([this](dm::TableNotifier& n, QObject* receiver) { listenTo(n, receiver); }, [this] { emit changed(); })
{
}

FieldLink::~FieldLink() = default;

void FieldLink::setDataSource(dm::DataSource* source)
{
    bound_.setDataSource(source);
}

void FieldLink::setFieldName(const QByteArray& name)
{
    fieldName_ = name;
    emit changed();
}

bool FieldLink::hasValue() const
{
    dm::MemTable* t = table();
    // All four checks must hold before value() or write() touch field(): a bound and active table,
    // an existing field name and a current row.
    return t && t->active() && t->fieldIndex(fieldName_) >= 0 && t->currentRow() != dm::NoRow;
}

QVariant FieldLink::value() const
{
    if (!hasValue())
        return {};
    return table()->field(fieldName_).value();
}

bool FieldLink::write(const QVariant& value)
{
    if (!hasValue())
        return false;
    QString error;
    if (TableEdit::postValue(*table(), table()->fieldIndex(fieldName_), value, &error))
        return true;
    emit errorOccurred(error);
    // The refused value is still on screen, so the control is told to re-read the value the table
    // kept.
    emit changed();
    return false;
}

void FieldLink::listenTo(dm::TableNotifier& n, QObject* receiver)
{
    const auto tell = [this] { emit changed(); };
    QObject::connect(&n, &dm::TableNotifier::rowInserted, receiver, tell);
    QObject::connect(&n, &dm::TableNotifier::rowRemoved, receiver, tell);
    QObject::connect(&n, &dm::TableNotifier::reset, receiver, tell);
    QObject::connect(&n, &dm::TableNotifier::currentRowChanged, receiver, tell);
    // A post matters only when it is the current row's, so the posted visible position is compared
    // with currentVisiblePos.
    QObject::connect(&n, &dm::TableNotifier::rowPosted, receiver, [this](int pos) {
        dm::MemTable* t = table();
        if (t && pos == t->currentVisiblePos())
            emit changed();
    });
}

} // namespace grid
