/*
 * Builds the favourites tab. The group grid sits on the left of a horizontal splitter. On the
 * right is a tab widget with a TV sheet and a radio sheet, each a toolbar of up and down actions
 * above its own favourites grid. The grids, the splitter, the tab widget and the four actions are
 * kept as public members. Nothing here connects the actions to any handler.
 */
#include "mainwindow/pages/FavouritesPage.h"
#include "mainwindow/Caption.h"

#include "gridview/DBGridEh.h"

#include <QAction>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Adds an action to the toolbar with one of the current style's standard icons, names it, and
// hands it back. The toolbar owns the action.
QAction* addMoveItem(QToolBar* bar, const QString& name, const QString& caption, QStyle::StandardPixmap icon)
{
    QAction* action = bar->addAction(bar->style()->standardIcon(icon), caption);
    action->setObjectName(name);
    return action;
}

// A sub-tab: its up/down toolbar above its favourites grid.
QWidget* favouritesSheet(const QString& name, QToolBar* bar, grid::DBGridEh* favourites)
{
    auto* sheet = new QWidget;
    sheet->setObjectName(name);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(favourites, 1);
    return sheet;
}

} // namespace

FavouritesPage::FavouritesPage(QWidget* parent)
    : QWidget(parent), DBGridEh6(new grid::DBGridEh), Splitter1(new QSplitter(Qt::Horizontal)),
      glPageControl2(new QTabWidget), DBGridEh9(new grid::DBGridEh), DBGridEh7(new grid::DBGridEh)
{
    DBGridEh6->setObjectName(QStringLiteral("DBGridEh6"));
    DBGridEh9->setObjectName(QStringLiteral("DBGridEh9"));
    DBGridEh7->setObjectName(QStringLiteral("DBGridEh7"));
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    glPageControl2->setObjectName(QStringLiteral("glPageControl2"));

    auto* tvBar = new QToolBar;
    tvBar->setObjectName(QStringLiteral("FavTvToolbar"));
    tvBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    UPItem = addMoveItem(tvBar, QStringLiteral("UPItem"), QStringLiteral("Up"), QStyle::SP_ArrowUp);
    DownItem = addMoveItem(tvBar, QStringLiteral("DownItem"), QStringLiteral("Down"), QStyle::SP_ArrowDown);
    auto* radioBar = new QToolBar;
    radioBar->setObjectName(QStringLiteral("FavRadioToolbar"));
    // The radio actions have empty text, so they show only their icons. The TV bar shows text
    // beside its icons.
    TBXItem13 = addMoveItem(radioBar, QStringLiteral("TBXItem13"), QString(), QStyle::SP_ArrowUp);
    TBXItem14 = addMoveItem(radioBar, QStringLiteral("TBXItem14"), QString(), QStyle::SP_ArrowDown);

    glPageControl2->addTab(favouritesSheet(QStringLiteral("TabSheet1"), tvBar, DBGridEh9), Caption::tr("ТВ"));
    glPageControl2->addTab(favouritesSheet(QStringLiteral("TabSheet2"), radioBar, DBGridEh7), Caption::tr("Радио"));
    // The TV sheet, index 0, is the one shown first.
    glPageControl2->setCurrentIndex(0);

    Splitter1->addWidget(DBGridEh6);
    Splitter1->addWidget(glPageControl2);
    // Extra width goes to the tab widget. The starting split is 150 pixels for the groups and 400
    // for the favourites.
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({150, 400});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Splitter1);
}
