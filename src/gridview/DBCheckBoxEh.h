#pragma once
#include "gridview/FieldLink.h"

#include <QCheckBox>

namespace grid {

// A check box bound to a boolean field (checked = true) that follows the current
// row and posts on click. Unbound it just keeps a checked state.
class DBCheckBoxEh : public QCheckBox {
    Q_OBJECT
public:
    explicit DBCheckBoxEh(QWidget* parent = nullptr);
    explicit DBCheckBoxEh(const QString& text, QWidget* parent = nullptr);

    void setDataSource(dm::DataSource* source);
    void setDataField(const QByteArray& fieldName);
    dm::DataSource* dataSource() const { return link_.dataSource(); }
    const QByteArray& dataField() const { return link_.fieldName(); }

    // Sets the checked state from code and, when it changes, runs the click
    // handler (clickHandler), as a user click would.
    void setCheckedAndNotify(bool checked);

signals:
    // A user click (after the field was posted) or a change by setCheckedAndNotify.
    void clickHandler(bool checked);
    void errorOccurred(const QString& message);

private:
    void showFieldValue();
    void onUserClicked(bool checked);

    FieldLink link_;
};

} // namespace grid
