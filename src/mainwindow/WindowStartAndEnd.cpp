// TfrmMain: start, show and close, the tray and the about box.
#include "mainwindow/TfrmMain.h"

#include "gridview/DBGridEh.h"
#include "mainwindow/WindowDialogs.h"
#include "mainwindow/WindowParts.h"
#include "mainwindow/compare/CompareTool.h"
#include "mainwindow/files/WindowFiles.h"
#include "mainwindow/frame/AboutText.h"
#include "mainwindow/frame/DockablePanel.h"
#include "mainwindow/frame/ProgramIcon.h"
#include "mainwindow/frame/WindowTitle.h"
#include "mainwindow/listtools/ListTools.h"
#include "mainwindow/platform/DialogScreenFit.h"
#include "mainwindow/platform/FileAssociation.h"
#include "mainwindow/platform/ScreenFit.h"
#include "mainwindow/platform/TrayIcon.h"
#include "mainwindow/settings/UserSettings.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QTimer>

namespace {
// The smallest the window stays usable at: the panels beside a channel grid that
// shows its first columns. A screen with less room gets all it has.
constexpr QSize MinimumWindowSize(800, 480);
} // namespace

void TfrmMain::FormCreate()
{
    parts_->settings->restorePlacement();
    parts_->compare->restoreComparison(parts_->settings->comparedFile());
    // Fresh or restored, the window fits the screen it opens on (a larger scale or a
    // smaller screen than last time), and is not left as small as a run at a larger
    // scale had to make it.
    platform::ScreenFit::fitWindow(*this, env_.screenArea(*this), MinimumWindowSize);
    new platform::DialogScreenFit(env_.screenArea, this);
    // Nothing is checked before a file is open: the problems panel waits for a finding.
    parts_->listTools->hideProblems();

    env_.fileAssociation->registerFileType(env_.executablePath);
    createTray();
    parts_->files->fillRecentFilesMenu();
    setAcceptDrops(true);
}

void TfrmMain::createTray()
{
    const QIcon icon = ProgramIcon::icon();
    setWindowIcon(icon);
    parts_->tray = platform::TrayIcon::create(icon, WindowTitle::applicationName(), ui_.TBXPopupMenu1,
                                              env_.trayAvailable);
    if (!parts_->tray)
        return;
    connectGuarded(guarded_, parts_->tray.get(), &platform::TrayIcon::restoreRequested, this, &TfrmMain::TBXItem8Click);
    parts_->tray->show();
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
    parts_->settings->restoreLayouts();
    if (env_.arguments.size() == 1 && QFileInfo(env_.arguments.first()).isFile())
        parts_->files->OpenFile(env_.arguments.first());
    else if (env_.arguments.isEmpty() && parts_->settings->reopensLastList())
        parts_->files->reopenLastList();
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    if (!parts_->files->confirmDiscardChanges()) {
        event->ignore();
        return;
    }
    guarded_([this] { FormClose(); });
    if (parts_->tray)
        parts_->tray->hide();
    event->accept();
}

void TfrmMain::FormClose()
{
    parts_->settings->setComparedFile(parts_->compare->comparedPath());
    parts_->settings->store();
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
    if (event->type() == QEvent::WindowStateChange && isMinimized() && parts_->tray)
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
