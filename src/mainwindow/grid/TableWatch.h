#pragma once
#include "BoundTable.h"

#include <QObject>

namespace grid {

// Hears every change of a data source's table (rows added, removed, changed,
// reset, rebinding), for controls that list a whole table.
class TableWatch : public QObject, private dm::TableObserver {
    Q_OBJECT
public:
    explicit TableWatch(QObject* parent = nullptr);
    ~TableWatch() override;

    void setDataSource(dm::DataSource* source);
    dm::DataSource* dataSource() const { return bound_.dataSource(); }
    dm::MemTable* table() const { return bound_.table(); }

signals:
    void changed();

private:
    void endInsertRow() override;
    void endRemoveRow() override;
    void rowChanged(int pos) override;
    void endReset() override;

    BoundTable bound_;
};

} // namespace grid
