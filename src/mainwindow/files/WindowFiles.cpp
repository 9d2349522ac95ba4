// TfrmMain: open, save, save as and writing to a flash drive.
#include "TfrmMain.h"

#include "Caption.h"
#include "FindField.h"
#include "GuardedCall.h"
#include "MainToolbar.h"
#include "StatusCounts.h"
#include "WindowDialogs.h"
#include "WindowTitle.h"
#include "platform/RemovableDrives.h"

#include "Cp1251.h"
#include "FileCommands.h"
#include "TDM_7xx.h"

#include <QMenu>
#include <QTabWidget>

namespace {
fdu::FileResult failureOf(const QString& text)
{
    return {fdu::ResultFileCrashed, text};
}
}

void TfrmMain::TBXItem1Click()
{
    if (!confirmDiscardChanges())
        return;
    const QString path = env_.dialogs->askOpenPath(this);
    if (!path.isEmpty())
        OpenFile(path);
}

void TfrmMain::OpenFile(const QString& path)
{
    setFindText(QString());
    nav_.showWholeList();
    // A file the loader refuses must not cost the user the list already open.
    const auto previousTables = dm_.snapshot();
    const fdu::FileState previousFile = fdu_.state();

    fdu::FileResult result;
    {
        ModificationTracker::Pause loading(tracker_);
        try {
            result = fdu::openFile(fdu_, dm_, path);
        } catch (...) {
            result = failureOf(currentExceptionText());
        }
        if (!result.ok()) {
            dm_.restore(previousTables);
            fdu_.state() = previousFile;
        }
    }

    if (result.ok()) {
        fileOpen_ = true;
        rememberRecentFile(fdu_.FilePath);
        if (!counts_)
            counts_ = new StatusCounts(dm_, *TBXStatusBar1);
        counts_->refresh();
        clearColumnSorts();
        startHistory();
        setTitleBase(WindowTitle::forOpenFile(fdu_.FilePath, dm::Cp1251::toUnicode(fdu_.Version)));
    }
    enableFileCommands();
    PageControl1Change();
    showCurrentRows();
    showResult(result);
    if (result.ok())
        noteSkippedSections();
}

void TfrmMain::showCurrentRows()
{
    // The loader appends and posts without scrolling, so the controls that follow
    // the current row (weekday boxes, spin edits) would still show the defaults
    // of the last row appended.
    for (dm::MemTable* table : dm_.dataTables())
        if (table->afterScroll && !table->isEmpty())
            table->afterScroll(*table);
}

void TfrmMain::enableFileCommands()
{
    TBXToolbar3->SaveItem->setEnabled(fileOpen_);
    TBXToolbar3->SaveAsItem->setEnabled(fileOpen_);
    TBXToolbar3->FlashSubmenuItem->setEnabled(fileOpen_);
    TBXToolbar3->FilterItem->setEnabled(fileOpen_);
    PageControl1->setEnabled(fileOpen_);
    findField->setEnabled(fileOpen_);
    updateUndoControls();
}

void TfrmMain::showResult(const fdu::FileResult& result)
{
    if (!result.ok() && result.shouldShow())
        env_.dialogs->showMessage(this, result.text);
}

bool TfrmMain::SaveItemClick()
{
    if (!confirmSaveOverDamaged())
        return false;
    // A row still being typed becomes a step of its own before the file is written.
    if (!finishTyping())
        return false;
    flushLooseChange();
    nav_.showWholeList();
    fdu::FileResult result;
    {
        ModificationTracker::Pause saving(tracker_);
        try {
            result = fdu::saveFile(fdu_, dm_);
        } catch (...) {
            result = failureOf(currentExceptionText());
        }
    }
    PageControl1Change();

    if (result.ok()) {
        if (savesOverDamagedSource())
            damagedSource_.clear();
        markSavedState();
        if (!fdu_.VerifyWrites) // a copy written to a flash drive is not a list the user edits
            rememberRecentFile(fdu_.FilePath);
    } else {
        env_.dialogs->showMessage(this, result.text);
    }
    return result.ok();
}

void TfrmMain::SaveAsItemClick()
{
    if (!finishTyping())
        return;
    const QString path = WindowDialogs::withFduExtension(env_.dialogs->askSavePath(this));
    if (path.isEmpty())
        return;
    const QString previousPath = fdu_.FilePath;
    fdu_.FilePath = path;
    if (SaveItemClick())
        setTitleBase(WindowTitle::forSavedAs(path));
    else
        fdu_.FilePath = previousPath; // the title and later saves keep naming a file that exists
}

void TfrmMain::TBXSubmenuItem3Popup()
{
    QMenu* menu = TBXToolbar3->TBXSubmenuItem3;
    menu->clear();
    for (const QString& root : env_.drives->roots()) {
        // The first floppy drive is never offered.
        if (root.startsWith(QLatin1Char('A')))
            continue;
        QAction* item = menu->addAction(root);
        connect(item, &QAction::triggered, this,
                [this, root] { guarded([this, root] { SaveInFleshItemClick(root); }); });
    }
    if (menu->isEmpty())
        menu->addAction(Caption::tr("Нет съёмных дисков"))->setEnabled(false);
}

void TfrmMain::SaveInFleshItemClick(const QString& driveRoot)
{
    QString root = driveRoot;
    if (!root.endsWith(QLatin1Char('/')) && !root.endsWith(QLatin1Char('\\')))
        root += QLatin1Char('/');
    const QString target = root + QStringLiteral("FDU_") + env_.today().toString(QStringLiteral("ddMMyy"))
                           + QStringLiteral(".fdu");
    const QString openedPath = fdu_.FilePath;
    fdu_.FilePath = target;
    fdu_.VerifyWrites = true; // a stick can take the bytes and still keep others
    bool saved = false;
    try {
        saved = SaveItemClick();
    } catch (...) {
        fdu_.FilePath = openedPath;
        fdu_.VerifyWrites = false;
        throw;
    }
    fdu_.FilePath = openedPath;
    fdu_.VerifyWrites = false;
    if (saved)
        env_.dialogs->showMessage(this, QStringLiteral("File is saved in ") + target);
}

bool TfrmMain::confirmDiscardChanges()
{
    if (!finishTyping())
        return false;
    flushLooseChange();
    if (!isModified())
        return true;
    switch (env_.dialogs->askSaveChanges(this)) {
    case WindowDialogs::SaveChoice::Save: {
        bool saved = false;
        guarded([&] { saved = SaveItemClick(); });
        return saved;
    }
    case WindowDialogs::SaveChoice::Discard: return true;
    case WindowDialogs::SaveChoice::Cancel: return false;
    }
    return false;
}
