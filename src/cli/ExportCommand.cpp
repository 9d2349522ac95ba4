/*
 * Implements `fdutool export`. It validates the `--csv` form and the target, opens the file, and
 * builds the CSV with CsvExport::Export. The CSV goes either to standard output or to OUT through
 * a QSaveFile.
 */
#include "cli/ExportCommand.h"

#include "cli/OpenedFile.h"
#include "datamodule/operations/CsvExport.h"
#include "fdu/WriteTarget.h"

#include <QSaveFile>

namespace cli {

namespace {

const QString usage = QStringLiteral(
    "Usage: fdutool export FILE --csv OUT\n"
    "Writes the channels of FILE to OUT as CSV (UTF-8, RFC 4180, CRLF line ends): a header\n"
    "row, then per channel in list order its number, name, type, satellite, frequency,\n"
    "polarisation, symbol rate, SvcId, favourite groups and flags. OUT \"-\" is standard output.\n");

} // namespace

ToolCommand ExportCommand::command()
{
    return {"export", "write the channel list as CSV", usage, 3, &ExportCommand::run};
}

int ExportCommand::run(const QStringList& args, QTextStream& out, QTextStream& err)
{
    // command() fixes the count at three, so only the middle argument needs checking.
    if (args[1] != QLatin1String("--csv")) {
        err << usage;
        return ExitUsage;
    }
    // "-" skips writeTargetProblem, because standard output is no file to check.
    const bool toStandardOutput = args[2] == QLatin1String("-");
    if (const QString problem = toStandardOutput ? QString() : fdu::writeTargetProblem(args[2], args[0]);
        !problem.isEmpty())
        return reportFailure(err, problem);
    OpenedFile f;
    const fdu::FileResult result = f.openWarning(args[0], err);
    if (!result.ok())
        return reportFailure(err, result);
    const QByteArray csv = dm::ops::CsvExport::Export(f.db);
    if (toStandardOutput) {
        out << QString::fromUtf8(csv);
        return ExitOk;
    }
    // Through a temporary file and a rename: a failed write leaves OUT as it was.
    QSaveFile file(args[2]);
    // A failure to open, write or commit is reported with the QSaveFile's error text. Without a
    // commit, the temporary file is discarded and OUT keeps its old content.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !fdu::writeWhole(file, csv) || !file.commit()) {
        err << QStringLiteral("Cannot write file %1: %2").arg(args[2], file.errorString()) << '\n';
        return ExitFailed;
    }
    return ExitOk;
}

} // namespace cli
