/*
 * Tests grid::TableModel over the GridTestTables fixture. Each TableModelTest case binds a new
 * model to the fixture's data source and lets QAbstractItemModelTester watch it for the whole
 * test. The test then drives either the table directly (append, delete, filter, sort, close and
 * open, disabled controls) or the model (setData, setLookupKey, setColumns). It compares the
 * model's titles, texts, check states and signals with what the table holds. The edit cases build
 * a separate fixture per case, and the lifetime tests check that removing either end of the
 * source–model link leaves the other working.
 */
#include "GridTestTable.h"

#include "gridview/TableModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using grid::TableModel;

namespace {

class TableModelTest : public ::testing::Test {
protected:
    // Declared before model, so the model is destroyed first while the table and source it
    // observes still exist; tester, declared last, is destroyed before the model it watches.
    GridTestTables t;
    TableModel model;
    // Fails the test (fatally) on any breach of the Qt model protocol, e.g. a
    // row count that does not match the insert/remove signals.
    std::unique_ptr<QAbstractItemModelTester> tester;

    void SetUp() override
    {
        model.setDataSource(&t.source);
        // The source is bound before the tester attaches, so the tester's first checks already run
        // against the four fixture rows; every later insert, remove or reset is then checked as it
        // is signalled.
        tester = std::make_unique<QAbstractItemModelTester>(&model,
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // Reads the Name column through DisplayRole in model row order, so the result can be compared
    // directly with t.visibleNames(), which reads the table in the same order.
    QStringList modelNames() const
    {
        QStringList names;
        const int column = model.columnOfField("Name");
        for (int row = 0; row < model.rowCount(); ++row)
            names << model.data(model.index(row, column)).toString();
        return names;
    }
};

TEST_F(TableModelTest, ShowsTheShownFieldsWithTheirTitles)
{
    QStringList titles;
    for (int c = 0; c < model.columnCount(); ++c)
        titles << model.headerData(c, Qt::Horizontal).toString();
    // Code and Kind are built hidden, so seven of the nine fields show; Flag appears under its
    // label "Fl" rather than its name.
    EXPECT_EQ(titles, QStringList({"N", "Name", "Fl", "KindName", "STime", "Stamp", "SDate"}));
    // Column 0 is N, the field built with centred(); Name's 12 comes from its width(12), not from
    // its size of 8.
    EXPECT_EQ(model.data(model.index(0, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_EQ(model.widthInCharsOf(model.columnOfField("Name")), 12);
}

TEST_F(TableModelTest, GridDefinedColumnsReplaceTheFields)
{
    // In each entry the second value is the title (empty keeps the field's own), the third a width
    // in pixels, and a true fourth value, as for N here, leaves the column not editable.
    model.setColumns({{"Name", "Title", 98, false}, {"N", {}, 30, true}, {"Missing", {}, 0, false}});
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Title");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "N");
    EXPECT_EQ(model.widthInPixelsOf(0), 98);
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    // A column naming no field shows nothing rather than failing.
    EXPECT_EQ(model.data(model.index(0, 2)), QVariant());
    EXPECT_FALSE(model.flags(model.index(0, 2)) & Qt::ItemIsEditable);
}

TEST_F(TableModelTest, ShowsValuesAsTheReceiverListsThem)
{
    t.table.first();
    t.table.edit();
    QByteArray cyrillic;
    // Row 0 is Delta after first(); it is rewritten as Windows-1251 bytes, and the cell must
    // decode them back to the same Unicode text.
    ASSERT_TRUE(dm::Cp1251::fromUnicode(QStringLiteral("Первый"), cyrillic));
    t.table["Name"].setAsString(cyrillic);
    t.table.post();

    auto cell = [&](const char* field, int role = Qt::DisplayRole) {
        return model.data(model.index(0, model.columnOfField(field)), role);
    };
    EXPECT_EQ(cell("Name").toString(), QStringLiteral("Первый"));
    EXPECT_EQ(cell("KindName").toString(), "TV");
    // STime and Stamp both hold 07:05:09, but STime's mask !90:00 limits it to hours and minutes,
    // while Stamp has no mask and keeps the seconds.
    EXPECT_EQ(cell("STime").toString(), "07:05"); // edited to the minute
    EXPECT_EQ(cell("Stamp").toString(), "07:05:09");
    EXPECT_EQ(cell("SDate").toString(), "14.12.2008");
    EXPECT_EQ(cell("Flag").toString(), "");
    EXPECT_EQ(cell("Flag", Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // A Boolean cell shows empty text and reports its value only through CheckStateRole; row 1 is
    // alpha, added with Flag true.
    EXPECT_EQ(model.data(model.index(1, model.columnOfField("Flag")), Qt::CheckStateRole).toInt(), int(Qt::Checked));
}

TEST_F(TableModelTest, FollowsInsertsRemovesFilterSortAndReset)
{
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    t.addRow(5, "Epsilon", false, 1);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(modelNames(), t.visibleNames());

    // The row with Code 1 is alpha, not Delta, as the names left afterwards show.
    t.table.locateCode(1);
    t.table.deleteRecord();
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(modelNames(), QStringList({"Delta", "Gamma", "beta", "Epsilon"}));

    t.table.setFilter("Kind=1");
    EXPECT_EQ(modelNames(), QStringList({"Delta", "Gamma", "Epsilon"}));

    // With true the names come out from Z down: Gamma, Epsilon, Delta.
    t.table.sortOn("Name", true);
    EXPECT_EQ(modelNames(), QStringList({"Gamma", "Epsilon", "Delta"}));

    t.table.edit();
    t.table["Kind"].setAsInteger(2); // the current row leaves the filter
    t.table.post();
    EXPECT_EQ(modelNames(), t.visibleNames());
    EXPECT_EQ(model.rowCount(), 2);

    t.table.close();
    t.table.open();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(TableModelTest, EditsMadeWhileControlsAreDisabledArriveAsOneReset)
{
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // Five appends made while controls are off reach the model as nothing at all until
    // enableControls, which then gives a single reset from 4 rows to 9 instead of five inserts.
    t.table.disableControls();
    for (int i = 0; i < 5; ++i)
        t.addRow(10 + i, QStringLiteral("Bulk%1").arg(i), false, 0);
    EXPECT_EQ(model.rowCount(), 4); // the views still know the old rows only
    t.table.enableControls();
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model.rowCount(), 9);
}

TEST_F(TableModelTest, UnboundSourceShowsNoRowsButKeepsItsColumns)
{
    const int columns = model.columnCount();
    // Detaching the table drops every row but keeps the columns; on reattaching, the row added in
    // between shows as well, giving 5.
    t.source.setDataSet(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), columns);
    EXPECT_EQ(model.table(), nullptr);

    t.addRow(9, "Hidden", false, 0); // the table goes on without the view
    t.source.setDataSet(&t.table);
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(modelNames(), t.visibleNames());
}

TEST_F(TableModelTest, ReportsTheTablesCurrentRow)
{
    QSignalSpy current(&model, &TableModel::tableCurrentChanged);
    // Moving the table to visible position 2 must emit tableCurrentChanged with 2 as its first
    // argument and update currentRow.
    t.table.gotoVisiblePos(2);
    ASSERT_FALSE(current.isEmpty());
    EXPECT_EQ(current.last().at(0).toInt(), 2);
    EXPECT_EQ(model.currentRow(), 2);
}

// One typed edit of row 0 of a fresh fixture. When refused, stored is the fixture's own value
// (Delta, 1, 07:05:09, 14.12.2008), which the table must still hold.
struct EditCase {
    const char* field;
    QString typed;
    bool accepted;
    QVariant stored; // what the table holds afterwards
};

TEST_F(TableModelTest, EditingPostsTypedValuesAndRefusesWhatCannotBeStored)
{
    QByteArray cyrillic;
    dm::Cp1251::fromUnicode(QStringLiteral("Ёлка №1"), cyrillic);
    // Name has size 8, so longer text is cut to "Too long" and accepted; text with no Windows-1251
    // form is refused whole. " 42 " is accepted as 42, while "4x", 25:00 and 31.02.2009 are
    // refused.
    const EditCase cases[] = {
        {"Name", QStringLiteral("Ёлка №1"), true, cyrillic},
        {"Name", QStringLiteral("Too long a name"), true, QByteArray("Too long")},
        {"Name", QStringLiteral("日本"), false, QByteArray("Delta")},
        {"Name", QStringLiteral("a\U0001F600"), false, QByteArray("Delta")},
        {"N", QStringLiteral(" 42 "), true, 42},
        {"N", QStringLiteral("4x"), false, 1},
        {"STime", QStringLiteral("23:59"), true, QTime(23, 59)},
        {"STime", QStringLiteral("25:00"), false, QTime(7, 5, 9)},
        {"SDate", QStringLiteral("01.02.2009"), true, QDate(2009, 2, 1)},
        {"SDate", QStringLiteral("31.02.2009"), false, QDate(2008, 12, 14)},
    };
    // Each case gets a fresh fixture and model, so a refused edit cannot leave state behind for
    // the next case. Either way the table must be back in Browse with no edit left open, and each
    // refusal emits exactly one non-empty error.
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        GridTestTables fresh;
        TableModel m;
        m.setDataSource(&fresh.source);
        QSignalSpy errors(&m, &TableModel::errorOccurred);
        const QModelIndex cell = m.index(0, m.columnOfField(c.field));
        EXPECT_EQ(m.setData(cell, c.typed), c.accepted);
        EXPECT_EQ(errors.count(), c.accepted ? 0 : 1);
        if (!c.accepted) {
            EXPECT_FALSE(errors.first().at(0).toString().isEmpty());
        }
        EXPECT_EQ(fresh.table.state(), dm::MemTable::State::Browse);
        fresh.table.first();
        EXPECT_EQ(fresh.table.field(c.field).value(), c.stored);
    }
}

TEST_F(TableModelTest, EditingAnotherRowMakesItCurrentFirst)
{
    t.table.first();
    // Row 0 is current when setData writes row 3 (beta), so the model must move the table to row 3
    // before posting, or the name would land on Delta.
    ASSERT_TRUE(model.setData(model.index(3, model.columnOfField("Name")), QStringLiteral("Beta2")));
    EXPECT_EQ(t.table.currentVisiblePos(), 3);
    EXPECT_EQ(t.visibleNames().at(3), "Beta2");
}

TEST_F(TableModelTest, ChecksBooleansAndSetsLookupKeys)
{
    const QModelIndex flag = model.index(0, model.columnOfField("Flag"));
    EXPECT_TRUE(model.flags(flag) & Qt::ItemIsUserCheckable);
    // A check state set through CheckStateRole is stored as true in Flag of row 0.
    ASSERT_TRUE(model.setData(flag, int(Qt::Checked), Qt::CheckStateRole));
    t.table.first();
    EXPECT_TRUE(t.table["Flag"].asBoolean());

    const int kindName = model.columnOfField("KindName");
    // A lookup cell is set by key: 2 is written into Kind, the lookup's key field, and the cell
    // then shows the kinds name for 2.
    ASSERT_TRUE(model.setLookupKey(0, kindName, 2));
    EXPECT_EQ(t.table["Kind"].asInteger(), 2);
    EXPECT_EQ(model.data(model.index(0, kindName)).toString(), "Radio");
}

TEST_F(TableModelTest, ReadOnlyModelRefusesEdits)
{
    // With editing off, the flags drop ItemIsEditable and setData returns false, leaving Delta
    // unchanged.
    model.setEditable(false);
    const QModelIndex name = model.index(0, model.columnOfField("Name"));
    EXPECT_FALSE(model.flags(name) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(name, QStringLiteral("Changed")));
    EXPECT_EQ(t.visibleNames().at(0), "Delta");
}

} // namespace

namespace {

TEST(TableModelLifetimeTest, ADestroyedSourceLeavesTheModelEmptyAndDeaf)
{
    GridTestTables t;
    TableModel model;
    auto* source = new dm::DataSource("Temporary", &t.table);
    model.setDataSource(source);
    ASSERT_EQ(model.rowCount(), 4);
    // Deleting the source must clear the model's pointer and rows, and later appends must not
    // reach the model.
    delete source;
    EXPECT_EQ(model.dataSource(), nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    t.addRow(5, "After", false, 0); // the table no longer reaches the model
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(TableModelLifetimeTest, AModelGoneBeforeItsTableIsForgotten)
{
    GridTestTables t;
    {
        TableModel model;
        model.setDataSource(&t.source);
    }
    // The model is destroyed while the table lives on; the append must still post normally, giving
    // 5 rows.
    t.addRow(5, "After", false, 0); // would reach a dead observer otherwise
    EXPECT_EQ(t.table.visibleCount(), 5);
}

} // namespace
