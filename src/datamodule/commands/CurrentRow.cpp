/*
 * Writes one integer into the current record by edit and post, and skips empty tables.
 */
#include "CurrentRow.h"

namespace dm::ops {

void SetCurrentInteger(MemTable& table, const char* field, int value)
{
    if (table.isEmpty())
        return;
    table.edit();
    table.field(field).setAsInteger(value);
    table.post();
}

} // namespace dm::ops
