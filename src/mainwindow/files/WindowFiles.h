#pragma once
#include "mainwindow/GuardedCall.h"

#include "fdu/CFdu.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class MainToolbar;
class OpenListLock;
class PendingEdits;
class QMimeData;
class QWidget;
class UserSettings;
struct MainWindowEnvironment;
namespace dm {
class Navigation;
class TDM_7xx;
}

// The window's file commands: open, save, save as, writing to a flash drive,
// "Последние файлы" and lists dropped on the window. Owns the file object; a list
// loaded without some of its sections says so and asks before the first save over
// the file it came from.
class WindowFiles : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QWidget* window = nullptr; // the parent of the dialogs
        MainToolbar* toolbar = nullptr;
    };
    // What the file commands ask of the undo history, made after them.
    struct HistoryNeeds {
        std::function<void()> flushDirectEdit;
        std::function<void(const std::function<void()>&)> withoutTracking;
        std::function<bool()> isModified;
    };
    WindowFiles(dm::TDM_7xx& dm, dm::Navigation& nav, const MainWindowEnvironment& env, PendingEdits& pending,
                const UserSettings& settings, Controls controls, HistoryNeeds needs);
    ~WindowFiles() override;

    fdu::CFdu& file() { return fdu_; }
    bool isOpen() const { return fileOpen_; }
    // Open in another editor too: "Сохранить" does not write over it here.
    bool isReadOnly() const { return !readOnlyPath_.isEmpty(); }
    // The title names the open list, marked when this editor cannot write it (after a language change too).
    void showTitle();

    void TBXItem1Click(); // "Открыть"
    void OpenFile(const QString& path);
    bool SaveItemClick(); // false when nothing was written
    void SaveAsItemClick();
    void TBXSubmenuItem3Popup();
    void SaveInFleshItemClick(const QString& driveRoot);
    void RecentFileItemClick(const QString& path); // an entry of "Последние файлы"
    // The newest recent list that still exists, if any (a start without a file named).
    void reopenLastList();
    // A list dropped on the window: opened once the drop has returned.
    void takeDrop(const QMimeData& data);
    // Asks whether unsaved changes should be saved; false: the user cancelled
    // (or the save failed) and the caller must not go on.
    bool confirmDiscardChanges();
    void fillRecentFilesMenu();

signals:
    void aboutToOpen();
    // A list was opened, before the view shows it.
    void listOpened();
    void listSaved();
    void titleChanged(const QString& title);
    void openStateChanged(bool open);
    void skippedSectionsNoted(); // sections the load left out are known

private:
    void enableFileCommands();
    void showOpenResult(const QString& path, const fdu::FileResult& result);
    void rememberRecentFile(const QString& path);
    void openDroppedList(const QString& path);
    // SkippedSectionsNotice.cpp
    void noteSkippedSections();
    bool savesOverDamagedSource() const;
    bool confirmSaveOverDamaged(); // false: the user keeps the file as it is
    bool refuseSaveOverReadOnly(); // true: the list is read-only here, nothing is written
    bool readOnlyHere() const;     // the open list is the one another editor has open
    // SaveOmissionsNotice.cpp
    bool confirmSaveLeavingOut(); // false: the user keeps the file as it is

    dm::TDM_7xx& dm_;
    dm::Navigation& nav_;
    const MainWindowEnvironment& env_;
    PendingEdits& pending_;
    const UserSettings& settings_;
    QWidget* window_;
    const HandlerGuard guarded_;
    MainToolbar* TBXToolbar3;
    HistoryNeeds history_;
    fdu::CFdu fdu_;
    bool fileOpen_ = false;
    QString damagedSource_; // the file the list came from without some of its sections, until saved over
    std::unique_ptr<OpenListLock> openLock_;
    QString readOnlyPath_;              // the list open in another editor as well, opened here read-only
    std::vector<int> leftOutConfirmed_; // the timers the user agreed a save leaves out, by place
};
