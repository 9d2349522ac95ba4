// TfrmMain: "Последние файлы" under the arrow of "Открыть", and channel lists
// dropped on the window from a file manager.
#include "TfrmMain.h"

#include "Caption.h"
#include "DroppedList.h"
#include "MainToolbar.h"
#include "RecentFiles.h"
#include "WindowDialogs.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>

void TfrmMain::rememberRecentFile(const QString& path)
{
    RecentFiles(settingsPath()).add(path);
    fillRecentFilesMenu();
}

void TfrmMain::fillRecentFilesMenu()
{
    const QStringList paths = RecentFiles(settingsPath()).paths();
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
                [this, path] { guarded([this, path] { RecentFileItemClick(path); }); });
    }
    if (paths.isEmpty())
        menu->addAction(Caption::tr("Нет последних файлов"))->setEnabled(false);
}

void TfrmMain::RecentFileItemClick(const QString& path)
{
    // Asking about unsaved changes first would be in vain for a file that is gone.
    if (!QFileInfo(path).isFile()) {
        RecentFiles(settingsPath()).remove(path);
        fillRecentFilesMenu();
        env_.dialogs->showMessage(this,
                                  Caption::tr("Файл не найден: %1\nОн убран из списка последних файлов.").arg(path));
        return;
    }
    if (confirmDiscardChanges())
        OpenFile(path);
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event)
{
    // Any file is let in, so that a drop of the wrong kind can say why it is refused.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event)
{
    const DroppedList dropped = DroppedList::from(*event->mimeData());
    event->acceptProposedAction();
    // The file manager waits until the drop returns: questions and the load come after it.
    QMetaObject::invokeMethod(
        this,
        [this, dropped] {
            guarded([this, dropped] {
                if (!dropped.refusal.isEmpty())
                    env_.dialogs->showMessage(this, dropped.refusal);
                else
                    openDroppedList(dropped.path);
            });
        },
        Qt::QueuedConnection);
}

void TfrmMain::openDroppedList(const QString& path)
{
    if (confirmDiscardChanges())
        OpenFile(path);
}
