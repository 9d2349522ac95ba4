#include "mainwindow/TfrmMain.h"

#include "mainwindow/WindowDialogs.h"
#include "mainwindow/accessibility/AccessibleNames.h"
#include "mainwindow/accessibility/ToolbarKeys.h"
#include "mainwindow/compare/CompareTool.h"
#include "mainwindow/editing/ColumnSortCommands.h"
#include "mainwindow/editing/EditingMenus.h"
#include "mainwindow/editing/PendingEdits.h"
#include "mainwindow/editing/WindowEditing.h"
#include "mainwindow/editing/WindowViewHooks.h"
#include "mainwindow/files/WindowFiles.h"
#include "mainwindow/find/FindField.h"
#include "mainwindow/find/FindFilter.h"
#include "mainwindow/find/FindReplaceCommand.h"
#include "mainwindow/frame/DockablePanel.h"
#include "mainwindow/frame/MainStatusBar.h"
#include "mainwindow/frame/MainToolbar.h"
#include "mainwindow/frame/SpinEditItem.h"
#include "mainwindow/frame/StatusCounts.h"
#include "mainwindow/grid/DBCheckBoxEh.h"
#include "mainwindow/grid/DBGridEh.h"
#include "mainwindow/grid/DBLookupComboboxEh.h"
#include "mainwindow/history/WindowHistory.h"
#include "mainwindow/listtools/ListTools.h"
#include "mainwindow/navigation/NavigationBinding.h"
#include "mainwindow/pages/ChannelPage.h"
#include "mainwindow/pages/FavouritesPage.h"
#include "mainwindow/pages/TimersPage.h"
#include "mainwindow/platform/TrayIcon.h"
#include "mainwindow/scan/SatelliteListCommand.h"
#include "mainwindow/settings/UserSettings.h"

#include "datamodule/TDM_7xx.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>

namespace {
MainWindowEnvironment completed(MainWindowEnvironment env)
{
    env.completeFromApplication();
    return env;
}
}

