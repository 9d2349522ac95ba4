#pragma once
#include "cli/ToolCommand.h"

namespace dm::ops {
struct BringOverSummary;
}

namespace cli {

// fdutool merge A B OUT [options]: A with what B adds, written to OUT.
struct MergeCommand {
    static ToolCommand command();
    static int run(const QStringList& args, QTextStream& out, QTextStream& err);
    // What a bring-over did and left, in English, one line each.
    static QString summaryText(const dm::ops::BringOverSummary& summary);
};

} // namespace cli
