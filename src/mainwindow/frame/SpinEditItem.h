#pragma once
#include <QSpinBox>

// A number box on a toolbar whose change handler runs only for what the user
// types: every keystroke and every Up/Down arrow key in the editor. Clicking the
// spin buttons and setting the text from code run nothing.
class SpinEditItem : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEditItem(const QString& objectName, QWidget* parent = nullptr);
    // Ignored while the box's own change handler runs: the text the user is typing
    // stays, so the next digit extends it even when a rule shows another number
    // for the row that was just moved.
    void setTextQuietly(const QString& text);

signals:
    void userChanged(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void notifyUser(const QString& text);
    bool notifying_ = false;
};
