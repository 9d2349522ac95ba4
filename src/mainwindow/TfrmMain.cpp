#include "mainwindow/TfrmMain.h"

#include "mainwindow/ChannelPage.h"
#include "mainwindow/DockablePanel.h"
#include "mainwindow/FavouritesPage.h"
#include "mainwindow/FindField.h"
#include "mainwindow/GuardedCall.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/MainToolbar.h"
#include "mainwindow/PendingEdits.h"
#include "mainwindow/SpinEditItem.h"
#include "mainwindow/StatusCounts.h"
#include "mainwindow/TimersPage.h"
#include "mainwindow/WindowDialogs.h"
#include "mainwindow/WindowViewHooks.h"
#include "mainwindow/editing/ColumnSortCommands.h"
#include "mainwindow/editing/FindFilter.h"
#include "mainwindow/editing/WindowEditing.h"
#include "mainwindow/files/WindowFiles.h"
#include "mainwindow/grid/DBCheckBoxEh.h"
#include "mainwindow/grid/DBGridEh.h"
#include "mainwindow/grid/DBLookupComboboxEh.h"
#include "mainwindow/history/WindowHistory.h"
#include "mainwindow/listtools/ListTools.h"
#include "mainwindow/navigation/NavigationBinding.h"
#include "mainwindow/platform/TrayIcon.h"
#include "mainwindow/settings/UserSettings.h"

#include "datamodule/TDM_7xx.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>

TfrmMain::TfrmMain(dm::TDM_7xx& dm, MainWindowEnvironment env, QWidget* parent)
    : QMainWindow(parent), dm_(dm), env_(std::move(env)), nav_(dm)
{
    env_.completeFromApplication();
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
    settingsControls.panels = {ui_.TBXDockablePanel4, ui_.TBXDockablePanel1, ui_.TBXDockablePanel2};
    settingsControls.viewMenu = ui_.TBXToolbar3->ViewSubmenu;
    settings_ = new UserSettings(env_.programDir, env_.settingsFallbackDir, settingsControls);

    pending_ = new PendingEdits(dm_, *this);

    WindowFiles::Hooks fileHooks;
    fileHooks.finishTyping = [this] { return pending_->finishTyping(); };
    fileHooks.flushLooseChange = [this] { history_->flushLooseChange(); };
    fileHooks.withoutTracking = [this](const std::function<void()>& work) { history_->withoutTracking(work); };
    fileHooks.isModified = [this] { return history_->isModified(); };
    fileHooks.language = [this] { return settings_->language(); };
    fileHooks.settingsPath = [this] { return settings_->path(); };
    files_ = new WindowFiles(dm_, nav_, env_, {this, ui_.TBXToolbar3}, std::move(fileHooks));

    WindowHistory::Hooks historyHooks;
    historyHooks.fileOpen = [this] { return files_->isOpen(); };
    historyHooks.language = [this] { return settings_->language(); };
    historyHooks.findText = [this] { return editing_ ? editing_->find().findText() : QString(); };
    historyHooks.showFindText = [this](const QString& text) {
        editing_->find().setFindText(text);
        editing_->find().applyFind();
    };
    history_ = new WindowHistory(dm_, files_->file(), nav_, *pending_, *env_.dialogs, {this, ui_.TBXToolbar3},
                                 std::move(historyHooks));

    NavigationBinding::Controls navigationControls;
    navigationControls.pages = ui_.PageControl1;
    navigationControls.favourites = ui_.TabSheet6;
    navigationControls.filterItem = ui_.TBXToolbar3->FilterItem;
    navigationControls.panels = {ui_.TBXDockablePanel4, ui_.TBXDockablePanel1, ui_.TBXDockablePanel2};
    navigationControls.channelPages = {ui_.TabSheet3, ui_.TabSheet4};
    navigationBinding_ = new NavigationBinding(dm_, nav_, navigationControls, this);

    ListTools::Hooks toolHooks;
    toolHooks.fileOpen = [this] { return files_->isOpen(); };
    toolHooks.finishTyping = [this] { return pending_->finishTyping(); };
    toolHooks.undoableStep = [this](const StepName& caption, const std::function<void()>& change) {
        history_->undoableStep(caption, change);
    };
    toolHooks.clearColumnSorts = [this](const dm::MemTable* onlyOf) {
        editing_->columnSorts().clearColumnSorts(onlyOf);
    };
    toolHooks.typingUnderway = [this] { return pending_->typingUnderway(); };
    listTools_ = new ListTools(dm_, files_->file(), *env_.dialogs, {this, ui_.TBXToolbar3, ui_.TBXStatusBar1},
                               std::move(toolHooks));

    EditingHooks editingHooks;
    editingHooks.guarded = [this](const std::function<void()>& handler) { guarded(handler); };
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
    editingHooks.markModified = [this] { history_->markModified(); };
    WindowEditing::Controls editingControls;
    editingControls.SatDBGrid = ui_.SatDBGrid;
    editingControls.TpDBGrid = ui_.TpDBGrid;
    editingControls.TBXSpinEditItem3 = ui_.TBXSpinEditItem3;
    editingControls.TBXSpinEditItem4 = ui_.TBXSpinEditItem4;
    editingControls.TBXItem18 = ui_.TBXItem18;
    editingControls.channelPages = {ui_.TabSheet3, ui_.TabSheet4};
    editingControls.TabSheet6 = ui_.TabSheet6;
    editingControls.TabSheet5 = ui_.TabSheet5;
    editingControls.menus = ui_.menus;
    editingControls.TBXStatusBar1 = ui_.TBXStatusBar1;
    editingControls.findField = ui_.findField;
    editing_ = new WindowEditing(dm_, nav_, files_->file().FavCount, editingControls, editingHooks, this);
}

