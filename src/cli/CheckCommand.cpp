/*
 * Implements `fdutool check`. It opens the file, runs fdu::checkList over the file state and
 * database, and prints each finding's message as one line on standard output. The exit status only
 * tells whether any finding was produced.
 */
#include "cli/CheckCommand.h"

#include "cli/OpenedFile.h"
#include "fdu/FileListChecks.h"

namespace cli {

ToolCommand CheckCommand::command()
{
    return {"check", "list the problems of a channel list",
            QStringLiteral("Usage: fdutool check FILE\n"
                           "Prints the problems the editor's check finds in the channel list, one per\n"
                           "line: sections of the file that could not be loaded (a save writes the list\n"
                           "without them), references to missing transponders, satellites or LNBs,\n"
                           "channels that are neither TV nor radio, duplicate channels, keys and row\n"
                           "counts the file cannot carry, names the receiver cannot show, a list that\n"
                           "no longer fits.\n"
                           "Exit status: 0 no problems; 1 problems found, or the file is refused.\n"),
            1, &CheckCommand::run};
}

int CheckCommand::run(const QStringList& args, QTextStream& out, QTextStream& err)
{
    OpenedFile f;
    const fdu::FileResult result = f.open(args[0]);
    // A file that cannot be opened goes to reportFailure, and no check runs.
    if (!result.ok())
        return reportFailure(err, result);
    const std::vector<dm::ops::ListFinding> findings = fdu::checkList(f.file, f.db);
    for (const dm::ops::ListFinding& finding : findings)
        out << finding.message << '\n';
    // Both enumerators are cast to int so the conditional has one type. An empty list of findings
    // means ExitOk, and one or more means ExitFailed.
    return findings.empty() ? int(ExitOk) : int(ExitFailed);
}

} // namespace cli
