// ListTools: the open list's channels in the order of another file.
#include "mainwindow/listtools/ListTools.h"

#include "mainwindow/Caption.h"
#include "mainwindow/WindowDialogs.h"
#include "mainwindow/listtools/ListToolsMenu.h"

#include "datamodule/TDM_7xx.h"
#include "datamodule/operations/ReferenceOrder.h"
#include "fdu/CFdu.h"
#include "fdu/DatabaseFile.h"

#include <QFileInfo>
#include <QMainWindow>

namespace {
QString summaryText(const dm::ops::ReferenceOrderSummary& s, bool favouritesCopied)
{
    QString text = Caption::tr("Совпало каналов: %1 (по SvcId и транспондеру: %2, по имени: %3).\n"
                               "Без пары в этом списке: %4, в образце: %5.")
                       .arg(s.matchedById + s.matchedByName)
                       .arg(s.matchedById)
                       .arg(s.matchedByName)
                       .arg(s.unmatched)
                       .arg(s.referenceUnused);
    if (favouritesCopied) {
        text += QLatin1Char('\n')
                + Caption::tr("Группы фаворитов переписаны у %n каналов.", nullptr, s.favouritesChanged);
        if (s.membershipsDropped > 0)
            text += QLatin1Char('\n')
                    + Caption::tr("Без подходящей группы пропущено членств: %1.").arg(s.membershipsDropped);
    }
    if (s.sortDropped)
        text += QLatin1Char('\n') + Caption::tr("Сортировка по столбцам снята.");
    return text;
}
} // namespace

void ListTools::ReferenceOrderItemClick()
{
    if (!shell_.fileOpen())
        return;
    const QString path = dialogs_.askOpenPath(c_.window);
    if (path.isEmpty())
        return;
    // The reference lives in a database of its own; the open list is not touched
    // until it has loaded.
    dm::TDM_7xx reference;
    fdu::CFdu referenceFile(reference);
    const fdu::FileResult loaded = fdu::openFile(referenceFile, reference, path);
    if (!loaded.ok()) {
        dialogs_.showMessage(c_.window, loaded.text);
        return;
    }

    dm::ops::ReferenceOrderOptions options;
    options.copyFavourites = menu_->CopyFavouritesItem->isChecked();
    dm::ops::ReferenceOrderSummary summary;
    // One step of the history, whatever it moved.
    shell_.undoableStep(
        StepName::tr(QT_TRANSLATE_NOOP("Caption", "порядок каналов из файла %1")).arg(QFileInfo(path).fileName()), [&] {
            summary = dm::ops::ReferenceOrder(db_, reference).Apply(options);
            // Only the channels lose their sort; the satellites and transponders keep theirs.
            if (summary.sortDropped)
                shell_.clearColumnSorts(&db_.ServiceTable);
        });
    dialogs_.showMessage(c_.window, summaryText(summary, options.copyFavourites));
}
