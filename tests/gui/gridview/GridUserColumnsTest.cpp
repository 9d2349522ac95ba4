// Columns the user sizes and chooses in a grid that fits its columns to its width:
// a border dragged stays where the user left it (and comes back from the settings
// file), the other columns share the rest without going below their minimum, the
// titles' right-click menu hides and shows columns, and the default layout gives
// the fitted columns back.
#include "GridTestTable.h"

#include "gridview/ColumnLayoutIni.h"
#include "gridview/DBGridEh.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMap>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using grid::DBGridEh;

namespace {

// Each test gets fresh tables and an empty temporary directory, so no settings file carries over
// from one test to the next.
class UserColumnsTest : public ::testing::Test {
protected:
    GridTestTables t;
    QTemporaryDir dir;

    QString ini() const { return dir.filePath("Quorvan.ini"); }

    // Events are processed after show so the fit to width has run before any width is measured.
    void prepare(DBGridEh& g, int width = 700)
    {
        g.setDataSource(&t.source);
        g.setFitColumnsToWidth(true);
        g.resize(width, 300);
        g.show();
        QApplication::processEvents();
    }

    // The user drags the right border of a column's title by `dx` pixels.
    static void dragBorder(DBGridEh& g, const char* field, int dx)
    {
        QHeaderView* header = g.horizontalHeader();
        const int c = g.columnOfField(field);
        QWidget* target = header->viewport();
        // One pixel inside the right edge of section c, halfway down the header, in viewport
        // coordinates.
        const QPoint border(header->sectionViewportPosition(c) + header->sectionSize(c) - 1, header->height() / 2);
        const auto send = [&](QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent event(type, pos, target->mapToGlobal(pos), button, held, Qt::NoModifier);
            QApplication::sendEvent(target, &event);
        };
        // A plain move first places the cursor on the border before the press, as a real pointer
        // would. The drag then goes halfway and then the full distance, and events are processed
        // so the grid refits before the caller measures.
        send(QEvent::MouseMove, border, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, border, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, border + QPoint(dx / 2, 0), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, border + QPoint(dx, 0), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, border + QPoint(dx, 0), Qt::LeftButton, Qt::NoButton);
        QApplication::processEvents();
    }

    // Sums only the shown columns; equal to the viewport width means the fitted columns fill it
    // exactly, with no gap and no scroll.
    static int shownWidth(DBGridEh& g)
    {
        int total = 0;
        for (int c = 0; c < g.model()->columnCount(); ++c)
            total += g.isColumnHidden(c) ? 0 : g.columnWidth(c);
        return total;
    }

