#pragma once
#include "cli/ToolCommand.h"

namespace cli {

// fdutool build JSON OUT: the inverse of dump.
struct BuildCommand {
    static ToolCommand command();
    static int run(const QStringList& args, QTextStream& out, QTextStream& err);
};

} // namespace cli
