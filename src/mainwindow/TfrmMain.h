#pragma once
// The main window: a shell over its parts. It builds the controls
// (MainWindowLayout.cpp), hands each part the controls and data it works on, and
// wires the parts' signals to each other (TfrmMain.cpp). Its handlers carry the
// names of the controls and events that run them; where a part does the job they
// forward to it. The parts:
//   files/       WindowFiles: open, save, save as, flash drive, recent files, dropped lists; owns the file
//   history/     WindowHistory: the undo stack, modification tracking, the saved state, "Правка"
//   navigation/  NavigationBinding: the navigation model bound to the tabs, "Фильтр" and the grids
//   listtools/   ListTools: "Список": problems, CSV, print, reference order
//   compare/     CompareTool: "Сравнить с файлом...", the comparison panel and the bring-over
//   settings/    UserSettings: the settings file, grid layouts, dock state, language
//   editing/     WindowEditing: the editing commands, by kind:
//                  RowCommands  add, delete, move satellites, transponders and channels, several chosen
//                               rows at once, "Clear LNB"
//                  FavouriteCommands  the group submenu, remove, Up, Down, drags of favourites and groups
//                  TimerCommands  add and switch off timers, the weekday boxes
//                  ColumnSortCommands  title clicks that sort the satellite, transponder and channel tables
//                  FindFilter  the find field above the channel grids
//   PendingEdits what is still being typed, finished before a command
// The shell itself: MainWindowLayout.cpp builds the controls (MainWindowControls.h);
// Lifecycle.cpp: create, show and close, the tray, "По умолчанию", "?".

#include "mainwindow/GuardedCall.h"
#include "mainwindow/MainWindowControls.h"
#include "mainwindow/MainWindowEnvironment.h"
#include "mainwindow/settings/LanguageSettings.h"

#include "datamodule/Navigation.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class CompareTool;
class FindReplaceCommand;
class ToolbarKeys;
class ListTools;
class NavigationBinding;
class PendingEdits;
class SatelliteListCommand;
class StatusCounts;
class UndoStack;
class UserSettings;
class WindowEditing;
class WindowFiles;
class WindowHistory;
class WindowViewHooks;
struct PressedRows;
namespace dm {
class TDM_7xx;
}
namespace fdu {
class CFdu;
}
namespace platform {
class TrayIcon;
}

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    TfrmMain(dm::TDM_7xx& dm, MainWindowEnvironment env, QWidget* parent = nullptr);
    ~TfrmMain() override;

    dm::TDM_7xx& dataModule() { return dm_; }
    dm::Navigation& navigation() { return nav_; }
    fdu::CFdu& fdu();
    bool isFileOpen() const;
    Language language() const;

    // ---- history (WindowHistory)
    bool isModified() const; // the title shows "*"
    void UndoItemClick();
    void RedoItemClick();
    const UndoStack& undoHistory() const;

    // ---- files (WindowFiles)
    void TBXItem1Click(); // "Открыть"
    void OpenFile(const QString& path);
    bool SaveItemClick(); // false when nothing was written
    void SaveAsItemClick();
    void TBXSubmenuItem3Popup();
    void SaveInFleshItemClick(const QString& driveRoot);
    void RecentFileItemClick(const QString& path);
    bool confirmDiscardChanges(); // false: the user cancelled; the caller must not go on

    // ---- navigation (dm::Navigation, NavigationBinding)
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
    void showFinding(const QByteArray& table, int code); // double click in the problems panel

    // ---- list tools (ListTools) and settings (UserSettings)
    void ReferenceOrderItemClick();
    void ExportCsvItemClick();
    void PrintItemClick();
    void PdfItemClick();
    void LanguageItemClick(Language language); // "Вид" -> "Язык"

    // ---- lifecycle (Lifecycle.cpp)
    void FormShow();
    void FormClose();
    void TBXItem3Click();  // "По умолчанию"
    void TBXItem9Click();  // "?"
    void TBXItem8Click();  // tray "Открыть"
    void TBXItem10Click(); // tray "Закрыть"

    // ---- editing (WindowEditing): rows
    void TBXItem16Click();                            // "Добавить спутник"
    void TBXItem7Click();                             // "Добавить транспондер"
    void TBXItem12Click();                            // "Добавить канал"
    void TBXItem2Click();                             // "Удалить канал"
    void TBXItem5Click();                             // "Удалить транспондер"
    void TBXItem17Click();                            // "Удалить спутник"
    void TBXItem4Click();                             // "Удалить каналы" of the satellite
    void TBXItem19Click();                            // "Удалить каналы" of the transponder
    void TBXItem18Click();                            // "Clear LNB"
    void TBXSpinEditItem1Change(const QString& text); // both channel spin edits
    void TBXSpinEditItem3Change(const QString& text); // satellite
    void TBXSpinEditItem4Change(const QString& text); // transponder
    void TpDBGridMouseUp(grid::DBGridEh* sender);     // the drag move of the satellite or transponder grid
    void SVC_TVGridEhMouseUp();
    // favourites
    void TBXSubmenuItem2Popup(); // "Добавить в группу фаворитов"
    void GrFavItemClick(int groupCode);
    void TBXItem6Click(); // "Удалить фаворит"
    void UPItemClick();
    void DownItemClick();
    void DBGridEh9MouseDown();
    void DBGridEh9MouseUp();
    void DBGridEh6MouseUp();
    // timers
    void TBXItem20Click();                                      // "Добавить таймер"
    void TBXItem21Click();                                      // "Удалить таймер"
    void DBCheckBoxEh_1Click(const QObject* box, bool checked); // a weekday box
    // column sorts and find
    void TpDBGridTitleClick(grid::DBGridEh* sender, int column);
    void FindEditChange(); // "FindEdit"
    // Record numbers remembered at the last mouse press (drag moves).
    const PressedRows& pressedRows() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // MainWindowLayout.cpp: the controls, where they stand, what they show
    void buildLayout();
    void buildDockPanels();
    void buildPages();
    void buildPopupMenus();
    void buildTrayMenu();
    void bindControls();
    void configureGrids();
    void buildFindField();
    // TfrmMain.cpp: the parts and the wires between them
    void buildParts();
    void wireHandlers();
    void reportControlErrors();
    void showOpenState(bool open);
    void showLanguage(Language language);
    void refreshCounts();
    // Lifecycle.cpp
    void FormCreate();
    void createTray();

    dm::TDM_7xx& dm_;
    MainWindowEnvironment env_;
    dm::Navigation nav_;
    const HandlerGuard guarded_; // every handler runs through it: an error ends the command with a message

    // The parts (made in buildParts)
    UserSettings* settings_ = nullptr;
    PendingEdits* pending_ = nullptr;
    WindowFiles* files_ = nullptr;
    WindowHistory* history_ = nullptr;
    NavigationBinding* navigationBinding_ = nullptr;
    ListTools* listTools_ = nullptr;
    CompareTool* compare_ = nullptr;
    WindowEditing* editing_ = nullptr;
    FindReplaceCommand* findReplace_ = nullptr;
    SatelliteListCommand* satelliteList_ = nullptr;
    std::unique_ptr<WindowViewHooks> hooks_;
    std::unique_ptr<platform::TrayIcon> tray_;
    StatusCounts* counts_ = nullptr; // from the first list opened
    ToolbarKeys* toolbarKeys_ = nullptr;
    bool shown_ = false;

    MainWindowControls ui_; // built by the layout, handed out to the parts
};
