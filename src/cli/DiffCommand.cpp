/*
 * Implements `fdutool diff`. It opens A and then B, compares their databases with
 * ListComparer::Compare, and prints the comparison as text or as JSON. Its exit status follows
 * diff(1) rather than the ExitOk and ExitFailed the other commands use.
 */
#include "cli/DiffCommand.h"

#include "cli/ComparisonReport.h"
#include "cli/OpenedFile.h"

namespace cli {

namespace {

// As diff(1) has them, unlike the other commands.
enum DiffExit : int { DiffSame = 0, DiffDiffer = 1, DiffTrouble = 2 };

const QString usage = QStringLiteral(
    "Usage: fdutool diff A.fdu B.fdu [--json]\n"
    "Compares two channel lists as the editor's \"Compare with file\" does: channels pair by\n"
    "SvcId on a transponder with the same OrgNetId and TsId, the rest by kind and name;\n"
    "satellites by position; transponders by frequency, polarisation and satellite.\n"
    "Prints one line per difference, grouped under \"== satellites\", \"== transponders\",\n"
    "\"== TV channels\" and \"== radio channels\": \"< NAME\" only in A, \"> NAME\" only in B,\n"
    "\"! NAME: what differs\" (name, PIDs, flags, favourites, number, transponder, LNB,\n"
    "tuning). With --json the same as one JSON object.\n"
    "Exit status, as diff's (unlike the other commands): 0 the lists are the same,\n"
    "1 they differ, 2 trouble (wrong usage, a file refused or unreadable).\n");

} // namespace

ToolCommand DiffCommand::command()
{
    return {"diff", "compare two channel lists (exit status as diff's)", usage, 2, &DiffCommand::run, 1, DiffTrouble};
}

int DiffCommand::run(const QStringList& args, QTextStream& out, QTextStream& err)
{
    // Any third argument switches to JSON, but only after it has been checked to be exactly
    // `--json`.
    const bool json = args.size() == 3;
    if (json && args[2] != QLatin1String("--json")) {
        err << usage;
        return DiffTrouble;
    }
    OpenedFile a, b;
    // A is opened before B. The first failure prints its text and returns DiffTrouble, so B is not
    // opened when A fails.
    for (auto [file, path] : {std::pair{&a, args[0]}, {&b, args[1]}}) {
        if (const fdu::FileResult result = file->openWarning(path, err); !result.ok()) {
            err << result.text << '\n';
            return DiffTrouble;
        }
    }
    const dm::ops::ListComparison comparison = dm::ops::ListComparer::Compare(a.db, b.db);
    if (json)
        out << QString::fromUtf8(ComparisonReport::json(comparison));
    else
        out << ComparisonReport::text(comparison);
    // 0 when the comparison reports the lists as the same, otherwise 1.
    return comparison.same() ? DiffSame : DiffDiffer;
}

} // namespace cli
