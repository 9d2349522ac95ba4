#pragma once
#include "cli/ToolCommand.h"

namespace cli {

// fdutool diff A B [--json]: what differs between two channel lists; exit status as diff's.
struct DiffCommand {
    static ToolCommand command();
    static int run(const QStringList& args, QTextStream& out, QTextStream& err);
};

} // namespace cli
