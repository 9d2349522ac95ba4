/*
 * Builds the window's fixed toolbar in display order and exposes its actions as public members for
 * the window to connect. makeItem gives each action its object name, caption and hints, and
 * addSubmenu turns a QMenu into a toolbar item whose button opens the menu at once. "Открыть" gets
 * a split button whose arrow opens the recent-files menu. Save, Save As, the flash item and Filter
 * start disabled. addViewToggle inserts panel toggles into "Вид" before the separator that
 * precedes "По умолчанию".
 */
#include "mainwindow/frame/MainToolbar.h"
#include "mainwindow/Caption.h"

#include <QMenu>
#include <QStyle>
#include <QToolButton>

namespace {
// The tooltip falls back to the caption when the hint is empty, but the status tip takes the hint
// as given, so an empty hint leaves no status text.
QAction* makeItem(QWidget* owner, const QString& name, const QString& caption, const QString& hint)
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(name);
    action->setIconText(caption); // keeps a trailing "..." on the toolbar
    action->setToolTip(hint.isEmpty() ? caption : hint);
    action->setStatusTip(hint);
    return action;
}
} // namespace

MainToolbar::MainToolbar(QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("TBXToolbar3"));
    setWindowTitle(QStringLiteral("TBXToolbar3"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    TBXItem1 = makeItem(this, QStringLiteral("TBXItem1"), Caption::tr("Открыть"), QStringLiteral("Open"));
    TBXItem1->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    TBXItem1->setShortcut(QKeySequence::Open);
    addAction(TBXItem1);
    RecentFilesSubmenu = new QMenu(Caption::tr("Последние файлы"), this);
    RecentFilesSubmenu->setObjectName(QStringLiteral("RecentFilesSubmenu"));
    RecentFilesSubmenu->setToolTipsVisible(true);
    // widgetForAction only returns a button once the action has been added, so the menu is
    // attached after addAction; if the widget is not a QToolButton, no menu is attached.
    if (auto* button = qobject_cast<QToolButton*>(widgetForAction(TBXItem1))) {
        button->setMenu(RecentFilesSubmenu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }

    SaveItem = makeItem(this, QStringLiteral("SaveItem"), Caption::tr("Сохранить"), QStringLiteral("Save"));
    SaveItem->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    SaveItem->setShortcut(QKeySequence::Save);
    SaveItem->setEnabled(false);
    addAction(SaveItem);
    addSeparator();

    SaveAsItem = makeItem(this, QStringLiteral("SaveAsItem"), Caption::tr("Сохранить как..."),
                          QStringLiteral("Save As..."));
    SaveAsItem->setShortcut(QKeySequence::SaveAs);
    SaveAsItem->setEnabled(false);
    addAction(SaveAsItem);

    TBXSubmenuItem3 = new QMenu(Caption::tr("Записать на флешку"), this);
    // The empty hint makes the tooltip the menu's title, "Записать на флешку".
    FlashSubmenuItem = addSubmenu(TBXSubmenuItem3, QStringLiteral("TBXSubmenuItem3"), QString());
    FlashSubmenuItem->setIcon(style()->standardIcon(QStyle::SP_DriveFDIcon));
    FlashSubmenuItem->setEnabled(false);
    addSeparator();

    FilterItem = makeItem(this, QStringLiteral("FilterItem"), Caption::tr("Фильтр"), QStringLiteral("Filter"));
    FilterItem->setCheckable(true);
    FilterItem->setEnabled(false);
    addAction(FilterItem);
    addSeparator();

    ViewSubmenu = new QMenu(Caption::tr("Вид"), this);
    addSubmenu(ViewSubmenu, QStringLiteral("ViewSubmenu"), QStringLiteral("View"));
    // The separator is kept as the point where addViewToggle inserts.
    viewSeparator_ = ViewSubmenu->addSeparator();
    TBXItem3 = makeItem(this, QStringLiteral("TBXItem3"), Caption::tr("По умолчанию"), QString());
    ViewSubmenu->addAction(TBXItem3);
    addSeparator();

    TBXItem9 = makeItem(this, QStringLiteral("TBXItem9"), QStringLiteral("?"), QString());
    addAction(TBXItem9);
}

void MainToolbar::addViewToggle(QAction* toggle, const QString& caption)
{
    toggle->setText(caption);
    // Each toggle is inserted just before the separator, so toggles keep the order in which they
    // were added and stay above "По умолчанию".
    ViewSubmenu->insertAction(viewSeparator_, toggle);
}

QAction* MainToolbar::addSubmenu(QMenu* menu, const QString& name, const QString& hint)
{
    menu->setObjectName(name + QStringLiteral("_Menu"));
    QAction* item = menu->menuAction();
    item->setObjectName(name);
    item->setToolTip(hint.isEmpty() ? menu->title() : hint);
    addAction(item);
    // InstantPopup opens the menu on a click anywhere on the button, unlike the split button of
    // "Открыть".
    if (auto* button = qobject_cast<QToolButton*>(widgetForAction(item)))
        button->setPopupMode(QToolButton::InstantPopup);
    return item;
}
