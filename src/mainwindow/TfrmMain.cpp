/*
 * Makes the main window's parts and wires them to each other. The constructor builds the controls,
 * then the parts, then the signal connections, and only after that runs FormCreate and starts the
 * language. Each toolbar and tab command reaches its part through connectGuarded and guarded_, so
 * an error ends it with a message. The parts reach one another through the WindowServices shell or
 * through lambdas that look the others up in the shared WindowParts when called. The window itself
 * reacts only to open state, language, counts, and drag and drop.
 */
#include "mainwindow/TfrmMain.h"

#include "gridview/DBCheckBoxEh.h"
#include "gridview/DBGridEh.h"
#include "gridview/DBLookupComboboxEh.h"
#include "mainwindow/WindowDialogs.h"
#include "mainwindow/WindowParts.h"
#include "mainwindow/WindowServices.h"
#include "mainwindow/accessibility/AccessibleNames.h"
#include "mainwindow/accessibility/ToolbarKeys.h"
#include "mainwindow/compare/CompareTool.h"
#include "mainwindow/editing/ColumnSortCommands.h"
#include "mainwindow/editing/EditingMenus.h"
#include "mainwindow/editing/PendingEdits.h"
#include "mainwindow/editing/TableRuleControls.h"
#include "mainwindow/editing/WindowEditing.h"
#include "mainwindow/files/WindowFiles.h"
#include "mainwindow/find/FindField.h"
#include "mainwindow/find/FindFilter.h"
#include "mainwindow/find/FindReplaceCommand.h"
#include "mainwindow/frame/DockablePanel.h"
#include "mainwindow/frame/MainStatusBar.h"
#include "mainwindow/frame/MainToolbar.h"
#include "mainwindow/frame/SpinEditItem.h"
#include "mainwindow/frame/StatusCounts.h"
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
// Taken and returned by value so env_ can be set in the member list. guarded_ reads *env_.dialogs,
// so env_ must stay declared before guarded_.
MainWindowEnvironment completed(MainWindowEnvironment env)
{
    env.completeFromApplication();
    return env;
}
}

TfrmMain::TfrmMain(dm::TDM_7xx& dm, MainWindowEnvironment env, QWidget* parent)
    : QMainWindow(parent), dm_(dm), env_(completed(std::move(env))), nav_(dm), guarded_{*env_.dialogs, this},
      parts_(std::make_unique<WindowParts>())
{
    // Parts are handed controls the layout made, and wireHandlers connects signals of parts, so
    // this order holds. reportControlErrors finds grids and boxes with findChildren, so a control
    // made after it reports no errors.
    buildLayout();
    bindControls();
    configureGrids();
    buildFindField();
    buildParts();
    wireHandlers();
    reportControlErrors();

    // Made after the other parts, from the spin edits of both channel pages and the toolbar and
    // from the timers tab's weekday panel and boxes.
    TableRuleControls::Controls controls;
    controls.spinEdits = {ui_.TabSheet3->spinEdit, ui_.TabSheet4->spinEdit, ui_.TBXSpinEditItem3, ui_.TBXSpinEditItem4};
    controls.weekdayPanel = ui_.TabSheet5->TBXDockablePanel3;
    controls.weekdayBoxes = ui_.TabSheet5->weekdayBoxes;
    parts_->tableRuleControls = std::make_unique<TableRuleControls>(dm_, controls);

    // FormCreate runs only once every part exists and is wired.
    FormCreate();
    parts_->settings->startLanguage(env_.systemLocale());
}

TfrmMain::~TfrmMain() = default;

WindowParts::WindowParts() = default;
WindowParts::~WindowParts() = default;

