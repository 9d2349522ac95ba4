#pragma once
#include <QObject>

class QAction;
class QMenu;
class QWidget;

// The popup menus of the grids and their items. A menu opens on a right click in
// the grids it is attached to; its Ctrl+Del item also answers the keys while one
// of those grids has the focus, in place of the grid's own plain delete.
class EditingMenus : public QObject {
    Q_OBJECT
public:
    explicit EditingMenus(QWidget* owner);

    // SatDBGrid
    QMenu* SatPopupMenu;
    QAction* TBXItem16;       // "Добавить спутник"
    QAction* AddFromListItem; // "Добавить спутник из списка…"
    QAction* TBXItem11;       // "Добавить транспондер"
    QAction* TBXItem17;       // "Удалить спутник"
    QAction* TBXItem4;        // "Удалить каналы" of the satellite

    // TpDBGrid
    QMenu* TpPopupMenu;
    QAction* TBXItem7;  // "Добавить транспондер"
    QAction* TBXItem12; // "Добавить канал"
    QAction* TBXItem5;  // "Удалить транспондер"
    QAction* TBXItem19; // "Удалить каналы" of the transponder

    // both channel grids
    QMenu* SVCPopupMenu;
    QMenu* TBXSubmenuItem2; // "Добавить в группу фаворитов", filled when it opens
    QAction* TBXItem15;     // "Добавить канал"
    QAction* TBXItem2;      // "Удалить канал"

    // both favourites grids
    QMenu* FavPopupMenu;
    QAction* TBXItem6; // "Удалить фаворит"

    // the timer grid
    QMenu* AlarmPopupMenu;
    QAction* TBXItem20; // "Добавить таймер"
    QAction* TBXItem21; // "Удалить таймер"

    // Shows `menu` on a right click in `grid` and puts its shortcuts in force there.
    static void attach(QMenu* menu, QWidget* grid);
};
