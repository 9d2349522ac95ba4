#include "DumpCommand.h"

#include "JsonDump.h"

#include "CFdu.h"
#include "FileCommands.h"
#include "TDM_7xx.h"

namespace cli {

ToolCommand DumpCommand::command()
{
    return {"dump", "write the whole channel list as JSON",
            QStringLiteral("Usage: fdutool dump FILE\n"
                           "Writes the whole database of the channel file as one JSON object to\n"
                           "standard output (text in UTF-8). `fdutool build` turns it back into a file.\n"),
            1, &DumpCommand::run};
}

int DumpCommand::run(const QStringList& args, QTextStream& out, QTextStream& err)
{
    dm::TDM_7xx db;
    fdu::CFdu file(db);
    const fdu::FileResult result = fdu::openFile(file, db, args[0]);
    if (!result.ok()) {
        err << result.text << '\n';
        return ExitFailed;
    }
    out << QString::fromUtf8(JsonDump::dump(file, db));
    return ExitOk;
}

} // namespace cli
