// fdutool: its commands run in the test program (exit code, what they write,
// the demo list), and the program itself for usage, help, version and exit status.
#include "FduBuilder.h"
#include "FduRecords.h"
#include "FdutoolRun.h"
#include "fdu/ByteView.h"
#include "fdu/FduFormat.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace fdutest;
namespace id = fdu::format::Id;

namespace {

// Runs `dump` in-process and parses stdout as JSON. A non-zero exit is recorded as a failure with
// stderr attached, but parsing still goes ahead: output that is not a JSON object gives an empty
// object, so the caller's own checks fail rather than crash.
QJsonObject dumpOf(const QString& path)
{
    const ToolRun r = fdutool({QStringLiteral("dump"), path});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

// The demo list's path comes from the CE_DEMO_FDU build macro. The tests below rely on its known
// contents: 1048576 bytes, 105 services, 6 satellites and at least one timer.
QString demo()
{
    return QStringLiteral(CE_DEMO_FDU);
}

} // namespace

// What main() decides before any command runs, and the exit status a command's
// result becomes: the real program.
TEST(FdutoolProgram, ExitStatusUsageHelpAndVersion)
{
    // Exit 2 means misused arguments and exit 0 means help was asked for. `usage` defaults to the
    // generic prefix, while the check and export cases expect that command's own usage line.
    const struct {
        QStringList args;
        int exitCode;
        bool helpOnStdout;
        const char* usage = "Usage: fdutool";
    } cases[] = {
        {{}, 2, false},
        {{"--help"}, 0, true},
        {{"frobnicate"}, 2, false},
        {{"info"}, 2, false},
        {{"save-as", "only-one"}, 2, false},
        {{"check"}, 2, false, "Usage: fdutool check FILE"},
        {{"check", demo(), "extra"}, 2, false, "Usage: fdutool check FILE"},
        {{"export", demo(), "--csv"}, 2, false, "Usage: fdutool export FILE --csv OUT"},
        {{"info", "--help"}, 0, true},
        {{"dump", "--help"}, 0, true},
        {{"save-as", "--help"}, 0, true},
        {{"build", "--help"}, 0, true},
    };
    // For each case the usage must appear on the stream that helpOnStdout selects and the other
    // stream must stay empty, so help never lands on stderr and an argument error never writes to
    // stdout.
    for (const auto& c : cases) {
        const ToolRun r = fdutoolProgram(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_TRUE((c.helpOnStdout ? r.out : r.err).contains(QString::fromUtf8(c.usage)))
            << c.args.join(' ').toStdString();
        EXPECT_TRUE((c.helpOnStdout ? r.err : r.out).isEmpty()) << c.args.join(' ').toStdString();
    }

    // The version line must be exact, the text "fdutool ", then CE_VERSION, then a newline; any
    // extra argument turns `--version` into misuse with exit 2.
    const ToolRun version = fdutoolProgram({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("fdutool " CE_VERSION "\n"));
    EXPECT_EQ(fdutoolProgram({QStringLiteral("--version"), QStringLiteral("extra")}).exitCode, 2);

    // A nonexistent file passes the argument checks and fails only when opened, so it gives exit
    // 1, the status of a failing command, not 2 for misuse.
    QTemporaryDir dir;
    const ToolRun missing = fdutoolProgram({QStringLiteral("info"), dir.filePath(QStringLiteral("missing.fdu"))});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.startsWith(QStringLiteral("Cannot open file "))) << missing.err.toStdString();
}

TEST(Fdutool, RefusedAndUnreadableFilesExitWithTheResultText)
{
    QTemporaryDir dir;
    // 2000 bytes of 'x' are not a valid FDU image. info, dump and save-as must all print the same
    // text, the path followed by "Invalid FDU format", and exit 1.
    const QString bad = writeFile(dir.path(), QStringLiteral("bad.fdu"), QByteArray(2000, 'x'));
    for (const char* command : {"info", "dump"}) {
        const ToolRun r = fdutool({QLatin1String(command), bad});
        EXPECT_EQ(r.exitCode, 1) << command;
        EXPECT_EQ(r.err, QStringLiteral("Cannot open file %1: Invalid FDU format\n").arg(bad)) << command;
    }
    const ToolRun saveAs = fdutool({QStringLiteral("save-as"), bad, dir.filePath(QStringLiteral("out.fdu"))});
    EXPECT_EQ(saveAs.exitCode, 1);
    EXPECT_EQ(saveAs.err, QStringLiteral("Cannot open file %1: Invalid FDU format\n").arg(bad));
    // save-as must not create its output when the input cannot be read.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.fdu"))));

    // Only the prefix of the message is checked for a missing file, not the reason after the path.
    const ToolRun missing = fdutool({QStringLiteral("dump"), dir.filePath(QStringLiteral("missing.fdu"))});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.startsWith(QStringLiteral("Cannot open file ")));
}

TEST(Fdutool, InfoListsTheSectionsAndRowCounts)
{
    const ToolRun r = fdutool({QStringLiteral("info"), demo()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The demo file is 1048576 bytes, which is 1 MiB.
    EXPECT_TRUE(r.out.contains(QStringLiteral("Length: 1048576 bytes")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("0xFD030100  at ")));
    // The runs of two spaces belong to info's column layout: 12 sections are listed as "packed
    // stored" and 13 lines end in "  loaded". Changing the spacing breaks these counts.
    EXPECT_EQ(r.out.count(QStringLiteral("packed  stored")), 12);
    EXPECT_EQ(r.out.count(QStringLiteral("  loaded\n")), 13);
    EXPECT_TRUE(r.out.contains(QStringLiteral("services      105")));
}

TEST(Fdutool, DumpOfTheDemoList)
{
    const QJsonObject doc = dumpOf(demo());
    EXPECT_EQ(doc.value(QStringLiteral("fileSize")).toInt(), 1048576);
    const QJsonArray services = doc.value(QStringLiteral("services")).toArray();
    EXPECT_EQ(services.size(), 105);
    // Finding a Cyrillic channel name shows that names come out decoded into UTF-8 JSON strings
    // and not as raw bytes.
    bool cyrillic = false;
    for (const QJsonValue& s : services)
        cyrillic |= s.toObject().value(QStringLiteral("Name")).toString() == QStringLiteral("Первый канал");
    EXPECT_TRUE(cyrillic);
    const QJsonObject first = services.first().toObject();
    // IsAc3 must be a JSON boolean, not 0 or 1.
    EXPECT_TRUE(first.value(QStringLiteral("IsAc3")).isBool());
    EXPECT_EQ(doc.value(QStringLiteral("satellites")).toArray().size(), 6);
    // The first timer's STime has 8 characters, the HH:MM:SS form that build also expects.
    EXPECT_EQ(doc.value(QStringLiteral("timers"))
                  .toArray()
                  .first()
                  .toObject()
                  .value(QStringLiteral("STime"))
                  .toString()
                  .size(),
              8);
    // storedBlock is base64 that must decode to 1836 bytes, the size that build demands for that
    // field.
    EXPECT_EQ(QByteArray::fromBase64(doc.value(QStringLiteral("storedBlock")).toString().toLatin1()).size(), 1836);
}

// build, then dump, then build again must give byte-identical files. This only holds if dump
// writes out everything that build reads in.
TEST(Fdutool, BuildDumpBuildGivesTheSameBytes)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.fdu"));
    const QString json = dir.filePath(QStringLiteral("dump.json"));
    const QString second = dir.filePath(QStringLiteral("second.fdu"));
    ASSERT_EQ(fdutool({QStringLiteral("build"), QStringLiteral(CE_DEMO_JSON), first}).exitCode, 0);
    const ToolRun dump = fdutool({QStringLiteral("dump"), first});
    ASSERT_EQ(dump.exitCode, 0);
    // The returned path is not used, because `json` already names the same file in the same
    // directory.
    writeFile(dir.path(), QStringLiteral("dump.json"), dump.out.toUtf8());
    ASSERT_EQ(fdutool({QStringLiteral("build"), json, second}).exitCode, 0);
    EXPECT_EQ(readFile(first), readFile(second));
}

TEST(Fdutool, SaveAsOfTheDemoLosesNothing)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("copy.fdu"));
    const ToolRun r = fdutool({QStringLiteral("save-as"), demo(), out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Equal dumps show that the content survives save-as; the raw file sizes are compared as well.
    EXPECT_EQ(dumpOf(out), dumpOf(demo()));
    EXPECT_EQ(readFile(out).size(), readFile(demo()).size());
}

TEST(Fdutool, BuildRefusesAMalformedDocumentNamingThePlace)
{
    QTemporaryDir dir;
    const struct {
        QByteArray json;
        QString message;
    } cases[] = {
        {R"({"services":[{},{},{},{"Name":5}]})", "services[3].Name: expected a string"},
        {R"({"services":[{"Name":"日本"}]})", "services[0].Name: \"日\" has no Windows-1251 form"},
        {R"({"satellites":[{"Name":"0123456789012345678901234567890123"}]})",
         "satellites[0].Name: longer than 32 characters"},
        {R"({"timers":[{"STime":"25:00"}]})", "timers[0].STime: expected a time HH:MM:SS"},
        // The file keeps whole minutes: seconds would be lost without a word.
        {R"({"timers":[{"STime":"12:30:45"}]})", "timers[0].STime: 12:30:45 has seconds; the file keeps whole minutes"},
        {R"({"timers":[{"ETime":"13:30:01"}]})", "timers[0].ETime: 13:30:01 has seconds"},
        {R"({"timers":[{"LongTime":"01:00:30"}]})", "timers[0].LongTime: 01:00:30 has seconds"},
        {R"({"lnbs":[{"LnbPower":1}]})", "lnbs[0].LnbPower: expected true or false"},
        {R"({"lnbs":[{"Freq":"1"}]})", "lnbs[0].Freq: expected an integer"},
        // A refused number is echoed as written (never as hundreds of digits) with the range.
        {R"({"lnbs":[{"Freq":1.5}]})", "lnbs[0].Freq: 1.5 is not a whole number within 0 to 65535"},
        {R"({"lnbs":[{"Freq":1e300}]})", "lnbs[0].Freq: 1e+300 is not within 0 to 65535"},
        {R"({"lnbs":[{"Freq":-9223372036854775808}]})", "lnbs[0].Freq: -9223372036854775808 is not within 0 to 65535"},
        {R"({"lnbs":[{"Freq":9007199254740993}]})", "lnbs[0].Freq: 9007199254740993 is not within 0 to 65535"},
        {R"({"lnbs":[{"Freq":-1e300}]})", "lnbs[0].Freq: -1e+300 is not within 0 to 65535"},
        {R"({"satellites":[{"USALS":1e300}]})", "satellites[0].USALS: 1e+300 is not within -3276.8 to 3276.7"},
        {R"({"fileSize":1e300,"lnbs":[]})", "fileSize: 1e+300 is not within 0 to 16777216 bytes"},
        {R"({"fileSize":-1,"lnbs":[]})", "fileSize: -1 is not within 0 to 16777216 bytes"},
        {R"({"groups":[{"Colour":"red"}]})", "groups[0].Colour: unknown field"},
        {R"({"storedBlock":"AAAA"})", "storedBlock: expected 1836 bytes in base64"},
        {R"({"services":{}})", "services: expected an array"},
        {"[1, 2]", "expected a JSON object at the top"},
        {"{\n\"version\": ", "line 2: "},
    };
    // Every case reuses the same input and output paths. No case may leave out.fdu behind, which
    // also proves that a refused build writes no partial file.
    for (const auto& c : cases) {
        const QString json = writeFile(dir.path(), QStringLiteral("bad.json"), c.json);
        const QString out = dir.filePath(QStringLiteral("out.fdu"));
        const ToolRun r = fdutool({QStringLiteral("build"), json, out});
        EXPECT_EQ(r.exitCode, 1) << c.json.constData();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
}

TEST(Fdutool, BuildFillsMissingFieldsWithTheDefaultsOfANewRow)
{
    QTemporaryDir dir;
    // Only a few fields are given. The dump afterwards shows the defaults of a new row: Lnb_Index
    // 255 and Name "New Channel", while SvcId 77 and version "min" are kept as written.
    const QString json = writeFile(dir.path(), QStringLiteral("min.json"),
                                   R"({"version":"min","fileSize":65536,"satellites":[{"Name":"Astra"}],
                                       "services":[{"TypCh":1,"SvcId":77}]})");
    const QString out = dir.filePath(QStringLiteral("min.fdu"));
    ASSERT_EQ(fdutool({QStringLiteral("build"), json, out}).exitCode, 0);
    // fileSize 65536 sets the length of the written file.
    EXPECT_EQ(readFile(out).size(), 65536);
    const QJsonObject doc = dumpOf(out);
    const QJsonObject sat = doc.value(QStringLiteral("satellites")).toArray().first().toObject();
    EXPECT_EQ(sat.value(QStringLiteral("Lnb_Index")).toInt(), 255);
    const QJsonObject svc = doc.value(QStringLiteral("services")).toArray().first().toObject();
    EXPECT_EQ(svc.value(QStringLiteral("Name")).toString(), QStringLiteral("New Channel"));
    EXPECT_EQ(svc.value(QStringLiteral("SvcId")).toInt(), 77);
    EXPECT_EQ(doc.value(QStringLiteral("version")).toString(), QStringLiteral("min"));
}

// A timer whose channel was not in the file is dumped with SvcIdx -1: build takes
// it, and both ways to a file leave it out and say so, writing the same bytes.
TEST(Fdutool, ATimerWithoutItsChannelIsLeftOutAlikeBySaveAsAndByDumpThenBuild)
{
    QTemporaryDir dir;
    // Two services, with SvcId 1 and 2, and three timers. The second timer names service 9, which
    // is not in the list, so the warning names timer 2, counting from 1.
    const QByteArray image =
        FduBuilder()
            .plain(id::TvServices, recordData(2, {serviceRecord({.svcId = 1}), serviceRecord({.svcId = 2})}))
            .plain(id::Timers, recordData(3, {timerRecord({.serviceNumber = 1}), timerRecord({.serviceNumber = 9}),
                                              timerRecord({.startHour = 7, .endHour = 8})}))
            .fileSize(65536)
            .build();
    const QString in = writeFile(dir.path(), QStringLiteral("in.fdu"), image);
    const QString copy = dir.filePath(QStringLiteral("copy.fdu")), built = dir.filePath(QStringLiteral("built.fdu"));
    const QString warning = QStringLiteral(
        "warning: timer 2 names no channel in the list and is left out of the file\n");

    const ToolRun saved = fdutool({QStringLiteral("save-as"), in, copy});
    ASSERT_EQ(saved.exitCode, 0) << saved.err.toStdString();
    EXPECT_EQ(saved.err, warning);
    const ToolRun dump = fdutool({QStringLiteral("dump"), in});
    ASSERT_EQ(dump.exitCode, 0);
    // The dump keeps the orphaned timer, with SvcIdx -1, so the JSON form loses nothing even
    // though a file cannot hold it.
    EXPECT_TRUE(dump.out.contains(QStringLiteral("\"SvcIdx\": -1"))) << dump.out.toStdString();
    const QString json = writeFile(dir.path(), QStringLiteral("dump.json"), dump.out.toUtf8());
    const ToolRun rebuilt = fdutool({QStringLiteral("build"), json, built});
    ASSERT_EQ(rebuilt.exitCode, 0) << rebuilt.err.toStdString();
    EXPECT_EQ(rebuilt.err, warning);
    // save-as and dump-then-build must drop the same timer and write the same bytes.
    EXPECT_EQ(readFile(built), readFile(copy));
    // The first 16-bit value of the saved Timers section is read as the number of timers kept: 3
    // minus the one left out gives 2.
    EXPECT_EQ(fdu::ByteView(savedSection(readFile(copy), id::Timers)).u16(0), 2) << "the other two timers are kept";
}

// Two timers left out are both named; a list that leaves nothing out says nothing.
TEST(Fdutool, BuildNamesEveryTimerTheFileLeavesOutAndNothingElse)
{
    // With two orphans the warning switches to the plural and lists both timers, counting from 1
    // (here 1 and 3). When every timer matches a service, stderr must be empty.
    QTemporaryDir dir;
    const struct {
        QByteArray json;
        QString err;
    } cases[] = {
        {R"({"services":[{"Code":0,"TypCh":1}],"timers":[{"SvcIdx":-1},{"SvcIdx":0},{"SvcIdx":-1}]})",
         "warning: 2 timers (1, 3) name no channel in the list and are left out of the file\n"},
        {R"({"services":[{"Code":0,"TypCh":1}],"timers":[{"SvcIdx":0}]})", ""},
    };
    for (const auto& c : cases) {
        const QString json = writeFile(dir.path(), QStringLiteral("list.json"), c.json);
        const QString out = dir.filePath(QStringLiteral("out.fdu"));
        QFile::remove(out); // no backup of the case before
        const ToolRun built = fdutool({QStringLiteral("build"), json, out});
        EXPECT_EQ(built.exitCode, 0) << c.json.constData();
        EXPECT_EQ(built.err, c.err);
    }
}
