#pragma once
#include <QObject>

namespace dm {

class MemTable;

// What a view binds to: one table, bound or not. Unbinding (setDataSet(nullptr))
// leaves every view bound to this source empty until the table is bound again;
// both are announced through the table's notifier (TableNotifier::rebound).
class DataSource : public QObject {
    Q_OBJECT
public:
    DataSource(const QString& name, MemTable* table, QObject* parent = nullptr);
    MemTable* dataSet() const { return bound_ ? table_ : nullptr; }
    MemTable* boundTable() const { return table_; } // the table it belongs to, bound or not
    // nullptr unbinds; any other table must be the source's own.
    void setDataSet(MemTable* table);

private:
    MemTable* table_;
    bool bound_ = true;
};

} // namespace dm
