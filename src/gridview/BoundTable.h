#pragma once
#include "tableengine/DataSource.h"
#include "tableengine/MemTable.h"

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>

namespace grid {

// The table a view currently hears from: the one its data source is bound to.
// `listen` connects the view to a table's notifier, with the given object as the
// receiver of every connection; while the source is unbound, or when it is
// rebound or destroyed, those connections go and are made again for the table
// that is now bound. `onRebound` runs after each such move.
class BoundTable {
public:
    using Listen = std::function<void(dm::TableNotifier& notifier, QObject* receiver)>;
    BoundTable(Listen listen, std::function<void()> onRebound);
    ~BoundTable();
    BoundTable(const BoundTable&) = delete;
    BoundTable& operator=(const BoundTable&) = delete;

    void setDataSource(dm::DataSource* source);
    dm::DataSource* dataSource() const { return source_; }
    dm::MemTable* table() const { return table_; } // nullptr while unbound

private:
    void follow();
    void disconnectSource();

    Listen listen_;
    std::function<void()> onRebound_;
    dm::DataSource* source_ = nullptr;
    dm::MemTable* table_ = nullptr;
    std::unique_ptr<QObject> listening_; // receiver of the connections to table_'s notifier
    QMetaObject::Connection reboundConnection_;
    QMetaObject::Connection destroyedConnection_;
};

} // namespace grid
