/*
 * Keeps a view connected to whatever table its data source is bound to. setDataSource hooks the
 * source's rebound and destroyed signals. follow, run after each of them, moves the view's
 * connections by replacing the receiver object listening_, whose deletion drops every connection
 * listen_ made to the previous table.
 */
#include "gridview/BoundTable.h"

namespace grid {

BoundTable::BoundTable(Listen listen, std::function<void()> onRebound)
    : listen_(std::move(listen)), onRebound_(std::move(onRebound))
{
}

BoundTable::~BoundTable()
{
    disconnectSource();
}

void BoundTable::setDataSource(dm::DataSource* source)
{
    if (source == source_)
        return;
    disconnectSource();
    source_ = source;
    if (source_) {
        if (dm::MemTable* own = source_->boundTable())
            reboundConnection_ = QObject::connect(&own->notifier(), &dm::TableNotifier::rebound, source_,
                                                  [this] { follow(); });
        // The data module's sources go before its tables, so the table is still
        // there to be left when its source is destroyed.
        destroyedConnection_ = QObject::connect(source_, &QObject::destroyed, source_, [this] {
            disconnectSource();
            // source_ is cleared before follow, so the view leaves the table and onRebound sees
            // the grid as unbound.
            source_ = nullptr;
            follow();
        });
    }
    follow();
}

void BoundTable::follow()
{
    dm::MemTable* now = source_ ? source_->dataSet() : nullptr;
    if (now != table_) {
        listening_.reset();
        table_ = now;
        if (table_) {
            listening_ = std::make_unique<QObject>();
            listen_(table_->notifier(), listening_.get());
        }
    }
    // onRebound runs even when the bound table stayed the same, for instance on a rebound to the
    // same table.
    if (onRebound_)
        onRebound_();
}

void BoundTable::disconnectSource()
{
    QObject::disconnect(reboundConnection_);
    QObject::disconnect(destroyedConnection_);
}

} // namespace grid
