// ListTools: the "Список" submenu on the toolbar, and the problems panel with its
// count in the status bar.
#include "mainwindow/listtools/ListTools.h"

#include "mainwindow/Caption.h"
#include "mainwindow/WindowDialogs.h"
#include "mainwindow/editing/PendingEdits.h"
#include "mainwindow/frame/MainStatusBar.h"
#include "mainwindow/frame/MainToolbar.h"
#include "mainwindow/listtools/ListToolsMenu.h"
#include "mainwindow/listtools/ProblemsPanel.h"

#include <QIcon>
#include <QMainWindow>
#include <QStyle>
#include <QToolButton>

// The QObject parent is the main window, so the window's lifetime bounds this object's.
ListTools::ListTools(dm::TDM_7xx& db, fdu::CFdu& file, WindowDialogs& dialogs, PendingEdits& pending, Controls controls,
                     ShellServices& shell)
    : QObject(controls.window), db_(db), file_(file), dialogs_(dialogs), pending_(pending),
      c_(controls), guarded_{dialogs, controls.window}, shell_(shell)
{
    buildMenu();
    // Must follow `buildMenu`: it connects `menu_->CheckItem`, which `buildMenu` creates.
    buildProblems();
}

void ListTools::buildMenu()
{
    MainToolbar* toolbar = c_.toolbar;
    menu_ = new ListToolsMenu(c_.window);
    QAction* listItem = menu_->menuAction();
    // Both the submenu and a separator are inserted before the View submenu, so "Список" appears
    // just ahead of it.
    toolbar->insertAction(toolbar->ViewSubmenu->menuAction(), listItem);
    toolbar->insertSeparator(toolbar->ViewSubmenu->menuAction());
    // With InstantPopup, a click opens the menu at once instead of triggering a default action.
    if (auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(listItem)))
        button->setPopupMode(QToolButton::InstantPopup);
    // The commands need an open list; the menu is checked each time it opens.
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        // Every item follows `fileOpen`, including those added by other parts through `menu()`.
        for (QAction* item : menu_->actions())
            item->setEnabled(shell_.fileOpen());
    });
    // Each command runs through `guarded_`, which is built from the dialogs and the window.
    connectGuarded(guarded_, menu_->ReferenceOrderItem, &QAction::triggered, this, &ListTools::ReferenceOrderItemClick);
    connectGuarded(guarded_, menu_->ExportCsvItem, &QAction::triggered, this, &ListTools::ExportCsvItemClick);
    connectGuarded(guarded_, menu_->PrintItem, &QAction::triggered, this, &ListTools::PrintItemClick);
    connectGuarded(guarded_, menu_->PdfItem, &QAction::triggered, this, &ListTools::PdfItemClick);
}

QMenu* ListTools::menu() const
{
    return menu_;
}

void ListTools::buildProblems()
{
    problems_ = new ProblemsPanel(db_, file_, c_.window);
    c_.window->addDockWidget(Qt::BottomDockWidgetArea, problems_);
    // Starts hidden; the panel shows itself once it has findings.
    problems_->hide();
    // While a cell is being typed into, the panel postpones its checks.
    problems_->setHoldBack([this] { return pending_.typingUnderway(); });
    QAction* toggle = problems_->toggleViewAction();
    toggle->setObjectName(QStringLiteral("ProblemsPanelToggle"));
    c_.toolbar->addViewToggle(toggle, problems_->windowTitle());
    connectGuarded(guarded_, menu_->CheckItem, &QAction::triggered, this, &ListTools::checkNow);
    connect(problems_, &ProblemsPanel::findingActivated, this, &ListTools::findingActivated);

    problemCount_ = new QToolButton(c_.statusBar);
    problemCount_->setObjectName(QStringLiteral("ProblemsCount"));
    problemCount_->setAutoRaise(true);
    problemCount_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    c_.statusBar->addPermanentWidget(problemCount_);
    // As tall with its warning sign as without: the status bar keeps its height when
    // the count reaches zero, so the lists above are not laid out and painted again.
    problemCount_->setIcon(warningSign());
    // Fixes the minimum height while the icon is set, so clearing the icon at a count of zero
    // keeps the button's height.
    problemCount_->setMinimumHeight(problemCount_->sizeHint().height());
    connect(problems_, &ProblemsPanel::countChanged, this, [this] { showProblemCount(); });
    // Unasked, the panel must not crowd out the lists being edited.
    connect(problems_, &ProblemsPanel::cameUpByItself, this, [this] {
        if (!problems_->isFloating())
            c_.window->resizeDocks({problems_}, {c_.window->height() / 4}, Qt::Vertical);
    });
    connect(problemCount_, &QToolButton::clicked, this, [this] { showProblems(); });
    // Sets the initial text before any check has run.
    showProblemCount();
}

void ListTools::checkNow()
{
    problems_->checkNow();
    // Runs every check at once and reports a clean list in a message instead of an empty panel.
    if (problems_->findings().empty()) {
        dialogs_.showMessage(c_.window, Caption::tr("Проблем не найдено."));
        return;
    }
    showProblems();
}

void ListTools::showProblems()
{
    problems_->show();
    problems_->raise();
}

void ListTools::showSkippedSections()
{
    problems_->showSkippedSections();
}

void ListTools::hideProblems()
{
    problems_->hide();
}

void ListTools::setLanguage(Language language)
{
    problems_->setLanguage(language);
    // The count's caption is translated too, so it is rebuilt when the language changes.
    showProblemCount();
}

QIcon ListTools::warningSign() const
{
    return c_.window->style()->standardIcon(QStyle::SP_MessageBoxWarning);
}

void ListTools::showProblemCount()
{
    const int count = int(problems_->findings().size());
    // The text is refreshed on every count change and on `setLanguage`.
    problemCount_->setText(Caption::tr("Проблемы: %1").arg(count));
    // The warning sign only where there is something to warn of.
    problemCount_->setIcon(count > 0 ? warningSign() : QIcon());
    problemCount_->setToolTip(Caption::tr("Показать проблемы списка"));
}
