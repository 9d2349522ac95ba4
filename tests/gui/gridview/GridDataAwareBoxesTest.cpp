/*
 * Checks the data-aware lookup combo box and check box against the shared test tables. The combo
 * shows the list entry for the bound field's key and posts the key of a picked entry, and the
 * check box follows its field and posts a click. Both follow the data source's current row, and
 * the tests also cover unbound sources, a list taken from another field and a multi-column
 * drop-down.
 */
#include "GridTestTable.h"

#include "gridview/DBCheckBoxEh.h"
#include "gridview/DBLookupComboboxEh.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using grid::DBCheckBoxEh;
using grid::DBLookupComboboxEh;

namespace {

class LookupBoxTest : public ::testing::Test {
protected:
    GridTestTables t;
    DBLookupComboboxEh box;

    // The box shows and writes the Kind field of t.source and takes its entries from kindSource.
    void SetUp() override
    {
        box.setDataSource(&t.source);
        box.setDataField("Kind");
        box.setListSource(&t.kindSource);
    }
};

TEST_F(LookupBoxTest, ShowsTheEntryOfTheCurrentRowsKey)
{
    // kindSource gives three entries.
    EXPECT_EQ(box.count(), 3);
    t.table.gotoVisiblePos(0);
    EXPECT_EQ(box.currentText(), "TV");
    t.table.gotoVisiblePos(3);
    EXPECT_EQ(box.currentText(), "Radio");
    t.table.edit();
    t.table["Kind"].setAsInteger(9); // no such entry: shows nothing, keeps the value
    t.table.post();
    // -1 means no entry is selected.
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(t.table["Kind"].asInteger(), 9);
}

TEST_F(LookupBoxTest, PickingAnEntryPostsItsKey)
{
    t.table.gotoVisiblePos(1);
    box.activated(box.findText("Radio")); // what a user's pick emits
    // The pick posts at once: the table is back in Browse, with Radio's key 2, and still on row 1.
    EXPECT_EQ(t.table.state(), dm::MemTable::State::Browse);
    EXPECT_EQ(t.table["Kind"].asInteger(), 2);
    EXPECT_EQ(t.table.currentVisiblePos(), 1);
}

TEST_F(LookupBoxTest, ListsAnotherFieldAndFollowsListChanges)
{
    box.setListSource(&t.source, "Code", "N"); // like the LNB box: keyed by Code, showing N
    box.setDataSource(&t.kindSource);
    box.setDataField("Code");
    // The four rows of t.source give four entries.
    EXPECT_EQ(box.count(), 4);
    t.kinds.first();
    EXPECT_EQ(box.currentText(), "1"); // kind code 0 is row Code 0, whose N is 1
    t.addRow(7, "New", false, 0);
    // Adding a row to the list's table adds an entry, shown by its N.
    EXPECT_EQ(box.count(), 5);
    EXPECT_EQ(box.itemText(4), "7");
}

TEST_F(LookupBoxTest, UnboundSourceShowsNothingAndWritesNothing)
{
    t.source.setDataSet(nullptr);
    // With no data set nothing is selected, and a pick has no record to write to.
    EXPECT_EQ(box.currentIndex(), -1);
    box.activated(0);
    t.source.setDataSet(&t.table);
    t.table.first();
    // After rebinding, the first row still holds its Kind of 1, shown as TV, so the pick wrote
    // nothing.
    EXPECT_EQ(t.table["Kind"].asInteger(), 1);
    EXPECT_EQ(box.currentText(), "TV");
}

class CheckBoxTest : public ::testing::Test {
protected:
    GridTestTables t;
    // The constructor argument is the box's caption.
    DBCheckBoxEh box{QStringLiteral("Flag")};
};

TEST_F(CheckBoxTest, BoundBoxFollowsTheRowAndPostsOnClick)
{
    box.setDataSource(&t.source);
    box.setDataField("Flag");
    // clickHandler counts what the box treats as clicks.
    QSignalSpy clicks(&box, &DBCheckBoxEh::clickHandler);
    t.table.gotoVisiblePos(1);
    EXPECT_TRUE(box.isChecked());
    t.table.gotoVisiblePos(0);
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(clicks.count(), 0); // following the row is no click

    box.show();
    // A real click sets Flag on row 0 and posts it.
    QTest::mouseClick(&box, Qt::LeftButton, {}, box.rect().center());
    EXPECT_TRUE(t.table["Flag"].asBoolean());
    EXPECT_EQ(t.table.state(), dm::MemTable::State::Browse);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(CheckBoxTest, UnboundBoxRunsItsClickHandlerWhenSetFromCode)
{
    QList<bool> seen;
    QObject::connect(&box, &DBCheckBoxEh::clickHandler, [&](bool checked) { seen << checked; });
    box.setCheckedAndNotify(true);
    box.setCheckedAndNotify(true); // no change, no click
    box.setChecked(false);         // a plain QCheckBox change is no click either
    box.setCheckedAndNotify(true);
    // Only the first and last calls changed the state through setCheckedAndNotify.
    EXPECT_EQ(seen, QList<bool>({true, true}));
}

} // namespace

namespace {

TEST_F(LookupBoxTest, DropDownColumnsShowMoreFieldsAndKeepTheKey)
{
    box.setListSource(&t.source, "Code", "N");
    // Shows N, Name and KindName in the drop-down, with 400 as the width argument, while the key
    // stays Code and the shown text stays N.
    box.setDropDownColumns({"N", "Name", "KindName"}, 400);
    box.setDataSource(&t.kindSource);
    box.setDataField("Code");
    t.kinds.gotoVisiblePos(2); // kind code 2 is the row with Code 2, "Gamma", N 3
    // The closed box still shows the display field N.
    EXPECT_EQ(box.currentText(), "3");
    EXPECT_EQ(box.model()->columnCount(), 3);
    EXPECT_EQ(box.model()->headerData(1, Qt::Horizontal).toString(), "Name");
    // Column 1 of the drop-down model, on the current entry, holds that row's Name.
    EXPECT_EQ(box.model()->index(box.currentIndex(), 1).data().toString(), "Gamma");
    // Picking entry 0 writes its Code, 0, into the Code field of the kinds table.
    box.activated(0);
    EXPECT_EQ(t.kinds["Code"].asInteger(), 0);
}

} // namespace
