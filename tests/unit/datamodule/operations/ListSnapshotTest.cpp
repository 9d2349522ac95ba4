/*
 * Checks that a ListSnapshot tells a change of the list from a change of how it is viewed, puts
 * rows, order, name caches and counters back, and names the tables that differ from a database.
 * The fixture builds one satellite, one transponder and channels A, B and C, then captures the
 * snapshot once. Each test edits the database and compares a fresh capture against that snapshot
 * through unchanged(), or calls restoreInto to return to it.
 */
#include "datamodule/ListSnapshot.h"
#include "CommandTest.h"

#include <algorithm>
#include <functional>

using dm::ListSnapshot;

namespace {

class ListSnapshotTest : public CommandTest {
protected:
    void SetUp() override
    {
        const int sat = addSatellite("Astra");
        const int tp = addTransponder(sat, 11000);
        for (const char* name : {"A", "B", "C"})
            addService(name, Tv, tp, sat);
        // Captured after the three channels exist, so every test compares against A, B and C on
        // one transponder.
        before = ListSnapshot::capture(db);
    }
    void rename(int code, const char* name)
    {
        ASSERT_TRUE(db.ServiceTable.locateCode(code));
        db.ServiceTable.edit();
        db.ServiceTable["Name"].setAsString(name);
        db.ServiceTable.post();
    }
    // Captures afresh, passing the earlier snapshot to capture, and compares content only.
    bool unchanged() { return ListSnapshot::capture(db, before.get())->sameContent(*before); }
    std::shared_ptr<const ListSnapshot> before;
};

TEST_F(ListSnapshotTest, TellsAChangeOfTheListFromAChangeOfTheView)
{
    db.ServiceTable.setFilter(QStringLiteral("TypCh=0"));
    db.ServiceTable.sortOn(QStringLiteral("Name"), true);
    EXPECT_TRUE(unchanged()) << "filters, sorts and the current row are how the list is seen";
    // Clears the sort and the filter so the record numbers below address the whole table in its
    // stored order.
    db.ServiceTable.sortOn(QString(), false);
    db.ServiceTable.setFilter(QString());

    // Code 1 is already "B", so posting the same name must not count as a change.
    rename(1, "B");
    EXPECT_TRUE(unchanged()) << "a row posted with the values it had";
    rename(1, "X");
    EXPECT_FALSE(unchanged());
    rename(1, "B");
    // Moving record 3 to 1 turns A B C into C A B. The next two moves, 2 to 1 and then 3 to 2,
    // give A C B and then A B C again.
    EXPECT_TRUE(db.ServiceTable.moveRecord(3, 1));
    EXPECT_FALSE(unchanged()) << "the order is what the file gets";
    EXPECT_TRUE(db.ServiceTable.moveRecord(2, 1));
    EXPECT_TRUE(db.ServiceTable.moveRecord(3, 2));
    EXPECT_TRUE(unchanged()) << "back in the order it had";
    db.SatNameCache[7] = "Gone";
    EXPECT_FALSE(unchanged()) << "the caches name deleted rows";
    db.SatNameCache[7] = QByteArray();
    ASSERT_TRUE(unchanged());
    ++db.FavCount[2];
    EXPECT_FALSE(unchanged()) << "the counters number the next favourite of a group";
}

TEST_F(ListSnapshotTest, PutsRowsOrderAndCachesBack)
{
    // Renames, deletes, edits a cache, appends and fills the counters. One restoreInto must undo
    // all of these.
    rename(0, "Z");
    ASSERT_TRUE(db.SatelliteTable.locateCode(0));
    db.SatelliteTable.deleteRecord();
    db.SatNameCache[0] = "Other";
    db.ServiceTable.append();
    db.ServiceTable.post();
    db.FavCount.fill(9);

    before->restoreInto(db);
    EXPECT_EQ(allServices(), "A B C");
    EXPECT_EQ(names(db.SatelliteTable), "Astra");
    EXPECT_EQ(db.SatNameCache[0], QByteArray("Astra"));
    EXPECT_EQ(db.FavCount, dm::FavCounters{});
    EXPECT_TRUE(unchanged());
    db.ServiceTable.append();
    db.ServiceTable.post();
    EXPECT_EQ(valueOf(db.ServiceTable, 3, "N"), 4) << "the Code counter came back too";
}

TEST_F(ListSnapshotTest, NamesTheTablesAnUndoMustPutBack)
{
    // Maps a table to its position in dataTables(); that position is what the Tables flags are
    // indexed by.
    const auto index = [this](const dm::MemTable& table) {
        const auto tables = db.dataTables();
        return size_t(std::find(tables.begin(), tables.end(), &table) - tables.begin());
    };
    const struct {
        const char* name;
        std::function<void()> change;
        std::vector<const dm::MemTable*> differing;
    } cases[] = {
        {"a filter and a sort",
         [&] {
             db.ServiceTable.setFilter(QStringLiteral("TypCh=1"));
             db.ServiceTable.sortOn(QStringLiteral("Name"), true);
         },
         {}},
        {"a channel renamed", [&] { rename(1, "X"); }, {&db.ServiceTable}},
        {"a channel moved", [&] { ASSERT_TRUE(db.ServiceTable.moveRecord(3, 1)); }, {&db.ServiceTable}},
        {"a satellite added and deleted again: its Code is used up",
         [&] {
             addSatellite("Brief");
             ASSERT_TRUE(db.SatelliteTable.locateCode(1));
             db.SatelliteTable.deleteRecord();
         },
         {&db.SatelliteTable}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the snapshot, so earlier cases leave nothing behind.
        before->restoreInto(db);
        c.change();
        ListSnapshot::Tables expected{};
        for (const dm::MemTable* table : c.differing)
            expected[index(*table)] = true;
        const ListSnapshot::Tables differing = before->tablesDifferingFrom(db);
        EXPECT_EQ(differing, expected);

        // Restoring only the tables flagged as differing must be enough to make the database match
        // the snapshot again.
        before->restoreInto(db, differing);
        EXPECT_TRUE(unchanged());
        EXPECT_EQ(before->tablesDifferingFrom(db), ListSnapshot::Tables{});
    }
}

} // namespace
