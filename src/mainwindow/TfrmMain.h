#pragma once
// The main window. Its handlers carry the names of the controls and events that
// run them; they are spread over files by job:
//   TfrmMain.cpp          construction and wiring of the controls to the handlers
//   MainWindowLayout.cpp  toolbar, dockable panels, pages, status bar, grid settings
//   Lifecycle.cpp         create, show and close, settings, tray, "По умолчанию", "?"
//   FileCommands.cpp      open, save, save as, write to a flash drive
//   RecentFilesCommands.cpp  "Последние файлы" and lists dropped on the window
//   SkippedSectionsCommands.cpp  sections the load left out: message, panel, question before a save over
//   Navigation.cpp        tab, satellite, transponder and favourites filters, bold rows
//   EditingCommands.cpp   add, delete, move satellites, transponders and channels; "Clear LNB"
//   FavouritesCommands.cpp  the group submenu, remove, Up, Down, drags of favourites and groups
//   TimersCommands.cpp    add and switch off timers, the weekday boxes, the timer grid's editors
//   ColumnSortingCommands.cpp  title clicks that sort the satellite, transponder and channel tables
//   UndoCommands.cpp      the undo history: steps around the commands, undo, redo, the saved state
//   FindCommands.cpp      the find field above the channel grids
//   SelectionCommands.cpp  delete, move, group and flag several chosen rows at once
//   ListToolsCommands.cpp  builds and wires the "Список" submenu, the problems panel and "Язык"
//   ProblemsCommands.cpp  the problem count and the jump to a problem's record
//   ReferenceOrderCommand.cpp  channels in the order of another file
//   ListOutputCommands.cpp  CSV export, print and PDF
//   PendingEdits.cpp      finishing what is still being typed before a command
//   LanguageCommands.cpp  Russian or English captions

#include "LanguageSettings.h"
#include "MainWindowEnvironment.h"
#include "ModificationTracker.h"
#include "StepCaption.h"
#include "UndoStack.h"

