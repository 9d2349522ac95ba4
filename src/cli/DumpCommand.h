#pragma once
#include "cli/ToolCommand.h"

namespace cli {

// fdutool dump FILE: the whole database as one JSON object on stdout.
struct DumpCommand {
    static ToolCommand command();
    static int run(const QStringList& args, QTextStream& out, QTextStream& err);
};

} // namespace cli
