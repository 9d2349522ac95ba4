// The problems panel's fit check away from the window's thread: a result shows
// only when it is about the list as it is, "проверяется…" shows while one runs,
// and the window can be closed, or another list opened, in the middle of one.
#include "ProblemsFixture.h"

#include "fdu/SaveSizeEstimate.h"

#include <QLabel>
#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>

#include <atomic>
#include <memory>

using namespace problems;
using dm::ops::FindingKind;

namespace {

// A fit estimate the test lets finish: each call says it has begun, waits for a
// go, and finds the list too large the first time and fitting afterwards.
struct GatedEstimate {
    QSemaphore begun;
    QSemaphore go;
    std::atomic<int> calls = 0;

    static BackgroundFitCheck::Estimator of(const std::shared_ptr<GatedEstimate>& gate)
    {
        return [gate](const fdu::FileState& file, fdu::SectionPackCache&, dm::TDM_7xx&) {
            const bool first = gate->calls++ == 0;
            gate->begun.release();
            gate->go.acquire();
            const qint64 size = qint64(file.FileSize);
            return dm::ops::SaveFit{first ? size + 1000 : size - 1, size};
        };
    }
};

bool hasTooLarge(const ProblemsPanel& panel)
{
    const auto found = kinds(panel);
    return std::find(found.begin(), found.end(), FindingKind::ListTooLarge) != found.end();
}

bool checkingShown(ProblemsPanel& panel)
{
    return !panel.findChild<QLabel*>(QStringLiteral("ProblemsChecking"))->isHidden();
}

class BackgroundFit : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = harness.buildFdu(QStringLiteral("clean.fdu"), cleanSmallJson());
        other = harness.buildFdu(QStringLiteral("other.fdu"), cleanSmallJson());
    }
    // A new run of the window on the clean list, its fit estimates held at the gate.
    void startWindow()
    {
        gate = std::make_shared<GatedEstimate>();
        harness.start({path});
        ASSERT_TRUE(harness.window().isFileOpen());
        // The quick checks at once; the fit check only when the test starts it.
        panel().setDelays(0, 3600 * 1000);
        panel().setFitEstimator(GatedEstimate::of(gate));
    }
    ProblemsPanel& panel() { return *ui(harness.window()).ProblemsPanel1(); }
    void renameTheChannel()
    {
        dm::MemTable& services = harness.dm().ServiceTable;
        services.first();
        services.edit();
        services.field("Name").setAsString("Renamed");
        services.post();
    }

    MainWindowHarness harness;
    QString path, other;
    std::shared_ptr<GatedEstimate> gate;
};

} // namespace

TEST_F(BackgroundFit, OnlyAResultAboutTheListAsItIsIsShown)
{
    enum class Meanwhile { Nothing, Edit, OpenAnotherList };
    const struct {
        const char* name;
        Meanwhile meanwhile;
        bool firstResultShown;
    } cases[] = {
        {"nothing happens while it runs", Meanwhile::Nothing, true},
        {"the list is edited while it runs", Meanwhile::Edit, false},
        {"another list is opened while it runs", Meanwhile::OpenAnotherList, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startWindow();
        bool tooLargeSeen = false;
        const auto watch = QObject::connect(&panel(), &ProblemsPanel::countChanged,
                                            [&] { tooLargeSeen = tooLargeSeen || hasTooLarge(panel()); });
        panel().checkFit();
        gate->begun.acquire(); // the worker is inside the estimate now
        EXPECT_TRUE(panel().isCheckingFit());
        EXPECT_TRUE(checkingShown(panel()));
        if (c.meanwhile == Meanwhile::Edit)
            renameTheChannel();
        if (c.meanwhile == Meanwhile::OpenAnotherList)
            harness.window().parts().files->OpenFile(other);
        gate->go.release();

        if (c.firstResultShown) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !panel().isCheckingFit(); }));
            EXPECT_TRUE(hasTooLarge(panel()));
        } else {
            // The next check, of the list as it is now, follows the dropped one.
            EXPECT_FALSE(panel().isCheckingFit());
            panel().checkFit();
            gate->go.release();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !panel().isCheckingFit(); }));
            EXPECT_FALSE(tooLargeSeen) << "a stale result was shown";
            EXPECT_FALSE(hasTooLarge(panel()));
        }
        EXPECT_FALSE(checkingShown(panel()));
        QObject::disconnect(watch);
    }
}

TEST_F(BackgroundFit, ClosingTheWindowDuringACheckIsSafe)
{
    startWindow();
    panel().setFitEstimator([gate = gate](const fdu::FileState& file, fdu::SectionPackCache& cache, dm::TDM_7xx& db) {
        gate->begun.release();
        return fdu::estimateSaveFit(file, cache, db);
    });
    renameTheChannel(); // the database the check works on differs from the one the window frees
    panel().checkFit();
    gate->begun.acquire();
    const QPointer<ProblemsPanel> checking = &panel();
    harness.dialogs->saveChangesAnswers = {RecordingDialogs::SaveChoice::Discard};
    harness.stop();
    EXPECT_TRUE(checking.isNull()) << "the panel outlived its window while its check ran";
    QCoreApplication::processEvents(); // a result posted to the panel that is gone goes nowhere
    EXPECT_TRUE(checking.isNull());
}

TEST(ProblemsAfterAnEdit, TheQuickChecksFindItWhileTheFitCheckWaits)
{
    MainWindowHarness harness;
    harness.start({harness.buildFdu(QStringLiteral("clean.fdu"), cleanSmallJson())});
    ProblemsPanel& panel = *ui(harness.window()).ProblemsPanel1();
    panel.checkNow();
    panel.setDelays(0, 3600 * 1000);
    QSignalSpy checks(&panel, &ProblemsPanel::countChanged);
    dm::MemTable& services = harness.dm().ServiceTable;
    services.first();
    services.edit();
    services.field("TypCh").setAsInteger(7); // neither TV nor radio
    services.post();
    ASSERT_TRUE(QTest::qWaitFor([&] { return checks.count() > 0; }));
    EXPECT_EQ(kinds(panel), std::vector{FindingKind::NoType});
    EXPECT_FALSE(panel.isCheckingFit()) << "the fit check waits for its own, longer quiet";
}
