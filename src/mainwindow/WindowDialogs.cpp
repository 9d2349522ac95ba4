/*
 * Holds the window's file, print, satellite-list, find/replace and message dialogs. Each method
 * runs one modal dialog and turns its answer into a path, a flag, a choice or an optional value,
 * with an empty path or nullopt on cancel. Message boxes go through exec, which widens a box to
 * fit its title. The open dialog starts in the folder of the first recent file.
 */
#include "mainwindow/WindowDialogs.h"

#include "mainwindow/Caption.h"
#include "mainwindow/find/FindReplaceDialog.h"
#include "mainwindow/frame/WindowTitle.h"
#include "mainwindow/scan/SatelliteListDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>

namespace {
const QString FduFilter = QStringLiteral("*.fdu (*.fdu)");
// What a title bar takes besides the title: the icon and the close, maximise and minimise buttons.
constexpr int TitleBarRoom = 160;

// A box at least as wide as its title and the title bar's buttons, so the window
// manager never cuts the title of a short message.
int exec(QMessageBox& box)
{
    // Only a grid layout gets the spacer, as one extra row across all columns. A title 200 pixels
    // wide makes it 360 pixels.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + TitleBarRoom;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    return box.exec();
}
} // namespace

QString WindowDialogs::askOpenPath(QWidget* parent)
{
    // The folders of the recent files, each once and in recent order. The first is where the
    // dialog starts, and all of them go in its history; with no recent files the start folder is
    // empty.
    QStringList folders;
    for (const QString& path : recentFiles_) {
        const QString folder = QFileInfo(path).absolutePath();
        if (!folders.contains(folder))
            folders << folder;
    }
    QFileDialog dialog(parent, QString(), folders.value(0), FduFilter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setHistory(folders);
    // Cancel, or an accepted dialog with no file, gives an empty path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

QString WindowDialogs::askSavePath(QWidget* parent)
{
    // The default suffix covers a typed name, and withFduExtension adds ".fdu" to any name still
    // without a suffix. An empty path stays empty.
    return withFduExtension(askExportPath(parent, FduFilter, QStringLiteral("fdu"), QString()));
}

QString WindowDialogs::askExportPath(QWidget* parent, const QString& filter, const QString& suffix,
                                     const QString& suggested)
{
    QFileDialog dialog(parent, QString(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    // A suggested name is preselected only when one is given.
    if (!suggested.isEmpty())
        dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

bool WindowDialogs::askPrinter(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<scan::ScanSatellite> WindowDialogs::askListSatellite(QWidget* parent, dm::TDM_7xx& db)
{
    SatelliteListDialog dialog(db, scan::installedTablesFolder(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}

void WindowDialogs::showMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, WindowTitle::boxTitle(), text, QMessageBox::Ok, parent);
    exec(box);
}

void WindowDialogs::showError(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, WindowTitle::boxTitle(), text, QMessageBox::Ok, parent);
    exec(box);
}

WindowDialogs::SaveChoice WindowDialogs::askSaveChanges(QWidget* parent, bool saveAs)
{
    QMessageBox box(QMessageBox::Question, WindowTitle::boxTitle(), Caption::tr("Сохранить изменения списка каналов?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    // Save is the default button. With saveAs it reads "Сохранить как..." but still answers Save,
    // and any other way of closing the box answers Cancel.
    box.setDefaultButton(QMessageBox::Save);
    if (saveAs)
        box.button(QMessageBox::Save)->setText(Caption::tr("Сохранить как..."));
    const auto answer = exec(box);
    if (answer == QMessageBox::Save)
        return SaveChoice::Save;
    if (answer == QMessageBox::Discard)
        return SaveChoice::Discard;
    return SaveChoice::Cancel;
}

bool WindowDialogs::askSaveOverDamaged(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, WindowTitle::boxTitle(), text, QMessageBox::Save | QMessageBox::Cancel,
                    parent);
    // Cancel is the default, so Enter alone does not save.
    box.setDefaultButton(QMessageBox::Cancel);
    return exec(box) == QMessageBox::Save;
}

bool WindowDialogs::askOpenInUse(QWidget* parent, const QString& path)
{
    QMessageBox box(QMessageBox::Warning, WindowTitle::boxTitle(),
                    Caption::tr("Список «%1» уже открыт в другом окне редактора.").arg(QDir::toNativeSeparators(path)),
                    QMessageBox::NoButton, parent);
    box.setInformativeText(Caption::tr("Открыть его здесь только для чтения?"));
    QPushButton* readOnly = box.addButton(Caption::tr("Открыть только для чтения"), QMessageBox::AcceptRole);
    box.addButton(Caption::tr("Не открывать"), QMessageBox::RejectRole);
    box.setDefaultButton(readOnly);
    exec(box);
    // True only when the read-only button was clicked; the other button and closing the box both
    // give false.
    return box.clickedButton() == readOnly;
}

void WindowDialogs::showAbout(QWidget* parent, const QString& title, const QString& text)
{
    // Uses the given title rather than boxTitle, and skips the widening of exec.
    QMessageBox::about(parent, title, text);
}

std::optional<FindReplaceRequest> WindowDialogs::askFindReplace(QWidget* parent, const FindReplaceQuestion& question)
{
    FindReplaceDialog dialog(question, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.request();
}

QString WindowDialogs::withFduExtension(const QString& path)
{
    // "list" becomes "list.fdu", while "list.txt" and an empty path are returned as they are.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QStringLiteral(".fdu");
}
