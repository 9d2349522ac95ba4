/*
 * Checks that a grid's column order and widths survive a save to an INI section and a restore into
 * another grid, and how a restore treats damaged or missing data. It also checks that rebinding
 * the table keeps the layout, and that incremental search starts over after a pause. The fixture's
 * arrange gives a grid a layout unlike the default, so a real round trip can be told apart from no
 * restore at all.
 */
#include "GridTestTable.h"

#include "gridview/DBGridEh.h"
#include "gridview/IncrementalSearch.h"

#include <QFile>
#include <QHeaderView>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using grid::DBGridEh;

namespace {

// Field names in on-screen order: each visual position is mapped to its logical column before the
// field is asked for.
QStringList visualFields(DBGridEh& g)
{
    QStringList fields;
    for (int v = 0; v < g.horizontalHeader()->count(); ++v)
        fields << QString::fromLatin1(g.columnFieldName(g.horizontalHeader()->logicalIndex(v)));
    return fields;
}

class ColumnLayoutTest : public ::testing::Test {
protected:
    GridTestTables t;
    QTemporaryDir dir;
    // The file lives in the temporary directory, so each test starts without it and leaves nothing
    // behind.
    QString ini() const { return dir.filePath("Quorvan.ini"); }

    void arrange(DBGridEh& g)
    {
        QHeaderView* h = g.horizontalHeader();
        // Moves Flag from wherever it stands to the leftmost visual position.
        h->moveSection(h->visualIndex(g.columnOfField("Flag")), 0);
        g.setColumnWidth(g.columnOfField("Name"), 140);
        g.setColumnWidth(g.columnOfField("N"), 33);
    }
};

TEST_F(ColumnLayoutTest, SavedOrderAndWidthsComeBackInAnotherGrid)
{
    DBGridEh first;
    first.setDataSource(&t.source);
    arrange(first);
    {
        QSettings s(ini(), QSettings::IniFormat);
        first.saveColumnsLayout(s, "Sat");
    }
    DBGridEh second;
    second.setDataSource(&t.source);
    QSettings s(ini(), QSettings::IniFormat);
    second.restoreColumnsLayout(s, "Sat");
    EXPECT_EQ(visualFields(second), visualFields(first));
    EXPECT_EQ(visualFields(second).first(), "Flag");
    EXPECT_EQ(second.columnWidth(second.columnOfField("Name")), 140);
    EXPECT_EQ(second.columnWidth(second.columnOfField("N")), 33);
}

TEST_F(ColumnLayoutTest, SavingReplacesTheWholeSectionAndNothingElse)
{
    {
        QSettings s(ini(), QSettings::IniFormat);
        s.setValue("Sat/Stale", "old");
        s.setValue("Sat/Column40", "Ghost,10");
        s.setValue("Tp/Column0", "Freq,50");
    }
    DBGridEh g;
    g.setDataSource(&t.source);
    QSettings s(ini(), QSettings::IniFormat);
    g.saveColumnsLayout(s, "Sat");
    // sync writes the saved section to the file and rereads it, so the checks see what a later
    // reader would.
    s.sync();
    EXPECT_FALSE(s.contains("Sat/Stale"));
    EXPECT_FALSE(s.contains("Sat/Column40"));
    EXPECT_EQ(s.value("Tp/Column0").toStringList().join(','), "Freq,50");
}

TEST_F(ColumnLayoutTest, DamagedSectionIsUsedAsFarAsItParses)
{
    QFile f(ini());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Only Column0 is usable: the others name no field or carry a non-numeric, negative, empty or
    // overflowing width, and the last line is not a key. The restore applies what parses and
    // leaves the rest.
    f.write("[Sat]\n"
            "Count=6\n"
            "Column0=Flag,70\n"
            "Column1=NoSuchField,50\n"
            "Column2=Name,wide\n"
            "Column3=N,-5\n"
            "Column4=\n"
            "Column5=SDate,99999999999\n"
            "\x01\x02garbage without equals\n");
    f.close();
    DBGridEh g;
    g.setDataSource(&t.source);
    // Taken before the restore, so the check below shows that the unparsable width left Name as it
    // was.
    const int nameWidth = g.columnWidth(g.columnOfField("Name"));
    QSettings s(ini(), QSettings::IniFormat);
    g.restoreColumnsLayout(s, "Sat");
    EXPECT_EQ(visualFields(g).first(), "Flag");
    EXPECT_EQ(g.columnWidth(g.columnOfField("Flag")), 70);
    EXPECT_EQ(g.columnWidth(g.columnOfField("Name")), nameWidth);
    // Every model column is still in the header after the restore.
    EXPECT_EQ(visualFields(g).size(), g.model()->columnCount());
}

TEST_F(ColumnLayoutTest, MissingSectionOrCountChangesNothing)
{
    // An empty file, a Count that is not a number, and a negative Count; the second case's Column0
    // entry is not applied because its Count does not parse.
    for (const char* text : {"", "[Sat]\nCount=many\nColumn0=Flag,70\n", "[Sat]\nCount=-3\n"}) {
        QFile f(ini());
        // Truncate drops the text of the previous case.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        DBGridEh g;
        g.setDataSource(&t.source);
        const QStringList before = visualFields(g);
        QSettings s(ini(), QSettings::IniFormat);
        g.restoreColumnsLayout(s, "Sat");
        EXPECT_EQ(visualFields(g), before) << text;
    }
}

TEST_F(ColumnLayoutTest, DetachingTheTableKeepsTheLayout)
{
    DBGridEh g;
    g.setDataSource(&t.source);
    arrange(g);
    const QStringList order = visualFields(g);
    // Unbinding, closing and reopening the table must not reset the header's order or widths.
    t.source.setDataSet(nullptr);
    t.table.close();
    t.table.open();
    t.source.setDataSet(&t.table);
    EXPECT_EQ(visualFields(g), order);
    EXPECT_EQ(g.columnWidth(g.columnOfField("Name")), 140);
}

TEST(IncrementalSearchTest, APauseStartsANewSearch)
{
    qint64 now = 1000;
    // The clock is a lambda over now, so the test moves time by hand.
    grid::IncrementalSearch search([&] { return now; });
    const QStringList rows = {"Astra", "Hotbird", "Hispasat", "Amos"};
    auto text = [&](int r) { return rows.at(r); };
    // Matching ignores case: "h" finds Hotbird at row 1, and "hi" then finds Hispasat at row 2.
    EXPECT_EQ(search.type("h", rows.size(), text), 1);
    now += 200;
    EXPECT_EQ(search.type("i", rows.size(), text), 2); // "hi"
    // One millisecond past the pause drops the typed "hi", so "a" starts over and matches Astra at
    // row 0.
    now += grid::IncrementalSearch::PauseMs + 1;
    EXPECT_EQ(search.type("a", rows.size(), text), 0); // "a" again, not "hia"
    now += 10;
    EXPECT_EQ(search.type("m", rows.size(), text), 3);
    // "amz" matches no row, which gives -1.
    EXPECT_EQ(search.type("z", rows.size(), text), -1);
}

} // namespace
