#pragma once
#include <QWidget>

class QLineEdit;

// The search field above the channel grids: "FindEdit" narrows the channel lists
// to the names that contain its text; Esc empties it.
class FindField : public QWidget {
    Q_OBJECT
public:
    explicit FindField(QWidget* parent = nullptr);
    QLineEdit* FindEdit;
    QString text() const;
    // Sets the text without telling anyone (undo puts a view back this way).
    void setTextQuietly(const QString& text);
    void focusForTyping();

signals:
    void textChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
