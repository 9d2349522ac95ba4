/*
 * Implements fdutool merge. It parses the option flags, refuses an OUT that is A or B, and opens
 * both lists. It then compares them, applies the chosen bring-over to A's database in memory, and
 * reports the summary on standard error. Unless the merge was refused, it saves A's list to OUT.
 */
#include "cli/MergeCommand.h"

#include "cli/OpenedFile.h"
#include "datamodule/operations/BringOver.h"
#include "fdu/BringOverInput.h"
#include "tableengine/Cp1251.h"

namespace cli {

namespace {

const QString usage = QStringLiteral(
    "Usage: fdutool merge A.fdu B.fdu OUT.fdu [--channels] [--names] [--favourites]\n"
    "                     [--flags] [--order] [--timers]\n"
    "Compares A with B as `fdutool diff` does and writes A, with what is chosen taken over\n"
    "from B, to OUT (A and B are never written):\n"
    "  --channels    channels only in B, at the end of the list, with their transponders\n"
    "                and satellites (and the satellite's LNB settings) where A has none\n"
    "  --names       the names of paired channels\n"
    "  --favourites  the favourite groups of paired and new channels, groups made by name\n"
    "  --flags       the Skip and Lock flags of paired channels\n"
    "  --order       the numbers of paired channels among their kind\n"
    "  --timers      B's timers whose channel is in A or comes over\n"
    "Without options everything is taken over. Every limit of the file is checked first:\n"
    "a merge that would break one writes nothing. What was done and what was left, and\n"
    "why, goes to standard error.\n"
    "Exit status: 0 written; 1 refused, a file refused or unreadable, or the save failed;\n"
    "2 wrong usage.\n");

// Ties an option's spelling to the BringOverOptions member it sets, so parsing and the option
// count in command() come from one table.
struct OptionFlag {
    const char* name;
    bool dm::ops::BringOverOptions::*flag;
};
constexpr OptionFlag OptionFlags[] = {
    {"--channels", &dm::ops::BringOverOptions::newChannels},  {"--names", &dm::ops::BringOverOptions::names},
    {"--favourites", &dm::ops::BringOverOptions::favourites}, {"--flags", &dm::ops::BringOverOptions::flags},
    {"--order", &dm::ops::BringOverOptions::order},           {"--timers", &dm::ops::BringOverOptions::timers},
};

std::optional<dm::ops::BringOverOptions> optionsOf(const QStringList& given)
{
    dm::ops::BringOverOptions options;
    // With no options every flag is on. Once any option is given, all flags start off, so --names
    // --timers sets only names and timers.
    for (const OptionFlag& o : OptionFlags)
        options.*o.flag = given.isEmpty();
    for (const QString& arg : given) {
        const auto it = std::find_if(std::begin(OptionFlags), std::end(OptionFlags),
                                     [&](const OptionFlag& o) { return arg == QLatin1String(o.name); });
        // An unknown argument, including a fourth path, fails the whole parse; run answers it with
        // the usage text and ExitUsage.
        if (it == std::end(OptionFlags))
            return std::nullopt;
        options.*it->flag = true;
    }
    return options;
}

QString kindName(dm::ops::CompareKind kind)
{
    switch (kind) {
    case dm::ops::CompareKind::Satellite: return QStringLiteral("satellite");
    case dm::ops::CompareKind::Transponder: return QStringLiteral("transponder");
    case dm::ops::CompareKind::Radio: return QStringLiteral("radio channel");
    // Tv breaks out of the switch, so the return after it covers Tv and any other value.
    case dm::ops::CompareKind::Tv: break;
    }
    return QStringLiteral("TV channel");
}

} // namespace

ToolCommand MergeCommand::command()
{
    return {"merge",
            "take channels, names, favourites, order and timers from a second list",
            usage,
            3,
            &MergeCommand::run,
            int(std::size(OptionFlags))};
}

QString MergeCommand::summaryText(const dm::ops::BringOverSummary& s)
{
    // A refused bring-over changed nothing, so only the refusal reason is written.
    if (s.refused != dm::ops::Refusal::None)
        return QStringLiteral("refused: %1; nothing was changed\n").arg(dm::ops::BringOver::RefusalText(s.refused));
    // Each count with its words for one and for more; %1 is the count.
    const struct {
        int count;
        const char* one;
        const char* many;
    } done[] = {
        {s.channelsAdded, "%1 channel added", "%1 channels added"},
        {s.satellitesAdded, "%1 satellite added", "%1 satellites added"},
        {s.transpondersAdded, "%1 transponder added", "%1 transponders added"},
        {s.lnbsSet, "%1 LNB record set", "%1 LNB records set"},
        {s.groupsAdded, "%1 favourite group named", "%1 favourite groups named"},
        {s.namesTaken, "%1 name taken", "%1 names taken"},
        {s.favouritesTaken, "favourite groups of %1 channel taken", "favourite groups of %1 channels taken"},
        {s.flagsTaken, "flags of %1 channel taken", "flags of %1 channels taken"},
        {s.numbersTaken, "number of %1 channel taken", "numbers of %1 channels taken"},
        {s.timersAdded, "%1 timer added", "%1 timers added"},
    };
    QStringList parts;
    // Zero counts are left out. With counts of 1 for channels and 3 for names, the line reads:
    // done: 1 channel added, 3 names taken.
    for (const auto& d : done)
        if (d.count)
            parts.push_back(QString::fromLatin1(d.count == 1 ? d.one : d.many).arg(d.count));
    QString text = QStringLiteral("done: %1\n").arg(parts.isEmpty() ? QStringLiteral("nothing") : parts.join(", "));
    // Each item left behind gets its own line with its kind, its name converted from Windows-1251,
    // and the reason.
    for (const dm::ops::LeftBehind& left : s.left)
        text += QStringLiteral("left: %1 \"%2\": %3\n")
                    .arg(kindName(left.kind), dm::Cp1251::toUnicode(left.name),
                         dm::ops::BringOver::ReasonText(left.reason));
    if (s.sortDropped)
        text += QStringLiteral("the column sort was dropped\n");
    return text;
}

int MergeCommand::run(const QStringList& args, QTextStream&, QTextStream& err)
{
    // args holds A, B and OUT first; everything after them is an option.
    const auto options = optionsOf(args.mid(3));
    if (!options) {
        err << usage;
        return ExitUsage;
    }
    // This is checked before either file is opened. An OUT that names an input, even by another
    // path to the same file, ends with usage status and nothing read.
    if (samePath(args[2], args[0]) || samePath(args[2], args[1])) {
        err << "fdutool merge: OUT must be another file than A and B\n";
        return ExitUsage;
    }
    OpenedFile a, b;
    // The command stops at the first file that fails to open; skipped sections only warn.
    for (auto [file, path] : {std::pair{&a, args[0]}, {&b, args[1]}}) {
        if (const fdu::FileResult result = file->openWarning(path, err); !result.ok())
            return reportFailure(err, result);
    }
    const dm::ops::ListComparison comparison = dm::ops::ListComparer::Compare(a.db, b.db);
    // The comparison is made once and serves both to choose the rows, all of them here, and to
    // apply the bring-over.
    const dm::ops::BringOverSummary summary = dm::ops::BringOver(a.db, b.db, fdu::bringOverInput(a.file))
                                                  .Apply(comparison, dm::ops::BringOver::AllRows(comparison), *options);
    // The summary is written even for a refusal, so the reason reaches standard error before
    // ExitFailed.
    err << summaryText(summary);
    if (summary.refused != dm::ops::Refusal::None)
        return ExitFailed;
    // B joins the file's inputs before the save; reportSave passes on any notice that the save
    // went without a backup whose place is one of them.
    a.file.AddInputFile(args[1]);
    return reportSave(err, saveListAs(a.file, a.db, args[2], err));
}

} // namespace cli
