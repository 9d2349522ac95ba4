#pragma once
// The main window. Its handlers carry the names of the controls and events that
// run them; they are spread over files by job:
//   TfrmMain.cpp          construction and wiring of the controls to the handlers
//   MainWindowLayout.cpp  toolbar, dockable panels, pages, status bar, grid settings
//   Lifecycle.cpp         create, show and close, settings, tray, "По умолчанию", "?"
//   FileCommands.cpp      open, save, save as, write to a flash drive
//   Navigation.cpp        tab, satellite, transponder and favourites filters, bold rows

#include "MainWindowEnvironment.h"
#include "ModificationTracker.h"

#include "CFdu.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

class QMenu;
class QTabWidget;
class ChannelPage;
class DockablePanel;
class FavouritesPage;
class MainStatusBar;
class MainToolbar;
class SpinEditItem;
class TimersPage;
class WindowViewHooks;
namespace dm { class TDM_7xx; }
namespace grid {
class DBGridEh;
class DBLookupComboboxEh;
}
namespace platform {
class FormStorage;
class TrayIcon;
}

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    TfrmMain(dm::TDM_7xx& dm, MainWindowEnvironment env, QWidget* parent = nullptr);
    ~TfrmMain() override;

    dm::TDM_7xx& dataModule() { return dm_; }
    fdu::CFdu& fdu() { return fdu_; }
    bool isFileOpen() const { return fileOpen_; }
    bool isModified() const { return tracker_.isModified(); }
    // Commands that change the order without posting (moves, sorts) say so here.
    void markModified() { tracker_.markModified(); }
    QString settingsPath() const;

    // ---- lifecycle
    void FormShow();
    void FormClose();
    void TBXItem3Click();        // "По умолчанию"
    void TBXItem9Click();        // "?"
    void TBXItem8Click();        // tray "Открыть"
    void TBXItem10Click();       // tray "Закрыть"

    // ---- file commands
    void TBXItem1Click();        // "Открыть"
    void OpenFile(const QString& path);
    bool SaveItemClick();        // false when nothing was written
    void SaveAsItemClick();
    void TBXSubmenuItem3Popup();
    void SaveInFleshItemClick(const QString& driveRoot);
    // Asks whether unsaved changes should be saved; false: the user cancelled
    // (or the save failed) and the caller must not go on.
    bool confirmDiscardChanges();

    // ---- navigation
    void PageControl1Change();
    void FilterItemClick();
    void FilterBySatellite();
    void FilterByTransponder();
    void FilterFavourites();
    void SatDBGridMouseDown();
    void TpDBGridMouseDown();
    void SVC_TVGridEhMouseDown();
    void DBGridEh6MouseDown();
    bool filterChecked() const;

    // Record numbers remembered at the last mouse press (drag moves).
    int ListDownRecNo = 0;
    int SvcDownRecNo = 0;
    int FavDownRecNo = 0;
    QString ProgramDir;

    // ---- controls other parts reach
    MainToolbar* TBXToolbar3 = nullptr;
    DockablePanel* TBXDockablePanel4 = nullptr;   // "Satellite:"
    DockablePanel* TBXDockablePanel1 = nullptr;   // "LNB:"
    DockablePanel* TBXDockablePanel2 = nullptr;   // "Transponders:"
    grid::DBGridEh* SatDBGrid = nullptr;
    grid::DBGridEh* LNBDBGrid = nullptr;
    grid::DBGridEh* TpDBGrid = nullptr;
    SpinEditItem* TBXSpinEditItem3 = nullptr;
    SpinEditItem* TBXSpinEditItem4 = nullptr;
    grid::DBLookupComboboxEh* DBLookupComboboxEh7 = nullptr;
    grid::DBLookupComboboxEh* DBLookupComboboxEh5 = nullptr;
    grid::DBLookupComboboxEh* DBLookupComboboxEh6 = nullptr;
    QAction* TBXItem18 = nullptr;                 // "Clear LNB"
    QTabWidget* PageControl1 = nullptr;
    ChannelPage* TabSheet3 = nullptr;             // "ТВ Каналы"
    ChannelPage* TabSheet4 = nullptr;             // "Радио Каналы"
    FavouritesPage* TabSheet6 = nullptr;          // "Фавориты"
    TimersPage* TabSheet5 = nullptr;              // "Таймеры событий"
    MainStatusBar* TBXStatusBar1 = nullptr;
    QMenu* TBXPopupMenu1 = nullptr;               // tray menu

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // MainWindowLayout.cpp
    void buildLayout();
    void buildDockPanels();
    void buildPages();
    void buildTrayMenu();
    void bindControls();
    void configureGrids();
    // TfrmMain.cpp
    void wireHandlers();
    // Every handler runs through here: an error ends the command with a message.
    void guarded(const std::function<void()>& handler);
    // Shows the message of a control that refused a value.
    void reportControlErrors();
    // Lifecycle.cpp
    void FormCreate();
    void createTray();
    void restoreGridLayouts();
    void saveGridLayouts();
    void restorePanelPositions();
    void storePanelPositions();
    // FileCommands.cpp
    void enableFileCommands();
    void showCurrentRows();
    void showResult(const fdu::FileResult& result);
    // Navigation.cpp
    void installBoldRows();
    int currentTab() const;

    dm::TDM_7xx& dm_;
    MainWindowEnvironment env_;
    fdu::CFdu fdu_;
    ModificationTracker tracker_;
    std::unique_ptr<WindowViewHooks> hooks_;
    std::unique_ptr<platform::FormStorage> storage_;
    std::unique_ptr<platform::TrayIcon> tray_;
    bool fileOpen_ = false;
    bool shown_ = false;
};
