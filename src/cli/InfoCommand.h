#pragma once
#include "cli/ToolCommand.h"

namespace cli {

// fdutool info FILE: version, length, the sections found and the rows per table.
struct InfoCommand {
    static ToolCommand command();
    static int run(const QStringList& args, QTextStream& out, QTextStream& err);
};

} // namespace cli
