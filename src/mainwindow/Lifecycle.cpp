// TfrmMain: start, show and close, the settings file, the tray, the default
// panel layout and the about box.
#include "TfrmMain.h"

#include "AboutText.h"
#include "ChannelPage.h"
#include "DockablePanel.h"
#include "GuardedCall.h"
#include "PanelProperties.h"
#include "ProblemsPanel.h"
#include "ProgramIcon.h"
#include "WindowDialogs.h"
#include "WindowTitle.h"
#include "grid/DBGridEh.h"
#include "platform/FileAssociation.h"
#include "platform/FormStorage.h"
#include "platform/SettingsFile.h"
#include "platform/TrayIcon.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>

namespace {
const QString DockStateProperty = QStringLiteral("MainWindowState");

struct PanelValues {
    const char* floating;
    const char* x;
    const char* y;
};
}

QString TfrmMain::settingsPath() const
{
    return storage_ ? storage_->iniPath() : QString();
}

void TfrmMain::FormCreate()
{
    ProgramDir = env_.programDir;
    storage_ = std::make_unique<platform::FormStorage>(
        platform::SettingsFile::locate(ProgramDir, env_.settingsFallbackDir));
    storage_->restoreWindowPlacement(*this);
    const QByteArray docks = storage_->property(DockStateProperty, QByteArray()).toByteArray();
    if (!docks.isEmpty())
        restoreState(docks);
    // Nothing is checked before a file is open: the problems panel waits for a finding.
    ProblemsPanel1->hide();

    env_.fileAssociation->registerFileType(env_.executablePath);
    createTray();
    fillRecentFilesMenu();
    setAcceptDrops(true);
}

void TfrmMain::createTray()
{
    const QIcon icon = ProgramIcon::icon();
    setWindowIcon(icon);
    tray_ = platform::TrayIcon::create(icon, WindowTitle::applicationName(), TBXPopupMenu1, env_.trayAvailable);
    if (!tray_)
        return;
    connect(tray_.get(), &platform::TrayIcon::restoreRequested, this, [this] { guarded([this] { TBXItem8Click(); }); });
    tray_->show();
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    guarded([this] { FormShow(); });
}

void TfrmMain::FormShow()
{
    restoreGridLayouts();
    restorePanelPositions();
    if (env_.arguments.size() == 1 && QFileInfo(env_.arguments.first()).isFile())
        OpenFile(env_.arguments.first());
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    if (!confirmDiscardChanges()) {
        event->ignore();
        return;
    }
    guarded([this] { FormClose(); });
    if (tray_)
        tray_->hide();
    event->accept();
}

void TfrmMain::FormClose()
{
    saveGridLayouts();
    storePanelPositions();
    storage_->saveWindowPlacement(*this);
    for (const QString& entry : platform::FormStorage::storedProperties()) {
        const QString panelName = entry.section(QLatin1Char('.'), 0, 0);
        auto* panel = findChild<QDockWidget*>(panelName);
        if (panel)
            storage_->setProperty(entry, PanelProperties::value(*this, *panel, entry.section(QLatin1Char('.'), 1)));
    }
    storage_->setProperty(DockStateProperty, saveState());
    storage_->sync();
}

namespace {
// The grids whose column layouts the settings file keeps, in their order there.
std::vector<std::pair<grid::DBGridEh*, QString>> layoutGrids(TfrmMain& w)
{
    return {{w.SatDBGrid, QStringLiteral("Sat")},
            {w.LNBDBGrid, QStringLiteral("LNB")},
            {w.TpDBGrid, QStringLiteral("Tp")},
            {w.TabSheet3->grid, QStringLiteral("SVC_Ch")},
            {w.TabSheet4->grid, QStringLiteral("SVC_R")}};
}

// Stored values of each panel: floating state and floating position.
std::vector<std::pair<DockablePanel*, PanelValues>> panelValues(TfrmMain& w)
{
    return {{w.TBXDockablePanel4, {"Doc1", "Doc1_X", "Doc1_Y"}},
            {w.TBXDockablePanel1, {"Doc2", "Doc2_X", "Doc2_Y"}},
            {w.TBXDockablePanel2, {"Doc3", "Doc3_X", "Doc3_Y"}}};
}
} // namespace

void TfrmMain::restoreGridLayouts()
{
    QSettings ini(settingsPath(), QSettings::IniFormat);
    for (const auto& [g, section] : layoutGrids(*this))
        g->restoreColumnsLayout(ini, section);
}

void TfrmMain::saveGridLayouts()
{
    QSettings ini(settingsPath(), QSettings::IniFormat);
    for (const auto& [g, section] : layoutGrids(*this))
        g->saveColumnsLayout(ini, section);
    ini.sync();
}

void TfrmMain::restorePanelPositions()
{
    for (const auto& [panel, names] : panelValues(*this)) {
        if (!storage_->storedBool(QLatin1String(names.floating)))
            continue;
        panel->setFloating(true);
        panel->move(storage_->storedInt(QLatin1String(names.x)), storage_->storedInt(QLatin1String(names.y)));
    }
    for (const auto& [panel, names] : panelValues(*this))
        panel->settleFloating(*this);
}

void TfrmMain::storePanelPositions()
{
    for (const auto& [panel, names] : panelValues(*this)) {
        const bool floating = panel->isFloating();
        storage_->setStoredValue(QLatin1String(names.floating), floating);
        storage_->setStoredValue(QLatin1String(names.x), floating ? panel->x() : 0);
        storage_->setStoredValue(QLatin1String(names.y), floating ? panel->y() : 0);
    }
}

void TfrmMain::TBXItem3Click()
{
    for (DockablePanel* panel : {TBXDockablePanel4, TBXDockablePanel1, TBXDockablePanel2}) {
        panel->setFloating(false);
        removeDockWidget(panel);
    }
    addDockWidget(Qt::LeftDockWidgetArea, TBXDockablePanel4);
    splitDockWidget(TBXDockablePanel4, TBXDockablePanel2, Qt::Horizontal);
    splitDockWidget(TBXDockablePanel4, TBXDockablePanel1, Qt::Vertical);
    for (DockablePanel* panel : {TBXDockablePanel4, TBXDockablePanel2, TBXDockablePanel1})
        panel->show();
    // Wide enough for the satellites' and most of the transponders' columns, and
    // leaving the channel area room for its four tab captions.
    resizeDocks({TBXDockablePanel4, TBXDockablePanel2}, {240, 330}, Qt::Horizontal);
    resizeDocks({TBXDockablePanel4, TBXDockablePanel1}, {260, 200}, Qt::Vertical);
}

void TfrmMain::TBXItem9Click()
{
    env_.dialogs->showAbout(this, AboutText::title(), AboutText::text());
}

void TfrmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Into the tray only when there is one; otherwise a plain minimise, so the
    // window can always be found again.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && tray_)
        QTimer::singleShot(0, this, &QWidget::hide);
}

void TfrmMain::TBXItem8Click()
{
    showNormal();
    raise();
    activateWindow();
}

void TfrmMain::TBXItem10Click()
{
    close();
}
