// `fdutool check` and `fdutool export` on the demo list and on a small list
// built with planted problems.
#include "FduBuilder.h"
#include "FdutoolRun.h"
#include "PlantedProblemsList.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using fdutest::fdutool;
using fdutest::ToolRun;

namespace {

// Path of the demo list, fixed at build time; the tests here only read it.
const QString demo = QStringLiteral(CE_DEMO_FDU);

const char* plantedJson = plantedProblemsJson();

class FdutoolCheckExport : public ::testing::Test {
protected:
    // Each test gets its own planted list, built by `fdutool build` from the JSON. The ASSERT ends
    // the test when the build fails, so nothing runs against a missing list.
    void SetUp() override
    {
        const QString json = fdutest::writeFile(dir.path(), QStringLiteral("planted.json"), plantedJson);
        planted = dir.filePath(QStringLiteral("planted.fdu"));
        const ToolRun build = fdutool({QStringLiteral("build"), json, planted});
        ASSERT_EQ(build.exitCode, 0) << build.err.toStdString();
        // 2000 bytes of 'x', which the tool rejects as "Invalid FDU format".
        refused = fdutest::writeFile(dir.path(), QStringLiteral("bad.fdu"), QByteArray(2000, 'x'));
    }

    QTemporaryDir dir;
    QString planted;
    QString refused;
};

} // namespace

TEST_F(FdutoolCheckExport, CheckPrintsEachProblemOnALineAndExitsOne)
{
    // Problems go to standard output, one per line, and their presence makes the exit code 1.
    const ToolRun r = fdutool({QStringLiteral("check"), planted});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out.toStdString(), "Satellite \"Astra\": LNB 9 does not exist\n"
                                   "Satellite \"Ёлка\": the receiver cannot show \"Ё\"\n"
                                   "TV channel \"Copy\": SvcId 101 is already on this transponder as \"Das Erste\"\n");
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
}

TEST_F(FdutoolCheckExport, CheckOfTheDemoListFindsNothing)
{
    const ToolRun r = fdutool({QStringLiteral("check"), demo});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
}

TEST_F(FdutoolCheckExport, RefusedFilesAndWrongUsage)
{
    const QString out = dir.filePath(QStringLiteral("never.csv"));
    const struct {
        QStringList args;
        int exitCode;
        // QString because two of the messages embed the refused file's path through arg().
        QString err;
    } cases[] = {
        {{"check", refused}, 1, QStringLiteral("Cannot open file %1: Invalid FDU format\n").arg(refused)},
        {{"export", refused, "--csv", out},
         1,
         QStringLiteral("Cannot open file %1: Invalid FDU format\n").arg(refused)},
        {{"export", demo, "--tsv", out}, 2, "Usage: fdutool export FILE --csv OUT"},
        {{"export", demo, "--csv", dir.filePath(QStringLiteral("no/such/dir/x.csv"))}, 1, "Cannot write file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ToolRun r = fdutool(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(r.err.startsWith(c.err)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
    // No failing case may leave a partial CSV behind.
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(FdutoolCheckExport, ExportWritesTheSameCsvToAFileAndToStandardOutput)
{
    const QString out = dir.filePath(QStringLiteral("list.csv"));
    const ToolRun toFile = fdutool({QStringLiteral("export"), planted, QStringLiteral("--csv"), out});
    ASSERT_EQ(toFile.exitCode, 0) << toFile.err.toStdString();
    // "-" as OUT sends the CSV to standard output; both forms must give the same bytes.
    const ToolRun toStdout = fdutool({QStringLiteral("export"), planted, QStringLiteral("--csv"), QStringLiteral("-")});
    ASSERT_EQ(toStdout.exitCode, 0) << toStdout.err.toStdString();

    const QByteArray csv = fdutest::readFile(out);
    EXPECT_EQ(csv, toStdout.out.toUtf8());
    // Rows end in CRLF, a field holding a comma is quoted, and N restarts at 1 for the radio
    // channels.
    EXPECT_EQ(QString::fromUtf8(csv).toStdString(),
              "N,Name,Type,Satellite,Frequency,Polarisation,Symbol rate,SvcId,Favourite groups,Flags\r\n"
              "1,Das Erste,TV,Astra,11494,H,27500,101,,\r\n"
              "2,Copy,TV,Astra,11494,H,27500,101,,\r\n"
              "1,\"Радио, 1\",Radio,Astra,11494,H,27500,102,,\r\n");
}

TEST_F(FdutoolCheckExport, ExportOfTheDemoListHasARowPerChannel)
{
    const ToolRun dump = fdutool({QStringLiteral("dump"), demo});
    ASSERT_EQ(dump.exitCode, 0);
    // The demo's channel count comes from the "services" array of its dump.
    const int channels = int(
        QJsonDocument::fromJson(dump.out.toUtf8()).object().value(QStringLiteral("services")).toArray().size());
    ASSERT_GT(channels, 0);

    const ToolRun r = fdutool({QStringLiteral("export"), demo, QStringLiteral("--csv"), QStringLiteral("-")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("N,Name,Type,"));
    EXPECT_TRUE(r.out.endsWith("\r\n"));
    EXPECT_EQ(int(r.out.count("\r\n")), channels + 1); // demo names hold no line breaks
}
