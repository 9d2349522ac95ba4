/*
 * Builds a labelled line edit and passes its text changes on as this widget's own textChanged
 * signal. Escape clears the text when there is any. setTextQuietly changes the text with the
 * edit's signals blocked, so listeners are not told. focusForTyping selects the whole text, so new
 * typing replaces the old search.
 */
#include "mainwindow/find/FindField.h"
#include "mainwindow/Caption.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

FindField::FindField(QWidget* parent) : QWidget(parent), FindEdit(new QLineEdit(this))
{
    setObjectName(QStringLiteral("FindField"));
    FindEdit->setObjectName(QStringLiteral("FindEdit"));
    FindEdit->setClearButtonEnabled(true);
    FindEdit->setPlaceholderText(Caption::tr("Имя канала (Ctrl+F)"));
    // The filter lets eventFilter see the edit's key presses before the line edit handles them.
    FindEdit->installEventFilter(this);
    auto* label = new QLabel(Caption::tr("Найти: "), this);
    label->setBuddy(FindEdit);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(label);
    layout->addWidget(FindEdit, 1);
    connect(FindEdit, &QLineEdit::textChanged, this, &FindField::textChanged);
}

QString FindField::text() const
{
    return FindEdit->text();
}

void FindField::setTextQuietly(const QString& text)
{
    // An equal text is left alone, so the edit's cursor and selection are not reset.
    if (FindEdit->text() == text)
        return;
    // The blocker lasts to the end of the scope, so the edit's textChanged never reaches
    // FindField::textChanged and the grids are not filtered again.
    const QSignalBlocker quiet(FindEdit);
    FindEdit->setText(text);
}

void FindField::focusForTyping()
{
    FindEdit->setFocus(Qt::ShortcutFocusReason);
    FindEdit->selectAll();
}

bool FindField::eventFilter(QObject* watched, QEvent* event)
{
    // An Esc on an empty field is not consumed and goes on as usual. Returning true after clearing
    // keeps anything else from handling that same key press.
    if (watched == FindEdit && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !FindEdit->text().isEmpty()) {
        FindEdit->clear();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
