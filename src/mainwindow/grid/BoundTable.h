#pragma once
#include "DataSource.h"
#include "MemTable.h"
#include "TableObserver.h"

#include <QMetaObject>
#include <QObject>

#include <functional>

namespace grid {

// The table a view currently hears from: the one its data source is bound to.
// Registers the view's observer with that table and moves it when the source is
// unbound, rebound or destroyed; `onRebound` runs after each such move.
class BoundTable {
public:
    BoundTable(dm::TableObserver* observer, std::function<void()> onRebound);
    ~BoundTable();
    BoundTable(const BoundTable&) = delete;
    BoundTable& operator=(const BoundTable&) = delete;

    void setDataSource(dm::DataSource* source);
    dm::DataSource* dataSource() const { return source_; }
    dm::MemTable* table() const { return table_; }    // nullptr while unbound

private:
    void follow();
    void disconnectSource();

    dm::TableObserver* observer_;
    std::function<void()> onRebound_;
    dm::DataSource* source_ = nullptr;
    dm::MemTable* table_ = nullptr;
    QMetaObject::Connection changedConnection_;
    QMetaObject::Connection destroyedConnection_;
};

} // namespace grid
