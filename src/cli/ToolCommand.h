#pragma once
// One fdutool command: its name, the text of its --help, how many arguments it
// takes and what it does with them. main() checks the arguments before `run`.

#include <QStringList>
#include <QTextStream>

#include <vector>

namespace cli {

enum ExitCode : int {
    ExitOk = 0,
    ExitFailed = 1, // refused or unreadable file, failed save, malformed document
    ExitUsage = 2,
};

// A command that checks its own arguments (options, more than one form).
constexpr int AnyArgumentCount = -1;

struct ToolCommand {
    const char* name;
    const char* summary;
    QString usage;
    int argumentCount;
    int (*run)(const QStringList& args, QTextStream& out, QTextStream& err);
    int optionCount = 0;         // options that may follow the arguments; the command checks them
    int failedExit = ExitFailed; // when what the command wrote did not reach standard output
};

// Whether `count` arguments (options included) are a form the command may be given.
bool takesArgumentCount(const ToolCommand& command, qsizetype count);

const std::vector<ToolCommand>& toolCommands();
QString toolUsage();

} // namespace cli
