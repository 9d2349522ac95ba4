// A long random run of the window's own commands on the demo list, through their
// actions, menus, keys and grid gestures. After every step nothing may have
// failed, the grids show what their tables let through, each channel tab shows
// its own kind only, and the status figures agree with the tables; after every save the file loads again to the same
// dump; at the end, undoing every step gives back the list as it was opened.
//
// CE_MONKEY_SEED and CE_MONKEY_STEPS choose the run (defaults below keep
// ./test.sh quick); a failure prints both and the steps that led to it.
#include "MonkeyFixture.h"

#include <QFile>

#include <cstdio>

namespace monkey {
namespace {

constexpr uint32_t DefaultSeed = 20261216;
constexpr int DefaultSteps = 300;

uint32_t seedFromEnvironment()
{
    bool ok = false;
    const uint32_t seed = qEnvironmentVariable("CE_MONKEY_SEED").toUInt(&ok);
    return ok ? seed : DefaultSeed;
}

int stepsFromEnvironment()
{
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("CE_MONKEY_STEPS", &ok);
    return ok && steps >= 0 ? steps : DefaultSteps;
}

// What the window answers, as an error, to a command with nothing to work on.
const QStringList KnownRefusals = {
    QStringLiteral("Cannot perform this operation on an empty dataset"), // a delete in an empty grid
};

class WindowMonkey : public MonkeyTest {
protected:
    void SetUp() override
    {
        open(harness.demoCopy());
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
        settle();
        baseline = saveAsAndDump(QStringLiteral("opened.fdu"));
        checkStatusFigures();
    }

    // "Sat:", "Tp:" and "Ch:" count the list after every add, delete, undo and redo.
    void checkStatusFigures()
    {
        EXPECT_EQ(statusFigures(), QList<int>({db().SatelliteTable.totalCount(), db().TrTable.totalCount(),
                                               db().ServiceTable.totalCount()}));
    }

    // After every step: no command ended in an error other than a refusal the
    // window gives on purpose, the list is still open, every grid shows the rows
    // its table lets through.
    void checkStep(const QString& command)
    {
        for (const QString& error : errors())
            EXPECT_TRUE(KnownRefusals.contains(error)) << command.toStdString() << ": " << error.toStdString();
        harness.dialogs->errors.clear();
        EXPECT_TRUE(w().isFileOpen());
        for (grid::DBGridEh* g : allGrids())
            if (g->table()) {
                EXPECT_EQ(g->model()->rowCount(), g->table()->recordCount()) << g->objectName().toStdString();
            }
        checkStatusFigures();
        EXPECT_EQ(wrongKindShown(), QString()) << command.toStdString() << ": a channel of the other kind is shown";
    }

    // A saved file loads again, and saves again, to the same dump.
    void checkSaved()
    {
        const QString saved = w().fdu().FilePath;
        const QJsonObject dump = fdutoolDump(saved);
        const QString again = harness.path(QStringLiteral("saved-again.fdu"));
        QFile::remove(again);
        const fdutest::ToolRun tool = fdutest::fdutool({QStringLiteral("save-as"), saved, again});
        ASSERT_EQ(tool.exitCode, 0) << tool.err.toStdString();
        EXPECT_EQ(dumpDifference(withTransponderSlotsClosed(dump), withTransponderSlotsClosed(fdutoolDump(again))),
                  QString())
            << "a reload of the saved file gives another list";
        lastSaved = dump;
    }

    // The saved file opened in the window saves to the same dump; the history starts there.
    void checkReopened()
    {
        baseline = saveAsAndDump(QStringLiteral("reopened.fdu"));
        EXPECT_EQ(dumpDifference(withTransponderSlotsClosed(lastSaved), withTransponderSlotsClosed(baseline)),
                  QString())
            << "the reopened file gives another list";
    }

    // Sorts are steps of the history too: undoing every step takes them off.
    void undoEverything()
    {
        while (ui(w()).UndoItem()->isEnabled())
            QTest::keySequence(&w(), QKeySequence::Undo);
        settle();
        EXPECT_EQ(w().parts().history->undoHistory().position(), 0);
        for (grid::DBGridEh* g : sortableGrids())
            EXPECT_TRUE(g->sortMarkedColumns().isEmpty()) << g->objectName().toStdString();
    }

    void printRun(uint32_t seed, int steps, const QStringList& done)
    {
        std::fprintf(stderr, "monkey run: CE_MONKEY_SEED=%u CE_MONKEY_STEPS=%d; last steps:\n", seed, steps);
        for (qsizetype i = qMax<qsizetype>(0, done.size() - 30); i < done.size(); ++i)
            std::fprintf(stderr, "  %lld %s\n", static_cast<long long>(i), qPrintable(done[i]));
    }

    QJsonObject baseline;
    QJsonObject lastSaved;
};

TEST_F(WindowMonkey, RandomCommandsKeepTheListWholeAndUndoGivesBackTheOpenedList)
{
    const uint32_t seed = seedFromEnvironment();
    const int steps = stepsFromEnvironment();
    SCOPED_TRACE(testing::Message() << "CE_MONKEY_SEED=" << seed << " CE_MONKEY_STEPS=" << steps);
    ASSERT_FALSE(HasFailure()) << "the demo list did not open";
    rng.seed(seed);
    referenceFile = QStringLiteral(CE_DEMO_FDU);
    const std::vector<Command> commands = commandTable();

    QStringList done;
    for (int step = 0; step < steps; ++step) {
        // The history keeps its last hundred steps: the run saves and reopens before
        // the opened list could drop out of it. Deletes wear the list down: a list
        // with few channels left gives way to a fresh copy of the demo list.
        const Command& command = w().parts().history->undoHistory().position() >= 90 ? reopenCommand()
                                 : db().ServiceTable.totalCount() < 20               ? freshDemoCommand()
                                                                                     : pickCommand(commands);
        done << command.name;
        command.run(*this);
        settle();
        checkStep(command.name);
        if (command.saves && !w().isModified())
            checkSaved();
        if (command.opens == Opens::SavedFile)
            checkReopened();
        else if (command.opens == Opens::DemoList)
            baseline = saveAsAndDump(QStringLiteral("reopened.fdu"));
        if (HasFailure()) {
            printRun(seed, steps, done);
            FAIL() << "stopped at step " << step << " (" << command.name.toStdString() << ")";
        }
    }

    undoEverything();
    EXPECT_EQ(dumpDifference(baseline, saveAsAndDump(QStringLiteral("undone.fdu"))), QString())
        << "undoing every step does not give back the opened list";
    if (HasFailure())
        printRun(seed, steps, done);
}

} // namespace
} // namespace monkey
