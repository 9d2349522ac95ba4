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
}

QString TfrmMain::printTitle() const
{
    return QFileInfo(fdu_.FilePath).fileName();
}

void TfrmMain::ExportCsvItemClick()
{
    if (!fileOpen_)
        return;
    postPendingRows();   // what was typed into a row still being edited belongs in it
    const QString path = env_.dialogs->askExportPath(this, QStringLiteral("*.csv (*.csv)"), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    const QByteArray csv = dm::ops::CsvExport::Export(dm_);
    const QString error = writeSafely(path, [&csv](QSaveFile& f) { return f.write(csv) == csv.size(); });
    if (!error.isEmpty())
        env_.dialogs->showMessage(this, error);
}

void TfrmMain::PrintItemClick()
{
    if (!fileOpen_)
        return;
    postPendingRows();   // what was typed into a row still being edited belongs in it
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
    postPendingRows();   // what was typed into a row still being edited belongs in it
    const QString path = env_.dialogs->askExportPath(this, QStringLiteral("*.pdf (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    const ChannelListPrinter printer(dm_, printTitle());
    const QString error = writeSafely(path, [&](QSaveFile& f) {
        QPdfWriter pdf(&f);
        pdf.setTitle(printTitle());
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        return printer.print(pdf);
    });
    if (!error.isEmpty())
        env_.dialogs->showMessage(this, error);
}
