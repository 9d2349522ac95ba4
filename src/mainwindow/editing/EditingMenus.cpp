/*
 * Builds the grids' popup menus from lists of items, writing each new action into the member its
 * item points at, and wires a menu to a grid so it opens on a right click or from the keyboard.
 * Items flagged for Ctrl+Del get that shortcut scoped to the widget holding them, and attach adds
 * those actions to the grid so the keys work while the grid or a child has the focus. The channel
 * menu gets its favourite-group submenu inserted ahead of its first line.
 */
#include "mainwindow/editing/EditingMenus.h"

#include "mainwindow/Caption.h"

#include <QAbstractItemView>
#include <QAction>
#include <QMenu>
#include <QShortcut>
#include <QStyle>
#include <QWidget>

namespace {

// One line of a menu: an item, or a separator where `slot` is null.
struct Item {
    // Where the new action is written; the menu that creates the action is its parent.
    QAction** slot;
    const char* name;
    const char* caption;
    QStyle::StandardPixmap icon;
    bool ctrlDel;
};

QMenu* makeMenu(QWidget* owner, const QString& name, std::initializer_list<Item> items)
{
    auto* menu = new QMenu(owner);
    menu->setObjectName(name);
    for (const Item& line : items) {
        if (!line.slot) {
            menu->addSeparator();
            continue;
        }
        QAction* item = menu->addAction(menu->style()->standardIcon(line.icon), QString::fromUtf8(line.caption));
        item->setObjectName(QString::fromLatin1(line.name));
        // The shortcut only fires in a widget that holds the action, which attach makes the grid,
        // so each menu's Ctrl+Del answers just in its own grids.
        if (line.ctrlDel) {
            item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
            item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            item->setShortcutVisibleInContextMenu(true);
        }
        *line.slot = item;
    }
    return menu;
}

// A separator's other fields are never read; only the null slot matters.
constexpr Item Separator{nullptr, nullptr, nullptr, QStyle::SP_CustomBase, false};

} // namespace

EditingMenus::EditingMenus(QWidget* owner) : QObject(owner)
{
    setObjectName(QStringLiteral("EditingMenus"));
    using S = QStyle;

    SatPopupMenu = makeMenu(
        owner, QStringLiteral("SatPopupMenu"),
        {{&TBXItem16, "TBXItem16", QT_TRANSLATE_NOOP("Caption", "Добавить спутник"), S::SP_FileDialogNewFolder, false},
         {&AddFromListItem, "AddFromListItem", QT_TRANSLATE_NOOP("Caption", "Добавить спутник из списка…"),
          S::SP_DirOpenIcon, false},
         {&TBXItem11, "TBXItem11", QT_TRANSLATE_NOOP("Caption", "Добавить транспондер"), S::SP_FileIcon, false},
         Separator,
         {&TBXItem17, "TBXItem17", QT_TRANSLATE_NOOP("Caption", "Удалить спутник"), S::SP_TrashIcon, true},
         {&TBXItem4, "TBXItem4", QT_TRANSLATE_NOOP("Caption", "Удалить каналы"), S::SP_DialogDiscardButton, false}});

    TpPopupMenu = makeMenu(
        owner, QStringLiteral("TpPopupMenu"),
        {{&TBXItem7, "TBXItem7", QT_TRANSLATE_NOOP("Caption", "Добавить транспондер"), S::SP_FileIcon, false},
         {&TBXItem12, "TBXItem12", QT_TRANSLATE_NOOP("Caption", "Добавить канал"), S::SP_MediaPlay, false},
         Separator,
         {&TBXItem5, "TBXItem5", QT_TRANSLATE_NOOP("Caption", "Удалить транспондер"), S::SP_TrashIcon, true},
         {&TBXItem19, "TBXItem19", QT_TRANSLATE_NOOP("Caption", "Удалить каналы"), S::SP_DialogDiscardButton, false}});

    SVCPopupMenu = makeMenu(
        owner, QStringLiteral("SVCPopupMenu"),
        {Separator,
         {&TBXItem15, "TBXItem15", QT_TRANSLATE_NOOP("Caption", "Добавить канал"), S::SP_MediaPlay, false},
         {&TBXItem2, "TBXItem2", QT_TRANSLATE_NOOP("Caption", "Удалить канал"), S::SP_TrashIcon, true}});
    // The group submenu heads the menu, above the separator.
    TBXSubmenuItem2 = new QMenu(Caption::tr("Добавить в группу фаворитов"), SVCPopupMenu);
    TBXSubmenuItem2->setObjectName(QStringLiteral("TBXSubmenuItem2"));
    TBXSubmenuItem2->setIcon(SVCPopupMenu->style()->standardIcon(S::SP_DialogYesButton));
    // The first action here is the leading separator, so inserting before it puts the submenu on
    // top; the menu must not be empty at this point.
    SVCPopupMenu->insertMenu(SVCPopupMenu->actions().first(), TBXSubmenuItem2);

    FavPopupMenu = makeMenu(
        owner, QStringLiteral("FavPopupMenu"),
        {{&TBXItem6, "TBXItem6", QT_TRANSLATE_NOOP("Caption", "Удалить фаворит"), S::SP_TrashIcon, true}});

    AlarmPopupMenu = makeMenu(
        owner, QStringLiteral("AlarmPopupMenu"),
        {{&TBXItem20, "TBXItem20", QT_TRANSLATE_NOOP("Caption", "Добавить таймер"), S::SP_FileDialogNewFolder, false},
         {&TBXItem21, "TBXItem21", QT_TRANSLATE_NOOP("Caption", "Удалить таймер"), S::SP_TrashIcon, false}});
}

void EditingMenus::attach(QMenu* menu, QWidget* grid)
{
    // With CustomContextMenu the grid emits customContextMenuRequested in place of handling a
    // context-menu event itself.
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the click in its viewport's coordinates.
    auto* area = qobject_cast<QAbstractScrollArea*>(grid);
    QWidget* origin = area ? area->viewport() : grid;
    // The menu is the context of the connection, so it ends when the menu is destroyed.
    connect(grid, &QWidget::customContextMenuRequested, menu,
            [menu, origin](const QPoint& pos) { menu->popup(origin->mapToGlobal(pos)); });
    // Shift+F10 and the Menu key open it at the current row.
    for (const QKeySequence& keys : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        // Parented to the grid, so each attach adds its own pair of shortcuts, freed with the
        // grid.
        auto* shortcut = new QShortcut(keys, grid, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, menu, [menu, area, origin] {
            const auto* view = qobject_cast<QAbstractItemView*>(area);
            // With no current index, or a grid that is not an item view, the rectangle is invalid
            // and the menu opens at the top-left corner of the widget.
            const QRect row = view ? view->visualRect(view->currentIndex()) : QRect();
            menu->popup(origin->mapToGlobal(row.isValid() ? row.bottomLeft() : QPoint(0, 0)));
        });
    }
    // Only actions with a shortcut are added, since a QAction's shortcut is live only in the
    // widgets that hold it.
    for (QAction* item : menu->actions())
        if (!item->shortcut().isEmpty())
            grid->addAction(item);
}
