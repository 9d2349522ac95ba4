/*
 * Wraps the edit, set and post of one integer field on its table's current row.
 */
#include "datamodule/operations/CurrentRow.h"

namespace dm::ops {

void SetCurrentInteger(Field field, int value)
{
    MemTable& table = *field.table();
    if (table.isEmpty())
        return;
    table.edit();
    field.setAsInteger(value);
    table.post();
}

} // namespace dm::ops