#include "CFdu.h"
#include "Navigation.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenu;
class QTabWidget;
class QToolButton;
class ListToolsMenu;
class ProblemsPanel;
class WindowTranslation;
class ChannelPage;
class DockablePanel;
class EditingMenus;
class FindField;
class GridTitleSort;
class FavouritesPage;
class MainStatusBar;
class MainToolbar;
class SpinEditItem;
class StatusCounts;
class TimersPage;
class WindowViewHooks;
namespace dm {
class TDM_7xx;
namespace ops {
class ChannelEditing;
class FavouriteEditing;
class TimerEditing;
}
}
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
    // The list differs from the file last opened or saved (the title shows "*").
    bool isModified() const;
    // A sort changes what the next save writes without a step in the history.
    void markModified();
    QString settingsPath() const;

    // ---- undo history (UndoCommands.cpp)
    // Runs `change` as one step the user can undo and redo, named `caption` in the
    // "Правка" menu ("удалить спутник Hot Bird 13E"). A step is kept only when the
    // list changed. Steps nested in a step belong to it; an exception still records
    // what changed before it and is passed on.
    void undoableStep(const StepName& caption, const std::function<void()>& change);
    void UndoItemClick(); // "Отменить", Ctrl+Z
    void RedoItemClick(); // "Повторить", Ctrl+Y, Ctrl+Shift+Z
    const UndoStack& undoHistory() const { return undo_; }
    QAction* UndoItem = nullptr;
    QAction* RedoItem = nullptr;
    QMenu* EditSubmenu = nullptr; // "Правка"

    // ---- find (FindCommands.cpp)
    FindField* findField = nullptr;
    void FindEditChange();

    // ---- lifecycle
    void FormShow();
    void FormClose();
    void TBXItem3Click();  // "По умолчанию"
    void TBXItem9Click();  // "?"
    void TBXItem8Click();  // tray "Открыть"
    void TBXItem10Click(); // tray "Закрыть"

    // ---- file commands
    void TBXItem1Click(); // "Открыть"
    void OpenFile(const QString& path);
    bool SaveItemClick(); // false when nothing was written
    void SaveAsItemClick();
    void TBXSubmenuItem3Popup();
    void SaveInFleshItemClick(const QString& driveRoot);
    void RecentFileItemClick(const QString& path); // an entry of "Последние файлы"
    // Asks whether unsaved changes should be saved; false: the user cancelled
    // (or the save failed) and the caller must not go on.
    bool confirmDiscardChanges();
    // SkippedSectionsCommands.cpp: sections the load left out
    void noteSkippedSections();
    bool savesOverDamagedSource() const;
    bool confirmSaveOverDamaged(); // false: the user keeps the file as it is

    // ---- navigation: the handlers run the steps of the navigation model
    dm::Navigation& navigation() { return nav_; }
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

    // ---- editing satellites, transponders and channels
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
    // Mouse release in the satellite or transponder grid: the drag move of its table.
    void TpDBGridMouseUp(grid::DBGridEh* sender);
    void SVC_TVGridEhMouseUp();

    // ---- favourites
    void TBXSubmenuItem2Popup();
    void GrFavItemClick(int groupCode);
    void TBXItem6Click(); // "Удалить фаворит"
    void UPItemClick();
    void DownItemClick();
    void DBGridEh9MouseDown();
    void DBGridEh9MouseUp();
    void DBGridEh6MouseUp();

    // ---- timers
    void TBXItem20Click(); // "Добавить таймер"
    void TBXItem21Click(); // "Удалить таймер"
    void DBCheckBoxEh_1Click(const QObject* box, bool checked);

    // ---- column sorting
    void TpDBGridTitleClick(grid::DBGridEh* sender, int column);

    // ---- list tools
    void showFinding(const QByteArray& table, int code); // double click in the problems panel
    void ReferenceOrderItemClick();
    void ExportCsvItemClick();
    void PrintItemClick();
    void PdfItemClick();
    void LanguageItemClick(Language language); // "Вид" -> "Язык"; stored in the settings file
    Language language() const;

    // Record numbers remembered at the last mouse press (drag moves).
    int ListDownRecNo = 0;
    int SvcDownRecNo = 0;
    int FavDownRecNo = 0;
    QString ProgramDir;

    // ---- controls other parts reach
    MainToolbar* TBXToolbar3 = nullptr;
    DockablePanel* TBXDockablePanel4 = nullptr; // "Satellite:"
    DockablePanel* TBXDockablePanel1 = nullptr; // "LNB:"
    DockablePanel* TBXDockablePanel2 = nullptr; // "Transponders:"
    grid::DBGridEh* SatDBGrid = nullptr;
    grid::DBGridEh* LNBDBGrid = nullptr;
    grid::DBGridEh* TpDBGrid = nullptr;
    SpinEditItem* TBXSpinEditItem3 = nullptr;
    SpinEditItem* TBXSpinEditItem4 = nullptr;
    grid::DBLookupComboboxEh* DBLookupComboboxEh7 = nullptr;
    grid::DBLookupComboboxEh* DBLookupComboboxEh5 = nullptr;
    grid::DBLookupComboboxEh* DBLookupComboboxEh6 = nullptr;
    QAction* TBXItem18 = nullptr; // "Clear LNB"
    QTabWidget* PageControl1 = nullptr;
    ChannelPage* TabSheet3 = nullptr;    // "ТВ Каналы"
    ChannelPage* TabSheet4 = nullptr;    // "Радио Каналы"
    FavouritesPage* TabSheet6 = nullptr; // "Фавориты"
    TimersPage* TabSheet5 = nullptr;     // "Таймеры событий"
    EditingMenus* menus = nullptr;       // the grids' popup menus
    MainStatusBar* TBXStatusBar1 = nullptr;
    QMenu* TBXPopupMenu1 = nullptr;            // tray menu
    ListToolsMenu* ListToolsSubmenu = nullptr; // "Список"
    ProblemsPanel* ProblemsPanel1 = nullptr;   // "Проблемы"
    QToolButton* ProblemsCount = nullptr;      // the problem count in the status bar
    QMenu* LanguageSubmenu = nullptr;          // "Язык" in "Вид"

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // MainWindowLayout.cpp
    void buildLayout();
    void buildDockPanels();
    void buildPages();
    void buildPopupMenus();
    void buildTrayMenu();
    void bindControls();
    void configureGrids();
    // TfrmMain.cpp
    void wireHandlers();
    // Runs `handler` through `guarded` whenever `sender` emits `signal`.
    template <class Sender, class Signal>
    void connectHandler(Sender* sender, Signal signal, void (TfrmMain::*handler)())
    {
        connect(sender, signal, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    }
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
    // RecentFilesCommands.cpp
    void rememberRecentFile(const QString& path);
    void fillRecentFilesMenu();
    void openDroppedList(const QString& path);
    // Navigation.cpp
    void bindNavigation();
    void showNavigationState(); // the tab controls and "Фильтр" follow the model
    void installBoldRows();
    int currentTab() const;
    // EditingCommands.cpp
    void wireEditingCommands();
    dm::ops::ChannelEditing channelEditing();
    StepName currentRowCaption(const StepName& verb, dm::MemTable& table);
    void typedMove(dm::MemTable& table, const std::function<void()>& move);
    // FavouritesCommands.cpp
    void wireFavouritesCommands();
    dm::ops::FavouriteEditing favouriteEditing();
    void reorderingFavourites(const StepName& caption, const std::function<void()>& work);
    QString favouriteName();
    // TimersCommands.cpp
    void wireTimersCommands();
    // ColumnSortingCommands.cpp
    void wireColumnSorting();
    // The sort markers of every grid, or only of the grids that show `onlyOf`.
    void clearColumnSorts(const dm::MemTable* onlyOf = nullptr);
    // UndoCommands.cpp
    void buildUndoControls();
    void undoableStep(const StepName& caption, const std::function<void()>& change,
                      const std::function<bool()>& worthAStep);
    void recordStep(const StepName& caption, const UndoView& before, const std::function<bool()>& worthAStep);
    void noteLooseChange(dm::MemTable& table, ModificationTracker::Change change);
    void flushLooseChange();
    void postPendingRows();
    UndoDocument captureDocument() const;
    UndoView captureView() const;
    void showState(const UndoDocument& document, const UndoView& view);
    void startHistory();   // a list was opened
    void markSavedState(); // the list was written
    void setTitleBase(const QString& title);
    void updateUndoControls();
    // PendingEdits.cpp
    void wirePendingEdits();
    // Writes open cell editors, settles rows appended by Down, posts pending rows;
    // false when a typed value was refused (shown; the editor stays open).
    bool finishTyping();
    void settleAppendedRows();
    void keepAppendedRows(); // before a command: it may act on the appended row itself
    bool appendPending() const;
    bool typingUnderway() const; // a cell editor open or an appended row not yet settled
    // SelectionCommands.cpp
    void wireSelectionCommands();
    grid::DBGridEh* channelGrid() const; // the channel grid of the tab shown
    std::vector<int> chosenCodes(grid::DBGridEh* g);
    bool deleteChosenRows(grid::DBGridEh* g); // false: fewer than two rows chosen
    void moveChosenRows(grid::DBGridEh* g, int direction);
    bool dropChosenRows(grid::DBGridEh* g, int downRecNo);
    bool addChosenChannelsToGroup(int groupCode);
    void channelFlagClicked(ChannelPage* page, const QByteArray& field, bool checked);
    // FindCommands.cpp
    void buildFindField();
    void applyFind();
    void updateFindCount();
    QString findText() const;
    void setFindText(const QString& text);
    // ListToolsCommands.cpp, ProblemsCommands.cpp, ListOutputCommands.cpp, LanguageCommands.cpp
    void buildListTools();
    void showProblemCount();
    void setLanguage(Language language);
    void applyStartLanguage();
    QString printTitle() const;

    dm::TDM_7xx& dm_;
    MainWindowEnvironment env_;
    fdu::CFdu fdu_;
    ModificationTracker tracker_;
    dm::Navigation nav_;
    std::unique_ptr<WindowViewHooks> hooks_;
    std::unique_ptr<platform::FormStorage> storage_;
    std::unique_ptr<platform::TrayIcon> tray_;
    std::vector<std::unique_ptr<GridTitleSort>> titleSorts_;
    std::unique_ptr<WindowTranslation> translation_;
    StatusCounts* counts_ = nullptr; // from the first list opened
    bool fileOpen_ = false;
    bool shown_ = false;
    QString damagedSource_; // the file the list came from without some of its sections, until saved over

    UndoStack undo_;
    int stepDepth_ = 0;
    bool restoring_ = false;
    struct LooseChange {
        StepName caption;
        UndoView before;
    };
    std::optional<LooseChange> looseChange_; // posted outside a command, recorded when the event ends
    QString titleBase_;
    QString mergeKey_; // steps of one typed number in a spin edit become one
};
