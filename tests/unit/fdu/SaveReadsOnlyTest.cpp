// A save only reads the tables: it walks every row whatever the user's filter,
// leaves filters and current rows alone, and gives the rows their new numbers
// only once the file is written. A refused save leaves tables, file object and
// files as they were.
#include "FduHarness.h"
#include "fdu/CFdu.h"
#include "fdu/DatabaseFile.h"

#include "datamodule/TDM_7xx.h"

#include <QFile>
#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

using fdutest::FduHarness;

namespace {

// What a save could change of one table: each row's numbers in table order,
// the filter and the current row.
QStringList tableState(dm::MemTable& table)
{
    QStringList state{table.filter(), QString::number(table.currentRow())};
    const auto valueOf = [&table](const char* field) {
        return table.fieldIndex(field) >= 0 ? table[field].asInteger() : 0;
    };
    for (const dm::RowId row : table.allRows()) {
        dm::MemTable::RowScope scope(table, row);
        state << QStringLiteral("%1:%2:%3").arg(valueOf("Code")).arg(valueOf("N")).arg(valueOf("NameIndex"));
    }
    return state;
}

QList<QStringList> databaseState(dm::TDM_7xx& db)
{
    QList<QStringList> state;
    for (dm::MemTable* table : db.dataTables())
        state << tableState(*table);
    return state;
}

// The demo list with edits a save would renumber and a group name it would
// write, seen through a filter with a current row that is not the first.
class SaveReadsOnly : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(h.openPath(QStringLiteral(CE_DEMO_FDU)).ok());
        dm::MemTable& services = h.db.ServiceTable;
        ASSERT_TRUE(services.moveRecord(services.totalCount(), 1));
        ASSERT_TRUE(h.db.SatelliteTable.moveRecord(h.db.SatelliteTable.totalCount(), 1));
        h.db.GroupFavTable.first();
        h.db.GroupFavTable.edit();
        h.db.groupFav.name.setAsString("Renamed");
        h.db.GroupFavTable.post();
        services.setFilter(QStringLiteral("TypCh=0"));
        services.next();
        services.next();
        h.db.TrTable.setFilter(QStringLiteral("SatIdx=1"));
        h.db.TrTable.last();
    }

    FduHarness h;
};

TEST_F(SaveReadsOnly, ARefusedSaveChangesNoTableNoFileStateAndNoFile)
{
    const struct {
        const char* what;
        std::function<void(FduHarness&)> prepare;
        QString target;
    } cases[] = {
        {"the list no longer fits the file", [](FduHarness& harness) { harness.file.FileSize = 4096; },
         QStringLiteral("short.fdu")},
        {"the target cannot be written", [](FduHarness&) {}, QStringLiteral("missing/list.fdu")},
        {"a satellite key beyond what the file can renumber",
         [](FduHarness& harness) {
             harness.db.SatelliteTable.append();
             harness.db.satellite.code.setAsInteger(1250);
             harness.db.SatelliteTable.post();
         },
         QStringLiteral("keys.fdu")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare(h);
        h.file.FilePath = h.path(c.target);
        h.file.Reset(); // as the save command does first
        const QList<QStringList> tablesBefore = databaseState(h.db);
        const fdu::FileState fileBefore = h.file.state();

        const fdu::FileResult result = fdu::saveFile(h.file, h.db);

        EXPECT_FALSE(result.ok());
        EXPECT_EQ(databaseState(h.db), tablesBefore);
        EXPECT_TRUE(h.file.state() == fileBefore);
        EXPECT_FALSE(QFile::exists(h.path(c.target)));
        SetUp(); // the next case starts from the list as it was
    }
}

TEST_F(SaveReadsOnly, ASaveWritesEveryRowAndLeavesFiltersAndCurrentRowsAlone)
{
    const QString serviceFilter = h.db.ServiceTable.filter();
    const int currentService = h.db.service.code.asInteger();
    const int currentTransponder = h.db.transponder.code.asInteger();
    h.db.SatelliteTable.first();
    ASSERT_NE(h.db.satellite.n.asInteger(), 1) << "the satellite moved to the top still has its old number";

    const QByteArray filtered = h.save(QStringLiteral("filtered.fdu"));

    ASSERT_FALSE(filtered.isEmpty());
    EXPECT_EQ(h.db.ServiceTable.filter(), serviceFilter);
    EXPECT_EQ(h.db.service.code.asInteger(), currentService);
    EXPECT_EQ(h.db.transponder.code.asInteger(), currentTransponder);
    // Once written, the rows carry the numbers of the file.
    h.db.SatelliteTable.first();
    EXPECT_EQ(h.db.satellite.n.asInteger(), 1);
    h.db.ServiceTable.setFilter(QStringLiteral("TypCh=1"));
    h.db.ServiceTable.first();
    EXPECT_EQ(h.db.service.n.asInteger(), 1);
    EXPECT_EQ(h.db.service.nameIndex.asInteger(), 0);

    h.db.ClearFilters();
    EXPECT_EQ(h.save(QStringLiteral("unfiltered.fdu")), filtered) << "the filter does not change what is written";
}

} // namespace
