// WindowFiles: open, save, save as and writing to a flash drive.
#include "mainwindow/files/WindowFiles.h"

#include "mainwindow/Caption.h"
#include "mainwindow/MainWindowEnvironment.h"
#include "mainwindow/WindowDialogs.h"
#include "mainwindow/editing/PendingEdits.h"
#include "mainwindow/files/OpenListLock.h"
#include "mainwindow/frame/MainToolbar.h"
#include "mainwindow/frame/WindowTitle.h"
#include "mainwindow/navigation/CurrentRows.h"
#include "mainwindow/navigation/ViewPlace.h"
#include "mainwindow/platform/RemovableDrives.h"
#include "mainwindow/settings/UserSettings.h"

#include "datamodule/Navigation.h"
#include "datamodule/TDM_7xx.h"
#include "datamodule/operations/ControlsDisabled.h"
#include "fdu/DatabaseFile.h"
#include "fdu/FileMessage.h"
#include "tableengine/Cp1251.h"

#include <QFileInfo>
#include <QMenu>

namespace {
fdu::FileResult failureOf(const QString& text)
{
    return {fdu::ResultFileCrashed, text};
}
}

WindowFiles::WindowFiles(dm::TDM_7xx& dm, dm::Navigation& nav, const MainWindowEnvironment& env, PendingEdits& pending,
                         const UserSettings& settings, Controls controls, HistoryNeeds needs)
    : QObject(controls.window), dm_(dm), nav_(nav), env_(env), pending_(pending), settings_(settings),
      window_(controls.window), guarded_{*env.dialogs, controls.window}, TBXToolbar3(controls.toolbar),
      history_(std::move(needs)), fdu_(dm),
      openLock_(std::make_unique<OpenListLock>(QFileInfo(settings.path()).absolutePath()))
{
}

WindowFiles::~WindowFiles() = default;

void WindowFiles::TBXItem1Click()
{
    if (!confirmDiscardChanges())
        return;
    const QString path = env_.dialogs->askOpenPath(window_);
    if (!path.isEmpty())
        OpenFile(path);
}

void WindowFiles::OpenFile(const QString& path)
{
    // The same list open in another editor: two windows writing one file lose edits.
    const bool inUseElsewhere = !openLock_->take(path);
    if (inUseElsewhere && !env_.dialogs->askOpenInUse(window_, path)) {
        openLock_->drop();
        return;
    }
    emit aboutToOpen();
    nav_.showWholeList();
    fdu::FileResult result;
    history_.withoutTracking([&] {
        try {
            // A file the loader refuses leaves the list already open as it was.
            result = fdu::openFile(fdu_, dm_, path);
        } catch (...) {
            result = failureOf(currentExceptionText());
        }
    });

    if (result.ok()) {
        openLock_->keep();
        readOnlyPath_ = inUseElsewhere ? fdu_.FilePath : QString();
        leftOutConfirmed_.clear();
        fileOpen_ = true;
        rememberRecentFile(fdu_.FilePath);
        emit listOpened();
        showTitle();
    }
    openLock_->drop(); // a list refused leaves the one open as it was
    enableFileCommands();
    nav_.PageControl1Change();
    showCurrentRows(dm_);
    showOpenResult(path, result);
    if (result.ok())
        noteSkippedSections();
}

void WindowFiles::enableFileCommands()
{
    TBXToolbar3->SaveItem->setEnabled(fileOpen_ && !isReadOnly());
    TBXToolbar3->SaveAsItem->setEnabled(fileOpen_);
    TBXToolbar3->FlashSubmenuItem->setEnabled(fileOpen_);
    emit openStateChanged(fileOpen_);
}

// A refused file is named in the message, which speaks the window's language.
void WindowFiles::showOpenResult(const QString& path, const fdu::FileResult& result)
{
    if (result.ok() || !result.shouldShow())
        return;
    const QString why = fdu::fileMessage(result.text.toUtf8().constData());
    env_.dialogs->showMessage(window_,
                              why.contains(path) ? why : Caption::tr("Не удалось открыть файл %1: %2").arg(path, why));
}

bool WindowFiles::readOnlyHere() const
{
    return isReadOnly() && fdu_.FilePath == readOnlyPath_;
}

