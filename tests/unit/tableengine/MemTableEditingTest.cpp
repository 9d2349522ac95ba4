/*
 * Exercises the in-memory table: Code auto-increment, the order in which events fire, the Browse,
 * Insert and Edit states, and field conversions on write. It also covers calculated and lookup
 * fields and where the cursor lands after deletes. Every test builds its own MemTable from
 * sampleFields. Rows are added directly, or through addRow, whose second argument sets N. Tests
 * read the active record through t["..."] and read whole columns with column().
 */
#include "TableRecorders.h"

#include <gtest/gtest.h>

using namespace dm;
using namespace dmtest;

namespace {

std::vector<FieldDef> fields()
{
    return sampleFields();
}

// The next Code is the highest posted Code plus one, so an explicit 5 makes the next one 6. A
// cancelled append gives its number back. Closing and reopening empties the table and restarts the
// count at 0.
TEST(AutoIncrement, CountsFromZeroKeepsAnExplicitCodeAndRestartsOnReopen)
{
    MemTable t("T", fields(), false);
    t.append();
    EXPECT_EQ(t["Code"].asInteger(), 0);
    t.post();
    t.append();
    t["Code"].setAsInteger(5); // a reader sets the record's slot number
    t.post();
    t.append();
    EXPECT_EQ(t["Code"].asInteger(), 6);
    t.cancel();
    t.append();
    EXPECT_EQ(t["Code"].asInteger(), 6); // a cancelled row does not use up a number
    t.post();
    t.close();
    t.open();
    EXPECT_EQ(t.totalCount(), 0);
    t.append();
    EXPECT_EQ(t["Code"].asInteger(), 0);
}

TEST(Events, RunInTheirOrderWithTheRowAsActiveRecord)
{
    MemTable t("T", fields(), false);
    std::vector<std::string> log;
    // afterInsert sets N to Code + 1, so the rows get N = 1 and N = 2. That is why every later log
    // entry shows N rather than Code.
    t.afterInsert = [&](MemTable& m) {
        log.push_back("afterInsert " + std::to_string(m["Code"].asInteger()));
        m["N"].setAsInteger(m["Code"].asInteger() + 1);
    };
    t.afterScroll = [&](MemTable& m) { log.push_back("afterScroll " + std::to_string(m["N"].asInteger())); };
    t.beforePost = [&](MemTable& m) { log.push_back("beforePost " + std::to_string(m["N"].asInteger())); };
    t.beforeDelete = [&](MemTable& m) { log.push_back("beforeDelete " + std::to_string(m["N"].asInteger())); };
    t.setOnChange("Name", [&](Field f) { log.push_back("change " + f.asString().toStdString()); });

    t.append();
    t["Name"].setAsString("x");
    t.post();
    t.append(); // no name: posted as it is
    t.post();
    t.first();
    t.deleteRecord();
    // Expected order: append fires afterInsert, then afterScroll. Setting Name fires change, and
    // post fires beforePost. The second append logs no change because Name is never set. first()
    // scrolls to row 1, then beforeDelete runs on that row, and the cursor scrolls on to the
    // remaining row.
    EXPECT_EQ(log, (std::vector<std::string>{"afterInsert 0", "afterScroll 1", "change x", "beforePost 1",
                                             "afterInsert 1", "afterScroll 2", "beforePost 2", "afterScroll 1",
                                             "beforeDelete 1", "afterScroll 2"}));
}

TEST(Editing, AppendPostsAPendingRowFirst)
{
    MemTable t("T", fields(), false);
    t.append();
    t["N"].setAsInteger(1);
    // Appending while an insert is pending first posts the pending row (count 1), then starts a
    // new insert.
    t.append();
    EXPECT_EQ(t.totalCount(), 1);
    EXPECT_EQ(t.state(), MemTable::State::Insert);
    t["N"].setAsInteger(2);
    t.post();
    EXPECT_EQ(column(t, "N"), "1 2");
}

TEST(Editing, EditOnAnEmptyTableStartsAnInsert)
{
    MemTable t("T", fields(), false);
    t.edit();
    EXPECT_EQ(t.state(), MemTable::State::Insert);
    // The row being inserted is left out of recordCount until post.
    EXPECT_EQ(t.recordCount(), 0); // the row being inserted is not counted
    t.post();
    EXPECT_EQ(t.recordCount(), 1);
}

TEST(Editing, CancelDropsTheChanges)
{
    MemTable t("T", fields(), false);
    addRow(t, 1, "a", 1);
    t.edit();
    t["N"].setAsInteger(9);
    EXPECT_EQ(t["N"].asInteger(), 9);
    t.cancel();
    EXPECT_EQ(t["N"].asInteger(), 1);
    t.append();
    t.cancel();
    EXPECT_EQ(t.totalCount(), 1);
    EXPECT_EQ(t["N"].asInteger(), 1);
}

TEST(Editing, RefusedOperationsThrowAndChangeNothing)
{
    MemTable t("T", fields(), false);
    try {
        // Deleting on an empty table throws this exact message.
        t.deleteRecord();
        FAIL();
    } catch (const TableError& e) {
        EXPECT_STREQ(e.what(), "Cannot perform this operation on an empty dataset");
    }
    addRow(t, 1, "a", 1);
    EXPECT_THROW(t["N"].setAsInteger(2), TableError); // browse state
    EXPECT_THROW(t.field("Missing"), TableError);
    t.edit();
    // A calculated field can only be written inside onCalcFields, even in Edit state. The cancel
    // that follows shows N is untouched.
    EXPECT_THROW(t["Label"].setAsString("x"), TableError); // calculated, outside on-calc
    t.cancel();
    EXPECT_EQ(t["N"].asInteger(), 1);
}

TEST(Editing, BeforePostThatThrowsKeepsTheRowInInsertState)
{
    MemTable t("T", fields(), false);
    // If beforePost throws, the row stays in Insert state and nothing is stored. The test then
    // corrects the row and posts it.
    t.beforePost = [](MemTable& m) {
        if (m["N"].asInteger() < 0)
            throw TableError("N must not be negative");
    };
    t.append();
    t["N"].setAsInteger(-1);
    EXPECT_THROW(t.post(), TableError);
    EXPECT_EQ(t.state(), MemTable::State::Insert);
    EXPECT_EQ(t.totalCount(), 0);
    t["N"].setAsInteger(1);
    t.post();
    EXPECT_EQ(t.totalCount(), 1);
}

TEST(Fields, UnsetValuesReadAsZeroEmptyOrFalse)
{
    MemTable t("T", fields(), false);
    t.append();
    t.post();
    EXPECT_TRUE(t["N"].isNull());
    EXPECT_EQ(t["N"].asInteger(), 0);
    EXPECT_EQ(t["Name"].asString(), QByteArray());
    EXPECT_EQ(t["Price"].asFloat(), 0.0);
    EXPECT_FALSE(t["Flag"].asBoolean());
}

TEST(Fields, TextIsWindows1251CutToTheFieldSize)
{
    MemTable t("T", fields(), false);
    t.append();
    t["Name"].setAsString("0123456789");
    // Name holds 8 bytes, so "0123456789" keeps its first eight characters. setValue with a
    // QString encodes it to Windows-1251. A character with no form throws and leaves the previous
    // value in place.
    EXPECT_EQ(t["Name"].asString(), "01234567");
    t["Name"].setValue(QString::fromUtf8("Привет"));
    EXPECT_EQ(t["Name"].asString(), QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2"));
    EXPECT_THROW(t["Name"].setValue(QString::fromUtf8("a\u2713")), TableError); // no Windows-1251 form
    EXPECT_EQ(t["Name"].asString(), QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2"));
    t["Name"].clear();
    EXPECT_TRUE(t["Name"].isNull());
}

TEST(Fields, TextIntoOtherKindsIsParsedOrRefused)
{
    MemTable t("T", fields(), false);
    t.append();
    // Spaces around a number are trimmed. "12a" and "1.5" are refused for an integer field and
    // keep the old 12. An empty string makes the field null.
    t["N"].setValue(QStringLiteral(" 12 "));
    EXPECT_EQ(t["N"].asInteger(), 12);
    EXPECT_THROW(t["N"].setValue(QStringLiteral("12a")), TableError);
    EXPECT_THROW(t["N"].setAsString("1.5"), TableError);
    EXPECT_EQ(t["N"].asInteger(), 12);
    t["Flag"].setAsString("True");
    EXPECT_TRUE(t["Flag"].asBoolean());
    EXPECT_EQ(t["Flag"].asString(), "True");
    t["Price"].setAsString("2.5");
    EXPECT_EQ(t["Price"].asFloat(), 2.5);
    t["N"].setAsString("");
    EXPECT_TRUE(t["N"].isNull());
}

TEST(Fields, TimeKeepsOnlyTheTimeOfDay)
{
    FieldDef time;
    time.name = "At";
    time.kind = FieldKind::Time;
    MemTable t("T", {time}, false);
    t.append();
    // The value counts in days: 0.75 of a day is 18 hours, and the whole days are dropped.
    t["At"].setAsFloat(2.75); // two days and 18 hours
    EXPECT_EQ(t["At"].asTime(), QTime(18, 0));
    t["At"].setValue(QDateTime(QDate(2024, 1, 2), QTime(7, 30)));
    EXPECT_EQ(t["At"].asTime(), QTime(7, 30));
    t["At"].setAsString("23:05");
    // Text reads back with seconds. An hour of 25 is refused.
    EXPECT_EQ(t["At"].asString(), "23:05:00");
    EXPECT_THROW(t["At"].setAsString("25:00"), TableError);
}

TEST(Fields, CalculatedValuesAreComputedForTheReadRowAndNeverStale)
{
    MemTable t("T", fields(), false);
    int calls = 0;
    // Label is computed again for whichever row is read. That includes the unposted edit buffer (N
    // = 5), rows read through valueAt, and a RowScope row, so it never shows an old value.
    t.onCalcFields = [&](MemTable& m) {
        ++calls;
        m["Label"].setAsString(m["Name"].asString() + "#" + QByteArray::number(m["N"].asInteger()));
    };
    addRow(t, 1, "a", 1);
    addRow(t, 2, "b", 1);
    EXPECT_EQ(t["Label"].asString(), "b#2");
    t.edit();
    t["N"].setAsInteger(5);
    EXPECT_EQ(t["Label"].asString(), "b#5"); // the edit buffer is the active record
    t.post();
    EXPECT_EQ(t.valueAt(0, t.fieldIndex("Label")).toByteArray(), "a#1");
    {
        MemTable::RowScope scope(t, t.visibleRowAt(0));
        EXPECT_EQ(t["Label"].asString(), "a#1");
        EXPECT_EQ(t["N"].asInteger(), 1);
    }
    // The scope ends here and puts the cursor back on the edited row.
    EXPECT_EQ(t["N"].asInteger(), 5); // the scope leaves the cursor where it was
    EXPECT_GT(calls, 0);
}

TEST(Fields, LookupShowsTheMatchingRowOrNothing)
{
    std::vector<FieldDef> listFields(2);
    listFields[0].name = "Code";
    listFields[1].name = "Name";
    listFields[1].kind = FieldKind::Text;
    listFields[1].size = 10;
    MemTable list("List", listFields, false);
    for (int code : {0, 1}) {
        list.append();
        list["Code"].setAsInteger(code);
        list["Name"].setAsString(code ? "H" : "V");
        list.post();
    }
    FieldDef lookup;
    lookup.name = "PolarName";
    lookup.kind = FieldKind::Lookup;
    // The lookup uses N as the key into the list's Code column. N = 1 finds "H", N = 2 finds no
    // row and reads as empty, and the field cannot be written even in Edit state.
    lookup.keyField = "N";
    lookup.lookupTable = &list;
    auto f = fields();
    f.push_back(lookup);
    MemTable t("T", f, false);
    addRow(t, 1, "a", 0);
    EXPECT_EQ(t["PolarName"].asString(), "H");
    addRow(t, 2, "b", 0);
    EXPECT_EQ(t["PolarName"].asString(), "");
    EXPECT_EQ(t["N"].asInteger(), 2); // the stored key is untouched
    t.edit();
    EXPECT_THROW(t["PolarName"].setAsString("V"), TableError);
}

TEST(Deleting, RemovesTheRowThatWasCurrentEvenWhenTheEventMovesTheCursor)
{
    MemTable t("T", fields(), false);
    for (int n = 1; n <= 3; ++n)
        addRow(t, n, "x", 1);
    // beforeDelete moves the cursor to the last row, yet the row deleted is still the one current
    // before the event. Afterwards the cursor is on N = 3.
    t.beforeDelete = [](MemTable& m) { m.last(); };
    t.first();
    t.deleteRecord();
    EXPECT_EQ(column(t, "N"), "2 3");
    EXPECT_EQ(t["N"].asInteger(), 3);
}

TEST(Deleting, MovesToTheNextRowOrBackAtTheEnd)
{
    MemTable t("T", fields(), false);
    for (int n = 1; n <= 3; ++n)
        addRow(t, n, "x", 1);
    t.first();
    t.next();
    // Deleting a middle row moves to the next row. Deleting the last row steps back to the
    // previous one and sets eof. Deleting the only remaining row leaves an empty table with both
    // eof and bof set.
    t.deleteRecord();
    EXPECT_EQ(t["N"].asInteger(), 3);
    EXPECT_FALSE(t.eof());
    t.deleteRecord();
    EXPECT_EQ(t["N"].asInteger(), 1);
    EXPECT_TRUE(t.eof());
    t.deleteRecord();
    EXPECT_TRUE(t.isEmpty());
    EXPECT_TRUE(t.eof());
    EXPECT_TRUE(t.bof());
}

TEST(Deleting, EveryRowOfAFilterInALoopLeavesTheOthers)
{
    MemTable t("T", fields(), true);
    // Of the 100 rows, the 33 with n divisible by 3 get TypCh = 1. Each delete under the filter
    // moves to the next matching row, so the loop ends at eof with 100 - 33 = 67 rows left.
    for (int n = 1; n <= 100; ++n)
        addRow(t, n, "x", n % 3 == 0 ? 1 : 0);
    t.setFilter("TypCh=1");
    t.first();
    while (!t.eof())
        t.deleteRecord();
    t.setFilter("");
    EXPECT_EQ(t.totalCount(), 67);
    t.setFilter("TypCh=1");
    EXPECT_EQ(t.recordCount(), 0);
}

} // namespace
