#pragma once
#include <QMenu>

// The toolbar submenu "Список": the open list's channels in the order of another
// file, the problems check, and the list as CSV, on paper or as PDF.
class ListToolsMenu : public QMenu {
    Q_OBJECT
public:
    explicit ListToolsMenu(QWidget* parent = nullptr);

    QAction* ReferenceOrderItem; // "Порядок каналов из другого файла..."
    QAction* CopyFavouritesItem; // checkable: the reference's favourite groups come along
    QAction* CheckItem;          // "Проверить список"
    QAction* ExportCsvItem;      // "Экспорт в CSV..."
    QAction* PrintItem;          // "Печать..."
    QAction* PdfItem;            // "Сохранить в PDF..."
};
