/*
 * Maps a field, by name or by Field object, to its storage slot through the table's slotOfField,
 * throwing TableError when it is not stored; every read goes through references to the table and
 * its rows vector.
 */
#include "tableengine/StoredCells.h"

#include "tableengine/MemTableImpl.h"

namespace dm {

StoredCells::StoredCells(const MemTable& table) : table_(table), rows_(table.d->d.rows) {}

int StoredCells::slot(const char* fieldName) const
{
    const int s = storageSlot(table_, table_.fieldIndex(QByteArray(fieldName)));
    if (s < 0)
        throw TableError(std::string("Table ") + table_.name().toStdString() + " stores no field " + fieldName);
    return s;
}

int StoredCells::slot(const Field& field) const
{
    const int s = storageSlot(table_, field.index());
    // A Field of another table is refused even when its index has a slot in this one.
    if (s < 0 || field.table() != &table_)
        throw TableError(std::string("Table ") + table_.name().toStdString() + " stores no field "
                         + field.name().toStdString());
    return s;
}

int StoredCells::storageSlot(const MemTable& table, int fieldIndex)
{
    const auto& slotOf = table.d->slotOfField;
    return fieldIndex >= 0 && size_t(fieldIndex) < slotOf.size() ? slotOf[size_t(fieldIndex)] : -1;
}

} // namespace dm