void WindowFiles::showTitle()
{
    if (fileOpen_)
        emit titleChanged(WindowTitle::forOpenFile(fdu_.FilePath, dm::Cp1251::toUnicode(fdu_.Version), readOnlyHere()));
}

bool WindowFiles::refuseSaveOverReadOnly()
{
    if (!readOnlyHere())
        return false;
    env_.dialogs->showMessage(window_,
                              Caption::tr("Список «%1» открыт и в другом окне редактора; здесь он открыт только "
                                          "для чтения. Сохраните его под другим именем.")
                                  .arg(readOnlyPath_));
    return true;
}

bool WindowFiles::SaveItemClick()
{
    if (refuseSaveOverReadOnly())
        return false;
    if (!confirmSaveOverDamaged() || !confirmSaveLeavingOut())
        return false;
    // A row still being typed becomes a step of its own before the file is written.
    if (!pending_.finishTyping())
        return false;
    history_.flushDirectEdit();
    // The save writes every row whatever the grids show, so the user's place stays:
    // the tab, the filters, the find, the rows chosen, the scroll and the focus.
    const ViewPlace place(nav_, *window_);
    fdu::FileResult result;
    {
        // The lists are shown once, after the save: each grid resets one time.
        const dm::ops::ControlsDisabled transponders(dm_.TrTable), services(dm_.ServiceTable), favourites(dm_.FavTable);
        history_.withoutTracking([&] {
            try {
                result = fdu::saveFile(fdu_, dm_);
            } catch (...) {
                result = failureOf(currentExceptionText());
            }
        });
    }
    place.showAgain(nav_);

    if (result.ok()) {
        if (savesOverDamagedSource())
            damagedSource_.clear();
        emit listSaved();
        if (!fdu_.VerifyWrites) // a copy written to a flash drive is not a list the user edits
            rememberRecentFile(fdu_.FilePath);
        if (!result.notice.isEmpty()) // saved without a backup, to keep the file the list came from
            env_.dialogs->showMessage(window_, result.notice);
    } else {
        env_.dialogs->showMessage(window_, result.text);
    }
    return result.ok();
}

void WindowFiles::SaveAsItemClick()
{
    if (!pending_.finishTyping())
        return;
    const QString path = WindowDialogs::withFduExtension(env_.dialogs->askSavePath(window_));
    if (path.isEmpty())
        return;
    const QString previousPath = fdu_.FilePath;
    fdu_.FilePath = path;
    if (SaveItemClick()) {
        // The list is now the new file's, and this editor's own unless another has that one open.
        const bool ours = openLock_->take(path);
        openLock_->keep();
        readOnlyPath_ = ours ? QString() : path;
        enableFileCommands();
        showTitle();
    } else
        fdu_.FilePath = previousPath; // the title and later saves keep naming a file that exists
}

void WindowFiles::TBXSubmenuItem3Popup()
{
    QMenu* menu = TBXToolbar3->TBXSubmenuItem3;
    menu->clear();
    for (const QString& root : env_.drives->roots()) {
        // The first floppy drive is never offered.
        if (root.startsWith(QLatin1Char('A')))
            continue;
        QAction* item = menu->addAction(root);
        connect(item, &QAction::triggered, this,
                [this, root] { guarded_([this, root] { SaveInFleshItemClick(root); }); });
    }
    if (menu->isEmpty())
        menu->addAction(Caption::tr("Нет съёмных дисков"))->setEnabled(false);
}

void WindowFiles::SaveInFleshItemClick(const QString& driveRoot)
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
        env_.dialogs->showMessage(window_, QStringLiteral("File is saved in ") + target);
}

bool WindowFiles::confirmDiscardChanges()
{
    if (!pending_.finishTyping())
        return false;
    history_.flushDirectEdit();
    if (!history_.isModified())
        return true;
    // A list open read-only here can only be saved under another name.
    const bool saveAs = readOnlyHere();
    switch (env_.dialogs->askSaveChanges(window_, saveAs)) {
    case WindowDialogs::SaveChoice::Save: {
        bool saved = false;
        guarded_([&] {
            if (!saveAs) {
                saved = SaveItemClick();
                return;
            }
            SaveAsItemClick();
            saved = !history_.isModified();
        });
        return saved;
    }
    case WindowDialogs::SaveChoice::Discard: return true;
    case WindowDialogs::SaveChoice::Cancel: return false;
    }
    return false;
}
