/*
 * Tracks whether a view-facing source is bound to its own table, announcing each change through
 * that table's notifier.
 */
#include "tableengine/DataSource.h"

#include "tableengine/MemTable.h"

namespace dm {

DataSource::DataSource(const QString& name, MemTable* table, QObject* parent)
    : QObject(parent), table_(table), bound_(table != nullptr)
{
    setObjectName(name);
}

void DataSource::setDataSet(MemTable* table)
{
    Q_ASSERT(!table || table == table_);
    const bool bound = table != nullptr && table == table_;
    // Setting the same state again emits nothing.
    if (bound == bound_)
        return;
    bound_ = bound;
    emit table_->notifier().rebound();
}

} // namespace dm
