/*
 * Runs fdutool inside the test program, either one command found by name in cli::toolCommands or a
 * whole line through cli::runToolLine, with stdout, stderr and the exit code captured in a
 * ToolRun.
 */
#include "FdutoolRun.h"

#include "cli/ToolCommand.h"
#include "cli/ToolLine.h"

#include <QTextStream>

#include <gtest/gtest.h>

namespace fdutest {

ToolRun fdutool(const QStringList& args)
{
    ToolRun r;
    for (const cli::ToolCommand& command : cli::toolCommands()) {
        if (args.value(0) != QLatin1String(command.name))
            continue;
        const QStringList rest = args.mid(1);
        // A wrong argument count is recorded as a test failure and nothing runs, so exitCode stays
        // -1.
        if (!cli::takesArgumentCount(command, rest.size())) {
            ADD_FAILURE() << "fdutool " << command.name << " takes " << command.argumentCount << " arguments";
            return r;
        }
        QTextStream out(&r.out);
        QTextStream err(&r.err);
        r.exitCode = command.run(rest, out, err);
        // Flushing moves buffered text into r.out and r.err before r is returned.
        out.flush();
        err.flush();
        return r;
    }
    // Reached only when no command has that name.
    ADD_FAILURE() << "no fdutool command " << args.value(0).toStdString();
    return r;
}

ToolRun fdutoolLine(const QStringList& args)
{
    ToolRun r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    r.exitCode = cli::runToolLine(args, out, err);
    out.flush();
    err.flush();
    return r;
}

} // namespace fdutest
