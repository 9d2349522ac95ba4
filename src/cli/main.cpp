// fdutool: the channel file layer on the command line, with the editor's own
// libraries and load/save steps.
#include "cli/ToolLine.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return cli::runToolLine(app.arguments().mid(1), out, err,
                            [] { return std::fflush(stdout) == 0 && !std::ferror(stdout); });
}
