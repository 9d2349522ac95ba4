// What a step reports in the status bar ("Переименовано каналов: 3") stands
// beside the Sat/Tp/Ch counts, never over them, and goes when the step is undone.
#include "EditingFixture.h"

#include "TestData.h"
#include "mainwindow/find/FindReplaceQuestion.h"
#include "mainwindow/frame/MainStatusBar.h"

#include "scantables/SourceFile.h"

#include <QLabel>

namespace editing {
namespace {

class StepResultMessages : public EditingTest {
protected:
    MainStatusBar* bar() { return ui(w()).TBXStatusBar1(); }
    QLabel* panel(int i) { return bar()->findChild<QLabel*>(QStringLiteral("TBXStatusPanel%1").arg(i)); }
    QLabel* message() { return bar()->findChild<QLabel*>(QStringLiteral("StatusMessage")); }

    // The counts are shown, and the message on screen stands clear of them.
    void expectCountsInView()
    {
        for (int i = 0; i < MainStatusBar::PanelCount; ++i) {
            SCOPED_TRACE(i);
            ASSERT_NE(panel(i), nullptr);
            EXPECT_TRUE(panel(i)->isVisible());
        }
        EXPECT_EQ(panel(1)->text(), QString::number(db().SatelliteTable.totalCount()));
        EXPECT_EQ(panel(3)->text(), QString::number(db().TrTable.totalCount()));
        EXPECT_EQ(panel(5)->text(), QString::number(db().ServiceTable.totalCount()));
        ASSERT_NE(message(), nullptr) << "the message has a place of its own beside the counts";
        EXPECT_EQ(message()->text(), bar()->currentMessage());
        const QRect said(message()->mapTo(bar(), QPoint(0, 0)), message()->size());
        for (int i = 0; i < MainStatusBar::PanelCount; ++i)
            EXPECT_FALSE(QRect(panel(i)->mapTo(bar(), QPoint(0, 0)), panel(i)->size()).intersects(said)) << i;
    }
};

TEST_F(StepResultMessages, AStepsReportLeavesTheCountsInViewAndGoesWithTheStep)
{
    struct Case {
        const char* what;
        std::function<void()> step;
        QString report;
    };
    const Case cases[] = {
        {"find and replace",
         [this] {
             harness.dialogs->findReplaceAnswers.push_back({"Astra", "Astro", false});
             ui(w()).FindReplaceItem()->trigger();
         },
         QStringLiteral("Переименовано каналов: 3")},
        {"a satellite from a list",
         [this] {
             const scan::ScanFile file = scan::readSourceFile(
                 fdutest::testDataPath(QStringLiteral("scantables/satellites.xml")));
             ASSERT_TRUE(file.ok()) << file.error.toStdString();
             harness.dialogs->listSatelliteAnswers.push_back(file.satellites.at(1));
             menus().AddFromListItem->trigger();
         },
         QStringLiteral("Westsat 30.0W (30.0W): добавлено 2 транспондера, уже в списке: 0, не взято: 1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness.stop();
        open(filePath);
        showTab(Tv);

        c.step();
        ASSERT_EQ(bar()->currentMessage(), c.report);
        expectCountsInView();

        // A later step that reports nothing, undone, leaves the report of the step still in force.
        pick(tvGrid(), QStringLiteral("Amos 1"));
        menus().TBXItem2->trigger();
        ui(w()).UndoItem()->trigger();
        EXPECT_EQ(bar()->currentMessage(), c.report);

        ui(w()).UndoItem()->trigger();
        EXPECT_EQ(bar()->currentMessage(), QString()) << "the step it reported is undone";
        expectCountsInView();
        ui(w()).RedoItem()->trigger();
        EXPECT_EQ(bar()->currentMessage(), QString());
        EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
    }
}

// A hint of the toolbar is a message too: the counts stay beside i
TEST_F(StepResultMessages, AToolbarHintLeavesTheCountsInView)
{
    QStatusTipEvent tip(QStringLiteral("Filter"));
    QCoreApplication::sendEvent(&w(), &tip);
    ASSERT_EQ(bar()->currentMessage(), QStringLiteral("Filter"));
    expectCountsInView();
}

} // namespace
} // namespace editing
