#pragma once
// fdutool's command line: the arguments after the program's name in, what it
// writes and its exit status out. main() hands it standard output and error; the
// tests hand it streams of their own.

#include <QStringList>
#include <QTextStream>

#include <functional>

namespace cli {

// `outputReached`, when given, says whether what went to `out` has really been
// written beyond the stream (main(): standard output flushed without an error).
int runToolLine(const QStringList& args, QTextStream& out, QTextStream& err,
                const std::function<bool()>& outputReached = {});

} // namespace cli
