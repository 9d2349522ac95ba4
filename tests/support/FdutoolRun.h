#pragma once
// fdutool for the tests: its commands run in the test program through
// `ToolCommand::run` (fdutool) or the whole command line (fdutoolLine: usage,
// --help, --version, wrong arguments), or the real program started
// (fdutoolProgram, for what the process itself shows: its exit status).
// Either way the exit code and what was written, stdout and stderr apart.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace fdutest {

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// COMMAND ARGUMENTS... as on the command line; the command must exist and get
// as many arguments (and at most as many options) as it takes (main() answers
// anything else with its usage).
ToolRun fdutool(const QStringList& args);

// Any command line, answered in the test program as the program answers it.
ToolRun fdutoolLine(const QStringList& args);

// The program CE_FDUTOOL, given to every test program.
inline ToolRun fdutoolProgram(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(CE_FDUTOOL), args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace fdutest
