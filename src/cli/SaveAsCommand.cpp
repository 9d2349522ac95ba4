/*
 * Registers fdutool's save-as command; run opens the first argument and only when that succeeds
 * saves it under the second, and reportSave turns either outcome into the exit status.
 */
#include "cli/SaveAsCommand.h"

#include "cli/OpenedFile.h"

namespace cli {

ToolCommand SaveAsCommand::command()
{
    // A count of 2 with no options means runToolLine calls run only with exactly two arguments, so
    // args[0] and args[1] always exist.
    return {"save-as", "open a channel file and save it under another name",
            QStringLiteral("Usage: fdutool save-as IN OUT\n"
                           "Opens IN and writes it to OUT exactly as the editor's open followed by\n"
                           "\"Save as\" does: renumbered, every section packed, same file length.\n"),
            2, &SaveAsCommand::run};
}

int SaveAsCommand::run(const QStringList& args, QTextStream&, QTextStream& err)
{
    OpenedFile f;
    fdu::FileResult result = f.openWarning(args[0], err);
    if (result.ok())
        result = saveListAs(f.file, f.db, args[1], err);
    return reportSave(err, result);
}

} // namespace cli
