#pragma once
#include "cli/ToolCommand.h"

namespace cli {

// fdutool save-as IN OUT: open IN and save it to OUT as the editor does.
struct SaveAsCommand {
    static ToolCommand command();
    static int run(const QStringList& args, QTextStream& out, QTextStream& err);
};

} // namespace cli
