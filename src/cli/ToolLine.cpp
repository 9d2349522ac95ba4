/*
 * Turns fdutool's arguments into one command's run and an exit status. --version alone, and --help
 * or -h as the first argument, print to out; otherwise the first argument picks a command by name
 * and the rest go to it once the count is checked. Every path that writes to out ends in
 * checkedOutput, while usage errors write only to err and return ExitUsage directly.
 */
#include "cli/ToolLine.h"

#include "cli/ToolCommand.h"

#include "ProgramInfo.h"

namespace cli {
namespace {

// What a command wrote must have reached its output (a full disk, a closed
// pipe, /dev/full): otherwise the command failed, whatever it found.
int checkedOutput(int exitCode, QTextStream& out, QTextStream& err, const std::function<bool()>& outputReached,
                  int failedExit = ExitFailed)
{
    // Flushing first makes status() and outputReached cover every byte written so far.
    out.flush();
    const bool written = out.status() == QTextStream::Ok && (!outputReached || outputReached());
    if (written)
        return exitCode;
    err << "fdutool: cannot write to standard output\n";
    err.flush();
    return failedExit;
}

bool isHelp(const QString& a)
{
    return a == QLatin1String("--help") || a == QLatin1String("-h");
}

} // namespace

int runToolLine(const QStringList& args, QTextStream& out, QTextStream& err, const std::function<bool()>& outputReached)
{
    if (args.isEmpty()) {
        err << toolUsage();
        return ExitUsage;
    }
    if (args.size() == 1 && args[0] == QLatin1String("--version")) {
        out << "fdutool " << ProgramInfo::Version << '\n';
        return checkedOutput(ExitOk, out, err, outputReached);
    }
    if (isHelp(args[0])) {
        out << toolUsage();
        return checkedOutput(ExitOk, out, err, outputReached);
    }
    for (const ToolCommand& command : toolCommands()) {
        if (args[0] != QLatin1String(command.name))
            continue;
        const QStringList rest = args.mid(1);
        // A command's help is given only when it is the sole argument: "save-as --help x" goes to
        // the count check instead.
        if (rest.size() == 1 && isHelp(rest[0])) {
            out << command.usage;
            return checkedOutput(ExitOk, out, err, outputReached);
        }
        if (!takesArgumentCount(command, rest.size())) {
            err << command.usage;
            return ExitUsage;
        }
        // Even a successful run's exit code is replaced by the command's failedExit when its
        // output did not reach standard output.
        return checkedOutput(command.run(rest, out, err), out, err, outputReached, command.failedExit);
    }
    err << "fdutool: unknown command \"" << args[0] << "\"\n\n" << toolUsage();
    return ExitUsage;
}

} // namespace cli
