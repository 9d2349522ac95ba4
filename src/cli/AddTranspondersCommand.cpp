/*
 * Implements `add-transponders` in five steps: resolve SOURCE to a file or an installed scan
 * table, read it into satellites, narrow them by an optional `--satellite` position, open IN, then
 * plan and apply one import per satellite against IN's database before saving under OUT. Every
 * plan is printed to standard error first. A refusal ends the run before anything is saved, and so
 * does a run in which no plan took anything. `--list` bypasses all of this and only prints the
 * installed tables.
 */
#include "cli/AddTranspondersCommand.h"

#include "cli/OpenedFile.h"

#include "scantables/InstalledTables.h"
#include "scantables/SourceFile.h"
#include "scantables/TransponderImport.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace cli {

namespace {

QString usage()
{
    return QStringLiteral("Usage: fdutool add-transponders IN SOURCE OUT [--satellite POSITION]\n"
                          "       fdutool add-transponders --list\n"
                          "Adds to the channel list IN the transponders of SOURCE that it lacks and\n"
                          "writes the result to OUT (never over IN). SOURCE is a dvbv5 scan table, its\n"
                          "position taken from the file name (Hotbird-13.0E) or from --satellite, or a\n"
                          "satellites.xml: --satellite picks the <sat> at POSITION, else all of them.\n"
                          "A satellite is found by position (to 0.1 degree), a transponder by polarisation\n"
                          "and frequency (within 2 MHz); a missing satellite is added without an LNB.\n"
                          "Circular polarisation is stored as H (left) and V (right). POSITION: 13.0E,\n"
                          "4W or degrees east (-4.0). What was added and what was not taken goes to\n"
                          "standard error. --list prints the satellites of the installed scan tables;\n"
                          "SOURCE may be one of the names it prints or a file name of that folder.\n");
}

// "13.0E", "4W", "-4.0", "19.2" in tenths of a degree, east positive.
std::optional<int> parsePosition(const QString& text)
{
    // The pattern takes an optional minus, one to three degree digits, at most one decimal digit
    // and an optional E or W in either case. It is static so it is compiled only once.
    static const QRegularExpression form(QStringLiteral("^(-?)(\\d{1,3})(?:\\.(\\d))?([EWew]?)$"));
    const QRegularExpressionMatch m = form.match(text);
    // A minus together with a letter ("-4W") is refused, because the direction would then be given
    // twice.
    if (!m.hasMatch() || (!m.captured(1).isEmpty() && !m.captured(4).isEmpty()))
        return std::nullopt;
    // An absent decimal capture is empty and converts to 0. So "13.0E" gives 130, "4W" gives 40
    // (negated below to -40), and "19.2" gives 192.
    const int tenths = m.captured(2).toInt() * 10 + m.captured(3).toInt();
    const bool west = !m.captured(1).isEmpty() || m.captured(4).compare(QLatin1String("W"), Qt::CaseInsensitive) == 0;
    return west ? -tenths : tenths;
}

// SOURCE as given when it names a file (or a path); else the installed scan table
// that --list prints under that name, or whose file is named so.
QString sourcePath(const QString& source)
{
    // An existing file, or anything with a slash, is taken as a path without a lookup. A mistyped
    // path is therefore reported as unreadable by the read, not matched against a table name.
    if (QFileInfo::exists(source) || source.contains(QLatin1Char('/')))
        return source;
    // Both the listed name and the file name are compared case-insensitively, and the first
    // matching table wins.
    for (const scan::InstalledTable& t : scan::installedTables())
        if (t.name.compare(source, Qt::CaseInsensitive) == 0
            || QFileInfo(t.path).fileName().compare(source, Qt::CaseInsensitive) == 0)
            return t.path;
    // If nothing matched, the text is passed on unchanged, and readSourceFile reports the problem.
    return source;
}

int listInstalled(QTextStream& out, QTextStream& err)
{
    const std::vector<scan::InstalledTable> tables = scan::installedTables();
    if (tables.empty()) {
        err << "No scan tables in " << scan::installedTablesFolder() << ": the package " << scan::ScanTablesPackage
            << " installs them\n";
        return ExitFailed;
    }
    // The name is padded to 32 columns. A table whose position is unknown shows "?".
    for (const scan::InstalledTable& t : tables)
        out << t.name.leftJustified(32) << ' '
            << (t.positionTenths ? scan::positionText(*t.positionTenths) : QStringLiteral("?")) << '\n';
    return ExitOk;
}

// The satellites of `source` that --satellite names: a scan table's one, given
// that position; a satellites.xml's one at that position, or all without it.
bool chooseSatellites(std::vector<scan::ScanSatellite>& satellites, bool isScanTable, std::optional<int> position,
                      QTextStream& err)
{
    // Without a position everything read is kept.
    if (!position)
        return true;
    if (isScanTable) {
        // A scan table is treated as one satellite: the given position replaces the position of
        // its first satellite.
        satellites.front().positionTenths = position;
        return true;
    }
    // For a satellites.xml, only the entries at exactly that tenth-of-a-degree position survive.
    std::erase_if(satellites, [&](const scan::ScanSatellite& s) { return s.positionTenths != position; });
    if (satellites.empty())
        err << "No <sat> at " << scan::positionText(*position) << " in the source\n";
    // Several entries at one position each get a warning, and the resize below keeps only the
    // first of them.
    for (size_t i = 1; i < satellites.size(); ++i)
        err << "warning: <sat> \"" << satellites[i].name << "\" is also at " << scan::positionText(*position)
            << "; only the first there, \"" << satellites.front().name << "\", is taken\n";
    satellites.resize(std::min<size_t>(satellites.size(), 1));
    // False only when no entry matched, after the message above has been printed.
    return !satellites.empty();
}

void printPlan(const scan::ImportPlan& plan, QTextStream& err)
{
    // A refused plan prints only its reason; the caller then stops without writing.
    if (!plan.refusal.isEmpty()) {
        err << "refused: " << plan.refusal << "; nothing written\n";
        return;
    }
    err << scan::summaryText(plan) << '\n';
    // "satellite added" is printed only if the plan can take something. This matches run(), which
    // skips plans that cannot take, so such a satellite is never added.
    if (plan.addsSatellite() && plan.canTake())
        err << "  satellite added: " << plan.satelliteName << '\n';
    if (plan.circular > 0)
        err << "  " << plan.circular << " of circular polarisation, stored as H (left) and V (right)\n";
    for (const scan::ImportPlan::NotTaken& n : plan.notTaken)
        err << "  not taken, line " << n.line << ": " << n.why << '\n';
}

} // namespace

