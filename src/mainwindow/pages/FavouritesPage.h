#pragma once
#include <QWidget>

class QAction;
class QSplitter;
class QTabWidget;
namespace grid {
class DBGridEh;
}

// The tab "Фавориты": the group grid left of a splitter, and the TV and radio
// favourites of the current group on the sub-tabs "ТВ" and "Радио".
class FavouritesPage : public QWidget {
    Q_OBJECT
public:
    explicit FavouritesPage(QWidget* parent = nullptr);

    grid::DBGridEh* DBGridEh6; // groups
    QSplitter* Splitter1;
    QTabWidget* glPageControl2;
    grid::DBGridEh* DBGridEh9; // TV favourites
    grid::DBGridEh* DBGridEh7; // radio favourites
    QAction* UPItem;
    QAction* DownItem;
    QAction* TBXItem13; // up, radio sub-tab
    QAction* TBXItem14; // down, radio sub-tab
};
