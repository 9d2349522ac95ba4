// The grid models keep the texts they have shown. Whatever changes the tables,
// the next read must show what the tables hold now, in the grid of the changed
// table and in the grids that look values up from it.
#include "GuiApp.h"
#include "datamodule/ListSnapshot.h"

#include "FduHarness.h"
#include "gridview/DBGridEh.h"
#include "gridview/FieldFormat.h"
#include "gridview/ShownRows.h"
#include "gridview/TableModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using grid::TableModel;

namespace {

void readEveryCell(const TableModel& model)
{
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            for (const int role : {Qt::DisplayRole, Qt::CheckStateRole, Qt::EditRole})
                model.data(model.index(row, column), role);
}

// Every cell against the value the table gives for it now.
void expectShowsTheTable(const TableModel& model, const char* grid)
{
    dm::MemTable* table = model.table();
    ASSERT_TRUE(table) << grid;
    ASSERT_EQ(model.rowCount(), table->visibleCount()) << grid;
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const dm::FieldDef* def = model.fieldDefOf(column);
            if (!def)
                continue;
            const QVariant value = table->valueAt(row, model.fieldIndexOf(column));
            const QModelIndex index = model.index(row, column);
            if (def->kind == dm::FieldKind::Boolean) {
                EXPECT_EQ(model.data(index, Qt::CheckStateRole).toInt(),
                          int(value.toBool() ? Qt::Checked : Qt::Unchecked))
                    << grid << " row " << row << " " << def->name.constData();
                continue;
            }
            EXPECT_EQ(model.data(index).toString(), grid::FieldFormat::toText(*def, value))
                << grid << " row " << row << " " << def->name.constData();
        }
    }
}

// Renames the row of `table` whose Code is `code`; the row must be shown.
void rename(dm::MemTable& table, int code, const char* name)
{
    ASSERT_TRUE(table.locateCode(code)) << name;
    table.edit();
    table["Name"].setAsString(QByteArray(name));
    table.post();
}

int valueOf(dm::MemTable& table, dm::RowId row, const char* field)
{
    const dm::MemTable::RowScope scope(table, row);
    return table[field].asInteger();
}

// The demo list with the services, transponders and timers grids over it, every
// cell of them read once, so that each holds the texts it has shown.
struct ShownGrids {
    fdutest::FduHarness h;
    dm::TDM_7xx& db = h.db;
    TableModel services, transponders, timers;

    ShownGrids()
    {
        ensureApp();
        EXPECT_TRUE(h.openPath(QStringLiteral(CE_DEMO_FDU)).ok());
        services.setDataSource(&db.ServiceTable_DataSource);
        transponders.setDataSource(&db.TrTable_DataSource);
        timers.setDataSource(&db.AlarmTableSource);
        EXPECT_GT(services.rowCount(), 4);
        EXPECT_GT(timers.rowCount(), 0);
        readEverything();
    }

    void readEverything()
    {
        for (const TableModel* m : {&services, &transponders, &timers})
            readEveryCell(*m);
    }

    void expectEveryGridShowsItsTable()
    {
        expectShowsTheTable(services, "services");
        expectShowsTheTable(transponders, "transponders");
        expectShowsTheTable(timers, "timers");
    }

    int timerServiceCode() { return valueOf(db.AlarmTable, db.AlarmTable.visibleRowAt(0), "SvcIdx"); }
    int shownServiceCode(int row) { return valueOf(db.ServiceTable, db.ServiceTable.visibleRowAt(row), "Code"); }
    int firstServices(const char* field) { return valueOf(db.ServiceTable, db.ServiceTable.visibleRowAt(0), field); }
};

struct Change {
    const char* name;
    std::function<void(ShownGrids&)> apply;
};

