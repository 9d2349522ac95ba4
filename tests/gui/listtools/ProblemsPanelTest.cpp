// The problems panel: what it lists for a file with planted problems, how it
// follows edits (one check per burst, the save fit only after a longer quiet),
// the count in the status bar, and the double click that shows a problem's record.
#include "ProblemsFixture.h"

#include "mainwindow/frame/DockablePanel.h"
#include "mainwindow/frame/MainToolbar.h"
#include "mainwindow/listtools/ListToolsMenu.h"

#include <QRandomGenerator>
#include <QSignalSpy>

using namespace editing;
using namespace problems;
using dm::ops::FindingKind;

namespace {

// Every test starts on the planted list after the check that follows the open has finished: SetUp
// waits until the panel counts three findings.
class PlantedProblems : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = harness.buildFdu(QStringLiteral("planted.fdu"), plantedJson());
        harness.start({path});
        ASSERT_TRUE(harness.window().isFileOpen());
        // If the wait times out, the message lists what the panel does show, so a missing or extra
        // finding can be read in the failure itself.
        ASSERT_TRUE(waitForCount(panel(), 3)) << shownLines(panel()).join('\n').toStdString();
    }
    ProblemsPanel& panel() { return *ui(harness.window()).ProblemsPanel1(); }

    // path is kept so a test can reopen the same file or pass it to fdutool.
    MainWindowHarness harness;
    QString path;
};

// The editing list with a SvcId of its own for every channel, so it has no problems.
QByteArray cleanEditingListJson()
{
    // Only the services array is rewritten; every other member of the list object passes through
    // unchanged.
    QJsonObject list = QJsonDocument::fromJson(editingListJson()).object();
    QJsonArray services = list.value("services").toArray();
    for (qsizetype i = 0; i < services.size(); ++i) {
        QJsonObject service = services[i].toObject();
        // The SvcId is derived from the channel's Code, so a channel with Code 5 gets 105 and two
        // channels with different codes never share one.
        service.insert("SvcId", 100 + service.value("Code").toInt());
        // QJsonArray and QJsonObject hold values, so the edited copy has to be written back here,
        // and the array put back into the list at the end, or the edit would be lost.
        services[i] = service;
    }
    list.insert("services", services);
    return QJsonDocument(list).toJson();
}

// Any finding the tests see comes from their own edits, because SetUp demands an empty panel on
// the opened list.
class ProblemsWhileEditing : public EditingTest {
protected:
    void SetUp() override
    {
        open(harness.buildFdu(QStringLiteral("clean.fdu"), cleanEditingListJson()));
        // checkNow runs the check at once instead of after the panel's delay, so the empty
        // assertion sees the result for the list just opened.
        panel().checkNow();
        ASSERT_TRUE(panel().findings().empty()) << shownLines(panel()).join('\n').toStdString();
    }
    ProblemsPanel& panel() { return *ui(w()).ProblemsPanel1(); }
    QString countText() { return ui(w()).ProblemsCount()->text(); }
    // Clears the service filter first so locate can reach a channel the tab's filter hides, then
    // finds it by its Latin-1 name and posts the new TypCh.
    void setServiceType(const QString& name, int typCh)
    {
        dm::MemTable& services = db().ServiceTable;
        services.setFilter(QString());
        // An ASSERT inside a void helper returns only from the helper; the test records the
        // failure and goes on.
        ASSERT_TRUE(services.locate("Name", name.toLatin1()));
        services.edit();
        services.field("TypCh").setAsInteger(typCh);
        services.post();
    }
};

} // namespace

TEST_F(PlantedProblems, ListsEveryProblemAfterTheOpenAndCountsThemInTheStatusBar)
{
    EXPECT_EQ(kinds(panel()),
              (std::vector{FindingKind::MissingLnb, FindingKind::UnshowableName, FindingKind::DuplicateService}));
    const QStringList lines = shownLines(panel());
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].contains("Astra") && lines[0].contains("LNB 9")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("Ёлка"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains("Copy") && lines[2].contains("Das Erste")) << lines[2].toStdString();
    EXPECT_TRUE(panel().isVisible());
    // The status bar carries the same count as the panel.
    EXPECT_EQ(ui(harness.window()).ProblemsCount()->text(), QStringLiteral("Проблемы: 3"));
}

// The menu item shows a hidden panel when there are problems; on a list without any, the panel
// stays hidden and exactly one message is shown.
TEST_F(PlantedProblems, CheckingOnDemandShowsThePanelOrSaysTheListIsClean)
{
    TfrmMain& w = harness.window();
    panel().hide();
    ui(w).ListToolsSubmenu()->CheckItem->trigger();
    EXPECT_TRUE(panel().isVisible());

    // A new run on the clean list; the window is taken from harness again after the restart rather
    // than through w.
    harness.stop();
    harness.start({harness.buildFdu(QStringLiteral("clean.fdu"), cleanSmallJson())});
    ui(harness.window()).ListToolsSubmenu()->CheckItem->trigger();
    EXPECT_FALSE(ui(harness.window()).ProblemsPanel1()->isVisible());
    EXPECT_EQ(harness.dialogs->messages, QStringList{QStringLiteral("Проблем не найдено.")});
}

