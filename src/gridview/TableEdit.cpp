/*
 * Writes one value into the table's current row as edit, set, post, and reports a refusal as text.
 * A number outside its field's range is refused before the table is touched. Any exception from
 * the table cancels the pending row.
 */
#include "gridview/TableEdit.h"

#include "gridview/FieldFormat.h"

namespace grid::TableEdit {

bool postValue(dm::MemTable& table, int fieldIndex, const QVariant& value, QString* error)
{
    // fieldIndex must be a valid index into the table's field definitions; it is not checked here.
    if (const QString refusal = FieldFormat::rangeRefusal(table.fieldDefs()[size_t(fieldIndex)], value);
        !refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    try {
        table.edit();
        table.field(fieldIndex).setValue(value);
        table.post();
        return true;
    } catch (const std::exception& e) {
        // A throw from edit, set or post may leave an insert or edit open, so it is cancelled
        // before the message is returned.
        cancelPending(table);
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
}

void cancelPending(dm::MemTable& table)
{
    if (table.state() == dm::MemTable::State::Insert || table.state() == dm::MemTable::State::Edit)
        table.cancel();
}

} // namespace grid::TableEdit
