// fdutool: the channel file layer on the command line, with the editor's own
// libraries and load/save steps.
#include "cli/ToolCommand.h"

#include "ProgramInfo.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// What a command wrote must have reached standard output (a full disk, a closed
// pipe, /dev/full): otherwise the command failed, whatever it found.
int checkedOutput(int exitCode, QTextStream& out, QTextStream& err, int failedExit = cli::ExitFailed)
{
    out.flush();
    const bool written = out.status() == QTextStream::Ok && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (written)
        return exitCode;
    err << "fdutool: cannot write to standard output\n";
    err.flush();
    return failedExit;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    auto isHelp = [](const QString& a) { return a == QLatin1String("--help") || a == QLatin1String("-h"); };

    if (args.isEmpty()) {
        err << cli::toolUsage();
        return cli::ExitUsage;
    }
    if (args.size() == 1 && args[0] == QLatin1String("--version")) {
        out << "fdutool " << ProgramInfo::Version << '\n';
        return checkedOutput(cli::ExitOk, out, err);
    }
    if (isHelp(args[0])) {
        out << cli::toolUsage();
        return checkedOutput(cli::ExitOk, out, err);
    }
    for (const cli::ToolCommand& command : cli::toolCommands()) {
        if (args[0] != QLatin1String(command.name))
            continue;
        const QStringList rest = args.mid(1);
        if (rest.size() == 1 && isHelp(rest[0])) {
            out << command.usage;
            return checkedOutput(cli::ExitOk, out, err);
        }
        if (!cli::takesArgumentCount(command, rest.size())) {
            err << command.usage;
            return cli::ExitUsage;
        }
        return checkedOutput(command.run(rest, out, err), out, err, command.failedExit);
    }
    err << "fdutool: unknown command \"" << args[0] << "\"\n\n" << cli::toolUsage();
    return cli::ExitUsage;
}
