/*
 * Limits the box to the range 0 to 999999 and emits userChanged only for typed edits and Up/Down
 * keys. The notifying_ flag makes setTextQuietly do nothing while that signal's handlers run.
 */
#include "mainwindow/frame/SpinEditItem.h"

#include <QKeyEvent>
#include <QLineEdit>

SpinEditItem::SpinEditItem(const QString& objectName, QWidget* parent) : QSpinBox(parent)
{
    setObjectName(objectName);
    setRange(0, 999999);
    setAccelerated(true);
    connect(lineEdit(), &QLineEdit::textEdited, this, &SpinEditItem::notifyUser);
}

void SpinEditItem::setTextQuietly(const QString& text)
{
    // A handler of userChanged may call back into this; returning here keeps the user's partial
    // text.
    if (notifying_)
        return;
    const QSignalBlocker blockSpin(this);
    const QSignalBlocker blockEditor(lineEdit());
    bool ok = false;
    const int value = text.toInt(&ok);
    // Text that is not a number goes straight into the editor; both blockers keep either path from
    // raising signals.
    if (ok)
        setValue(value);
    else
        lineEdit()->setText(text);
}

void SpinEditItem::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down) {
        QSpinBox::keyPressEvent(event);
        return;
    }
    const QString before = text();
    stepBy(key == Qt::Key_Up ? 1 : -1);
    event->accept();
    // The change is reported only if the step moved the text; for example, Up at 999999 emits
    // nothing.
    if (text() != before)
        notifyUser(text());
}

void SpinEditItem::notifyUser(const QString& text)
{
    // The outer flag is restored rather than set to false, so a nested notification leaves the
    // outer one in effect.
    const bool outer = notifying_;
    notifying_ = true;
    emit userChanged(text);
    notifying_ = outer;
}
