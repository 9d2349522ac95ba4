/*
 * Builds the "Список" submenu and its actions, giving each a fixed object name. `ListTools`
 * connects the actions' signals to its handlers, and the menu's own action is placed on the
 * toolbar.
 */
#include "mainwindow/listtools/ListToolsMenu.h"

#include "mainwindow/Caption.h"

#include <QStyle>

namespace {
// `SP_CustomBase` stands for "no icon", so callers without an icon can leave the argument out.
QAction* addItem(QMenu* menu, const char* name, const QString& caption,
                 QStyle::StandardPixmap icon = QStyle::SP_CustomBase)
{
    QAction* item = icon == QStyle::SP_CustomBase ? menu->addAction(caption)
                                                  : menu->addAction(menu->style()->standardIcon(icon), caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}
}

ListToolsMenu::ListToolsMenu(QWidget* parent) : QMenu(Caption::tr("Список"), parent)
{
    setObjectName(QStringLiteral("ListToolsSubmenu_Menu"));
    // The menu and its toolbar action get distinct object names.
    menuAction()->setObjectName(QStringLiteral("ListToolsSubmenu"));
    ReferenceOrderItem = addItem(this, "ReferenceOrderItem", Caption::tr("Порядок каналов из другого файла..."),
                                 QStyle::SP_FileDialogDetailedView);
    CopyFavouritesItem = addItem(this, "CopyFavouritesItem", Caption::tr("Вместе с группами фаворитов"));
    CopyFavouritesItem->setCheckable(true);
    addSeparator();
    CheckItem = addItem(this, "CheckItem", Caption::tr("Проверить список"), QStyle::SP_MessageBoxWarning);
    addSeparator();
    ExportCsvItem = addItem(this, "ExportCsvItem", Caption::tr("Экспорт в CSV..."));
    PrintItem = addItem(this, "PrintItem", Caption::tr("Печать..."));
    // The platform's standard print shortcut.
    PrintItem->setShortcut(QKeySequence::Print);
    PdfItem = addItem(this, "PdfItem", Caption::tr("Сохранить в PDF..."));
}