void TfrmMain::buildParts()
{
    WindowParts& p = *parts_;
    // The shell holds the parts by reference and reads them only when a part asks, so parts made
    // after it are found by then.
    p.shell = std::make_unique<WindowServices>(guarded_, p);
    ShellServices& shell = *p.shell;

    UserSettings::Controls settingsControls;
    settingsControls.window = this;
    // Each grid is paired with the name its layout goes by in the settings.
    settingsControls.layoutGrids = {{ui_.SatDBGrid, QStringLiteral("Sat")},
                                    {ui_.LNBDBGrid, QStringLiteral("LNB")},
                                    {ui_.TpDBGrid, QStringLiteral("Tp")},
                                    {ui_.TabSheet3->grid, QStringLiteral("SVC_Ch")},
                                    {ui_.TabSheet4->grid, QStringLiteral("SVC_R")}};
    settingsControls.panels = ui_.panels();
    settingsControls.viewMenu = ui_.TBXToolbar3->ViewSubmenu;
    p.settings = new UserSettings(env_.programDir, env_.settingsFallbackDir, guarded_, settingsControls);

    p.pending = new PendingEdits(dm_, *this);

    // The file commands and the history ask each other: each is given the other through the parts.
    WindowFiles::HistoryNeeds filesNeed;
    // These lambdas read p.history when called, and the history is made only below, so none of
    // them may run before the WindowHistory exists.
    filesNeed.flushDirectEdit = [&p] { p.history->flushDirectEdit(); };
    filesNeed.withoutTracking = [&p](const std::function<void()>& work) { p.history->withoutTracking(work); };
    filesNeed.isModified = [&p] { return p.history->isModified(); };
    p.files = new WindowFiles(dm_, nav_, env_, *p.pending, *p.settings, {this, ui_.TBXToolbar3}, std::move(filesNeed));

    WindowHistory::ViewNeeds historyNeeds;
    historyNeeds.fileOpen = [&p] { return p.files->isOpen(); };
    // Editing is made after the history, so findText and sortMarks answer empty until then.
    // showFindText has no such check and must not be called before editing exists.
    historyNeeds.findText = [&p] { return p.editing ? p.editing->find().findText() : QString(); };
    historyNeeds.showFindText = [&p](const QString& text) {
        p.editing->find().setFindText(text);
        p.editing->find().applyFind();
    };
    historyNeeds.sortMarks = [&p] {
        return p.editing ? p.editing->columnSorts().marks() : std::shared_ptr<const ColumnSortMarks>();
    };
    historyNeeds.showSortMarks = [&p](const ColumnSortMarks* marks) {
        if (p.editing)
            p.editing->columnSorts().showMarks(marks);
    };
    p.history = new WindowHistory(dm_, nav_, *p.pending, *p.settings, *env_.dialogs, {this, ui_.TBXToolbar3},
                                  std::move(historyNeeds));

    NavigationBinding::Controls navigationControls;
    navigationControls.pages = ui_.PageControl1;
    navigationControls.favourites = ui_.TabSheet6;
    navigationControls.filterItem = ui_.TBXToolbar3->FilterItem;
    navigationControls.panels = ui_.panels();
    navigationControls.channelPages = ui_.channelPages();
    p.navigationBinding = new NavigationBinding(dm_, nav_, navigationControls, this);

    // The list tools, the comparison and the satellite list work on the same file object that the
    // file commands own.
    p.listTools = new ListTools(dm_, p.files->file(), *env_.dialogs, *p.pending,
                                {this, ui_.TBXToolbar3, ui_.TBXStatusBar1}, shell);
    p.compare = new CompareTool(dm_, p.files->file(), *env_.dialogs, *p.pending, *this, *p.listTools->menu(),
                                *ui_.TBXToolbar3, shell);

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
    // Editing gets the shell, through which its commands become undoable steps and run guarded.
    p.editing = new WindowEditing(dm_, nav_, editingControls, shell, this);
    p.findReplace = new FindReplaceCommand(
        dm_, nav_, *env_.dialogs, {this, p.history->editMenu(), ui_.channelPages(), ui_.TBXStatusBar1}, shell, this);
    p.satelliteList = new SatelliteListCommand(dm_, nav_, p.files->file(), *env_.dialogs,
                                               {this, ui_.menus->AddFromListItem, ui_.TBXStatusBar1}, shell, this);
}

