// No command destroys a file it was not asked to write: fdutool never writes
// over the file it reads (but for save-as, whose job that is), never replaces
// what is not a regular file, and a failed write, standard output included,
// is a message and a failure.
#include "FduBuilder.h"
#include "FdutoolRun.h"
#include "cli/ToolLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace fdutest;

namespace {

// stat follows symbolic links, and the result is true only when the call succeeds and the node is
// still a FIFO. A command that replaced the pipe with a regular file would make it false.
bool isFifo(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

} // namespace

TEST(WriteTarget, NoCommandWritesOverItsInputOrOverWhatIsNotAFile)
{
    // The directory holds exactly five entries: the list, its JSON source, a symbolic link to the
    // list, a FIFO and a directory named like a list file.
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("list.fdu"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CE_DEMO_FDU), list));
    const QString json = dir.filePath(QStringLiteral("list.json"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CE_DEMO_JSON), json));
    const QString link = dir.filePath(QStringLiteral("link.fdu"));
    // The link points at the input list, so writing through it would overwrite the input, and the
    // expected message treats it as the input itself.
    ASSERT_TRUE(QFile::link(list, link));
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder.fdu"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.fdu")));
    const QByteArray listBytes = readFile(list);
    const QByteArray jsonBytes = readFile(json);
    const QString ownInput = QStringLiteral(": it is the file the list was read from");
    const QString notAFile = QStringLiteral(": not a regular file");

    // Each case names the command line, the path it must refuse to write and the reason. Targets
    // that are the input, its link or build's own JSON are the own-input cases; the FIFO and
    // directory targets are the not-a-file cases.
    const struct {
        QStringList args;
        QString target;
        QString why;
    } cases[] = {
        {{QStringLiteral("export"), list, QStringLiteral("--csv"), list}, list, ownInput},
        {{QStringLiteral("export"), list, QStringLiteral("--csv"), link}, link, ownInput},
        {{QStringLiteral("build"), json, json}, json, ownInput},
        {{QStringLiteral("export"), list, QStringLiteral("--csv"), fifo}, fifo, notAFile},
        {{QStringLiteral("build"), json, fifo}, fifo, notAFile},
        {{QStringLiteral("save-as"), list, fifo}, fifo, notAFile},
        {{QStringLiteral("save-as"), list, folder}, folder, notAFile},
        {{QStringLiteral("export"), list, QStringLiteral("--csv"), folder}, folder, notAFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ToolRun run = fdutool(c.args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, QStringLiteral("Cannot create file ") + c.target + c.why + QLatin1Char('\n'));
        // After every refusal the inputs keep their bytes, and the FIFO, directory and link keep
        // their kind.
        EXPECT_EQ(readFile(list), listBytes);
        EXPECT_EQ(readFile(json), jsonBytes);
        EXPECT_TRUE(isFifo(fifo));
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        // QDir::System is needed for the FIFO to be listed. A count other than five means a
        // command left a backup or a partly written file behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), 5)
            << "no backup, no leftover";
    }
}

// The command line decides it: the output the command wrote must reach standard output.
TEST(WriteTarget, AStandardOutputThatCannotBeWrittenIsAFailure)
{
    const QString demo = QStringLiteral(CE_DEMO_FDU);
    QTemporaryDir dir;
    const QString withProblems = dir.filePath(QStringLiteral("problems.fdu"));
    // build makes a list from the planted-problems JSON so that check has findings to write.
    ASSERT_EQ(
        fdutool({QStringLiteral("build"), QStringLiteral(CE_TEST_DATA_DIR "/planted_problems.json"), withProblems})
            .exitCode,
        0);
    // diff says "trouble" as diff(1) does: 1 would claim the lists differ.
    const struct {
        QStringList args;
        int exitCode;
    } commands[] = {
        {{QStringLiteral("dump"), demo}, 1},
        {{QStringLiteral("info"), demo}, 1},
        {{QStringLiteral("check"), withProblems}, 1},
        {{QStringLiteral("export"), demo, QStringLiteral("--csv"), QStringLiteral("-")}, 1},
        {{QStringLiteral("--help")}, 1},
        {{QStringLiteral("diff"), demo, withProblems}, 2},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // Writes to /dev/full fail with no space left, so every command's output to standard
        // output fails. The device is opened anew for each command.
        QFile full(QStringLiteral("/dev/full"));
        ASSERT_TRUE(full.open(QIODevice::WriteOnly));
        QTextStream out(&full);
        QString errText;
        QTextStream err(&errText);
        // runToolLine runs the command line in-process on the given streams and returns the exit
        // code. The error text must name the failed standard output.
        EXPECT_EQ(cli::runToolLine(c.args, out, err), c.exitCode);
        EXPECT_TRUE(errText.contains(QStringLiteral("cannot write to standard output"))) << errText.toStdString();
    }
}
