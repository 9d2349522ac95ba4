#pragma once
#include <QSpinBox>

// A number box on a toolbar whose change handler runs only for what the user
// types: every keystroke and every Up/Down arrow key in the editor. Clicking the
// spin buttons and setting the text from code run nothing.
class SpinEditItem : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEditItem(const QString& objectName, QWidget* parent = nullptr);
    void setTextQuietly(const QString& text);

signals:
    void userChanged(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
