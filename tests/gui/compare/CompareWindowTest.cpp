// "Сравнить с файлом...": the receiver's fresh list open, the list the user kept
// beside it in the comparison panel; a click shows the row here, the panel
// follows edits, and what comes over is one step of the history.
#include "EditingFixture.h"

#include "mainwindow/compare/ComparePanel.h"
#include "mainwindow/compare/CompareTool.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTreeWidget>

using namespace editing;

namespace {

// Opens the fresh list built from rescan_fresh.json, and builds the kept list beside it in the
// same temporary directory so compare() can offer it.
class CompareWindow : public EditingTest {
protected:
    void SetUp() override
    {
        open(harness.buildFdu(QStringLiteral("fresh.fdu"), fdutest::testData(QStringLiteral("rescan_fresh.json"))));
        kept = harness.buildFdu(QStringLiteral("kept.fdu"), fdutest::testData(QStringLiteral("rescan_kept.json")));
    }

    // These use findChild directly, so a missing control gives nullptr rather than a throw; the
    // view test checks that with ASSERT_NE.
    ComparePanel* panel() { return w().findChild<ComparePanel*>(QStringLiteral("ComparePanel")); }
    QAction* panelToggle() { return w().findChild<QAction*>(QStringLiteral("ComparePanelToggle")); }
    QAction* compareItem() { return w().findChild<QAction*>(QStringLiteral("CompareItem")); }

    void compare()
    {
        // The compare item asks for a file through the recording dialogs, so the answer must be
        // queued before the trigger.
        harness.dialogs->openAnswers.push_back(kept);
        compareItem()->trigger();
        ASSERT_TRUE(panel()->isVisible());
    }
    // The shown lines as "mark name: differences".
    QStringList lines()
    {
        // Columns are mark, name and differences; for example "≠", "Rai 1" and "номер" give "≠ Rai
        // 1: номер", while an empty third column gives just "> NRK1".
        QStringList out;
        QTreeWidget* list = panel()->list();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            out << item->text(0) + QLatin1Char(' ') + item->text(1)
                       + (item->text(2).isEmpty() ? QString() : QStringLiteral(": ") + item->text(2));
        }
        return out;
    }
    // The kind and category indexes follow the order of the Kind and Category enums below.
    void show(int kind, int category)
    {
        panel()->kindBox()->setCurrentIndex(kind);
        panel()->categoryBox()->setCurrentIndex(category);
    }
    // Lets the panel follow what was just done.
    void settle() { QTest::qWait(CompareTool::FollowDelayMs * 3); }
    // With no messages, value(-1) returns an empty string instead of failing.
    QString lastMessage() const { return harness.dialogs->messages.value(harness.dialogs->messages.size() - 1); }

    QString kept;
    // Kind is listed in the kind box's order and Category in the category box's.
    enum Kind { TvKind, RadioKind, SatelliteKind, TransponderKind, ChannelsKind };
    enum Category { Every, OnlyHere, OnlyThere, Differ };
};

// The channel order of the fresh list as opened; undo must bring it back.
const QStringList FreshOrder = {"Rai 1",  "arte HD",  "Das Erste HD", "ZDF HD",
                                "Sport1", "Euronews", "ProSieben",    "Bayern 3"};

} // namespace

