// What fdutool does to and with the files it reads: it never writes a backup
// over one of them, never waits on one that is not a regular file, and names
// the file when it refuses it.
#include "FduBuilder.h"
#include "FdutoolRun.h"
#include "TestData.h"
#include "WaitingFifo.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using fdutest::fdutool;
using fdutest::readFile;
using fdutest::ToolRun;

namespace {

// Path of the demo list, fixed at build time.
const QString demo = QStringLiteral(CE_DEMO_FDU);

class FdutoolInputs : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    // The old file is removed first because QFile::copy does not overwrite an existing file.
    QString copyOf(const QString& from, const QString& name) const
    {
        QFile::remove(path(name));
        EXPECT_TRUE(QFile::copy(from, path(name)));
        return path(name);
    }
    QTemporaryDir dir;
};

} // namespace

// OUT exists, so the save keeps it as OUT.bak first; here OUT.bak is what the
// command reads, and it must come through as it was.
TEST_F(FdutoolInputs, TheBackupOfOutNeverReplacesAnInput)
{
    const QString out = path(QStringLiteral("out.fdu"));
    const QString bak = out + QStringLiteral(".bak");
    const QString scanTable = fdutest::testDataPath(QStringLiteral("scantables/Testsat-13.0E"));
    // Each maker puts into OUT.bak the kind of input its command reads: an FDU list, a JSON dump
    // or a scan table.
    const auto demoAsBak = [&] { return copyOf(demo, QStringLiteral("out.fdu.bak")); };
    const auto jsonAsBak = [&] {
        const ToolRun dump = fdutool({QStringLiteral("dump"), demo});
        return fdutest::writeFile(dir.path(), QStringLiteral("out.fdu.bak"), dump.out.toUtf8());
    };
    // Read before the run, so the check after it can show whether the backup of OUT replaced this
    // input.
    const auto scanTableAsBak = [&] { return copyOf(scanTable, QStringLiteral("out.fdu.bak")); };
    const struct {
        const char* what;
        std::function<QString()> makeBak;
        QStringList args; // "BAK" stands for OUT.bak, "OUT" for OUT
    } cases[] = {
        {"save-as", demoAsBak, {"save-as", "BAK", "OUT"}},
        {"build", jsonAsBak, {"build", "BAK", "OUT"}},
        {"merge, first list", demoAsBak, {"merge", "BAK", demo, "OUT"}},
        {"merge, second list", demoAsBak, {"merge", demo, "BAK", "OUT"}},
        {"add-transponders, list", demoAsBak, {"add-transponders", "BAK", scanTable, "OUT"}},
        {"add-transponders, scan table",
         scanTableAsBak,
         {"add-transponders", demo, "BAK", "OUT", "--satellite", "13.0E"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Read before the run, so the check after it can show whether the backup of OUT replaced
        // this input.
        const QByteArray input = readFile(c.makeBak());
        ASSERT_FALSE(input.isEmpty());
        // OUT must exist for the save to want a backup of it.
        fdutest::writeFile(dir.path(), QStringLiteral("out.fdu"), readFile(demo)); // the OUT to be replaced
        QStringList args = c.args;
        // The anchors replace only whole arguments, so the demo and scan table paths stay as
        // given.
        args.replaceInStrings(QRegularExpression(QStringLiteral("^BAK$")), bak);
        args.replaceInStrings(QRegularExpression(QStringLiteral("^OUT$")), out);

        const ToolRun r = fdutool(args);

        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(readFile(bak), input) << "the input was replaced by the backup of OUT";
        // The command still succeeds, but it warns, naming both OUT and OUT.bak.
        EXPECT_TRUE(r.err.contains(QStringLiteral("warning: No backup of %1 was made: %2 is a file the list was made "
                                                  "from, and it is left as it is")
                                       .arg(out, bak)))
            << r.err.toStdString();
        // A check with exit code 0 shows that OUT was written as a valid list.
        EXPECT_EQ(fdutool({QStringLiteral("check"), out}).exitCode, 0) << "OUT was written";
    }
}

// Every input is opened only as a regular file: a FIFO no one writes to would
// otherwise keep the command waiting for ever.
TEST_F(FdutoolInputs, AnInputThatIsNotARegularFileIsRefusedWithoutWaiting)
{
    // The FIFO stays in place and keeps releasing readers until the end of the test.
    const fdutest::WaitingFifo fifo(path(QStringLiteral("pipe")));
    ASSERT_TRUE(fifo.made());
    const QString out = path(QStringLiteral("out.fdu"));
    const QString scanTable = fdutest::testDataPath(QStringLiteral("scantables/Testsat-13.0E"));
    const QString folder = dir.path();
    const struct {
        QStringList args;
        // /dev/zero is a character device and folder is a directory; like the FIFO, they must be
        // refused with exit 1 and "not a regular file".
        QString input;
    } cases[] = {
        {{"info", fifo.path()}, fifo.path()},
        {{"dump", fifo.path()}, fifo.path()},
        {{"check", fifo.path()}, fifo.path()},
        {{"save-as", fifo.path(), out}, fifo.path()},
        {{"export", fifo.path(), "--csv", "-"}, fifo.path()},
        {{"build", fifo.path(), out}, fifo.path()},
        {{"build", "/dev/zero", out}, "/dev/zero"},
        {{"merge", demo, fifo.path(), out}, fifo.path()},
        {{"add-transponders", fifo.path(), scanTable, out}, fifo.path()},
        {{"add-transponders", demo, fifo.path(), out}, fifo.path()},
        {{"add-transponders", demo, folder, out}, folder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ToolRun r = fdutool(c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(QStringLiteral("Cannot open file %1: not a regular file").arg(c.input)))
            << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
}

TEST_F(FdutoolInputs, ARefusedListIsNamed)
{
    QByteArray image = readFile(demo);
    image[1024 + 3] = 0x00; // the directory's id loses its family byte
    // Every command that reads this list must refuse it.
    const QString refused = fdutest::writeFile(dir.path(), QStringLiteral("refused.fdu"), image);
    const QString out = path(QStringLiteral("out.fdu"));
    const QString scanTable = fdutest::testDataPath(QStringLiteral("scantables/Testsat-13.0E"));
    const QStringList commands[] = {
        {"info", refused},
        {"dump", refused},
        {"check", refused},
        {"save-as", refused, out},
        {"export", refused, "--csv", "-"},
        {"add-transponders", refused, scanTable, out},
        {"merge", demo, refused, out},
        {"diff", refused, demo},
    };
    for (const QStringList& args : commands) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const ToolRun r = fdutool(args);
        EXPECT_NE(r.exitCode, 0);
        // The refused path must appear exactly once on standard error, in the "Cannot open file"
        // line.
        EXPECT_EQ(r.err.count(refused), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("Cannot open file %1: Invalid FDU format\n").arg(refused)))
            << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
}
