#pragma once
#include <QToolBar>

class QMenu;

// The window's one toolbar: the file commands, "Фильтр", the "Вид" submenu and "?".
class MainToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit MainToolbar(QWidget* parent = nullptr);

    QAction* TBXItem1;         // "Открыть"
    QMenu* RecentFilesSubmenu; // "Последние файлы", under the arrow of "Открыть"
    QAction* SaveItem;         // "Сохранить"
    QAction* SaveAsItem;       // "Сохранить как..."
    QMenu* TBXSubmenuItem3;    // "Записать на флешку", filled when it opens
    QAction* FlashSubmenuItem; // the toolbar item that opens it
    QAction* FilterItem;       // "Фильтр"
    QMenu* ViewSubmenu;        // "Вид"
    QAction* TBXItem3;         // "По умолчанию" in "Вид"
    QAction* TBXItem9;         // "?"

    // Puts the panels' visibility toggles into "Вид", before its separator.
    void addViewToggle(QAction* toggle, const QString& caption);

private:
    QAction* addSubmenu(QMenu* menu, const QString& name, const QString& hint);
    QAction* viewSeparator_ = nullptr;
};
