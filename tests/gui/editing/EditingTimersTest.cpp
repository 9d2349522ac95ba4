// The timers tab: adding and switching off timers, the weekday boxes, and the
// editors of the timer grid (time, date, channel list, type picture).
#include "EditingFixture.h"

#include "gridview/DBCheckBoxEh.h"
#include "gridview/TableModel.h"
#include "mainwindow/pages/TimerGridDelegate.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDockWidget>
#include <QHeaderView>
#include <QTableView>
#include <QTimeEdit>

namespace editing {
namespace {

// Works the timers tab with the table's clock fixed in SetUp. Each weekday box stands for one bit
// of the current timer's alarmDays: 1 shifted left by the day number, so Monday is 2, Friday 32
// and Sunday 128, and Monday with Friday is 34. box takes the Monday-first day number and indexes
// the boxes from zero. The tests also add and switch off timers, open and commit the grid's cell
// editors, and check what the grid shows and what the saved file holds.
enum Weekday { Monday = 1, Friday = 5, Sunday = 7 };

class TimersTest : public EditingTest {
protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        // A fixed clock makes the defaults of a new timer predictable.
        db().now = [] { return QDateTime(QDate(2025, 3, 1), QTime(14, 5, 30)); };
        showTab(Timers);
    }
    grid::DBCheckBoxEh* box(int day) { return ui(w()).TabSheet5()->weekdayBoxes[size_t(day - 1)]; }
    void clickBox(int day) { QTest::mouseClick(box(day), Qt::LeftButton, {}, QPoint(6, box(day)->height() / 2)); }
    std::vector<bool> boxStates()
    {
        std::vector<bool> states;
        for (grid::DBCheckBoxEh* b : ui(w()).TabSheet5()->weekdayBoxes)
            states.push_back(b->isChecked());
        return states;
    }
    // Reads the mask of whichever timer row is current.
    int days() { return db().AlarmTable["alarmDays"].asInteger(); }
    template <class Editor>
    Editor* openEditor(int row, const QByteArray& field)
    {
        return openCellEditor<Editor>(timerGrid(), row, field);
    }
};

const std::vector<bool> NoDays(7, false);
// These are the box states for the stored mask 34.
const std::vector<bool> MondayAndFriday = {true, false, false, false, true, false, false};

TEST_F(TimersTest, WeekdayBoxesSetAndClearTheirBits)
{
    pick(timerGrid(), QStringLiteral("21:00"), "STime");
    ASSERT_EQ(days(), 0);
    // Monday sets 2, Sunday adds 128 to make 130, and Monday again clears its bit, leaving 128.
    const std::pair<int, int> steps[] = {{Monday, 2}, {Sunday, 130}, {Monday, 128}};
    for (const auto& [day, expected] : steps) {
        clickBox(day);
        EXPECT_EQ(days(), expected) << "after box " << day;
    }
    // With only Sunday set, the day column shows that one day's name.
    EXPECT_EQ(shownTexts(timerGrid(), "alarmDaysName").first(), QStringLiteral("Su."));
    EXPECT_TRUE(w().isModified());
}

TEST_F(TimersTest, ScrollingSetsTheBoxesAndWritesNothing)
{
    pick(timerGrid(), QStringLiteral("07:00"), "STime");
    EXPECT_EQ(boxStates(), MondayAndFriday);
    pick(timerGrid(), QStringLiteral("21:00"), "STime");
    EXPECT_EQ(boxStates(), NoDays);
    // Picking rows only changes the current row: the masks stay 0 and 34 and nothing is modified.
    EXPECT_EQ(tableOrder(db().AlarmTable, "alarmDays"), QStringList({"0", "34"}));
    EXPECT_FALSE(w().isModified());
}

TEST_F(TimersTest, WithThePanelHiddenTheBoxesStayAndAClickEditsTheStoredMask)
{
    pick(timerGrid(), QStringLiteral("21:00"), "STime");
    ui(w()).TabSheet5()->TBXDockablePanel3->hide();
    pick(timerGrid(), QStringLiteral("07:00"), "STime");
    // Hidden boxes are not refreshed, so they still show the 21:00 timer's empty mask.
    EXPECT_EQ(boxStates(), NoDays) << "left as they were";
    box(Sunday)->setCheckedAndNotify(true);
    // A click ORs its bit into the stored mask 34, giving 162.
    EXPECT_EQ(days(), 34 | 128);
    // Friday is already set in the timer although its box was clear: checking it writes nothing.
    box(Friday)->setCheckedAndNotify(true);
    EXPECT_EQ(days(), 34 | 128);
}

TEST_F(TimersTest, AddTimerGivesTheDefaultsAndMakesItCurrent)
{
    menus().TBXItem20->trigger();
    // Two stored timers plus the new one.
    ASSERT_EQ(db().AlarmTable.totalCount(), 3);
    EXPECT_EQ(db().AlarmTable["STime"].asTime(), QTime(14, 5)); // the clock reads 14:05:30
    // The end defaults to one hour after the start.
    EXPECT_EQ(db().AlarmTable["ETime"].asTime(), QTime(15, 5));
    EXPECT_EQ(db().AlarmTable["SDate"].asDate(), QDate(2025, 3, 1));
    EXPECT_EQ(shownTexts(timerGrid(), "alarmModeName").last(), QStringLiteral("Один раз"));
    EXPECT_EQ(boxStates(), NoDays);
    // The new timer is the third row, index 2, and it becomes current.
    EXPECT_EQ(timerGrid()->tableModel()->currentRow(), 2);
}

TEST_F(TimersTest, SwitchingOffKeepsTheRowAndShowsOff)
{
    pick(timerGrid(), QStringLiteral("07:00"), "STime");
    menus().TBXItem21->trigger();
    // The timer keeps its row; only its mode now reads Off.
    EXPECT_EQ(shownTexts(timerGrid(), "alarmModeName"), QStringList({"Еженедельно", "Off"}));
    EXPECT_EQ(db().AlarmTable.totalCount(), 2);
}

TEST_F(TimersTest, WithNoTimerTheCommandsDoNothing)
{
    // Empties the table so the commands find no current timer.
    while (!db().AlarmTable.isEmpty())
        db().AlarmTable.deleteRecord();
    menus().TBXItem21->trigger();
    clickBox(Monday);
    EXPECT_EQ(db().AlarmTable.totalCount(), 0);
    EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
}

// ---- the grid's editors

TEST_F(TimersTest, StartTimeIsEditedWithATimeEditorAndTheEndFollows)
{
    auto* editor = openEditor<QTimeEdit>(0, "STime");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->time(), QTime(21, 0));
    editor->setTime(QTime(23, 30));
    commitEditor(editor);
    EXPECT_EQ(shownTexts(timerGrid(), "STime").first(), QStringLiteral("23:30"));
    // The one-hour duration is kept, so a start of 23:30 ends at 00:30.
    EXPECT_EQ(shownTexts(timerGrid(), "ETime").first(), QStringLiteral("00:30")) << "the end wraps past midnight";
    EXPECT_TRUE(errors().isEmpty()) << errors().join('\n').toStdString();
}

