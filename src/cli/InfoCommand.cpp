#include "InfoCommand.h"

#include "JsonTables.h"

#include "CFdu.h"
#include "Cp1251.h"
#include "FileCommands.h"
#include "TDM_7xx.h"

namespace cli {

namespace {

QString hex(uint32_t v)
{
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
    dm::TDM_7xx db;
    fdu::CFdu file(db);
    const fdu::FileResult result = fdu::openFile(file, db, args[0]);
    out << "File: " << args[0] << '\n';
    if (result.code != fdu::ResultNoFile)
        out << "Length: " << file.FileSize << " bytes\n";
    if (result.ok())
        out << "Version: " << dm::Cp1251::toUnicode(file.Version) << '\n';
    if (!file.LoadReport.isEmpty())
        out << "Sections:\n";
    for (const fdu::SectionReport& s : file.LoadReport) {
        out << QString(2 * (s.Depth + 1), QLatin1Char(' ')) << hex(s.Id) << "  at " << s.FileOffset << "  "
            << (s.Packed ? "packed" : "plain ") << "  stored " << s.StoredLength << "  unpacked "
            << s.UnpackedLength << "  " << s.Status << '\n';
    }
    if (!result.ok()) {
        out.flush();
        err << result.text << '\n';
        return ExitFailed;
    }
    out << "Rows:\n";
    for (const JsonTable& t : jsonTables(db))
        out << "  " << QString::fromLatin1(t.key).leftJustified(14) << t.table.totalCount() << '\n';
    return ExitOk;
}

} // namespace cli