TfrmMain::TfrmMain(dm::TDM_7xx& dm, MainWindowEnvironment env, QWidget* parent)
    : QMainWindow(parent), dm_(dm), env_(completed(std::move(env))), nav_(dm), guarded_{*env_.dialogs, this}
{
    buildLayout();
    bindControls();
    configureGrids();
    buildFindField();
    buildParts();
    wireHandlers();
    reportControlErrors();

    WindowViewHooks::Controls controls;
    controls.spinEdits = {ui_.TabSheet3->spinEdit, ui_.TabSheet4->spinEdit, ui_.TBXSpinEditItem3, ui_.TBXSpinEditItem4};
    controls.weekdayPanel = ui_.TabSheet5->TBXDockablePanel3;
    controls.weekdayBoxes = ui_.TabSheet5->weekdayBoxes;
    hooks_ = std::make_unique<WindowViewHooks>(dm_, controls);

    FormCreate();
    settings_->startLanguage(env_.systemLocale());
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::buildParts()
{
    UserSettings::Controls settingsControls;
    settingsControls.window = this;
    settingsControls.layoutGrids = {{ui_.SatDBGrid, QStringLiteral("Sat")},
                                    {ui_.LNBDBGrid, QStringLiteral("LNB")},
                                    {ui_.TpDBGrid, QStringLiteral("Tp")},
                                    {ui_.TabSheet3->grid, QStringLiteral("SVC_Ch")},
                                    {ui_.TabSheet4->grid, QStringLiteral("SVC_R")}};
    settingsControls.panels = ui_.panels();
    settingsControls.viewMenu = ui_.TBXToolbar3->ViewSubmenu;
    settings_ = new UserSettings(env_.programDir, env_.settingsFallbackDir, guarded_, settingsControls);

    pending_ = new PendingEdits(dm_, *this);

    WindowFiles::Hooks fileHooks;
    fileHooks.flushLooseChange = [this] { history_->flushLooseChange(); };
    fileHooks.withoutTracking = [this](const std::function<void()>& work) { history_->withoutTracking(work); };
    fileHooks.isModified = [this] { return history_->isModified(); };
    files_ = new WindowFiles(dm_, nav_, env_, *pending_, *settings_, {this, ui_.TBXToolbar3}, std::move(fileHooks));

    WindowHistory::Hooks historyHooks;
    historyHooks.fileOpen = [this] { return files_->isOpen(); };
    historyHooks.findText = [this] { return editing_ ? editing_->find().findText() : QString(); };
    historyHooks.showFindText = [this](const QString& text) {
        editing_->find().setFindText(text);
        editing_->find().applyFind();
    };
    historyHooks.sortMarks = [this] {
        return editing_ ? editing_->columnSorts().marks() : std::shared_ptr<const ColumnSortMarks>();
    };
    historyHooks.showSortMarks = [this](const ColumnSortMarks* marks) {
        if (editing_)
            editing_->columnSorts().showMarks(marks);
    };
    history_ = new WindowHistory(dm_, files_->file(), nav_, *pending_, *settings_, *env_.dialogs,
                                 {this, ui_.TBXToolbar3}, std::move(historyHooks));

    NavigationBinding::Controls navigationControls;
    navigationControls.pages = ui_.PageControl1;
    navigationControls.favourites = ui_.TabSheet6;
    navigationControls.filterItem = ui_.TBXToolbar3->FilterItem;
    navigationControls.panels = ui_.panels();
    navigationControls.channelPages = ui_.channelPages();
    navigationBinding_ = new NavigationBinding(dm_, nav_, navigationControls, this);

    ListTools::Hooks toolHooks;
    toolHooks.fileOpen = [this] { return files_->isOpen(); };
    toolHooks.undoableStep = [this](const StepName& caption, const std::function<void()>& change) {
        history_->undoableStep(caption, change);
    };
    toolHooks.clearColumnSorts = [this](const dm::MemTable* onlyOf) {
        editing_->columnSorts().clearColumnSorts(onlyOf);
    };
    listTools_ = new ListTools(dm_, files_->file(), *env_.dialogs, *pending_,
                               {this, ui_.TBXToolbar3, ui_.TBXStatusBar1}, std::move(toolHooks));

    CompareTool::Hooks compareHooks;
    compareHooks.fileOpen = [this] { return files_->isOpen(); };
    compareHooks.undoableStep = [this](const StepName& caption, const std::function<void()>& change) {
        history_->undoableStep(caption, change);
    };
    compareHooks.showRecord = [this](const QByteArray& table, int code) { showFinding(table, code); };
    compareHooks.clearColumnSorts = [this](const dm::MemTable* onlyOf) {
        editing_->columnSorts().clearColumnSorts(onlyOf);
    };
    compare_ = new CompareTool(dm_, files_->file(), *env_.dialogs, *pending_, *this, *listTools_->menu(),
                               std::move(compareHooks));

    EditingHooks editingHooks;
    editingHooks.guarded = guarded_;
    editingHooks.undoableStep = [this](const StepName& caption, const std::function<void()>& change) {
        history_->undoableStep(caption, change);
    };
    editingHooks.undoableStepWhen = [this](const StepName& caption, const std::function<void()>& change,
                                           const std::function<bool()>& worthAStep) {
        history_->undoableStep(caption, change, worthAStep);
    };
    editingHooks.setMergeKey = [this](const QString& key) { history_->setMergeKey(key); };
    editingHooks.joinLooseChange = [this](const StepName& caption, const std::function<void()>& work) {
        return history_->joinLooseChange(caption, work);
    };
    WindowEditing::Controls editingControls;
    editingControls.SatDBGrid = ui_.SatDBGrid;
    editingControls.TpDBGrid = ui_.TpDBGrid;
    editingControls.TBXSpinEditItem3 = ui_.TBXSpinEditItem3;
    editingControls.TBXSpinEditItem4 = ui_.TBXSpinEditItem4;
    editingControls.TBXItem18 = ui_.TBXItem18;
    editingControls.channelPages = ui_.channelPages();
    editingControls.TabSheet6 = ui_.TabSheet6;
    editingControls.TabSheet5 = ui_.TabSheet5;
    editingControls.menus = ui_.menus;
    editingControls.TBXStatusBar1 = ui_.TBXStatusBar1;
    editingControls.findField = ui_.findField;
    editing_ = new WindowEditing(dm_, nav_, files_->file().FavCount, editingControls, editingHooks, this);
    findReplace_ = new FindReplaceCommand(dm_, nav_, *env_.dialogs,
                                          {this, history_->editMenu(), ui_.channelPages(), ui_.TBXStatusBar1},
                                          editingHooks, this);

    SatelliteListCommand::Hooks listHooks;
    listHooks.guarded = guarded_;
    listHooks.undoableStep = editingHooks.undoableStep;
    listHooks.fileOpen = [this] { return files_->isOpen(); };
    satelliteList_ = new SatelliteListCommand(dm_, nav_, files_->file(), *env_.dialogs,
                                              {this, ui_.menus->AddFromListItem, ui_.TBXStatusBar1},
                                              std::move(listHooks), this);
}

void TfrmMain::wireHandlers()
{
    // The find field narrows the channel grids on top of each new filter.
    connect(&nav_, &dm::Navigation::filtersApplied, this, [this] { editing_->find().applyFind(); });
    connect(files_, &WindowFiles::aboutToOpen, this, [this] { editing_->find().setFindText(QString()); });
    connect(files_, &WindowFiles::listOpened, this, [this] {
        if (!counts_)
            counts_ = new StatusCounts(dm_, *ui_.TBXStatusBar1);
        editing_->columnSorts().clearColumnSorts();
        history_->startHistory();
    });
    connect(files_, &WindowFiles::titleChanged, history_, &WindowHistory::setTitleBase);
    connect(files_, &WindowFiles::openStateChanged, this, &TfrmMain::showOpenState);
    connect(files_, &WindowFiles::listSaved, history_, &WindowHistory::markSavedState);
    connect(files_, &WindowFiles::skippedSectionsNoted, listTools_, &ListTools::showSkippedSections);
    connect(history_, &WindowHistory::controlsUpdated, this, &TfrmMain::refreshCounts);
    connect(pending_, &PendingEdits::appendSettled, this,
            [this] { guarded_([this] { history_->flushLooseChange(); }); });
    connect(listTools_, &ListTools::findingActivated, this,
            [this](const QByteArray& table, int code) { guarded_([&] { showFinding(table, code); }); });
    toolbarKeys_ = new ToolbarKeys(*ui_.TBXToolbar3, findChild<QMenu*>(QStringLiteral("EditSubmenu")));
    connect(settings_, &UserSettings::languageChanged, this, &TfrmMain::showLanguage);

    connectGuarded(guarded_, ui_.TBXToolbar3->TBXItem1, &QAction::triggered, this, &TfrmMain::TBXItem1Click);
    connectGuarded(guarded_, ui_.TBXToolbar3->SaveItem, &QAction::triggered, this, &TfrmMain::SaveItemClick);
    connectGuarded(guarded_, ui_.TBXToolbar3->SaveAsItem, &QAction::triggered, this, &TfrmMain::SaveAsItemClick);
    connectGuarded(guarded_, ui_.TBXToolbar3->TBXSubmenuItem3, &QMenu::aboutToShow, this,
                   &TfrmMain::TBXSubmenuItem3Popup);
    connectGuarded(guarded_, ui_.TBXToolbar3->FilterItem, &QAction::triggered, this, &TfrmMain::FilterItemClick);
    connectGuarded(guarded_, ui_.TBXToolbar3->TBXItem3, &QAction::triggered, this, &TfrmMain::TBXItem3Click);
    connectGuarded(guarded_, ui_.TBXToolbar3->TBXItem9, &QAction::triggered, this, &TfrmMain::TBXItem9Click);

    connectGuarded(guarded_, ui_.PageControl1, &QTabWidget::currentChanged, this, &TfrmMain::PageControl1Change);
    connectGuarded(guarded_, ui_.TabSheet6->glPageControl2, &QTabWidget::currentChanged, this,
                   &TfrmMain::FilterFavourites);

    connectGuarded(guarded_, ui_.SatDBGrid, &grid::DBGridEh::mouseDown, this, &TfrmMain::SatDBGridMouseDown);
    connectGuarded(guarded_, ui_.SatDBGrid, &grid::DBGridEh::keyUp, this, &TfrmMain::FilterBySatellite);
    connectGuarded(guarded_, ui_.TpDBGrid, &grid::DBGridEh::mouseDown, this, &TfrmMain::TpDBGridMouseDown);
    connectGuarded(guarded_, ui_.TpDBGrid, &grid::DBGridEh::keyUp, this, &TfrmMain::FilterByTransponder);
    connectGuarded(guarded_, ui_.TabSheet3->grid, &grid::DBGridEh::mouseDown, this, &TfrmMain::SVC_TVGridEhMouseDown);
    connectGuarded(guarded_, ui_.TabSheet4->grid, &grid::DBGridEh::mouseDown, this, &TfrmMain::SVC_TVGridEhMouseDown);
    connectGuarded(guarded_, ui_.TabSheet6->DBGridEh6, &grid::DBGridEh::mouseDown, this, &TfrmMain::DBGridEh6MouseDown);
    connectGuarded(guarded_, ui_.TabSheet6->DBGridEh6, &grid::DBGridEh::keyUp, this, &TfrmMain::FilterFavourites);
}

namespace {
constexpr int NoticeMilliseconds = 8000;
}

void TfrmMain::reportControlErrors()
{
    auto show = [this](const QString& message) { env_.dialogs->showError(this, message); };
    for (auto* g : findChildren<grid::DBGridEh*>()) {
        connect(g, &grid::DBGridEh::errorOccurred, this, show);
        connect(g, &grid::DBGridEh::notice, ui_.TBXStatusBar1,
                [this](const QString& message) { ui_.TBXStatusBar1->showMessage(message, NoticeMilliseconds); });
    }
    for (auto* box : findChildren<grid::DBLookupComboboxEh*>())
        connect(box, &grid::DBLookupComboboxEh::errorOccurred, this, show);
    for (auto* box : findChildren<grid::DBCheckBoxEh*>())
        connect(box, &grid::DBCheckBoxEh::errorOccurred, this, show);
}

void TfrmMain::showOpenState(bool open)
{
    ui_.TBXToolbar3->FilterItem->setEnabled(open);
    ui_.PageControl1->setEnabled(open);
    ui_.findField->setEnabled(open);
    findReplace_->FindReplaceItem->setEnabled(open);
    history_->updateUndoControls();
}

void TfrmMain::refreshCounts()
{
    editing_->find().updateFindCount();
    // Rows a filter hides change without a word to the views, so the totals are
    // taken again after every step, undo and redo as well.
    if (counts_)
        counts_->refresh();
}

// Texts made from the state rather than at construction.
void TfrmMain::showLanguage(Language language)
{
    listTools_->setLanguage(language);
    compare_->setLanguage();
    history_->updateUndoControls(); // the find count comes with it (controlsUpdated)
    files_->fillRecentFilesMenu();
    toolbarKeys_->applyMnemonics();
    AccessibleNames::apply(*this);
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event)
{
    // Any file is let in, so that a drop of the wrong kind can say why it is refused.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event)
{
    files_->takeDrop(*event->mimeData());
    event->acceptProposedAction();
}

// ---- what the parts do
fdu::CFdu& TfrmMain::fdu()
{
    return files_->file();
}
bool TfrmMain::isFileOpen() const
{
    return files_->isOpen();
}
Language TfrmMain::language() const
{
    return settings_->language();
}

bool TfrmMain::isModified() const
{
    return history_->isModified();
}
void TfrmMain::UndoItemClick()
{
    history_->UndoItemClick();
}
void TfrmMain::RedoItemClick()
{
    history_->RedoItemClick();
}
const UndoStack& TfrmMain::undoHistory() const
{
    return history_->undoHistory();
}

void TfrmMain::TBXItem1Click()
{
    files_->TBXItem1Click();
}
void TfrmMain::OpenFile(const QString& path)
{
    files_->OpenFile(path);
}
bool TfrmMain::SaveItemClick()
{
    return files_->SaveItemClick();
}
void TfrmMain::SaveAsItemClick()
{
    files_->SaveAsItemClick();
}
void TfrmMain::TBXSubmenuItem3Popup()
{
    files_->TBXSubmenuItem3Popup();
}
void TfrmMain::SaveInFleshItemClick(const QString& driveRoot)
{
    files_->SaveInFleshItemClick(driveRoot);
}
void TfrmMain::RecentFileItemClick(const QString& path)
{
    files_->RecentFileItemClick(path);
}
bool TfrmMain::confirmDiscardChanges()
{
    return files_->confirmDiscardChanges();
}

void TfrmMain::PageControl1Change()
{
    nav_.PageControl1Change();
}
void TfrmMain::FilterItemClick()
{
    nav_.FilterItemClick();
}
void TfrmMain::FilterBySatellite()
{
    nav_.FilterBySatellite();
}
void TfrmMain::FilterByTransponder()
{
    nav_.FilterByTransponder();
}
void TfrmMain::FilterFavourites()
{
    nav_.FilterFavourites();
}
bool TfrmMain::filterChecked() const
{
    return nav_.filterChecked();
}

void TfrmMain::SatDBGridMouseDown()
{
    editing_->rememberListPress(dm_.SatelliteTable.recNo());
    FilterBySatellite();
}

void TfrmMain::TpDBGridMouseDown()
{
    editing_->rememberListPress(dm_.TrTable.recNo());
    FilterByTransponder();
}

void TfrmMain::SVC_TVGridEhMouseDown()
{
    editing_->rememberChannelPress(dm_.ServiceTable.recNo());
}

void TfrmMain::DBGridEh6MouseDown()
{
    editing_->rememberListPress(dm_.GroupFavTable.recNo());
    FilterFavourites();
}

const PressedRows& TfrmMain::pressedRows() const
{
    return editing_->pressedRows();
}

void TfrmMain::showFinding(const QByteArray& table, int code)
{
    if (isFileOpen())
        navigationBinding_->showFinding(table, code);
}

void TfrmMain::ReferenceOrderItemClick()
{
    listTools_->ReferenceOrderItemClick();
}
void TfrmMain::ExportCsvItemClick()
{
    listTools_->ExportCsvItemClick();
}
void TfrmMain::PrintItemClick()
{
    listTools_->PrintItemClick();
}
void TfrmMain::PdfItemClick()
{
    listTools_->PdfItemClick();
}
void TfrmMain::LanguageItemClick(Language language)
{
    settings_->chooseLanguage(language);
}
