/*
 * Tests the rules the database runs when rows are appended, posted, deleted or scrolled: default
 * values of new rows, the name and frequency caches behind calculated columns, cascades from
 * services to favourites and favourite bits, bulk deletes through a filter, control binding,
 * ClearFilters and snapshots. The fixture builds one TDM_7xx per test and connects RecordingHooks
 * in SetUp, so the panel and spin-edit texts the rules write are logged in hooks.calls. The
 * helpers leave the posted row current, so later rules take it as the current satellite,
 * transponder, service or group.
 */
#include "RuleRecorders.h"
#include "TableRecorders.h"
#include "datamodule/ListSnapshot.h"
#include "datamodule/TDM_7xx.h"

#include <gtest/gtest.h>

using namespace dm;
using namespace dmtest;

namespace {

class ChannelRules : public ::testing::Test {
protected:
    TDM_7xx dm;
    RecordingHooks hooks;
    // The hooks connect before any row is added, so every text written during the test is
    // recorded.
    void SetUp() override { hooks.listenTo(dm); }

    void addSatellite(const char* name)
    {
        dm.SatelliteTable.append();
        dm.SatelliteTable["Name"].setAsString(name);
        dm.SatelliteTable.post();
    }
    void addTransponder(int satIdx, int freq)
    {
        dm.TrTable.append();
        dm.TrTable["SatIdx"].setAsInteger(satIdx);
        dm.TrTable["Freq"].setAsInteger(freq);
        dm.TrTable.post();
    }
    // Returns the new service's Code, read while the posted row is still current.
    int addService(int typCh, int satIdx = 0, int tpIdx = 0, int favIdx = 0)
    {
        dm.ServiceTable.append();
        dm.ServiceTable["TypCh"].setAsInteger(typCh);
        dm.ServiceTable["SatIdx"].setAsInteger(satIdx);
        dm.ServiceTable["TpIdx"].setAsInteger(tpIdx);
        dm.ServiceTable["FavIdx"].setAsInteger(favIdx);
        dm.ServiceTable.post();
        return dm.ServiceTable["Code"].asInteger();
    }
    void addGroup()
    {
        dm.GroupFavTable.append();
        dm.GroupFavTable.post();
    }
    // A favourite entry of the current group for service `code`.
    void addFavourite(int code)
    {
        // Locating the service makes it current, so the favourite posted next takes this service
        // and the current group.
        ASSERT_TRUE(dm.ServiceTable.locateCode(code));
        dm.FavTable.append();
        dm.FavTable.post();
    }
};

TEST_F(ChannelRules, NewSatelliteGetsItsDefaultsAndShowsItsNumber)
{
    addSatellite("Astra");
    // Cleared after the first satellite, so only the second append's texts are checked.
    hooks.calls.clear();
    dm.SatelliteTable.append();
    dm.SatelliteTable.post();
    // The second satellite is number 2 on panel 1, and its default name is cached under its code
    // 1.
    EXPECT_EQ(dm.SatelliteTable["N"].asInteger(), 2);
    EXPECT_EQ(dm.SatelliteTable["Name"].asString(), "New_Satellite");
    EXPECT_EQ(dm.SatelliteTable["Lnb_Index"].asInteger(), 255);
    EXPECT_EQ(dm.SatelliteTable["USALS"].asFloat(), 0.0);
    EXPECT_FALSE(dm.SatelliteTable["USALS"].isNull());
    EXPECT_EQ(dm.SatelliteTable["Position"].asInteger(), 0);
    EXPECT_TRUE(hooks.calls.contains("panel 1 = 2"));
    EXPECT_EQ(dm.SatNameCache[1], "New_Satellite");
}

TEST_F(ChannelRules, NewTransponderBelongsToTheCurrentSatellite)
{
    addSatellite("A");
    addSatellite("B");
    // Satellite A, code 0, is made current, so the new transponder takes SatIdx 0 and A's name.
    dm.SatelliteTable.first();
    hooks.calls.clear();
    dm.TrTable.append();
    dm.TrTable.post();
    EXPECT_EQ(dm.TrTable["SatIdx"].asInteger(), 0);
    EXPECT_EQ(dm.TrTable["N"].asInteger(), 1);
    EXPECT_EQ(dm.TrTable["Freq"].asInteger(), 0);
    EXPECT_FALSE(dm.TrTable["Used"].isNull());
    EXPECT_EQ(dm.TrTable["SatName"].asString(), "A");
    EXPECT_TRUE(hooks.calls.contains("panel 3 = 1"));
}

TEST_F(ChannelRules, NewServiceCountsTheVisibleServicesAndTakesTheCurrentTransponder)
{
    addSatellite("A");
    addSatellite("B");
    addTransponder(1, 11000);
    addTransponder(1, 12000);
    dm.TrTable.first();
    // Twelve TV services and one radio service: under TypCh=1 twelve are visible, so LogicalChNum
    // is 12, while N counts all 13 stored rows plus one, giving 14.
    for (int i = 0; i < 12; ++i)
        addService(1);
    addService(0);
    dm.ServiceTable.setFilter("TypCh=1");
    hooks.calls.clear();
    dm.ServiceTable.append();
    EXPECT_EQ(dm.ServiceTable["LogicalChNum"].asInteger(), 12);
    EXPECT_EQ(dm.ServiceTable["N"].asInteger(), 14);
    EXPECT_EQ(dm.ServiceTable["Name"].asString(), "New Channel");
    // The current transponder is code 0 on satellite 1, so the new service takes TpIdx 0 and
    // SatIdx 1 from it.
    EXPECT_EQ(dm.ServiceTable["TpIdx"].asInteger(), 0);
    EXPECT_EQ(dm.ServiceTable["SatIdx"].asInteger(), 1);
    EXPECT_EQ(dm.ServiceTable["VideoPid"].asInteger(), 0);
    EXPECT_TRUE(dm.ServiceTable["TypCh"].isNull());
    EXPECT_TRUE(hooks.calls.contains("panel 5 = 12"));
    dm.ServiceTable.post();
    EXPECT_EQ(dm.ServiceTable.recordCount(), 12); // no type yet: gone from the TV view
}

TEST_F(ChannelRules, CalculatedColumnsFollowTheCachesAndStayInBounds)
{
    addSatellite("Astra");
    addTransponder(0, 11000);
    for (int i = 0; i < 7; ++i)
        addTransponder(0, 12000 + i); // transponder code 7 has 12006
    addService(1, 0, 7);
    EXPECT_EQ(dm.ServiceTable["SatName"].asString(), "Astra");
    EXPECT_EQ(dm.ServiceTable["TpName"].asInteger(), 12006);

    // Renaming the satellite updates the name cache, and the SatName columns of both tables follow
    // it.
    dm.SatelliteTable.edit();
    dm.SatelliteTable["Name"].setAsString("Hotbird");
    dm.SatelliteTable.post();
    EXPECT_EQ(dm.ServiceTable["SatName"].asString(), "Hotbird");
    EXPECT_EQ(dm.TrTable["SatName"].asString(), "Hotbird");

    // Deleting transponder 7 leaves its frequency in the cache, so the service still shows 12006.
    ASSERT_TRUE(dm.TrTable.locateCode(7));
    dm.TrTable.deleteRecord();
    EXPECT_EQ(dm.ServiceTable["TpName"].asInteger(), 12006); // the cache outlives the row

    // Any index below zero, or at or beyond a cache's size, shows an empty name and frequency 0.
    for (int bad : {-1, SatNameCacheSize, TpFreqCacheSize, 1 << 30}) {
        dm.ServiceTable.edit();
        dm.ServiceTable["SatIdx"].setAsInteger(bad);
        dm.ServiceTable["TpIdx"].setAsInteger(bad);
        dm.ServiceTable.post();
        EXPECT_EQ(dm.ServiceTable["SatName"].asString(), "") << bad;
        EXPECT_EQ(dm.ServiceTable["TpName"].asInteger(), 0) << bad;
    }
    // Codes out of range must not overwrite any cache slot; entry 0 still holds the first
    // transponder's 11000.
    for (int bad : {-5, TpFreqCacheSize}) {
        dm.TrTable.append();
        dm.TrTable["Code"].setAsInteger(bad);
        dm.TrTable.post(); // writes no cache entry
        dm.SatelliteTable.append();
        dm.SatelliteTable["Code"].setAsInteger(bad);
        dm.SatelliteTable.post();
    }
    EXPECT_EQ(dm.TpFreqCache[0], 11000);
}

TEST_F(ChannelRules, DeletingAServiceDeletesItsFavouritesInEveryGroup)
{
    addGroup();
    addGroup();
    const int kept = addService(1);
    // The deleted service is in both groups, mask 0x3, and has a favourite in each; the kept one
    // is only in the first group.
    const int gone = addService(1, 0, 0, 0x3);
    dm.GroupFavTable.first();
    addFavourite(gone);
    addFavourite(kept);
    dm.GroupFavTable.last();
    addFavourite(gone);
    ASSERT_TRUE(dm.ServiceTable.locateCode(gone));
    dm.ServiceTable.deleteRecord();
    // The cascade leaves FavTable filtered on the deleted service's code, with no rows left under
    // that filter.
    EXPECT_EQ(dm.FavTable.filter(), QStringLiteral("Service_Code = %1").arg(gone));
    EXPECT_EQ(dm.FavTable.recordCount(), 0);
    dm.FavTable.setFilter("");
    EXPECT_EQ(column(dm.FavTable, "Service_Code"), std::to_string(kept));
    EXPECT_EQ(column(dm.ServiceTable, "Code"), std::to_string(kept));
}

TEST_F(ChannelRules, DeletingAFavouriteClearsTheBitOfTheCurrentGroup)
{
    for (int i = 0; i < 3; ++i)
        addGroup();
    // Bit 2 belongs to the current group, N 3; the expected 0 shows the delete clears it and drops
    // bits 16 and 18 as well.
    const int code = addService(1, 0, 0, 0x00050004);
    dm.GroupFavTable.last(); // N 3
    addFavourite(code);
    dm.FavTable.deleteRecord();
    ASSERT_TRUE(dm.ServiceTable.locateCode(code));
    EXPECT_EQ(dm.ServiceTable["FavIdx"].asInteger(), 0x0000);
}

TEST_F(ChannelRules, FavouriteOfAnUnknownServiceOrWithoutGroupIsDeletedSafely)
{
    const int code = addService(1, 0, 0, 0x8001);
    dm.FavTable.append(); // no current group
    dm.FavTable.post();
    dm.FavTable.deleteRecord(); // group N reads 0: no bit of a group, the high bits are dropped
    ASSERT_TRUE(dm.ServiceTable.locateCode(code));
    EXPECT_EQ(dm.ServiceTable["FavIdx"].asInteger(), 0x8001);

    // With a group current but Service_Code 99 naming no service, the favourite is deleted and the
    // service's mask stays 0x8001.
    addGroup();
    dm.FavTable.append();
    dm.FavTable["Service_Code"].setAsInteger(99);
    dm.FavTable.post();
    dm.FavTable.deleteRecord();
    EXPECT_EQ(dm.FavTable.totalCount(), 0);
    EXPECT_EQ(dm.ServiceTable["FavIdx"].asInteger(), 0x8001);
}

TEST_F(ChannelRules, FavouriteCopiesTheCurrentServiceAndGroup)
{
    addSatellite("Astra");
    addGroup();
    addGroup();
    const int code = addService(0, 0);
    // The second group stays current, so GroupFav_Code is 1; N stays null until post.
    dm.FavTable.append();
    EXPECT_EQ(dm.FavTable["GroupFav_Code"].asInteger(), 1);
    EXPECT_EQ(dm.FavTable["Service_Code"].asInteger(), code);
    EXPECT_EQ(dm.FavTable["TypCh"].asInteger(), 0);
    EXPECT_FALSE(dm.FavTable["TypCh"].isNull());
    EXPECT_EQ(dm.FavTable["SatName"].asString(), "Astra");
    EXPECT_TRUE(dm.FavTable["N"].isNull());
}

TEST_F(ChannelRules, DeleteTranspondersWhereLeavesTheServices)
{
    // Transponders on satellites 1, 2, 2, 3, 2 get codes 0..4; the service sits on transponder 1,
    // which is on satellite 2.
    for (int sat : {1, 2, 2, 3, 2})
        addTransponder(sat, 10000 + sat);
    addService(1, 2, 1);
    // The filter stays in place with the table empty under it, and the service whose transponder
    // was deleted remains.
    dm.DeleteTranspondersWhere("SatIdx=2");
    EXPECT_EQ(dm.TrTable.filter(), "SatIdx=2");
    EXPECT_TRUE(dm.TrTable.isEmpty());
    dm.TrTable.setFilter("");
    EXPECT_EQ(column(dm.TrTable, "SatIdx"), "1 3");
    EXPECT_EQ(dm.ServiceTable.totalCount(), 1);
    EXPECT_FALSE(dm.TrTable.controlsDisabled());
}

TEST_F(ChannelRules, DeleteServicesWhereRunsTheCascadeForEachService)
{
    addGroup();
    dm.GroupFavTable.first();
    for (int i = 0; i < 6; ++i) {
        // Services alternate by i % 2, so codes 1, 3 and 5 are TV; each gets a favourite in the
        // one group.
        const int code = addService(i % 2, 0, i % 3, 1);
        addFavourite(code);
    }
    dm.DeleteServicesWhere("TypCh=1");
    EXPECT_EQ(dm.ServiceTable.filter(), "TypCh=1");
    dm.ServiceTable.setFilter("");
    EXPECT_EQ(column(dm.ServiceTable, "Code"), "0 2 4");
    dm.FavTable.setFilter("");
    // The TV services' favourites go with them, leaving those of services 0, 2 and 4.
    EXPECT_EQ(column(dm.FavTable, "Service_Code"), "0 2 4");
}

TEST_F(ChannelRules, DeleteWhereWithABadFilterLeavesTheTablesAttached)
{
    addService(1);
    // The bad filter throws FilterError, yet the controls are enabled again, the data source is
    // bound and no row is removed.
    EXPECT_THROW(dm.DeleteServicesWhere("Nonsense=1"), FilterError);
    EXPECT_FALSE(dm.ServiceTable.controlsDisabled());
    EXPECT_EQ(dm.ServiceTable_DataSource.dataSet(), &dm.ServiceTable);
    EXPECT_EQ(dm.ServiceTable.totalCount(), 1);
}

TEST_F(ChannelRules, BindingDoesNotNestButDisablingDoes)
{
    RecordingObserver obs;
    obs.attach(dm.ServiceTable);
    // Detaching unbinds the service source but not the timers' source, and disables the timer
    // table; two detaches need two attaches before the controls are enabled, though one attach
    // rebinds the sources.
    dm.DetachControls();
    EXPECT_EQ(dm.ServiceTable_DataSource.dataSet(), nullptr);
    EXPECT_EQ(dm.AlarmTableSource.dataSet(), &dm.AlarmTable);
    EXPECT_TRUE(dm.AlarmTable.controlsDisabled());
    dm.DetachControls();
    dm.AttachControls();
    EXPECT_EQ(dm.ServiceTable_DataSource.dataSet(), &dm.ServiceTable);
    EXPECT_TRUE(dm.ServiceTable.controlsDisabled());
    // While controls are disabled the observer sees nothing; the final attach brings one reset and
    // current row 0.
    addService(1);
    EXPECT_TRUE(obs.log.empty());
    dm.AttachControls();
    for (MemTable* t : dm.dataTables())
        EXPECT_FALSE(t->controlsDisabled());
    EXPECT_EQ(obs.log, (std::vector<std::string>{"reset", "/reset", "cur 0"}));
}

TEST_F(ChannelRules, ClearFiltersLeavesTheTimersAlone)
{
    dm.ServiceTable.setFilter("TypCh=1");
    dm.TrTable.setFilter("SatIdx=1");
    dm.FavTable.setFilter("TypCh=0");
    dm.AlarmTable.setFilter("alarmDays=1");
    // Only the service, transponder and favourite filters are cleared.
    dm.ClearFilters();
    for (MemTable* t : {&dm.ServiceTable, &dm.TrTable, &dm.FavTable})
        EXPECT_EQ(t->filter(), "");
    EXPECT_EQ(dm.AlarmTable.filter(), "alarmDays=1");
}

TEST_F(ChannelRules, ScrollingWritesTheSpinEdits)
{
    addSatellite("A");
    addSatellite("B");
    for (int i = 0; i < 3; ++i)
        addTransponder(0, 11000);
    addService(1);
    dm.ServiceTable.edit();
    dm.ServiceTable["N"].setAsInteger(42);
    dm.ServiceTable.post();
    hooks.calls.clear();
    // The four moves write, in order, satellite number 1 to spin 3, transponder numbers to spin 4,
    // and the service's N 42 to spins 1 and 2.
    dm.SatelliteTable.first();
    dm.TrTable.setFilter("Freq=11000");
    dm.TrTable.last();
    dm.ServiceTable.first();
    EXPECT_EQ(hooks.calls, QStringList({"spin 3 = 1", "spin 4 = 1", "spin 4 = 3", "spin 1 = 42", "spin 2 = 42"}));
}

TEST_F(ChannelRules, SnapshotRestoresTablesAndCaches)
{
    addSatellite("Astra");
    addTransponder(0, 11000);
    // Captured before the rename and the delete; restoring brings back the rows and the name
    // cache, so SatName reads Astra again.
    const auto snap = dm::ListSnapshot::capture(dm);
    dm.SatelliteTable.edit();
    dm.SatelliteTable["Name"].setAsString("Other");
    dm.SatelliteTable.post();
    dm.TrTable.deleteRecord();
    snap->restoreInto(dm);
    EXPECT_EQ(dm.SatelliteTable["Name"].asString(), "Astra");
    EXPECT_EQ(dm.SatNameCache[0], "Astra");
    EXPECT_EQ(dm.TrTable["SatName"].asString(), "Astra");
    EXPECT_EQ(dm.TrTable.totalCount(), 1);
}

} // namespace
