// TfrmMain: the channel list as CSV, on a printer and as PDF.
#include "TfrmMain.h"

#include "Caption.h"
#include "ChannelListPrinter.h"
#include "WindowDialogs.h"

#include "CFdu.h"
#include "TDM_7xx.h"
#include "commands/CsvExport.h"

#include <QFileInfo>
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

// Asks where the list goes and writes it there; a failure is shown.
template <class Write>
void saveListAs(QWidget* window, WindowDialogs& dialogs, const QString& filter, const QString& suffix, Write write)
{
    const QString path = dialogs.askExportPath(window, filter, suffix);
    if (path.isEmpty())
        return;
    if (const QString error = writeSafely(path, write); !error.isEmpty())
        dialogs.showMessage(window, error);
}
} // namespace

QString TfrmMain::printTitle() const
{
    return QFileInfo(fdu_.FilePath).fileName();
}

void TfrmMain::ExportCsvItemClick()
{
    if (!fileOpen_)
        return;
    if (!finishTyping()) // what was typed into a cell or row still being edited belongs in it
        return;
    saveListAs(this, *env_.dialogs, QStringLiteral("*.csv (*.csv)"), QStringLiteral("csv"), [this](QSaveFile& f) {
        const QByteArray csv = dm::ops::CsvExport::Export(dm_);
        return f.write(csv) == csv.size();
    });
}

void TfrmMain::PrintItemClick()
{
    if (!fileOpen_)
        return;
    if (!finishTyping()) // what was typed into a cell or row still being edited belongs in it
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(printTitle());
    if (!env_.dialogs->askPrinter(this, printer))
        return;
    if (!ChannelListPrinter(dm_, printTitle()).print(printer))
        env_.dialogs->showMessage(this, Caption::tr("Печать не удалась."));
}

void TfrmMain::PdfItemClick()
{
    if (!fileOpen_)
        return;
    if (!finishTyping()) // what was typed into a cell or row still being edited belongs in it
        return;
    const ChannelListPrinter printer(dm_, printTitle());
    saveListAs(this, *env_.dialogs, QStringLiteral("*.pdf (*.pdf)"), QStringLiteral("pdf"), [&](QSaveFile& f) {
        QPdfWriter pdf(&f);
        pdf.setTitle(printTitle());
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        return printer.print(pdf);
    });
}
