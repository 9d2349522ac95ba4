#pragma once
#include "cli/ToolCommand.h"

namespace cli {

// fdutool check FILE: the problems of the channel list, one per line.
struct CheckCommand {
    static ToolCommand command();
    static int run(const QStringList& args, QTextStream& out, QTextStream& err);
};

} // namespace cli