// A restart with no file must not bring the saved panel back; it reappears only once the reopened
// planted list yields its three findings.
TEST_F(PlantedProblems, APanelLeftOpenComesBackOnlyWithProblems)
{
    ASSERT_TRUE(panel().isVisible());
    harness.stop(); // the layout is saved with the panel open
    TfrmMain& w = harness.start();
    EXPECT_FALSE(ui(w).ProblemsPanel1()->isVisible());
    w.parts().files->OpenFile(path);
    ASSERT_TRUE(waitForCount(*ui(w).ProblemsPanel1(), 3));
    EXPECT_TRUE(ui(w).ProblemsPanel1()->isVisible());
}

TEST_F(PlantedProblems, FdutoolCheckPrintsTheSameFindings)
{
    const fdutest::ToolRun tool = fdutest::fdutool({QStringLiteral("check"), path});
    // On this list the tool exits with 1, and its lines must equal the panel's messages in the
    // same order.
    EXPECT_EQ(tool.exitCode, 1);
    QStringList window;
    for (const dm::ops::ListFinding& f : panel().findings())
        window << f.message;
    // SkipEmptyParts drops the empty piece left after the final newline.
    EXPECT_EQ(tool.out.split('\n', Qt::SkipEmptyParts), window);
}

TEST_F(PlantedProblems, DoubleClickShowsTheRecordOfTheLine)
{
    TfrmMain& w = harness.window();
    // The satellite filter on a satellite without channels must not hide the record.
    ui(w).TBXToolbar3()->FilterItem->trigger();
    ASSERT_TRUE(w.navigation().filterChecked());
    // Page 1 is shown first, so the jump back to page 0 can be seen.
    ui(w).PageControl1()->setCurrentIndex(1);

    doubleClickLine(panel(), 2); // the duplicate channel "Copy"
    // The jump turns "Фильтр" off, then both the table's current record and the grid's current row
    // must be the duplicate.
    EXPECT_FALSE(w.navigation().filterChecked());
    EXPECT_EQ(ui(w).PageControl1()->currentIndex(), 0);
    // Names are stored as Cp1251 bytes, so they are decoded before the comparison.
    EXPECT_EQ(dm::Cp1251::toUnicode(harness.dm().ServiceTable.field("Name").asString()), QStringLiteral("Copy"));
    grid::DBGridEh* tv = ui(w).TabSheet3()->grid;
    EXPECT_EQ(shownTexts(tv, "Name").value(tv->currentIndex().row()), QStringLiteral("Copy"));

    // The dockable panel is hidden first; the satellite line must show it again.
    ui(w).TBXDockablePanel4()->hide();
    doubleClickLine(panel(), 1); // the satellite "Ёлка"
    EXPECT_TRUE(ui(w).TBXDockablePanel4()->isVisible());
    EXPECT_EQ(dm::Cp1251::toUnicode(harness.dm().SatelliteTable.field("Name").asString()), QStringLiteral("Ёлка"));
}

TEST_F(ProblemsWhileEditing, ABurstOfEditsCostsOneCheckAndTheLineLeadsToTheChannel)
{
    EXPECT_FALSE(panel().isVisible());
    EXPECT_EQ(countText(), QStringLiteral("Проблемы: 0"));
    EXPECT_TRUE(ui(w()).ProblemsCount()->icon().isNull()) << "no warning sign without a problem";

    // The quick checks run after a zero delay and the fit check is held off for an hour, so only
    // quick checks are counted.
    panel().setDelays(0, 3600 * 1000);
    QSignalSpy checks(&panel(), &ProblemsPanel::countChanged);
    setServiceType(QStringLiteral("Astra 1"), 7);
    setServiceType(QStringLiteral("Astra 1"), 1);
    setServiceType(QStringLiteral("Amos 2"), 7); // neither TV nor radio: the list cannot be saved
    // Even a zero delay waits for the event loop, so three edits posted in a row have caused no
    // check yet.
    EXPECT_EQ(checks.count(), 0);                // nothing checked while the user is still at it
    ASSERT_TRUE(QTest::qWaitFor([&] { return checks.count() > 0; }));
    // After the first signal, pending events get a chance to run; a count still at 1 shows the
    // three edits were merged into one check.
    QCoreApplication::processEvents();
    EXPECT_EQ(checks.count(), 1);
    // Only the last edit leaves a problem, because Astra 1 was set back to type 1.
    ASSERT_EQ(kinds(panel()), std::vector{FindingKind::NoType});
    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(countText(), QStringLiteral("Проблемы: 1"));
    EXPECT_FALSE(ui(w()).ProblemsCount()->icon().isNull());

    // No tab filter shows a channel without a type: the TV grid shows them all.
    setFilterChecked(true);
    // With "Фильтр" on and Thor picked, the TV grid is narrowed; the double click must still reach
    // Amos 2.
    pick(ui(w()).SatDBGrid(), QStringLiteral("Thor"));
    doubleClickLine(panel(), 0);
    EXPECT_FALSE(w().navigation().filterChecked());
    EXPECT_EQ(ui(w()).PageControl1()->currentIndex(), int(Tv));
    EXPECT_EQ(current(db().ServiceTable), QStringLiteral("Amos 2"));
    EXPECT_TRUE(shownTexts(tvGrid(), "Name").contains(QStringLiteral("Amos Radio")));

    // Fixing the type empties the findings, which hides the panel and removes the icon.
    setServiceType(QStringLiteral("Amos 2"), 1);
    ASSERT_TRUE(waitForCount(panel(), 0));
    EXPECT_FALSE(panel().isVisible());
    EXPECT_EQ(countText(), QStringLiteral("Проблемы: 0"));
    EXPECT_TRUE(ui(w()).ProblemsCount()->icon().isNull());
}

