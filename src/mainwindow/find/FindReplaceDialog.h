#pragma once
#include "mainwindow/find/FindReplaceQuestion.h"

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// The dialog of "Найти и заменить": the text to find, its replacement, whether
// only the chosen rows take part, and a line that says, as the user types, how
// many names will change. "Заменить" is offered only when some will.
class FindReplaceDialog : public QDialog {
public:
    FindReplaceDialog(const FindReplaceQuestion& question, QWidget* parent);
    FindReplaceRequest request() const;

private:
    void showPreview();

    FindReplaceQuestion question_;
    QLineEdit* find_;
    QLineEdit* replacement_;
    QCheckBox* chosenOnly_;
    QLabel* preview_;
    QDialogButtonBox* buttons_;
};