TEST_F(CompareWindow, ThePanelShowsEachKindAndCategoryWithItsCounts)
{
    compare();

    EXPECT_TRUE(panel()->windowTitle().contains(QStringLiteral("kept.fdu"))) << panel()->windowTitle().toStdString();
    EXPECT_TRUE(panel()->windowTitle().contains(QStringLiteral("только здесь: 2, только там: 2, отличаются: 5")))
        << panel()->windowTitle().toStdString();
    // Each case gives a box selection and the exact lines expected. In the Differ cases each line
    // names what differs, such as name, number, flags, favourites or transponder.
    const struct {
        int kind, category;
        QStringList lines;
    } cases[] = {
        {TvKind, OnlyThere, {"> NRK1", "> Rai 5"}},
        {TvKind, OnlyHere, {"< Euronews", "< ProSieben"}},
        {TvKind,
         Differ,
         {"≠ Rai 1: номер", "≠ arte HD: имя: Arte, номер", "≠ Das Erste HD: флаги, фавориты: — → Nachrichten, номер",
          "≠ ZDF HD: фавориты: — → Nachrichten, номер", "≠ Sport1: транспондер"}},
        {RadioKind, Every, {"≠ Bayern 3: флаги, фавориты: — → Musik"}},
        {ChannelsKind, OnlyThere, {"> NRK1", "> Rai 5"}},
        {ChannelsKind,
         Differ,
         {"≠ Rai 1: номер", "≠ arte HD: имя: Arte, номер", "≠ Das Erste HD: флаги, фавориты: — → Nachrichten, номер",
          "≠ ZDF HD: фавориты: — → Nachrichten, номер", "≠ Sport1: транспондер",
          "≠ Bayern 3: флаги, фавориты: — → Musik"}},
        {SatelliteKind, Every, {"< Eutelsat 9B", "> Thor"}},
        {TransponderKind, OnlyThere, {"> 10700 H -0.8", "> 12500 V 13.0"}},
    };
    for (const auto& c : cases) {
        show(c.kind, c.category);
        EXPECT_EQ(lines(), c.lines) << c.kind << ' ' << c.category;
    }
    // Comparing alone leaves the open list unmodified.
    EXPECT_FALSE(w().isModified());
    EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
}

TEST_F(CompareWindow, AClickShowsTheRowOfTheOpenList)
{
    compare();
    show(TvKind, Differ);
    QTreeWidget* list = panel()->list();
    // Column 1 holds the channel name, so this finds the single ZDF HD line.
    const QList<QTreeWidgetItem*> zdf = list->findItems(QStringLiteral("ZDF HD"), Qt::MatchExactly, 1);
    ASSERT_EQ(zdf.size(), 1);

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(zdf[0]).center());

    // The click makes ZDF HD the current service and switches to the TV tab.
    EXPECT_EQ(current(db().ServiceTable), QStringLiteral("ZDF HD"));
    EXPECT_EQ(ui(w()).PageControl1()->currentIndex(), int(Tv));
}

TEST_F(CompareWindow, TheComparisonFollowsEditsOfTheOpenList)
{
    compare();
    show(TvKind, OnlyHere);
    ASSERT_EQ(lines(), QStringList({"< Euronews", "< ProSieben"}));

    // Renamed here as it is called there: the pair is no longer different by name.
    db().ServiceTable.locate("Name", QByteArray("arte HD"));
    db().ServiceTable.edit();
    db().service.name.setAsString("Arte");
    db().ServiceTable.post();
    settle();
    show(TvKind, Differ);
    EXPECT_TRUE(lines().contains(QStringLiteral("≠ Arte: номер"))) << lines().join('|').toStdString();
}

TEST_F(CompareWindow, BringingOverIsOneStepWithUndoAndRedo)
{
    compare();
    show(TvKind, OnlyThere);
    // In this view every line is a channel only in the kept list: NRK1 and Rai 5.
    panel()->list()->selectAll();

    panel()->bringOverItem()->trigger();

    // The channels brought over are added after the existing ones.
    const QStringList withNew = {"Rai 1",    "arte HD",   "Das Erste HD", "ZDF HD", "Sport1",
                                 "Euronews", "ProSieben", "Bayern 3",     "NRK1",   "Rai 5"};
    EXPECT_EQ(tableOrder(db().ServiceTable), withNew);
    // Thor comes with its channels; Eutelsat 9B, found only here, stays.
    EXPECT_EQ(tableOrder(db().SatelliteTable), QStringList({"Astra", "Hotbird", "Eutelsat 9B", "Thor"}));
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("Добавлено каналов: 2."))) << lastMessage().toStdString();
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("Добавлено спутников: 1."))) << lastMessage().toStdString();
    // Timers come over with the channels; the count goes from none to two.
    EXPECT_EQ(db().AlarmTable.totalCount(), 2);
    EXPECT_EQ(ui(w()).UndoItem()->text(), QStringLiteral("Отменить: взять 2 канала из другого файла"));
    EXPECT_TRUE(lines().isEmpty()) << lines().join('|').toStdString(); // nothing is only there any more

    // One undo restores channels, satellites and timers together and leaves the list unmodified,
    // so the whole take is a single history step.
    w().parts().history->UndoItemClick();
    EXPECT_EQ(tableOrder(db().ServiceTable), FreshOrder);
    EXPECT_EQ(tableOrder(db().SatelliteTable), QStringList({"Astra", "Hotbird", "Eutelsat 9B"}));
    EXPECT_EQ(db().AlarmTable.totalCount(), 0);
    EXPECT_FALSE(w().isModified());
    // The panel refreshes only after its delay, so it is let to settle before the lines come back.
    settle();
    EXPECT_EQ(lines(), QStringList({"> NRK1", "> Rai 5"}));

    w().parts().history->RedoItemClick();
    EXPECT_EQ(tableOrder(db().ServiceTable), withNew);
    EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();

    // What was brought over is saved and read back whole (the file keeps TV before radio).
    saveAndReopen();
    EXPECT_EQ(tableOrder(db().ServiceTable), QStringList({"Rai 1", "arte HD", "Das Erste HD", "ZDF HD", "Sport1",
                                                          "Euronews", "ProSieben", "NRK1", "Rai 5", "Bayern 3"}));
    EXPECT_EQ(db().AlarmTable.totalCount(), 2); // the timers of Das Erste HD and of NRK1, which came along
    // The fresh list's transponders come first, then 10700 and 12500, which came with the new
    // channels.
    EXPECT_EQ(tableOrder(db().TrTable, "Freq"),
              QStringList({"11494", "11836", "12000", "11900", "12188", "10700", "12500"}));
}

