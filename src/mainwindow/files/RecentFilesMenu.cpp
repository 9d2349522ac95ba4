// WindowFiles: "Последние файлы" under the arrow of "Открыть", and channel lists
// dropped on the window from a file manager.
#include "mainwindow/files/WindowFiles.h"

#include "mainwindow/Caption.h"
#include "mainwindow/MainWindowEnvironment.h"
#include "mainwindow/WindowDialogs.h"
#include "mainwindow/files/DroppedList.h"
#include "mainwindow/files/RecentFiles.h"
#include "mainwindow/frame/MainToolbar.h"
#include "mainwindow/settings/UserSettings.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>

void WindowFiles::rememberRecentFile(const QString& path)
{
    RecentFiles(settings_.path()).add(path);
    fillRecentFilesMenu();
}

void WindowFiles::fillRecentFilesMenu()
{
    const QStringList paths = RecentFiles(settings_.path()).paths();
    env_.dialogs->setRecentFiles(paths);
    QMenu* menu = TBXToolbar3->RecentFilesSubmenu;
    menu->clear();
    menu->addSection(menu->title()); // the arrow of "Открыть" says what it offers
    // A section's text does not widen the menu by itself.
    menu->setMinimumWidth(menu->fontMetrics().horizontalAdvance(menu->title()) + 6 * menu->fontMetrics().height());
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        item->setToolTip(path);
        connect(item, &QAction::triggered, this,
                [this, path] { guarded_([this, path] { RecentFileItemClick(path); }); });
    }
    if (paths.isEmpty())
        menu->addAction(Caption::tr("Нет последних файлов"))->setEnabled(false);
}

void WindowFiles::RecentFileItemClick(const QString& path)
{
    // Asking about unsaved changes first would be in vain for a file that is gone.
    if (!QFileInfo(path).isFile()) {
        RecentFiles(settings_.path()).remove(path);
        fillRecentFilesMenu();
        env_.dialogs->showMessage(window_,
                                  Caption::tr("Файл не найден: %1\nОн убран из списка последних файлов.").arg(path));
        return;
    }
    if (confirmDiscardChanges())
        OpenFile(path);
}

void WindowFiles::takeDrop(const QMimeData& data)
{
    const DroppedList dropped = DroppedList::from(data);
    // The file manager waits until the drop returns: questions and the load come after it.
    QMetaObject::invokeMethod(
        this,
        [this, dropped] {
            guarded_([this, dropped] {
                if (!dropped.refusal.isEmpty())
                    env_.dialogs->showMessage(window_, dropped.refusal);
                else
                    openDroppedList(dropped.path);
            });
        },
        Qt::QueuedConnection);
}

void WindowFiles::openDroppedList(const QString& path)
{
    if (confirmDiscardChanges())
        OpenFile(path);
}

void WindowFiles::reopenLastList()
{
    for (const QString& path : RecentFiles(settings_.path()).paths())
        if (QFileInfo(path).isFile()) {
            OpenFile(path);
            return;
        }
}