TEST_F(TimersTest, TheDurationAndDateHaveTheirEditors)
{
    auto* duration = openEditor<QTimeEdit>(1, "LongTime");
    ASSERT_NE(duration, nullptr);
    duration->setTime(QTime(2, 30));
    commitEditor(duration);
    // The 07:00 start plus 2:30 gives an end of 09:30.
    EXPECT_EQ(shownTexts(timerGrid(), "ETime").at(1), QStringLiteral("09:30"));

    auto* date = openEditor<QDateEdit>(1, "SDate");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->date(), QDate(2025, 1, 14));
    date->setDate(QDate(2025, 2, 28));
    commitEditor(date);
    // The date is shown as day, month and year.
    EXPECT_EQ(shownTexts(timerGrid(), "SDate").at(1), QStringLiteral("28.02.2025"));
}

TEST_F(TimersTest, TheChannelIsPickedFromEveryServiceWithItsSatelliteAndTransponder)
{
    auto* list = openEditor<QComboBox>(0, "SvcName");
    ASSERT_NE(list, nullptr);
    // Ten TV channels and three radio channels.
    EXPECT_EQ(list->count(), 13) << "the timers tab lists TV and radio channels";
    EXPECT_EQ(list->currentText(), QStringLiteral("Amos 1"));
    auto* view = qobject_cast<QTableView*>(list->view());
    ASSERT_NE(view, nullptr);
    // The popup list is a table, at least as wide as the delegate asks.
    EXPECT_GE(view->minimumWidth(), TimerGridDelegate::ServiceListWidth);
    QStringList titles;
    for (int c = 0; c < list->model()->columnCount(); ++c)
        titles << list->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titles.size(), 4);
    const int hotbird = list->findText(QStringLiteral("Hotbird 1"));
    // Columns 2 and 3 hold the channel's satellite name and its transponder frequency.
    EXPECT_EQ(list->model()->index(hotbird, 2).data().toString(), QStringLiteral("Hotbird"));
    EXPECT_EQ(list->model()->index(hotbird, 3).data().toString(), QStringLiteral("12000"));

    list->setCurrentIndex(list->findText(QStringLiteral("Astra Radio")));
    commitEditor(list);
    EXPECT_EQ(shownTexts(timerGrid(), "SvcName").first(), QStringLiteral("Astra Radio"));
}