TEST_F(CompareWindow, PropertiesOfChosenPairsComeOverAndAnUnreadableFileChangesNothing)
{
    compare();
    show(TvKind, Differ);
    QTreeWidget* list = panel()->list();
    // Only these two Differ pairs are chosen, so only their properties come over.
    for (const char* name : {"arte HD", "Das Erste HD"})
        list->findItems(QLatin1String(name), Qt::MatchExactly, 1).value(0)->setSelected(true);
    // With BringOrderItem checked the kept list's order comes over too: Das Erste HD moves to the
    // top and arte HD takes its kept name, Arte.
    panel()->findChild<QAction*>(QStringLiteral("BringOrderItem"))->setChecked(true);

    panel()->bringOverItem()->trigger();

    EXPECT_EQ(tableOrder(db().ServiceTable),
              QStringList({"Das Erste HD", "Rai 1", "ZDF HD", "Arte", "Sport1", "Euronews", "ProSieben", "Bayern 3"}));
    // Flags came over too; IsLock is now set.
    EXPECT_EQ(serviceValue(QStringLiteral("Das Erste HD"), "IsLock"), 1);
    // Without new channels the undo text names no count.
    EXPECT_EQ(ui(w()).UndoItem()->text(), QStringLiteral("Отменить: взять из другого файла"));

    // Opening a missing file adds exactly one message and keeps the comparison already shown.
    const qsizetype messages = harness.dialogs->messages.size();
    harness.dialogs->openAnswers.push_back(harness.path(QStringLiteral("missing.fdu")));
    compareItem()->trigger();
    EXPECT_EQ(harness.dialogs->messages.size(), messages + 1);
    EXPECT_TRUE(panel()->windowTitle().contains(QStringLiteral("kept.fdu"))); // still the list it was
}

TEST_F(CompareWindow, TheNextStartBringsThePanelBackOnlyWithItsComparison)
{
    const struct {
        const char* what;
        bool closePanel;
        bool removeOther;
        bool shownAgain;
    } cases[] = {
        {"left shown, the other file still there", false, false, true},
        {"left shown, the other file gone since", false, true, false},
        {"closed before quitting", true, false, false},
    };
    // Each case starts over: stop() ends the run and the list is opened again in a new window,
    // whose start decides whether the panel comes back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The kept file is rebuilt every case, since an earlier case may have removed it.
        kept = harness.buildFdu(QStringLiteral("kept.fdu"), fdutest::testData(QStringLiteral("rescan_kept.json")));
        compare();
        if (c.closePanel)
            panelToggle()->trigger();
        harness.stop();
        // Removed between runs, so the next start finds the remembered comparison file gone.
        if (c.removeOther) {
            ASSERT_TRUE(QFile::remove(kept));
        }

        open(filePath);
        settle();
        // The panel and its View toggle must agree after the start.
        EXPECT_EQ(panel()->isVisible(), c.shownAgain);
        EXPECT_EQ(panelToggle()->isChecked(), c.shownAgain);
        if (c.shownAgain) {
            EXPECT_TRUE(panel()->windowTitle().contains(QStringLiteral("kept.fdu — только здесь: 2")))
                << panel()->windowTitle().toStdString();
            show(TvKind, OnlyThere);
            EXPECT_EQ(lines(), QStringList({"> NRK1", "> Rai 5"}));
        } else {
            // Without a comparison there is nothing to show: "Вид" does not bring up an empty panel.
            EXPECT_FALSE(panelToggle()->isEnabled());
            panelToggle()->trigger();
            EXPECT_FALSE(panel()->isVisible());
        }
        // A missing comparison file is dropped without any message.
        EXPECT_TRUE(harness.dialogs->messages.isEmpty()) << harness.dialogs->messages.join('\n').toStdString();
    }
}