void TfrmMain::wireHandlers()
{
    WindowParts& p = *parts_;
    // The find field narrows the channel grids on top of each new filter.
    connect(&nav_, &dm::Navigation::filtersApplied, this, [&p] { p.editing->find().applyFind(); });
    // Cleared before a list opens, so the old find text never narrows the new list's grids.
    connect(p.files, &WindowFiles::aboutToOpen, this, [&p] { p.editing->find().setFindText(QString()); });
    // The counts are made on the first opened list and kept for later ones. Each open clears the
    // sort marks, starts a new history and tells the comparison.
    connect(p.files, &WindowFiles::listOpened, this, [this, &p] {
        if (!p.counts)
            p.counts = new StatusCounts(dm_, *ui_.TBXStatusBar1);
        p.editing->columnSorts().clearColumnSorts();
        p.history->startHistory();
        p.compare->listOpened();
    });
    connect(p.files, &WindowFiles::titleChanged, p.history, &WindowHistory::setTitleBase);
    connect(p.files, &WindowFiles::openStateChanged, this, &TfrmMain::showOpenState);
    connect(p.files, &WindowFiles::listSaved, p.history, &WindowHistory::markSavedState);
    connect(p.files, &WindowFiles::skippedSectionsNoted, p.listTools, &ListTools::showSkippedSections);
    // Every history change re-reads the find count and the totals.
    connect(p.history, &WindowHistory::controlsUpdated, this, &TfrmMain::refreshCounts);
    // A step's report in the status bar goes when the step is undone.
    connect(p.history, &WindowHistory::controlsUpdated, ui_.TBXStatusBar1,
            [this, &p] { ui_.TBXStatusBar1->followHistory(p.history->undoHistory().position()); });
    // Guarded like a command, so a failing flush ends with an error box rather than escaping the
    // signal.
    connect(p.pending, &PendingEdits::appendSettled, this,
            [this, &p] { guarded_([&p] { p.history->flushDirectEdit(); }); });
    connect(p.listTools, &ListTools::findingActivated, this,
            [this, &p](const QByteArray& table, int code) { guarded_([&] { p.shell->showRecord(table, code); }); });
    // The edit menu is found by object name; with none of that name findChild hands over nullptr.
    p.toolbarKeys = new ToolbarKeys(*ui_.TBXToolbar3, findChild<QMenu*>(QStringLiteral("EditSubmenu")));
    connect(p.settings, &UserSettings::languageChanged, this, &TfrmMain::showLanguage);

    MainToolbar& bar = *ui_.TBXToolbar3;
    // The trailing texts are the items' captions in the program's own language.
    connectGuarded(guarded_, bar.TBXItem1, &QAction::triggered, p.files, &WindowFiles::TBXItem1Click); // "Открыть"
    connectGuarded(guarded_, bar.SaveItem, &QAction::triggered, p.files, &WindowFiles::SaveItemClick); // "Сохранить"
    connectGuarded(guarded_, bar.SaveAsItem, &QAction::triggered, p.files,
                   &WindowFiles::SaveAsItemClick); // "Сохранить как..."
    connectGuarded(guarded_, bar.TBXSubmenuItem3, &QMenu::aboutToShow, p.files,
                   &WindowFiles::TBXSubmenuItem3Popup); // "Записать на флешку"
    connectGuarded(guarded_, bar.FilterItem, &QAction::triggered, &nav_, &dm::Navigation::FilterItemClick); // "Фильтр"
    connectGuarded(guarded_, bar.TBXItem3, &QAction::triggered, this, &TfrmMain::TBXItem3Click); // "По умолчанию"
    connectGuarded(guarded_, bar.TBXItem9, &QAction::triggered, this, &TfrmMain::TBXItem9Click); // "?"

    // Switching a tab re-filters through the navigation, guarded like any command.
    connectGuarded(guarded_, ui_.PageControl1, &QTabWidget::currentChanged, &nav_, &dm::Navigation::PageControl1Change);
    connectGuarded(guarded_, ui_.TabSheet6->glPageControl2, &QTabWidget::currentChanged, &nav_,
                   &dm::Navigation::FilterFavourites);
    // Keys move the current row of a list: what follows it is filtered again.
    connectGuarded(guarded_, ui_.SatDBGrid, &grid::DBGridEh::keyUp, &nav_, &dm::Navigation::FilterBySatellite);
    connectGuarded(guarded_, ui_.TpDBGrid, &grid::DBGridEh::keyUp, &nav_, &dm::Navigation::FilterByTransponder);
    connectGuarded(guarded_, ui_.TabSheet6->DBGridEh6, &grid::DBGridEh::keyUp, &nav_,
                   &dm::Navigation::FilterFavourites);
}

namespace {
// Grid notices stay this long in the status bar before it clears them.
constexpr int NoticeMilliseconds = 8000;
}

void TfrmMain::reportControlErrors()
{
    // Errors of every grid, look-up box and check box go to an error box over the window, while
    // grid notices go to the status bar instead.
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
    // Filtering, the pages, the find field and find/replace are usable only while a list is open.
    // The undo controls are refreshed too, since they depend on whether a list is open.
    ui_.TBXToolbar3->FilterItem->setEnabled(open);
    ui_.PageControl1->setEnabled(open);
    ui_.findField->setEnabled(open);
    parts_->findReplace->FindReplaceItem->setEnabled(open);
    parts_->history->updateUndoControls();
}

void TfrmMain::refreshCounts()
{
    // The find count is updated first, and the totals only once a list has been opened and the
    // counts exist.
    parts_->editing->find().updateFindCount();
    // Rows a filter hides change without a word to the views, so the totals are
    // taken again after every step, undo and redo as well.
    if (parts_->counts)
        parts_->counts->refresh();
}

// Texts made from the state rather than at construction.
void TfrmMain::showLanguage(Language language)
{
    // Each part rewrites its own texts in the new language. Accessible names are set last, after
    // the mnemonics have changed the toolbar texts.
    parts_->listTools->setLanguage(language);
    parts_->compare->setLanguage();
    parts_->history->updateUndoControls(); // the find count comes with it (controlsUpdated)
    parts_->files->fillRecentFilesMenu();
    parts_->files->showTitle();
    parts_->toolbarKeys->applyMnemonics();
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
    // takeDrop decides what the drop means. The drop is accepted whatever it does, so a refusal is
    // reported by takeDrop itself.
    parts_->files->takeDrop(*event->mimeData());
    event->acceptProposedAction();
}

// ---- what the program and the tests ask of the window
fdu::CFdu& TfrmMain::fdu()
{
    // These forward to the parts and so are usable only once buildParts has run.
    return parts_->files->file();
}
bool TfrmMain::isFileOpen() const
{
    return parts_->files->isOpen();
}
bool TfrmMain::isModified() const
{
    return parts_->history->isModified();
}
Language TfrmMain::language() const
{
    return parts_->settings->language();
}
