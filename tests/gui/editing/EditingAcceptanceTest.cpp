// A new user's walk through the demo list: delete a satellite, move a channel
// from position 40 to 3 by typing and another by dragging, put the first into two
// favourite groups, reorder the groups, give it a daily timer, sort the channels
// by name, save, start again and find everything as it was left.
#include "EditingFixture.h"

#include <QComboBox>
#include <QHeaderView>

namespace editing {
namespace {

const QString Moved = QStringLiteral("CBBC");       // position 40 of the demo list, in "Kids"
const QString Dragged = QStringLiteral("BBC NEWS"); // at position 40 once CBBC has left it

class DemoWalk : public EditingTest {
protected:
    void SetUp() override { open(harness.demoCopy()); }
    QString atPosition(int position) { return tableOrder(db().ServiceTable).at(position - 1); }
};

TEST_F(DemoWalk, EverythingDoneIsFoundAfterSavingAndStartingAgain)
{
    // Delete a satellite with its channels (three TV, one radio).
    pick(ui(w()).SatDBGrid(), QStringLiteral("Eutelsat 9B 9E"));
    menus().TBXItem17->trigger();
    ASSERT_EQ(db().SatelliteTable.totalCount(), 5);
    ASSERT_EQ(db().ServiceTable.totalCount(), 101);

    // Position 40 to 3 by typing...
    ASSERT_EQ(atPosition(40), Moved);
    pick(tvGrid(), Moved);
    typeInto(ui(w()).TabSheet3()->spinEdit, QStringLiteral("3"));
    EXPECT_EQ(atPosition(3), Moved);
    // ... and by dragging.
    ASSERT_EQ(atPosition(40), Dragged);
    dragRow(tvGrid(), 39, 2);
    EXPECT_EQ(atPosition(3), Dragged);
    EXPECT_EQ(atPosition(4), Moved);

    // Into two more favourite groups.
    pick(tvGrid(), Moved);
    for (const QString& group : {QStringLiteral("Новости"), QStringLiteral("Music")}) {
        emit menus().TBXSubmenuItem2->aboutToShow();
        const QList<QAction*> items = menus().TBXSubmenuItem2->actions();
        const auto item = std::find_if(items.begin(), items.end(), [&](QAction* a) { return a->text() == group; });
        ASSERT_NE(item, items.end());
        ASSERT_TRUE((*item)->isEnabled());
        (*item)->trigger();
    }
    // "Новости" bit 0, "Kids" bit 1, "Music" bit 4.
    EXPECT_EQ(serviceMask(Moved), 1 | 2 | 16);

    // "Sport" to the top of the groups: every mask follows.
    showTab(Favourites);
    dragRow(groupGrid(), 5, 0);
    ASSERT_EQ(tableOrder(db().GroupFavTable).mid(0, 6),
              QStringList({"Sport", "Новости", "Kids", "Deutsch", "Україна", "Music"}));
    EXPECT_EQ(serviceMask(Moved), 2 | 4 | 32);

    // A daily timer on it.
    showTab(Timers);
    menus().TBXItem20->trigger();
    const int timer = db().AlarmTable.totalCount() - 1;
    auto* mode = openCellEditor<QComboBox>(timerGrid(), timer, "alarmModeName");
    ASSERT_NE(mode, nullptr);
    mode->setCurrentIndex(mode->findText(QStringLiteral("Ежедневно")));
    commitEditor(mode);
    auto* channel = openCellEditor<QComboBox>(timerGrid(), timer, "SvcName");
    ASSERT_NE(channel, nullptr);
    channel->setCurrentIndex(channel->findText(Moved));
    commitEditor(channel);
    EXPECT_EQ(shownTexts(timerGrid(), "SvcName").last(), Moved);

    // Channels by name.
    showTab(Tv);
    QHeaderView* titles = tvGrid()->horizontalHeader();
    const int name = tvGrid()->columnOfField("Name");
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                      QPoint(titles->sectionViewportPosition(name) + titles->sectionSize(name) / 2, 5));
    const QStringList sortedTv = shownTexts(tvGrid());
    ASSERT_EQ(sortedTv.size(), 82);
    ASSERT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();

    saveAndReopen();

    EXPECT_EQ(tableOrder(db().SatelliteTable).size(), 5);
    EXPECT_FALSE(tableOrder(db().SatelliteTable).contains(QStringLiteral("Eutelsat 9B 9E")));
    EXPECT_EQ(shownTexts(tvGrid()), sortedTv) << "the file keeps the sorted order";
    EXPECT_EQ(tableOrder(db().GroupFavTable).mid(0, 6),
              QStringList({"Sport", "Новости", "Kids", "Deutsch", "Україна", "Music"}));
    EXPECT_EQ(serviceMask(Moved), 2 | 4 | 32);
    showTab(Timers);
    EXPECT_EQ(shownTexts(timerGrid(), "SvcName").last(), Moved);
    EXPECT_EQ(shownTexts(timerGrid(), "alarmModeName").last(), QStringLiteral("Ежедневно"));
    showTab(Favourites);
    pick(groupGrid(), QStringLiteral("Music"));
    EXPECT_TRUE(shownTexts(tvFavourites(), "SeviceName").contains(Moved));

    // fdutool reads the same file.
    const QJsonObject dump = fdutoolDump(filePath);
    EXPECT_EQ(dumpedColumn(dump, "services", "Name", isTv), sortedTv);
    EXPECT_EQ(dumpedColumn(dump, "satellites", "Name").size(), 5);
}

} // namespace
} // namespace editing
