/*
 * Holds the list of fdutool commands and answers two questions about it: whether an argument count
 * fits a command, and what the top-level usage text says. runToolLine searches this list by name
 * in this order, and the usage listing follows the same order.
 */
#include "cli/ToolCommand.h"

#include "cli/AddTranspondersCommand.h"
#include "cli/BuildCommand.h"
#include "cli/CheckCommand.h"
#include "cli/DiffCommand.h"
#include "cli/DumpCommand.h"
#include "cli/ExportCommand.h"
#include "cli/InfoCommand.h"
#include "cli/MergeCommand.h"
#include "cli/SaveAsCommand.h"

#include <algorithm>

namespace cli {

// A command with options accepts from argumentCount up to argumentCount + optionCount arguments:
// argumentCount 2 with optionCount 1 takes 2 or 3, and rejects 1 or 4.
bool takesArgumentCount(const ToolCommand& command, qsizetype count)
{
    if (command.argumentCount == AnyArgumentCount)
        return true;
    return count >= command.argumentCount && count <= command.argumentCount + command.optionCount;
}

const std::vector<ToolCommand>& toolCommands()
{
    // Built once, on the first call, and shared by every later call.
    static const std::vector<ToolCommand> commands = {
        InfoCommand::command(),  DumpCommand::command(),  SaveAsCommand::command(),
        BuildCommand::command(), CheckCommand::command(), ExportCommand::command(),
        DiffCommand::command(),  MergeCommand::command(), AddTranspondersCommand::command(),
    };
    return commands;
}

QString toolUsage()
{
    QString text = QStringLiteral("Usage: fdutool COMMAND ARGUMENTS\n"
                                  "Reads and writes the channel files (.fdu) of Zelbrin 7X0 receivers.\n\n"
                                  "Commands:\n");
    // The name column is as wide as the longest name but never under 8, plus two spaces: with
    // width 8, "save-as" is padded to 10 characters before its summary.
    qsizetype nameWidth = 8;
    for (const ToolCommand& c : toolCommands())
        nameWidth = std::max(nameWidth, qsizetype(qstrlen(c.name)));
    for (const ToolCommand& c : toolCommands())
        text += QStringLiteral("  %1%2\n")
                    .arg(QString::fromLatin1(c.name).leftJustified(nameWidth + 2), QString::fromLatin1(c.summary));
    text += QStringLiteral("\n`fdutool COMMAND --help` describes a command; `fdutool --version` prints the version.\n"
                           "Exit status: 0 done; 1 file refused or unreadable, save failed or\n"
                           "document malformed; 2 wrong usage. `diff` alone uses the exit status of\n"
                           "diff(1): 0 same, 1 different, 2 trouble.\n");
    return text;
}

} // namespace cli
