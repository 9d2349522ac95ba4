#include "SaveAsCommand.h"

#include "CFdu.h"
#include "FileCommands.h"
#include "TDM_7xx.h"

namespace cli {

ToolCommand SaveAsCommand::command()
{
    return {"save-as", "open a channel file and save it under another name",
            QStringLiteral("Usage: fdutool save-as IN OUT\n"
                           "Opens IN and writes it to OUT exactly as the editor's open followed by\n"
                           "\"Save as\" does: renumbered, every section packed, same file length.\n"),
            2, &SaveAsCommand::run};
}

int SaveAsCommand::run(const QStringList& args, QTextStream&, QTextStream& err)
{
    dm::TDM_7xx db;
    fdu::CFdu file(db);
    fdu::FileResult result = fdu::openFile(file, db, args[0]);
    if (result.ok())
        result = fdu::saveFileAs(file, db, args[1]);
    if (!result.ok()) {
        err << result.text << '\n';
        return ExitFailed;
    }
    return ExitOk;
}

} // namespace cli