TEST_F(TimersTest, TheTypeIsAPictureAndIsPickedFromTheTypes)
{
    EXPECT_FALSE(TimerGridDelegate::typePicture(0).isNull());
    EXPECT_FALSE(TimerGridDelegate::typePicture(1).isNull());
    // Type 2 has no picture.
    EXPECT_TRUE(TimerGridDelegate::typePicture(2).isNull());
    auto* types = openEditor<QComboBox>(0, "alarmType");
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->count(), 2);
    EXPECT_EQ(types->currentText(), QStringLiteral("Recording"));
    types->setCurrentIndex(0);
    commitEditor(types);
    // Only the first timer's type changed; the second stays 1.
    EXPECT_EQ(tableOrder(db().AlarmTable, "alarmType"), QStringList({"0", "1"}));
}

TEST_F(TimersTest, TheTypeColumnKeepsItsWidthWhenTheGridFitsItsColumns)
{
    // 20 pixels for the picture, widened once to show the title; the grid's width
    // does not change it.
    const int type = timerGrid()->columnOfField("alarmType");
    const QString title = timerGrid()->model()->headerData(type, Qt::Horizontal).toString();
    // The fixed width is the larger of 20 and the title's width; a title 35 pixels wide gives 35.
    const int fixed = std::max(20, timerGrid()->horizontalHeader()->fontMetrics().horizontalAdvance(title));
    for (const int width : {300, 900}) {
        timerGrid()->resize(width, 200);
        EXPECT_GE(timerGrid()->columnWidth(type), fixed) << "grid width " << width;
        // The upper bound allows up to 40 pixels over that width, for the narrow and the wide grid
        // alike.
        EXPECT_LE(timerGrid()->columnWidth(type), fixed + 40) << "grid width " << width;
    }
    // Fixed resize mode keeps the header from stretching or shrinking the column.
    EXPECT_EQ(timerGrid()->horizontalHeader()->sectionResizeMode(type), QHeaderView::Fixed);
}

TEST_F(TimersTest, TheFileKeepsTheTimerEdits)
{
    pick(timerGrid(), QStringLiteral("21:00"), "STime");
    clickBox(Sunday);
    pick(timerGrid(), QStringLiteral("07:00"), "STime");
    menus().TBXItem21->trigger();
    menus().TBXItem20->trigger();

    saveAndReopen();
    const QJsonObject dump = fdutoolDump(filePath);
    // The 21:00 timer gained Sunday, the switched-off 07:00 timer keeps 34, and the new timer has
    // no days.
    EXPECT_EQ(dumpedColumn(dump, "timers", "alarmDays"), QStringList({"128", "34", "0"}));
    // Switching off stored mode 0, and the added one-time timer stores 1.
    EXPECT_EQ(dumpedColumn(dump, "timers", "alarmMode"), QStringList({"3", "0", "1"}));
    EXPECT_EQ(dumpedColumn(dump, "timers", "STime").last(), QStringLiteral("14:05:00")) << "the file keeps minutes";
}

} // namespace
} // namespace editing