TEST_F(CompareWindow, ViewShowsAndHidesThePanelAndTheDefaultLayoutDocksItBelow)
{
    // Before any comparison the toggle exists but is disabled.
    ASSERT_NE(panelToggle(), nullptr);
    EXPECT_FALSE(panelToggle()->isEnabled()) << "nothing compared yet";
    EXPECT_TRUE(ui(w()).TBXToolbar3()->ViewSubmenu->actions().contains(panelToggle()));
    EXPECT_EQ(panelToggle()->text(), QStringLiteral("Сравнение"));
    compare();
    EXPECT_TRUE(panelToggle()->isEnabled());
    EXPECT_TRUE(panelToggle()->isChecked());
    EXPECT_EQ(panelToggle()->text(), QStringLiteral("Сравнение")) << "a word, not the counts of the title";

    panelToggle()->trigger();
    EXPECT_FALSE(panel()->isVisible());
    panelToggle()->trigger();
    EXPECT_TRUE(panel()->isVisible());

    // Floated first, so the default layout has something to undo: it docks the panel at the bottom
    // and keeps it shown.
    panel()->setFloating(true);
    ui(w()).TBXToolbar3()->TBXItem3->trigger(); // "По умолчанию"
    EXPECT_FALSE(panel()->isFloating());
    EXPECT_EQ(w().dockWidgetArea(panel()), Qt::BottomDockWidgetArea);
    EXPECT_TRUE(panel()->isVisible());
}

TEST_F(CompareWindow, ChosenLinesDoNotOutliveTheListTheyNamed)
{
    compare();
    show(TvKind, OnlyHere);
    QTreeWidget* list = panel()->list();
    list->findItems(QStringLiteral("Euronews"), Qt::MatchExactly, 1).value(0)->setSelected(true);
    // Selection and scrolling are set up first, to check that neither carries over to the new
    // list.
    list->scrollToBottom();

    // The same rows under the same numbers, but another list.
    const QString again = harness.buildFdu(QStringLiteral("fresh again.fdu"),
                                           fdutest::testData(QStringLiteral("rescan_fresh.json")));
    w().parts().files->OpenFile(again);
    ASSERT_EQ(w().fdu().FilePath, again);
    settle();

    EXPECT_EQ(lines(), QStringList({"< Euronews", "< ProSieben"}));
    EXPECT_TRUE(list->selectedItems().isEmpty());
}

TEST_F(CompareWindow, TakingAllShownTakesTvAndRadioTogether)
{
    compare();
    // Channels/Every covers TV and radio lines together, so one take brings both.
    show(ChannelsKind, Every);

    panel()->bringOverItem()->trigger();

    EXPECT_TRUE(lastMessage().contains(QStringLiteral("Добавлено каналов: 2."))) << lastMessage().toStdString();
    EXPECT_NE(serviceValue(QStringLiteral("Bayern 3"), "FavIdx"), 0) << "the radio channel's favourites came too";
    EXPECT_NE(serviceValue(QStringLiteral("ZDF HD"), "FavIdx"), 0);
    // After the take, no line starts with '>' and none names a favourites difference.
    for (const QString& line : lines())
        EXPECT_FALSE(line.contains(QStringLiteral("фавориты")) || line.startsWith(QLatin1Char('>')))
            << line.toStdString();
}
