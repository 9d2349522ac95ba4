#include "cli/BuildCommand.h"

#include "cli/JsonBuild.h"

#include "cli/OpenedFile.h"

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
    OpenedFile f;
    QString error;
    if (!JsonBuild::build(input.readAll(), f.file, f.db, error)) {
        err << args[0] << ": " << error << '\n';
        return ExitFailed;
    }
    const fdu::FileResult result = fdu::saveFileAs(f.file, f.db, args[1]);
    return result.ok() ? int(ExitOk) : reportFailure(err, result);
}

} // namespace cli
