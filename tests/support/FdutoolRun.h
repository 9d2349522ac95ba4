#pragma once
// fdutool run as a program (CE_FDUTOOL, given to every test program): its exit
// code and what it wrote, decoded as UTF-8.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace fdutest {

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

inline ToolRun fdutool(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(CE_FDUTOOL), args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace fdutest
