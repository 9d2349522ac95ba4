// TfrmMain: start, show and close, the tray, the default panel layout and the
// about box.
#include "mainwindow/TfrmMain.h"

#include "mainwindow/WindowDialogs.h"
#include "mainwindow/files/WindowFiles.h"
#include "mainwindow/frame/AboutText.h"
#include "mainwindow/frame/DockablePanel.h"
#include "mainwindow/frame/ProgramIcon.h"
#include "mainwindow/frame/WindowTitle.h"
#include "mainwindow/grid/DBGridEh.h"
#include "mainwindow/listtools/ListTools.h"
#include "mainwindow/platform/FileAssociation.h"
#include "mainwindow/platform/ScreenFit.h"
#include "mainwindow/platform/TrayIcon.h"
#include "mainwindow/settings/UserSettings.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QTimer>

void TfrmMain::FormCreate()
{
    settings_->restorePlacement();
    // Fresh or restored, the window fits the screen it opens on (a larger scale or a
    // smaller screen than last time).
    platform::ScreenFit::fitWindow(*this, env_.screenArea(*this));
    // Nothing is checked before a file is open: the problems panel waits for a finding.
    listTools_->hideProblems();

    env_.fileAssociation->registerFileType(env_.executablePath);
    createTray();
    files_->fillRecentFilesMenu();
    setAcceptDrops(true);
}

void TfrmMain::createTray()
{
    const QIcon icon = ProgramIcon::icon();
    setWindowIcon(icon);
    tray_ = platform::TrayIcon::create(icon, WindowTitle::applicationName(), ui_.TBXPopupMenu1, env_.trayAvailable);
    if (!tray_)
        return;
    connectGuarded(guarded_, tray_.get(), &platform::TrayIcon::restoreRequested, this, &TfrmMain::TBXItem8Click);
    tray_->show();
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    guarded_([this] { FormShow(); });
}

void TfrmMain::FormShow()
{
    settings_->restoreLayouts();
    if (env_.arguments.size() == 1 && QFileInfo(env_.arguments.first()).isFile())
        OpenFile(env_.arguments.first());
    else if (env_.arguments.isEmpty() && settings_->reopensLastList())
        files_->reopenLastList();
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    if (!confirmDiscardChanges()) {
        event->ignore();
        return;
    }
    guarded_([this] { FormClose(); });
    if (tray_)
        tray_->hide();
    event->accept();
}

void TfrmMain::FormClose()
{
    settings_->store();
}

void TfrmMain::TBXItem3Click()
{
    for (DockablePanel* panel : ui_.panels()) {
        panel->setFloating(false);
        removeDockWidget(panel);
    }
    addDockWidget(Qt::LeftDockWidgetArea, ui_.TBXDockablePanel4);
    splitDockWidget(ui_.TBXDockablePanel4, ui_.TBXDockablePanel2, Qt::Horizontal);
    splitDockWidget(ui_.TBXDockablePanel4, ui_.TBXDockablePanel1, Qt::Vertical);
    for (DockablePanel* panel : {ui_.TBXDockablePanel4, ui_.TBXDockablePanel2, ui_.TBXDockablePanel1})
        panel->show();
    // Wide enough for the satellites' and most of the transponders' columns, and
    // leaving the channel area room for its four tab captions.
    resizeDocks({ui_.TBXDockablePanel4, ui_.TBXDockablePanel2}, {240, 330}, Qt::Horizontal);
    resizeDocks({ui_.TBXDockablePanel4, ui_.TBXDockablePanel1}, {260, 200}, Qt::Vertical);
    // The grids' columns too: all shown, none at a width of the user's.
    for (grid::DBGridEh* g : findChildren<grid::DBGridEh*>())
        g->resetColumnsLayout();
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
