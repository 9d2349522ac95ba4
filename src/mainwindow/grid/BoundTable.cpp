/*
 * Keeps one observer registered with whichever table a data source currently exposes.
 * setDataSource hooks the source's rebinding and destruction signals, and follow moves the
 * observer from the old table to the new one and then runs the callback. The destructor drops both
 * connections and unregisters the observer from the current table.
 */
#include "BoundTable.h"

namespace grid {

BoundTable::BoundTable(dm::TableObserver* observer, std::function<void()> onRebound)
    : observer_(observer), onRebound_(std::move(onRebound))
{
}

BoundTable::~BoundTable()
{
    disconnectSource();
    if (table_)
        table_->removeObserver(observer_);
}

void BoundTable::setDataSource(dm::DataSource* source)
{
    // For the same source nothing is reconnected and onRebound does not run.
    if (source == source_)
        return;
    disconnectSource();
    source_ = source;
    if (source_) {
        // The source is the context object, so these connections end when it is destroyed.
        changedConnection_ = QObject::connect(source_, &dm::DataSource::dataSetChanged, source_,
                                              [this] { follow(); });
        // The data module's sources go before its tables, so the table is still
        // there to be left when its source is destroyed.
        destroyedConnection_ = QObject::connect(source_, &QObject::destroyed, source_, [this] {
            disconnectSource();
            source_ = nullptr;
            follow();
        });
    }
    // This runs for a null source too: the observer leaves the old table and onRebound is called.
    follow();
}

void BoundTable::follow()
{
    dm::MemTable* now = source_ ? source_->dataSet() : nullptr;
    if (now != table_) {
        if (table_)
            table_->removeObserver(observer_);
        table_ = now;
        if (table_)
            table_->addObserver(observer_);
    }
    // onRebound runs on every follow, even when the table is unchanged, as when dataSetChanged
    // arrives with the same table still bound.
    if (onRebound_)
        onRebound_();
}

void BoundTable::disconnectSource()
{
    QObject::disconnect(changedConnection_);
    QObject::disconnect(destroyedConnection_);
}

} // namespace grid
