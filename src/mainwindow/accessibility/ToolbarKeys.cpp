/*
 * Gives the toolbar the keys of a menu bar. applyMnemonics puts an Alt letter into the icon text
 * of each menu item and of the about item, and installs this object as an event filter on each
 * menu. F10 and the filter then open menus by their place in menus(), which holds the visible,
 * enabled menu items in toolbar order. A menu opens through its tool button, so a menu without an
 * enabled button does not open.
 */
#include "mainwindow/accessibility/ToolbarKeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {
const QString AboutItem = QStringLiteral("TBXItem9"); // "?": a command, not a menu, but reached the same way

// `caption` with "&" before its first letter not in `used`, which gets it.
QString withMnemonic(const QString& caption, QString& used)
{
    // Letters are compared lower-cased. With "ф" already in used, the caption "Формат" becomes
    // "Ф&ормат".
    for (int i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i].toLower();
        if ((c.isLetter() || c == u'?') && !used.contains(c)) {
            used += c;
            return caption.left(i) + QLatin1Char('&') + caption.mid(i);
        }
    }
    return caption;
}
} // namespace

ToolbarKeys::ToolbarKeys(QToolBar& toolbar, QMenu* firstMenu)
    : QObject(&toolbar), toolbar_(toolbar), firstMenu_(firstMenu)
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), toolbar.window());
    f10->setObjectName(QStringLiteral("OpenFirstMenuShortcut"));
    // When firstMenu is hidden or disabled, indexOf gives -1 and max turns that into the first
    // menu.
    connect(f10, &QShortcut::activated, this, [this] { openMenu(std::max(int(menus().indexOf(firstMenu_)), 0)); });
}

QList<QMenu*> ToolbarKeys::menus() const
{
    QList<QMenu*> found;
    for (QAction* item : toolbar_.actions())
        if (item->menu() && item->isVisible() && item->isEnabled())
            found << item->menu();
    return found;
}

void ToolbarKeys::applyMnemonics()
{
    QString used;
    for (QAction* item : toolbar_.actions()) {
        if (!item->menu() && item->objectName() != AboutItem)
            continue;
        QString caption = item->text();
        // Ampersands already in the caption are removed first, so a second run after a language
        // change does not add another.
        caption.remove(QLatin1Char('&'));
        item->setIconText(withMnemonic(caption, used));
        if (QMenu* menu = item->menu())
            menu->installEventFilter(this);
    }
}

QToolButton* ToolbarKeys::buttonOf(QMenu* menu) const
{
    return qobject_cast<QToolButton*>(toolbar_.widgetForAction(menu->menuAction()));
}

void ToolbarKeys::openMenu(int index)
{
    const QList<QMenu*> all = menus();
    if (all.isEmpty())
        return;
    // Wraps both ways, so Left from the first menu opens the last: with 3 menus, index -1 gives 2.
    QMenu* menu = all[((index % all.size()) + all.size()) % all.size()];
    QToolButton* button = buttonOf(menu);
    if (!button || !button->isEnabled())
        return;
    // The menu opens as if pressed: the first item is chosen, so arrows and Enter work at once.
    QTimer::singleShot(0, menu, [menu] {
        if (menu->isVisible() && !menu->actions().isEmpty())
            for (QAction* item : menu->actions())
                if (item->isEnabled() && !item->isSeparator() && item->isVisible()) {
                    menu->setActiveAction(item);
                    break;
                }
    });
    button->showMenu();
}

bool ToolbarKeys::eventFilter(QObject* watched, QEvent* event)
{
    auto* menu = qobject_cast<QMenu*>(watched);
    if (!menu || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool right = key->key() == Qt::Key_Right;
    if ((!right && key->key() != Qt::Key_Left) || key->modifiers() != Qt::NoModifier)
        return false;
    // Right on an item with a submenu opens the submenu.
    if (right && menu->activeAction() && menu->activeAction()->menu())
        return false;
    const int at = menus().indexOf(menu);
    if (at < 0)
        return false;
    // The open menu closes at once, but the neighbour opens from the event loop, after this key
    // press and the closing menu are done with.
    menu->close();
    QTimer::singleShot(0, this, [this, at, right] { openMenu(at + (right ? 1 : -1)); });
    return true;
}
