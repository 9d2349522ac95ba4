#pragma once
#include "cli/ToolCommand.h"

namespace cli {

// fdutool export FILE --csv OUT: the channel list as CSV.
struct ExportCommand {
    static ToolCommand command();
    static int run(const QStringList& args, QTextStream& out, QTextStream& err);
};

} // namespace cli