// Several of these reach a grid only through the change stamp: the timers grid
// hears nothing when a channel is renamed, the services grid nothing when a
// satellite or a transponder is, and no grid hears a table whose controls are off.
TEST(ShownValuesTest, AfterEveryKindOfChangeTheGridsShowWhatTheTablesHold)
{
    const std::vector<Change> changes = {
        {"a channel renamed", [](ShownGrids& g) { rename(g.db.ServiceTable, g.shownServiceCode(1), "Renamed"); }},
        {"the channel a timer shows renamed",
         [](ShownGrids& g) { rename(g.db.ServiceTable, g.timerServiceCode(), "Timer Channel"); }},
        {"a channel renamed while the table's controls are off",
         [](ShownGrids& g) {
             g.db.ServiceTable.disableControls();
             rename(g.db.ServiceTable, g.shownServiceCode(0), "Quiet");
         }},
        {"the channel a timer shows deleted",
         [](ShownGrids& g) {
             ASSERT_TRUE(g.db.ServiceTable.locateCode(g.timerServiceCode()));
             g.db.ServiceTable.deleteRecord();
         }},
        {"a channel appended",
         [](ShownGrids& g) {
             g.db.ServiceTable.append();
             g.db.ServiceTable.post();
         }},
        {"a channel edited out of the filter",
         [](ShownGrids& g) {
             g.db.ServiceTable.setFilter(QStringLiteral("TypCh=1"));
             g.readEverything();
             g.db.ServiceTable.first();
             g.db.ServiceTable.edit();
             g.db.ServiceTable["TypCh"].setAsInteger(0);
             g.db.ServiceTable.post();
         }},
        {"the filter changed", [](ShownGrids& g) { g.db.ServiceTable.setFilter(QStringLiteral("TypCh=0")); }},
        {"a find on top of the filter",
         [](ShownGrids& g) {
             g.db.ServiceTable.setTextFilter("Name", [](const QByteArray& name) { return name.contains('e'); });
         }},
        {"sorted by name", [](ShownGrids& g) { g.db.ServiceTable.sortOn(QStringLiteral("Name"), true); }},
        {"a channel moved", [](ShownGrids& g) { ASSERT_TRUE(g.db.ServiceTable.moveRecord(1, 4)); }},
        {"the channel order set at once",
         [](ShownGrids& g) {
             std::vector<dm::RowId> rows = g.db.ServiceTable.allRows();
             std::reverse(rows.begin(), rows.end());
             ASSERT_TRUE(g.db.ServiceTable.setRowOrder(rows));
         }},
        {"the satellite of the first channel renamed",
         [](ShownGrids& g) { rename(g.db.SatelliteTable, g.firstServices("SatIdx"), "Renamed Sat"); }},
        {"the transponder of the first channel given another frequency",
         [](ShownGrids& g) {
             ASSERT_TRUE(g.db.TrTable.locateCode(g.firstServices("TpIdx")));
             g.db.TrTable.edit();
             g.db.TrTable["Freq"].setAsInteger(12345);
             g.db.TrTable.post();
         }},
        {"an undo step back to the loaded list",
         [](ShownGrids& g) {
             const auto loaded = dm::ListSnapshot::capture(g.db);
             rename(g.db.SatelliteTable, g.firstServices("SatIdx"), "Before Undo");
             rename(g.db.ServiceTable, g.shownServiceCode(0), "Before Undo");
             g.readEverything();
             loaded->restoreInto(g.db);
         }},
        {"the file opened again",
         [](ShownGrids& g) {
             rename(g.db.SatelliteTable, g.firstServices("SatIdx"), "Before Load");
             g.readEverything();
             ASSERT_TRUE(g.h.openPath(QStringLiteral(CE_DEMO_FDU)).ok());
         }},
        {"the tables emptied", [](ShownGrids& g) { g.db.EmptyTables(); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        ShownGrids g;
        change.apply(g);
        g.expectEveryGridShowsItsTable();
    }
}

// The reference list and a trial save work on databases of their own: their
// changes must not make the window's grids build their texts again.
TEST(ShownValuesTest, TextsAreBuiltAgainAfterAChangeToTheirOwnDatabaseOnly)
{
    dm::TDM_7xx mine;
    dm::TDM_7xx other;
    int builds = 0;
    grid::ShownRows rows([&](int, std::vector<grid::ShownCell>& cells) {
        ++builds;
        cells.assign(1, {});
        return true;
    });
    rows.countChangesOf(&mine.ServiceTable);
    const auto addSatellite = [](dm::TDM_7xx& db) {
        db.SatelliteTable.append();
        db.SatelliteTable.post();
    };
    ASSERT_TRUE(rows.cell(0, 0, 1));
    addSatellite(other);
    ASSERT_TRUE(rows.cell(0, 0, 1));
    EXPECT_EQ(builds, 1);
    addSatellite(mine); // a satellite name the channels show
    ASSERT_TRUE(rows.cell(0, 0, 1));
    EXPECT_EQ(builds, 2);
}

TEST(ShownValuesTest, ALanguageSwitchRetitlesTheGridAndKeepsItsValuesTrue)
{
    ShownGrids g;
    grid::DBGridEh grid;
    grid.setDataSource(&g.db.ServiceTable_DataSource);
    readEveryCell(*grid.tableModel());
    QSignalSpy titles(grid.tableModel(), &QAbstractItemModel::headerDataChanged);
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&grid, &languageChange);
    EXPECT_EQ(titles.count(), 1);
    expectShowsTheTable(*grid.tableModel(), "services");
}

TEST(ShownValuesTest, AModelMovedToAnotherTableShowsThatTable)
{
    ShownGrids g;
    g.services.setDataSource(&g.db.FavTable_DataSource);
    expectShowsTheTable(g.services, "favourites");
}

} // namespace
