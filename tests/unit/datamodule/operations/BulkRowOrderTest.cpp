// The bulk order of a table that the reference order relies on: every row once,
// or nothing changes.
#include "ListBuilder.h"

#include <gtest/gtest.h>

namespace {

// Four TV channels A, B, C and D on one satellite and one transponder at 11494, with rows holding
// their row ids in creation order so a test can name a channel as rows[i].
class BulkRowOrder : public ::testing::Test {
protected:
    BulkRowOrder()
    {
        const int tp = b.transponder(b.satellite("Astra"), 11494);
        for (const char* name : {"A", "B", "C", "D"})
            b.channel(name, ListBuilder::Tv, tp, 1);
        // This is taken before any test filters or deletes, so rows[0] to rows[3] are A to D.
        rows = services.allRows();
    }

    dm::TDM_7xx db;
    ListBuilder b{db};
    dm::MemTable& services = db.ServiceTable;
    std::vector<dm::RowId> rows;
};

} // namespace

TEST_F(BulkRowOrder, AllRowsIgnoreTheFilterAndSkipDeletedRows)
{
    // This filter would match at most one row, yet allRows must still return all four.
    services.setFilter("SvcId=2");
    EXPECT_EQ(services.allRows().size(), 4u);
    services.setFilter("");
    // Deleting B must drop rows[1] from allRows while A, C and D keep their relative order.
    services.gotoBookmark(rows[1]);
    services.deleteRecord();
    EXPECT_EQ(services.allRows(), (std::vector<dm::RowId>{rows[0], rows[2], rows[3]}));
}

TEST_F(BulkRowOrder, PutsTheRowsInTheGivenOrderAndKeepsTheCurrentRow)
{
    services.gotoBookmark(rows[2]);
    // C is current before the call and lands second in D C A B, so bookmark still gives rows[2]
    // and recNo reports 2; next() then reaches A, showing that navigation follows the new order.
    ASSERT_TRUE(services.setRowOrder({rows[3], rows[2], rows[0], rows[1]}));
    EXPECT_EQ(ListBuilder::column(services, "Name"), QStringLiteral("D C A B"));
    EXPECT_EQ(services.bookmark(), rows[2]);
    EXPECT_EQ(services.recNo(), 2);
    services.next();
    EXPECT_EQ(services["Name"].asString(), QByteArray("A"));
}

TEST_F(BulkRowOrder, RefusesAnythingButEveryRowOnceOnAnUnsortedTable)
{
    // With D deleted the live rows are A B C, and each case below breaks the
    // every-live-row-exactly-once rule in one way.
    services.gotoBookmark(rows[3]);
    services.deleteRecord();
    const struct {
        const char* what;
        std::vector<dm::RowId> order;
    } cases[] = {
        {"a row missing", {rows[0], rows[1]}},
        {"a row twice", {rows[0], rows[1], rows[1]}},
        {"a deleted row", {rows[0], rows[1], rows[3]}},
        {"no row id", {rows[0], rows[1], dm::NoRow}},
        {"an id never used", {rows[0], rows[1], dm::RowId(999)}},
    };
    // A refused order must leave the table exactly as it was, still listing A B C.
    for (const auto& c : cases) {
        EXPECT_FALSE(services.setRowOrder(c.order)) << c.what;
        EXPECT_EQ(ListBuilder::column(services, "Name"), QStringLiteral("A B C")) << c.what;
    }
    // Sorting on Name (the order here comes out C B A) makes even a complete, valid order be
    // refused, and the sorted order stays.
    services.sortOn("Name", true);
    EXPECT_FALSE(services.setRowOrder({rows[2], rows[1], rows[0]}));
    EXPECT_EQ(ListBuilder::column(services, "Name"), QStringLiteral("C B A"));
}
