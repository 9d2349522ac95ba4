// TfrmMain: the "Список" submenu on the toolbar, the problems panel with its
// count in the status bar, and the "Язык" submenu of "Вид".
#include "TfrmMain.h"

#include "Caption.h"
#include "ListToolsMenu.h"
#include "MainStatusBar.h"
#include "MainToolbar.h"
#include "ProblemsPanel.h"
#include "WindowDialogs.h"

#include <QActionGroup>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

void TfrmMain::buildListTools()
{
    ListToolsSubmenu = new ListToolsMenu(this);
    QAction* listItem = ListToolsSubmenu->menuAction();
    TBXToolbar3->insertAction(TBXToolbar3->ViewSubmenu->menuAction(), listItem);
    TBXToolbar3->insertSeparator(TBXToolbar3->ViewSubmenu->menuAction());
    if (auto* button = qobject_cast<QToolButton*>(TBXToolbar3->widgetForAction(listItem)))
        button->setPopupMode(QToolButton::InstantPopup);
    // The commands need an open list; the menu is checked each time it opens.
    connect(ListToolsSubmenu, &QMenu::aboutToShow, this, [this] {
        for (QAction* item : ListToolsSubmenu->actions())
            item->setEnabled(fileOpen_);
    });
    connectHandler(ListToolsSubmenu->ReferenceOrderItem, &QAction::triggered, &TfrmMain::ReferenceOrderItemClick);
    connectHandler(ListToolsSubmenu->ExportCsvItem, &QAction::triggered, &TfrmMain::ExportCsvItemClick);
    connectHandler(ListToolsSubmenu->PrintItem, &QAction::triggered, &TfrmMain::PrintItemClick);
    connectHandler(ListToolsSubmenu->PdfItem, &QAction::triggered, &TfrmMain::PdfItemClick);

    ProblemsPanel1 = new ProblemsPanel(dm_, fdu_, this);
    addDockWidget(Qt::BottomDockWidgetArea, ProblemsPanel1);
    ProblemsPanel1->hide();
    QAction* toggle = ProblemsPanel1->toggleViewAction();
    toggle->setObjectName(QStringLiteral("ProblemsPanelToggle"));
    TBXToolbar3->addViewToggle(toggle, ProblemsPanel1->windowTitle());
    connect(ListToolsSubmenu->CheckItem, &QAction::triggered, this, [this] {
        guarded([this] {
            ProblemsPanel1->checkNow();
            if (ProblemsPanel1->findings().empty()) {
                env_.dialogs->showMessage(this, Caption::tr("Проблем не найдено."));
                return;
            }
            ProblemsPanel1->show();
            ProblemsPanel1->raise();
        });
    });
    connect(ProblemsPanel1, &ProblemsPanel::findingActivated, this,
            [this](const QByteArray& table, int code) { guarded([&] { showFinding(table, code); }); });

    ProblemsCount = new QToolButton(TBXStatusBar1);
    ProblemsCount->setObjectName(QStringLiteral("ProblemsCount"));
    ProblemsCount->setAutoRaise(true);
    ProblemsCount->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    ProblemsCount->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    TBXStatusBar1->addPermanentWidget(ProblemsCount);
    connect(ProblemsPanel1, &ProblemsPanel::countChanged, this, [this] { showProblemCount(); });
    // Unasked, the panel must not crowd out the lists being edited.
    connect(ProblemsPanel1, &ProblemsPanel::cameUpByItself, this, [this] {
        if (!ProblemsPanel1->isFloating())
            resizeDocks({ProblemsPanel1}, {height() / 4}, Qt::Vertical);
    });
    connect(ProblemsCount, &QToolButton::clicked, this, [this] {
        ProblemsPanel1->show();
        ProblemsPanel1->raise();
    });
    showProblemCount();

    LanguageSubmenu = new QMenu(Caption::tr("Язык"), this);
    LanguageSubmenu->setObjectName(QStringLiteral("LanguageSubmenu_Menu"));
    LanguageSubmenu->menuAction()->setObjectName(QStringLiteral("LanguageSubmenu"));
    TBXToolbar3->ViewSubmenu->addSeparator();
    TBXToolbar3->ViewSubmenu->addMenu(LanguageSubmenu);
    auto* languages = new QActionGroup(LanguageSubmenu);
    const std::pair<Language, QString> choices[] = {{Language::Russian, Caption::tr("Русский")},
                                                    {Language::English, QStringLiteral("English")}};
    for (const auto& [language, caption] : choices) {
        QAction* item = LanguageSubmenu->addAction(caption);
        item->setObjectName(QStringLiteral("Language_") + LanguageSettings::code(language));
        item->setCheckable(true);
        item->setActionGroup(languages);
        const Language chosen = language;
        connect(item, &QAction::triggered, this, [this, chosen] { guarded([&] { LanguageItemClick(chosen); }); });
    }
}
