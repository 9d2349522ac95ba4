// fdutool: the channel file layer on the command line, with the editor's own
// libraries and load/save steps.
#include "cli/ToolCommand.h"

#include "ProgramInfo.h"

#include <QCoreApplication>

#include <cstdio>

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
        return cli::ExitOk;
    }
    if (isHelp(args[0])) {
        out << cli::toolUsage();
        return cli::ExitOk;
    }
    for (const cli::ToolCommand& command : cli::toolCommands()) {
        if (args[0] != QLatin1String(command.name))
            continue;
        const QStringList rest = args.mid(1);
        if (rest.size() == 1 && isHelp(rest[0])) {
            out << command.usage;
            return cli::ExitOk;
        }
        if (rest.size() < command.argumentCount || rest.size() > command.argumentCount + command.optionCount) {
            err << command.usage;
            return cli::ExitUsage;
        }
        return command.run(rest, out, err);
    }
    err << "fdutool: unknown command \"" << args[0] << "\"\n\n" << cli::toolUsage();
    return cli::ExitUsage;
}
