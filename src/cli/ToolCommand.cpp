#include "cli/ToolCommand.h"

#include "cli/AddTranspondersCommand.h"
#include "cli/BuildCommand.h"
#include "cli/CheckCommand.h"
#include "cli/DumpCommand.h"
#include "cli/ExportCommand.h"
#include "cli/InfoCommand.h"
#include "cli/SaveAsCommand.h"

#include <algorithm>

namespace cli {

const std::vector<ToolCommand>& toolCommands()
{
    static const std::vector<ToolCommand> commands = {
        InfoCommand::command(),  DumpCommand::command(),   SaveAsCommand::command(),          BuildCommand::command(),
        CheckCommand::command(), ExportCommand::command(), AddTranspondersCommand::command(),
    };
    return commands;
}

QString toolUsage()
{
    QString text = QStringLiteral("Usage: fdutool COMMAND ARGUMENTS\n"
                                  "Reads and writes the channel files (.fdu) of Zelbrin 7X0 receivers.\n\n"
                                  "Commands:\n");
    qsizetype nameWidth = 8;
    for (const ToolCommand& c : toolCommands())
        nameWidth = std::max(nameWidth, qsizetype(qstrlen(c.name)));
    for (const ToolCommand& c : toolCommands())
        text += QStringLiteral("  %1%2\n")
                    .arg(QString::fromLatin1(c.name).leftJustified(nameWidth + 2), QString::fromLatin1(c.summary));
    text += QStringLiteral("\n`fdutool COMMAND --help` describes a command; `fdutool --version` prints the version.\n"
                           "Exit status: 0 done; 1 file refused or unreadable, save failed or\n"
                           "document malformed; 2 wrong usage.\n");
    return text;
}

} // namespace cli
