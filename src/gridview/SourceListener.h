#pragma once
#include "gridview/BoundTable.h"

#include <QObject>

namespace grid {

// Hears every change of a data source's table (rows added, removed, changed,
// reset, rebinding), for controls that list a whole table.
class SourceListener : public QObject {
    Q_OBJECT
public:
    explicit SourceListener(QObject* parent = nullptr);
    ~SourceListener() override;

    void setDataSource(dm::DataSource* source);
    dm::DataSource* dataSource() const { return bound_.dataSource(); }
    dm::MemTable* table() const { return bound_.table(); }

signals:
    void changed();

private:
    void listenTo(dm::TableNotifier& notifier, QObject* receiver);

    BoundTable bound_;
};

} // namespace grid
