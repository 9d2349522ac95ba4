/*
 * Implements `fdutool dump`. It opens the file, turns its file state and database into one JSON
 * document with JsonDump::dump, and writes that to standard output. BuildCommand reads this form
 * back.
 */
#include "cli/DumpCommand.h"

#include "cli/JsonDump.h"

#include "cli/OpenedFile.h"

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
    OpenedFile f;
    // A file that cannot be opened goes to reportFailure, and nothing is written to standard
    // output.
    const fdu::FileResult result = f.openWarning(args[0], err);
    if (!result.ok())
        return reportFailure(err, result);
    // The dump is UTF-8 bytes; it is decoded to a QString so the stream does the output encoding.
    out << QString::fromUtf8(JsonDump::dump(f.file, f.db));
    return ExitOk;
}

} // namespace cli
