// ListTools: the channel list as CSV, on a printer and as PDF.
#include "mainwindow/listtools/ListTools.h"

#include "mainwindow/Caption.h"
#include "mainwindow/WindowDialogs.h"
#include "mainwindow/editing/PendingEdits.h"
#include "mainwindow/frame/MainStatusBar.h"
#include "mainwindow/listtools/ChannelListPrinter.h"

#include "datamodule/TDM_7xx.h"
#include "datamodule/operations/CsvExport.h"
#include "fdu/CFdu.h"
#include "fdu/WriteTarget.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace {
// Through a temporary file and a rename: a failed write leaves an older file as it was.
template <class Write>
QString writeSafely(const QString& path, Write write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !write(file) || !file.commit())
        return Caption::tr("Не удалось записать файл %1: %2").arg(path, file.errorString());
    return {};
}

// Asks where the list goes, offering `suggested`, and writes it there, never over
// the open channel file (`source`); a failure is shown. The path written, or empty.
template <class Write>
QString saveListAs(QWidget* window, WindowDialogs& dialogs, const QString& source, const QString& filter,
                   const QString& suffix, const QString& suggested, Write write)
{
    const QString path = dialogs.askExportPath(window, filter, suffix, suggested);
    if (path.isEmpty())
        return {};
    if (const QString problem = fdu::writeTargetProblem(path, source); !problem.isEmpty()) {
        dialogs.showMessage(window, problem);
        return {};
    }
    if (const QString error = writeSafely(path, write); !error.isEmpty()) {
        dialogs.showMessage(window, error);
        return {};
    }
    return path;
}

constexpr int WrittenMessageMs = 15000;
} // namespace

// Beside the list, named after it: "list.fdu" -> "list.csv".
QString ListTools::suggestedExportPath(const QString& suffix) const
{
    const QFileInfo list(file_.FilePath);
    return list.absoluteDir().filePath(list.completeBaseName() + QLatin1Char('.') + suffix);
}

void ListTools::showWritten(const QString& path)
{
    if (!path.isEmpty())
        c_.statusBar->showMessage(Caption::tr("Список записан в %1").arg(QDir::toNativeSeparators(path)),
                                  WrittenMessageMs);
}

QString ListTools::printTitle() const
{
    return QFileInfo(file_.FilePath).fileName();
}

void ListTools::ExportCsvItemClick()
{
    if (!shell_.fileOpen())
        return;
    if (!pending_.finishTyping()) // what was typed into a cell or row still being edited belongs in it
        return;
    const QString csvSuffix = QStringLiteral("csv");
    showWritten(saveListAs(c_.window, dialogs_, file_.FilePath, QStringLiteral("*.csv (*.csv)"), csvSuffix,
                           suggestedExportPath(csvSuffix), [this](QSaveFile& f) {
                               const QByteArray csv = dm::ops::CsvExport::Export(db_);
                               return f.write(csv) == csv.size();
                           }));
}

void ListTools::PrintItemClick()
{
    if (!shell_.fileOpen())
        return;
    if (!pending_.finishTyping()) // what was typed into a cell or row still being edited belongs in it
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(printTitle());
    if (!dialogs_.askPrinter(c_.window, printer))
        return;
    if (!ChannelListPrinter(db_, printTitle()).print(printer))
        dialogs_.showMessage(c_.window, Caption::tr("Печать не удалась."));
}

void ListTools::PdfItemClick()
{
    if (!shell_.fileOpen())
        return;
    if (!pending_.finishTyping()) // what was typed into a cell or row still being edited belongs in it
        return;
    const ChannelListPrinter printer(db_, printTitle());
    const QString pdfSuffix = QStringLiteral("pdf");
    showWritten(saveListAs(c_.window, dialogs_, file_.FilePath, QStringLiteral("*.pdf (*.pdf)"), pdfSuffix,
                           suggestedExportPath(pdfSuffix), [&](QSaveFile& f) {
                               QPdfWriter pdf(&f);
                               pdf.setTitle(printTitle());
                               pdf.setPageSize(QPageSize(QPageSize::A4));
                               pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
                               return printer.print(pdf);
                           }));
}
