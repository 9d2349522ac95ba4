#pragma once
#include "gridview/BoundTable.h"

#include <QObject>
#include <QVariant>

namespace grid {

// Ties a control to one field of a data source's current row: tells the control
// when the row or its value may have changed, and writes a value back with
// edit, set, post.
class FieldLink : public QObject {
    Q_OBJECT
public:
    explicit FieldLink(QObject* parent = nullptr);
    ~FieldLink() override;

    void setDataSource(dm::DataSource* source);
    dm::DataSource* dataSource() const { return bound_.dataSource(); }
    dm::MemTable* table() const { return bound_.table(); } // nullptr while unbound
    void setFieldName(const QByteArray& name);
    const QByteArray& fieldName() const { return fieldName_; }

    // Bound, the field exists and the table has a current row.
    bool hasValue() const;
    QVariant value() const; // invalid when !hasValue()
    // Edit, set, post; on a table error cancels, emits errorOccurred, returns false.
    bool write(const QVariant& value);

signals:
    void changed(); // re-read value()
    void errorOccurred(const QString& message);

private:
    void listenTo(dm::TableNotifier& notifier, QObject* receiver);

    BoundTable bound_;
    QByteArray fieldName_;
};

} // namespace grid
