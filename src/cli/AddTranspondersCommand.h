#pragma once
#include "cli/ToolCommand.h"

namespace cli {

// fdutool add-transponders IN SOURCE OUT [--satellite POSITION]: the satellites
// and transponders of a scan table or satellites.xml that IN lacks, written to
// OUT; `--list` names the installed scan tables.
struct AddTranspondersCommand {
    static ToolCommand command();
    static int run(const QStringList& args, QTextStream& out, QTextStream& err);
};

} // namespace cli