TEST_F(ProblemsWhileEditing, DeletingASatelliteTheChannelsStillNameIsReported)
{
    // The transponder "Thor" carries is moved away first, so only the channel is left behind.
    dm::MemTable& satellites = db().SatelliteTable;
    ASSERT_TRUE(satellites.locate("Name", QByteArray("Thor")));
    // The Code is read before the delete, since the line is expected to cite it once the record is
    // gone.
    const int thor = satellites.field("Code").asInteger();
    dm::MemTable& transponders = db().TrTable;
    ASSERT_TRUE(transponders.locateCode(4));
    transponders.edit();
    transponders.field("SatIdx").setAsInteger(0);
    transponders.post();
    // The channel Thor 1 now refers to a satellite that no longer exists.
    satellites.deleteRecord();

    ASSERT_TRUE(waitForCount(panel(), 1)) << shownLines(panel()).join('\n').toStdString();
    EXPECT_EQ(kinds(panel()), std::vector{FindingKind::MissingSatellite});
    EXPECT_TRUE(shownLines(panel())[0].contains(QStringLiteral("Thor 1"))) << shownLines(panel())[0].toStdString();
    EXPECT_TRUE(shownLines(panel())[0].contains(QString::number(thor)));
}

TEST(ProblemsFit, AListThatOutgrowsTheFileIsReportedAfterTheLongerQuiet)
{
    MainWindowHarness harness;
    harness.start({harness.buildFdu(QStringLiteral("small.fdu"), cleanSmallJson())});
    ProblemsPanel& panel = *ui(harness.window()).ProblemsPanel1();
    // The list must start with no findings, so a ListTooLarge later can only come from the
    // appends.
    panel.checkNow();
    ASSERT_TRUE(panel.findings().empty()) << shownLines(panel).join('\n').toStdString();
    panel.setDelays(0, 3600 * 1000);
    QSignalSpy checks(&panel, &ProblemsPanel::countChanged);

    // Names that do not compress, enough of them to overflow the file.
    dm::TDM_7xx& db = harness.dm();
    // The fixed seed 7 gives the same names on every run.
    QRandomGenerator random(7);
    // The 4000 appends are bracketed by DetachControls and AttachControls.
    db.DetachControls();
    for (int i = 0; i < 4000; ++i) {
        db.ServiceTable.append();
        QByteArray name;
        for (int c = 0; c < 24; ++c)
            name += char('A' + random.bounded(58));
        db.ServiceTable.field("Name").setAsString(name);
        db.ServiceTable.field("TypCh").setAsInteger(1);
        // SvcIds from 1000 upward differ from each other, so the appends add no duplicate finding.
        db.ServiceTable.field("SvcId").setAsInteger(1000 + i);
        db.ServiceTable.post();
    }
    db.AttachControls();

    auto tooLarge = [&] {
        const auto found = kinds(panel);
        return std::find(found.begin(), found.end(), FindingKind::ListTooLarge) != found.end();
    };
    // This first countChanged comes from the quick check, while the fit check is still held off.
    ASSERT_TRUE(QTest::qWaitFor([&] { return checks.count() > 0; }));
    EXPECT_FALSE(tooLarge()) << "the save fit waits for a longer quiet";
    EXPECT_FALSE(panel.isCheckingFit());
    // With the second delay at zero the pending fit check starts; the 8000 ms wait leaves room for
    // estimating the 4000 extra channels.
    panel.setDelays(0, 0); // the longer quiet is over
    ASSERT_TRUE(QTest::qWaitFor(tooLarge, 8000));
    EXPECT_TRUE(shownLines(panel).join('\n').contains(QStringLiteral("лишних")));
}
