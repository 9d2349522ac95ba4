/*
 * Implements `fdutool info`. It loads the file straight into the fresh database and prints its
 * path, length, version and the load report of every section it visited. It then prints the row
 * count of each table from jsonTables. Because the report is printed before the result is checked,
 * a refused file still shows how far its load got.
 */
#include "cli/InfoCommand.h"

#include "cli/JsonTables.h"

#include "cli/OpenedFile.h"

#include "tableengine/Cp1251.h"

namespace cli {

namespace {

QString hex(uint32_t v)
{
    // Eight uppercase hex digits with leading zeros: 0x1a becomes "0x0000001A".
    return QStringLiteral("0x") + QString::number(v, 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

} // namespace

ToolCommand InfoCommand::command()
{
    return {"info", "show the sections and row counts of a channel file",
            QStringLiteral("Usage: fdutool info FILE\n"
                           "Shows the file's version and length, every section the load looked at\n"
                           "(id, offset, packed or plain, stored and unpacked length, status)\n"
                           "and the number of rows per table.\n"),
            1, &InfoCommand::run};
}

int InfoCommand::run(const QStringList& args, QTextStream& out, QTextStream& err)
{
    OpenedFile f;
    // Loaded straight into the fresh database: with no list open before to put
    // back, a refused file still shows its length and the sections it read.
    f.file.Reset();
    const fdu::FileResult result = namingTheFile(f.file.Load(args[0]), args[0]);
    const fdu::CFdu& file = f.file;
    out << "File: " << args[0] << '\n';
    // The length is printed for every result except a missing file, so a refused file still shows
    // it.
    if (result.code != fdu::ResultNoFile)
        out << "Length: " << file.FileSize << " bytes\n";
    // The version is shown only after a successful load.
    if (result.ok())
        out << "Version: " << dm::Cp1251::toUnicode(file.Version) << '\n';
    if (!file.LoadReport.isEmpty())
        out << "Sections:\n";
    for (const fdu::SectionReport& s : file.LoadReport) {
        // Nesting indents by two spaces per level: a top-level section at Depth 0 gets two spaces,
        // and its children get four. "plain " is padded to the width of "packed" so the columns
        // line up.
        out << QString(2 * (s.Depth + 1), QLatin1Char(' ')) << hex(s.Id) << "  at " << s.FileOffset << "  "
            << (s.Packed ? "packed" : "plain ") << "  stored " << s.StoredLength << "  unpacked " << s.UnpackedLength
            << "  " << s.Status << '\n';
    }
    if (!result.ok()) {
        // Standard output is flushed first so the printed sections come before the failure message
        // on standard error.
        out.flush();
        return reportFailure(err, result);
    }
    out << "Rows:\n";
    for (const JsonTable& t : jsonTables(f.db))
        out << "  " << QString::fromLatin1(t.key).leftJustified(14) << t.table.totalCount() << '\n';
    return ExitOk;
}

} // namespace cli