    // Keyed by field name with hidden columns left out, so two maps are equal only when the same
    // columns show at the same widths.
    static QMap<QString, int> widths(DBGridEh& g)
    {
        QMap<QString, int> found;
        for (int c = 0; c < g.model()->columnCount(); ++c)
            if (!g.isColumnHidden(c))
                found[QString::fromLatin1(g.columnFieldName(c))] = g.columnWidth(c);
        return found;
    }
};

TEST_F(UserColumnsTest, ADraggedBorderStaysAndTheOthersShareTheRest)
{
    DBGridEh g;
    prepare(g);
    const int name = g.columnOfField("Name");
    const int before = g.columnWidth(name);
    dragBorder(g, "Name", 80);
    EXPECT_EQ(g.columnWidth(name), before + 80) << "the column is as wide as the user made it";
    // Only the dragged column is marked as sized by the user; N stays fitted.
    EXPECT_TRUE(g.isSizedByUser(name));
    EXPECT_FALSE(g.isSizedByUser(g.columnOfField("N")));
    EXPECT_EQ(shownWidth(g), g.viewport()->width()) << "the other columns fill what is left";

    g.resize(900, 300); // a wider window: the user's column keeps its width
    QApplication::processEvents();
    EXPECT_EQ(g.columnWidth(name), before + 80);
    EXPECT_EQ(shownWidth(g), g.viewport()->width());

    // Far too wide for the rest: the others keep their minimum and the grid scrolls.
    dragBorder(g, "Name", 2000);
    // After the 2000-pixel drag, every other shown column must stay wider than its title text.
    const QFontMetrics titles(g.horizontalHeader()->font());
    for (int c = 0; c < g.model()->columnCount(); ++c) {
        if (g.isColumnHidden(c) || c == name)
            continue;
        const QString title = g.model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_GT(g.columnWidth(c), titles.horizontalAdvance(title)) << title.toStdString();
    }
}

TEST_F(UserColumnsTest, TheUsersWidthsAndHiddenColumnsComeBackAndTheDefaultFitsThemAgain)
{
    DBGridEh fresh;
    prepare(fresh);
    // The layout of an untouched grid, used as the reference that resetColumnsLayout must restore.
    const QMap<QString, int> fitted = widths(fresh);

    DBGridEh first;
    prepare(first);
    dragBorder(first, "Name", 70);
    const int userWidth = first.columnWidth(first.columnOfField("Name"));
    first.setColumnShown(first.columnOfField("SDate"), false);
    {
        // Each QSettings lives only in its block, so it is destroyed, and its values written,
        // before the file is opened again.
        QSettings s(ini(), QSettings::IniFormat);
        first.saveColumnsLayout(s, "SVC_Ch");
    }
    {
        QSettings s(ini(), QSettings::IniFormat);
        const QList<grid::ColumnLayoutIni::Entry> entries = grid::ColumnLayoutIni::load(s, "SVC_Ch");
        for (const auto& e : entries) {
            SCOPED_TRACE(e.fieldName.toStdString());
            // The stored layout must mark only Name as sized by the user and only SDate as hidden.
            EXPECT_EQ(e.sizedByUser, e.fieldName == "Name");
            EXPECT_EQ(e.hidden, e.fieldName == "SDate");
        }
    }

    DBGridEh second; // the next start
    prepare(second);
    QSettings s(ini(), QSettings::IniFormat);
    second.restoreColumnsLayout(s, "SVC_Ch");
    QApplication::processEvents();
    EXPECT_EQ(second.columnWidth(second.columnOfField("Name")), userWidth);
    EXPECT_TRUE(second.isSizedByUser(second.columnOfField("Name")));
    EXPECT_TRUE(second.isColumnHidden(second.columnOfField("SDate")));
    // The restored user width stays fixed while the remaining shown columns fill the viewport.
    EXPECT_EQ(shownWidth(second), second.viewport()->width());

    second.resetColumnsLayout();
    QApplication::processEvents();
    EXPECT_FALSE(second.isColumnHidden(second.columnOfField("SDate")));
    EXPECT_FALSE(second.isSizedByUser(second.columnOfField("Name")));
    EXPECT_EQ(widths(second), fitted) << "the fitted layout of a fresh grid";
}

// A layout written before columns could be sized by the user holds design widths:
// they are shared out as before, nothing is fixed.
TEST_F(UserColumnsTest, AnOlderLayoutIsFittedAsBefore)
{
    {
        QSettings s(ini(), QSettings::IniFormat);
        // Entries in the older form: a Count and Column<i> = "field,width", with no user-sized
        // flag.
        s.setValue("Sat/Count", 2);
        s.setValue("Sat/Column0", "Name,200");
        s.setValue("Sat/Column1", "N,40");
    }
    DBGridEh g;
    prepare(g);
    QSettings s(ini(), QSettings::IniFormat);
    g.restoreColumnsLayout(s, "Sat");
    QApplication::processEvents();
    for (int c = 0; c < g.model()->columnCount(); ++c)
        EXPECT_FALSE(g.isSizedByUser(c));
    EXPECT_EQ(shownWidth(g), g.viewport()->width());
    // The design widths still weigh when shared out: Name, given 200, comes out wider than N,
    // given 40.
    EXPECT_GT(g.columnWidth(g.columnOfField("Name")), g.columnWidth(g.columnOfField("N")));
}

TEST_F(UserColumnsTest, TheTitlesMenuHidesAndShowsColumnsButKeepsOne)
{
    DBGridEh g;
    g.setObjectName("SatDBGrid");
    prepare(g);
    QMenu* menu = g.columnChooser();
    // Captures menu by reference, so after menu is reassigned below, item() looks in the newer
    // menu.
    const auto item = [&](const char* field) {
        return menu->findChild<QAction*>(QStringLiteral("Column_") + QLatin1String(field));
    };
    ASSERT_NE(item("Name"), nullptr);
    EXPECT_EQ(item("Name")->text(), g.model()->headerData(g.columnOfField("Name"), Qt::Horizontal).toString());
    // Code is a hidden field, so the menu offers no action for it.
    EXPECT_EQ(item("Code"), nullptr) << "a field the grid does not show is not offered";
    EXPECT_TRUE(item("Name")->isChecked());

    item("Name")->trigger();
    EXPECT_TRUE(g.isColumnHidden(g.columnOfField("Name")));
    EXPECT_FALSE(g.isSizedByUser(g.columnOfField("Name"))) << "hiding is no width of the user's";
    EXPECT_EQ(shownWidth(g), g.viewport()->width()) << "the others take its room";

    menu = g.columnChooser(); // built afresh each time it opens
    EXPECT_FALSE(item("Name")->isChecked());
    item("Name")->trigger();
    EXPECT_FALSE(g.isColumnHidden(g.columnOfField("Name")));
    EXPECT_FALSE(g.isSizedByUser(g.columnOfField("Name")));

    // Hide all but one: the last cannot be hidden.
    const int columns = g.model()->columnCount();
    // setColumnShown refuses to hide the last shown column, so exactly one column remains; its
    // menu action is checked but disabled.
    for (int c = 0; c < columns; ++c)
        g.setColumnShown(c, false);
    int shown = 0;
    for (int c = 0; c < columns; ++c)
        shown += g.isColumnHidden(c) ? 0 : 1;
    EXPECT_EQ(shown, 1);
    menu = g.columnChooser();
    for (QAction* a : menu->actions()) {
        if (a->isCheckable() && a->isChecked()) {
            EXPECT_FALSE(a->isEnabled()) << "the last shown column";
        }
    }

    // The ColumnsDefault action brings every column back.
    menu->findChild<QAction*>(QStringLiteral("ColumnsDefault"))->trigger();
    for (int c = 0; c < columns; ++c)
        EXPECT_FALSE(g.isColumnHidden(c));
}

TEST_F(UserColumnsTest, ARightClickOnTheTitlesOpensTheColumnList)
{
    DBGridEh g;
    prepare(g);
    QHeaderView* header = g.horizontalHeader();
    QMenu* opened = nullptr;
    // The zero-delay timer runs once events are processed, either inside the menu's own loop or
    // during qWait, and closes the popup so the test does not wait on it.
    QTimer::singleShot(0, [&] {
        opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (opened)
            opened->close();
    });
    const QPoint pos(header->sectionViewportPosition(0) + 5, header->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, header->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(header->viewport(), &event);
    QTest::qWait(50);
    ASSERT_NE(opened, nullptr);
    // The popup opened by the right-click must be the same menu object that columnChooser returns.
    EXPECT_EQ(opened, g.columnChooser());
}

} // namespace
