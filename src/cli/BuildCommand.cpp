/*
 * Implements `fdutool build`. It checks that OUT can be written and reads the JSON file up to
 * MaxJsonSize. It then fills a fresh file state and database through JsonBuild::build and saves
 * them to OUT. Nothing is written until every earlier step has succeeded.
 */
#include "cli/BuildCommand.h"

#include "cli/JsonBuild.h"

#include "cli/OpenedFile.h"

#include "fdu/InputFile.h"
#include "fdu/WriteTarget.h"

namespace cli {

namespace {

// A dump of the largest list the receiver holds is about 6 MiB.
constexpr qint64 MaxJsonSize = 64 << 20;

} // namespace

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
    // The target is checked before the JSON is read, so a bad OUT is reported without parsing
    // anything. The argument count is fixed at 2 by command().
    if (const QString problem = fdu::writeTargetProblem(args[1], args[0]); !problem.isEmpty())
        return reportFailure(err, problem);
    QByteArray json;
    if (const fdu::InputFile input = fdu::readInputFile(args[0], MaxJsonSize, json); !input.ok())
        return reportFailure(err, input.message);
    OpenedFile f;
    QString error;
    // The error text from build already names the place in the document, such as a key and row
    // index.
    if (!JsonBuild::build(json, f.file, f.db, error)) {
        err << args[0] << ": " << error << '\n';
        return ExitFailed;
    }
    f.file.AddInputFile(args[0]);
    return reportSave(err, saveListAs(f.file, f.db, args[1], err));
}

} // namespace cli
