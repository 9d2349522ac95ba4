// `fdutool add-transponders`: what it adds to the demo list, what it writes to
// standard error, and its exit codes; IN is never written.
#include "FduBuilder.h"
#include "FdutoolRun.h"
#include "TestData.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using fdutest::fdutool;
using fdutest::ToolRun;

namespace {

// Path of the demo list, fixed at build time; every test here passes it as IN and expects its
// bytes to stay as they were.
const QString demo = QStringLiteral(CE_DEMO_FDU);

// For example, "Testsat-13.0E" becomes CE_TEST_DATA_DIR/scantables/Testsat-13.0E.
QString fixture(const char* name)
{
    return fdutest::testDataPath(QStringLiteral("scantables/") + QLatin1String(name));
}

// A file that cannot be opened hashes to an empty array, so two unreadable files compare equal.
QByteArray hashOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

// A failed dump is recorded without stopping the test, and output that is not JSON parses to an
// empty object, so satellitesOf then yields no lines.
QJsonObject dumpOf(const QString& path)
{
    const ToolRun r = fdutool({QStringLiteral("dump"), path});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

// "Name USALS: Freq/Polar ..." of every satellite, transponders in table order.
std::vector<std::string> satellitesOf(const QJsonObject& dump)
{
    // One string per satellite, so whole lines can be compared between two dumps with std::find.
    std::vector<std::string> lines;
    for (const QJsonValue s : dump.value(QLatin1String("satellites")).toArray()) {
        // QString::number drops a trailing zero, so USALS 13.0 prints as "13" and -45.0 prints as
        // "-45".
        QString line = s[QLatin1String("Name")].toString() + u' '
                       + QString::number(s[QLatin1String("USALS")].toDouble()) + u':';
        // Each satellite scans the whole transponder array and keeps those whose SatIdx equals its
        // Code, so transponders appear in the dump's table order. A nonzero Polar prints H and
        // zero prints V, e.g. Freq 10719 with Polar 0 gives " 10719V".
        for (const QJsonValue t : dump.value(QLatin1String("transponders")).toArray())
            if (t[QLatin1String("SatIdx")].toInt() == s[QLatin1String("Code")].toInt())
                line += QStringLiteral(" %1").arg(t[QLatin1String("Freq")].toInt())
                        + (t[QLatin1String("Polar")].toInt() ? u'H' : u'V');
        lines.push_back(line.toStdString());
    }
    return lines;
}

// Each test gets a fresh temporary folder, which is removed with the fixture, so an OUT from one
// test never reaches another.
class FdutoolAddTransponders : public ::testing::Test {
protected:
    QString out(const char* name = "out.fdu") const { return dir.filePath(QLatin1String(name)); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(FdutoolAddTransponders, AddsWhatTheListLacksAndSaysSo)
{
    // Taken before any run, so the last check proves that no case wrote to IN.
    const QByteArray demoHash = hashOf(demo);
    // args[0] is the SOURCE; any further entries are options that go after OUT on the command
    // line.
    const struct {
        QStringList args;
        const char* err;
        std::vector<std::string> changedSatellites; // after the demo's six, or replacing Hot Bird's line
    } cases[] = {
        {{fixture("Testsat-13.0E")},
         "Hot Bird 13E (13.0E): 4 transponders added, 0 already in the list, 1 repeated in the list file, 4 not "
         "taken\n"
         "  2 of circular polarisation, stored as H (left) and V (right)\n"
         "  not taken, line 35: a stream id or scrambling sequence the receiver cannot store\n"
         "  not taken, line 42: delivery system DVBT is not DVB-S or DVB-S2\n"
         "  not taken, line 48: frequency 12207 kHz is below 1 GHz: not a satellite frequency\n"
         "  not taken, line 55: symbol rate 70000000 symbols/s does not fit the receiver's field (up to 65535 kS/s)\n",
         {"Hot Bird 13E 13: 11766V 11034V 12597V 10719V 11720H 12015H 12034V"}},
        {{fixture("Testsat-13.0E"), "--satellite", "45.0W"},
         "Testsat 13.0E (45.0W): 4 transponders added, 0 already in the list, 1 repeated in the list file, 4 not "
         "taken\n"
         "  satellite added: Testsat 13.0E\n",
         {"Testsat 13.0E -45: 10719V 11720H 12015H 12034V"}},
        {{fixture("satellites.xml"), "--satellite", "-30"},
         "Westsat 30.0W (30.0W): 2 transponders added, 0 already in the list, 1 not taken\n"
         "  satellite added: Westsat 30.0W\n",
         {"Westsat 30.0W -30: 11050V 12100H"}},
        {{fixture("satellites.xml")},
         "Hot Bird 13E (13.0E): 3 transponders added, 0 already in the list, 0 not taken\n",
         {"Hot Bird 13E 13: 11766V 11034V 12597V 10719V 11000H 11100H", "Westsat 30.0W -30: 11050V 12100H"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // Each case must start without OUT, so the dump of OUT reflects only this case's run.
        QFile::remove(out());
        // Argument order: add-transponders IN SOURCE OUT, then the options.
        const ToolRun r = fdutool(QStringList{QStringLiteral("add-transponders"), demo, c.args[0], out()}
                                  + c.args.mid(1));
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        // Only the start of standard error is checked, so lines after the expected ones may
        // differ.
        EXPECT_TRUE(r.err.startsWith(QString::fromUtf8(c.err))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        const std::vector<std::string> before = satellitesOf(dumpOf(demo));
        const std::vector<std::string> after = satellitesOf(dumpOf(out()));
        // Keeps only lines of OUT that IN lacks. When transponders join an existing satellite,
        // that satellite's old line disappears and its new line counts as changed. In the first
        // case only Hot Bird's line remains, now with its four new transponders appended after the
        // demo's three.
        std::vector<std::string> changed;
        for (const std::string& line : after)
            if (std::find(before.begin(), before.end(), line) == before.end())
                changed.push_back(line);
        EXPECT_EQ(changed, c.changedSatellites);
        // Adding never removes a satellite, so OUT has at least as many satellite lines as IN.
        EXPECT_GE(after.size(), before.size());
    }
    EXPECT_EQ(hashOf(demo), demoHash);
}

TEST_F(FdutoolAddTransponders, RefusalsAndWrongUsage)
{
    const QString broken = fixture("broken.xml");
    // A name with no position in it, so the command has no satellite to put the transponders on.
    const QString noPosition = fdutest::writeFile(dir.path(), QStringLiteral("mylist"), "# nothing yet\n");
    const QString copy = dir.filePath(QStringLiteral("copy.fdu"));
    // A copy with its own name, so the cases where OUT equals IN cannot touch the demo list
    // itself.
    QFile::copy(demo, copy);
    const QString scanCopy = dir.filePath(QStringLiteral("Testsat-13.0E"));
    // It keeps the fixture's name, so the position can still be read from it when the copy is used
    // as SOURCE.
    QFile::copy(fixture("Testsat-13.0E"), scanCopy);
    const QByteArray scanHash = hashOf(scanCopy);
    const QString secondName = dir.filePath(QStringLiteral("second-name.fdu")); // a hard link: one file, two names
    // Without the link the hard-link case would test nothing, so the test stops here if the link
    // cannot be made.
    ASSERT_EQ(::link(QFile::encodeName(copy).constData(), QFile::encodeName(secondName).constData()), 0);
    // Exit 1 is a refused input; exit 2 is wrong usage. The case with an empty err matches any
    // output, so it checks only the exit code and that no OUT appears.
    const struct {
        QStringList args;
        int exitCode;
        const char* err;
    } cases[] = {
        {{demo, broken, out()}, 1, "Line 5: "},
        {{demo, noPosition, out()}, 1, "refused: The list gives no position for mylist; nothing written\n"},
        {{demo, fixture("satellites.xml"), out(), "--satellite", "7.0E"}, 1, "No <sat> at 7.0E in the source\n"},
        {{demo, fixture("none"), out()}, 1, "Cannot open file"},
        {{dir.filePath(QStringLiteral("none.fdu")), fixture("Testsat-13.0E"), out()}, 1, ""},
        {{copy, fixture("Testsat-13.0E"), copy}, 2, "OUT must not be IN"},
        {{copy, fixture("Testsat-13.0E"), dir.path() + QStringLiteral("/./copy.fdu")}, 2, "OUT must not be IN"},
        {{copy, scanCopy, scanCopy}, 2, "OUT must not be IN or SOURCE"},
        {{copy, fixture("Testsat-13.0E"), secondName}, 2, "OUT must not be IN or SOURCE"},
        {{demo, fixture("Testsat-13.0E"), out(), "--satellite", "east"}, 2, "Usage: fdutool add-transponders"},
        {{demo, fixture("Testsat-13.0E"), out(), "--position", "13E"}, 2, "Usage: fdutool add-transponders"},
        {{demo, fixture("Testsat-13.0E")}, 2, "Usage: fdutool add-transponders"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ToolRun r = fdutool(QStringList{QStringLiteral("add-transponders")} + c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        // contains rather than startsWith, because the text before the expected part, such as a
        // file name, differs between cases.
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err))) << r.err.toStdString();
        // out.fdu is never OUT in the OUT-equals-input cases, so it must be missing after every
        // refusal.
        EXPECT_FALSE(QFile::exists(out()));
    }
    // The copy must still match the demo, including when it was named as OUT through "/./" or
    // through its hard link.
    EXPECT_EQ(hashOf(copy), hashOf(demo));
    EXPECT_EQ(hashOf(scanCopy), scanHash);
}

TEST_F(FdutoolAddTransponders, ListNamesTheInstalledScanTables)
{
    const QString folder = QStringLiteral("/usr/share/dvb/dvb-s");
    // The test depends on a system folder, so it is skipped rather than failed when that folder is
    // missing.
    if (!QDir(folder).exists())
        GTEST_SKIP() << folder.toStdString() << " is missing: the package dtv-scan-tables is not installed";
    const ToolRun r = fdutool({QStringLiteral("add-transponders"), QStringLiteral("--list")});
    EXPECT_EQ(r.exitCode, 0);
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    // One output line for each file in the folder.
    EXPECT_EQ(lines.size(), QDir(folder).entryList(QDir::Files).size());
    // Each line is the name padded to 32 columns, then a space and the position.
    EXPECT_TRUE(lines.contains(QStringLiteral("Hotbird 13.0E").leftJustified(32) + QStringLiteral(" 13.0E")))
        << r.out.toStdString();

    // What --list names is a SOURCE, as is the file's own name in that folder.
    const struct {
        const char* source;
        int exitCode;
        const char* errStart;
    } sources[] = {
        {"Hotbird 13.0E", 0, "Hot Bird 13E (13.0E): "},
        {"hotbird 13.0e", 0, "Hot Bird 13E (13.0E): "},
        {"Hotbird-13.0E", 0, "Hot Bird 13E (13.0E): "},
        {"Nosat 99.0E", 1, "Nosat 99.0E: "},
    };
    // A SOURCE also matches the file name ignoring case and with a dash for the space; an unknown
    // name exits 1 and writes nothing.
    for (const auto& c : sources) {
        SCOPED_TRACE(c.source);
        QFile::remove(out());
        const ToolRun added = fdutool({QStringLiteral("add-transponders"), demo, QString::fromLatin1(c.source), out()});
        EXPECT_EQ(added.exitCode, c.exitCode) << added.err.toStdString();
        EXPECT_TRUE(added.err.startsWith(QLatin1String(c.errStart))) << added.err.toStdString();
        // OUT exists exactly when the run succeeded.
        EXPECT_EQ(QFile::exists(out()), c.exitCode == 0);
    }
}

TEST_F(FdutoolAddTransponders, NothingToTakeWritesNothing)
{
    const auto file = [&](const char* name, const QByteArray& text) {
        return fdutest::writeFile(dir.path(), QLatin1String(name), text);
    };
    // Position "130" is read as 13.0E, in tenths of a degree, so this one transponder matches one
    // that Hot Bird in the demo list already has.
    const QByteArray hotBirdAgain = "<satellites><sat name=\"Hot Bird\" position=\"130\">"
                                    "<transponder frequency=\"11766000\" symbol_rate=\"29900000\" polarization=\"1\"/>"
                                    "</sat></satellites>";
    const struct {
        const char* what;
        QString source;
        const char* satellite;
    } cases[] = {
        {"an empty scan table", file("Empty-1.0E", ""), nullptr},
        {"only comments", file("Comments-1.0E", "# no transponders yet\n\n# none\n"), nullptr},
        {"only a stream the receiver cannot pick",
         file("Multi-1.0E", "[CHANNEL]\n DELIVERY_SYSTEM = DVBS2\n FREQUENCY = 11890000\n POLARIZATION = HORIZONTAL\n"
                            " SYMBOL_RATE = 30000000\n STREAM_ID = 3\n"),
         nullptr},
        {"a <sat> without transponders", file("one.xml", "<satellites><sat name=\"A\" position=\"10\"/></satellites>"),
         nullptr},
        {"the same, chosen", file("one.xml", "<satellites><sat name=\"A\" position=\"10\"/></satellites>"), "1.0E"},
        {"no <sat> at all", file("none.xml", "<satellites/>"), nullptr},
        {"everything already in the list", file("again.xml", hotBirdAgain), nullptr},
    };
    // Each source leaves nothing to add, so every case must exit 1, write no OUT and add no
    // satellite, even when --satellite picks an empty <sat>.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList args{QStringLiteral("add-transponders"), demo, c.source, out()};
        if (c.satellite)
            args << QStringLiteral("--satellite") << QLatin1String(c.satellite);
        const ToolRun r = fdutool(args);
        EXPECT_EQ(r.exitCode, 1);
        // The message ends standard error and names the SOURCE path exactly as it was passed.
        EXPECT_TRUE(r.err.endsWith(c.source
                                   + QStringLiteral(": nothing to add: no transponder the list lacks; "
                                                    "nothing written\n")))
            << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QStringLiteral("satellite added"))) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(out()));
    }
}

TEST_F(FdutoolAddTransponders, ASecondSatAtTheChosenPositionIsNamed)
{
    // Both <sat> elements have position 70, which is 7.0E, so choosing 7E matches two of them.
    const QString source = fdutest::writeFile(
        dir.path(), QStringLiteral("two.xml"),
        "<satellites>\n"
        "<sat name=\"First 7.0E\" position=\"70\"><transponder frequency=\"10721000\" symbol_rate=\"22000000\" "
        "polarization=\"0\"/></sat>\n"
        "<sat name=\"Second 7.0E\" position=\"70\"><transponder frequency=\"11000000\" symbol_rate=\"22000000\" "
        "polarization=\"0\"/></sat>\n"
        "</satellites>\n");
    const ToolRun r = fdutool(
        {QStringLiteral("add-transponders"), demo, source, out(), QStringLiteral("--satellite"), QStringLiteral("7E")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The second <sat> is named in a warning and skipped, and the run still succeeds.
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("warning: <sat> \"Second 7.0E\" is also at 7.0E; only the first "
                                                "there, \"First 7.0E\", is taken\n")))
        << r.err.toStdString();
    const std::vector<std::string> after = satellitesOf(dumpOf(out()));
    // The first <sat> becomes a new satellite at USALS 7 with its single transponder; polarization
    // 0 in the XML comes out as H.
    EXPECT_NE(std::find(after.begin(), after.end(), "First 7.0E 7: 10721H"), after.end());
}
