/*
 * A dialog with find and replace fields and a "chosen rows only" box. Every edit reruns the
 * question's preview callback with the current request, shows its text, and enables "Заменить"
 * only when there is no refusal and the count is above zero. request() packs the current fields
 * for the caller once the dialog is accepted. Preview::text makes the refusal, or a count line
 * followed by the first changes, into one string.
 */
#include "mainwindow/find/FindReplaceDialog.h"

#include "mainwindow/Caption.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString FindReplaceQuestion::Preview::text() const
{
    // A refusal replaces the whole preview.
    if (!refusal.isEmpty())
        return refusal;
    QStringList lines{Caption::tr("Будет переименовано каналов: %1").arg(count)};
    lines += firstChanges;
    // The ellipsis marks more renames than listed. For example, a count of 12 with 5 listed
    // changes gives the count line, 5 change lines and "…".
    if (!firstChanges.isEmpty() && count > firstChanges.size())
        lines << QStringLiteral("…");
    return lines.join(QLatin1Char('\n'));
}

FindReplaceDialog::FindReplaceDialog(const FindReplaceQuestion& question, QWidget* parent)
    : QDialog(parent), question_(question), find_(new QLineEdit(this)), replacement_(new QLineEdit(this)),
      chosenOnly_(new QCheckBox(Caption::tr("Только в выбранных строках"), this)), preview_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("FindReplaceDialog"));
    setWindowTitle(Caption::tr("Найти и заменить"));
    find_->setObjectName(QStringLiteral("FindReplaceFind"));
    replacement_->setObjectName(QStringLiteral("FindReplaceWith"));
    chosenOnly_->setObjectName(QStringLiteral("FindReplaceChosenOnly"));
    preview_->setObjectName(QStringLiteral("FindReplacePreview"));
    preview_->setWordWrap(true);
    // With no rows chosen, the box is both disabled and unchecked, so the request always covers
    // every shown row. With rows chosen, it starts checked.
    chosenOnly_->setEnabled(question.rowsChosen);
    chosenOnly_->setChecked(question.rowsChosen);
    buttons_->button(QDialogButtonBox::Ok)->setText(Caption::tr("Заменить"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(Caption::tr("Отмена"));

    auto* form = new QFormLayout;
    form->addRow(Caption::tr("Найти:"), find_);
    form->addRow(Caption::tr("Заменить на:"), replacement_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(chosenOnly_);
    layout->addWidget(preview_);
    layout->addWidget(buttons_);

    connect(find_, &QLineEdit::textChanged, this, &FindReplaceDialog::showPreview);
    connect(replacement_, &QLineEdit::textChanged, this, &FindReplaceDialog::showPreview);
    connect(chosenOnly_, &QCheckBox::toggled, this, &FindReplaceDialog::showPreview);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Called once here, so the label and OK button match the empty fields before the first edit.
    showPreview();
}

FindReplaceRequest FindReplaceDialog::request() const
{
    return {find_->text(), replacement_->text(), chosenOnly_->isChecked()};
}

void FindReplaceDialog::showPreview()
{
    // Without a callback, a default Preview is shown.
    const FindReplaceQuestion::Preview preview = question_.preview ? question_.preview(request())
                                                                   : FindReplaceQuestion::Preview{};
    preview_->setText(preview.text());
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(preview.refusal.isEmpty() && preview.count > 0);
}