ToolCommand AddTranspondersCommand::command()
{
    return {"add-transponders", "add the satellites and transponders of a scan table", usage(), AnyArgumentCount,
            &AddTranspondersCommand::run};
}

int AddTranspondersCommand::run(const QStringList& args, QTextStream& out, QTextStream& err)
{
    // `--list` counts only when it is the sole argument.
    if (args == QStringList{QStringLiteral("--list")})
        return listInstalled(out, err);
    std::optional<int> position;
    // `--satellite` is recognised only as the fourth of exactly five arguments. Any count other
    // than 3 or that form, or an unparsable position, prints the usage text.
    const bool withSatellite = args.size() == 5 && args[3] == QLatin1String("--satellite");
    if (withSatellite)
        position = parsePosition(args[4]);
    if ((args.size() != 3 && !withSatellite) || (withSatellite && !position)) {
        err << usage();
        return ExitUsage;
    }
    const QString in = args[0];
    const QString source = sourcePath(args[1]);
    const QString outPath = args[2];
    // OUT is compared with the resolved SOURCE path, so naming an installed table does not get
    // around the check.
    if (samePath(in, outPath) || samePath(source, outPath)) {
        err << "OUT must not be IN or SOURCE: add-transponders never writes over the files it reads\n";
        return ExitUsage;
    }

    // The source is read and narrowed before IN is opened. A bad source therefore fails without
    // loading the channel list.
    scan::ScanFile list = scan::readSourceFile(source);
    if (!list.ok()) {
        err << source << ": " << list.error << '\n';
        return ExitFailed;
    }
    if (!chooseSatellites(list.satellites, list.isScanTable, position, err))
        return ExitFailed;

    OpenedFile f;
    if (const fdu::FileResult opened = f.openWarning(in, err); !opened.ok())
        return reportFailure(err, opened);
    bool taken = false;
    for (const scan::ScanSatellite& satellite : list.satellites) {
        // Each plan is computed against the database as already changed by earlier satellites in
        // this loop.
        const scan::ImportPlan plan = scan::planImport(f.db, satellite);
        printPlan(plan, err);
        // A refusal returns before the save. Satellites applied earlier in this loop change only
        // the in-memory database, and nothing reaches OUT.
        if (!plan.refusal.isEmpty())
            return ExitFailed;
        if (!plan.canTake())
            continue; // a satellite without a transponder to add is not added either
        scan::applyImport(f.db, plan);
        taken = true;
    }
    // Either every plan had nothing to take or there was no satellite at all; both cases fail
    // without writing.
    if (!taken) {
        err << source << ": nothing to add: no transponder the list lacks; nothing written\n";
        return ExitFailed;
    }
    // The source is recorded as an input file of the list before the save.
    f.file.AddInputFile(source);
    return reportSave(err, saveListAs(f.file, f.db, outPath, err));
}

} // namespace cli
