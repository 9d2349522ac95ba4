#include "BuildCommand.h"

#include "JsonBuild.h"

#include "CFdu.h"
#include "FileCommands.h"
#include "TDM_7xx.h"

#include <QFile>

namespace cli {

ToolCommand BuildCommand::command()
{
    return {"build", "turn a JSON channel list into a channel file",
            QStringLiteral("Usage: fdutool build JSON OUT\n"
                           "Fills the tables from a JSON document of the form `fdutool dump` writes\n"
                           "and saves them to OUT through the editor's writers; the file is\n"
                           "\"fileSize\" bytes long. Missing fields take the defaults of a new row.\n"),
            2, &BuildCommand::run};
}

int BuildCommand::run(const QStringList& args, QTextStream&, QTextStream& err)
{
    QFile input(args[0]);
    if (!input.open(QIODevice::ReadOnly)) {
        err << "Cannot open file " << args[0] << '\n';
        return ExitFailed;
    }
    dm::TDM_7xx db;
    fdu::CFdu file(db);
    QString error;
    if (!JsonBuild::build(input.readAll(), file, db, error)) {
        err << args[0] << ": " << error << '\n';
        return ExitFailed;
    }
    const fdu::FileResult result = fdu::saveFileAs(file, db, args[1]);
    if (!result.ok()) {
        err << result.text << '\n';
        return ExitFailed;
    }
    return ExitOk;
}

} // namespace cli
