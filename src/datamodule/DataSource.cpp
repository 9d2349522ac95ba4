/*
 * Holds the table that views bind to and signals each change of it.
 */
#include "DataSource.h"

namespace dm {

DataSource::DataSource(const QString& name, MemTable* table, QObject* parent)
    : QObject(parent), table_(table), boundTo_(table)
{
    setObjectName(name);
}

void DataSource::setDataSet(MemTable* table)
{
    if (table_ == table)
        return;
    table_ = table;
    // Unbinding keeps boundTo_, so boundTable() still names the last table.
    if (table)
        boundTo_ = table;
    emit dataSetChanged();
}

} // namespace dm