void TfrmMain::guarded(const std::function<void()>& handler)
{
    runGuarded(*env_.dialogs, this, handler);
}

void TfrmMain::wireHandlers()
{
    // The find field narrows the channel grids on top of each new filter.
    connect(&nav_, &dm::Navigation::filtersApplied, this, [this] { editing_->find().applyFind(); });
    connect(files_, &WindowFiles::aboutToOpen, this, [this] { editing_->find().setFindText(QString()); });
    connect(files_, &WindowFiles::listOpened, this, [this] {
        if (!counts_)
            counts_ = new StatusCounts(dm_, *ui_.TBXStatusBar1);
        counts_->refresh();
        editing_->columnSorts().clearColumnSorts();
        history_->startHistory();
    });
    connect(files_, &WindowFiles::titleChanged, history_, &WindowHistory::setTitleBase);
    connect(files_, &WindowFiles::openStateChanged, this, &TfrmMain::showOpenState);
    connect(files_, &WindowFiles::listSaved, history_, &WindowHistory::markSavedState);
    connect(files_, &WindowFiles::skippedSectionsNoted, listTools_, &ListTools::showSkippedSections);
    connect(history_, &WindowHistory::controlsUpdated, this, &TfrmMain::refreshCounts);
    connect(pending_, &PendingEdits::appendSettled, this,
            [this] { guarded([this] { history_->flushLooseChange(); }); });
    connect(listTools_, &ListTools::findingActivated, this,
            [this](const QByteArray& table, int code) { guarded([&] { showFinding(table, code); }); });
    connect(settings_, &UserSettings::languageChosen, this,
            [this](Language language) { guarded([&] { LanguageItemClick(language); }); });
    connect(settings_, &UserSettings::languageChanged, this, &TfrmMain::showLanguage);

    connectHandler(ui_.TBXToolbar3->TBXItem1, &QAction::triggered, &TfrmMain::TBXItem1Click);
    connect(ui_.TBXToolbar3->SaveItem, &QAction::triggered, this, [this] { guarded([this] { SaveItemClick(); }); });
    connectHandler(ui_.TBXToolbar3->SaveAsItem, &QAction::triggered, &TfrmMain::SaveAsItemClick);
    connectHandler(ui_.TBXToolbar3->TBXSubmenuItem3, &QMenu::aboutToShow, &TfrmMain::TBXSubmenuItem3Popup);
    connectHandler(ui_.TBXToolbar3->FilterItem, &QAction::triggered, &TfrmMain::FilterItemClick);
    connectHandler(ui_.TBXToolbar3->TBXItem3, &QAction::triggered, &TfrmMain::TBXItem3Click);
    connectHandler(ui_.TBXToolbar3->TBXItem9, &QAction::triggered, &TfrmMain::TBXItem9Click);

    connectHandler(ui_.PageControl1, &QTabWidget::currentChanged, &TfrmMain::PageControl1Change);
    connectHandler(ui_.TabSheet6->glPageControl2, &QTabWidget::currentChanged, &TfrmMain::FilterFavourites);

    connectHandler(ui_.SatDBGrid, &grid::DBGridEh::mouseDown, &TfrmMain::SatDBGridMouseDown);
    connectHandler(ui_.SatDBGrid, &grid::DBGridEh::keyUp, &TfrmMain::FilterBySatellite);
    connectHandler(ui_.TpDBGrid, &grid::DBGridEh::mouseDown, &TfrmMain::TpDBGridMouseDown);
    connectHandler(ui_.TpDBGrid, &grid::DBGridEh::keyUp, &TfrmMain::FilterByTransponder);
    connectHandler(ui_.TabSheet3->grid, &grid::DBGridEh::mouseDown, &TfrmMain::SVC_TVGridEhMouseDown);
    connectHandler(ui_.TabSheet4->grid, &grid::DBGridEh::mouseDown, &TfrmMain::SVC_TVGridEhMouseDown);
    connectHandler(ui_.TabSheet6->DBGridEh6, &grid::DBGridEh::mouseDown, &TfrmMain::DBGridEh6MouseDown);
    connectHandler(ui_.TabSheet6->DBGridEh6, &grid::DBGridEh::keyUp, &TfrmMain::FilterFavourites);
}

void TfrmMain::reportControlErrors()
{
    auto show = [this](const QString& message) { env_.dialogs->showError(this, message); };
    for (auto* g : findChildren<grid::DBGridEh*>())
        connect(g, &grid::DBGridEh::errorOccurred, this, show);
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
    history_->updateUndoControls();
    editing_->find().updateFindCount();
    files_->fillRecentFilesMenu();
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
QString TfrmMain::settingsPath() const
{
    return settings_->path();
}
Language TfrmMain::language() const
{
    return settings_->language();
}

bool TfrmMain::isModified() const
{
    return history_->isModified();
}
void TfrmMain::markModified()
{
    history_->markModified();
}
void TfrmMain::undoableStep(const StepName& caption, const std::function<void()>& change)
{
    history_->undoableStep(caption, change);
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
