#pragma once
#include <QObject>

namespace dm {

class MemTable;

// What a view binds to. Unbinding (setDataSet(nullptr)) leaves every view bound
// to this source empty until the table is bound again.
class DataSource : public QObject {
    Q_OBJECT
public:
    DataSource(const QString& name, MemTable* table, QObject* parent = nullptr);
    MemTable* dataSet() const { return table_; }
    MemTable* boundTable() const { return boundTo_; }   // the table it belongs to, bound or not
    void setDataSet(MemTable* table);
signals:
    void dataSetChanged();
private:
    MemTable* table_;
    MemTable* boundTo_;
};

} // namespace dm
