/*
 * Tests the database's table layout and basics: the field order of each table and which tables
 * honour a filter, the titles, widths and edit masks of shown fields, the lookup lists, the
 * binding of data sources, lookup fields for unknown keys, change counting per database, and
 * EmptyTables. Each test builds its own TDM_7xx, so no state carries from one test to the next.
 * Rows are added with append and post, and results are compared as text built by the helpers at
 * the top.
 */
#include "RuleRecorders.h"
#include "TableRecorders.h"
#include "datamodule/TDM_7xx.h"
#include "tableengine/Cp1251.h"

#include <gtest/gtest.h>

using namespace dm;
using namespace dmtest;

namespace {

// Space-separated field names in definition order; the first name gets no leading separator.
std::string fieldNames(const MemTable& t)
{
    std::string out;
    // Two appends, not (separator + name): GCC 12 at -O3 reports a false -Wrestrict
    // for a string literal joined to a temporary string.
    for (const FieldDef& f : t.fieldDefs())
        out.append(out.empty() ? "" : " ").append(f.name.toStdString());
    return out;
}

// Moves the table's cursor from first to eof and formats each row as Code=Name;, decoding Name
// from CP1251 so the Cyrillic texts compare as Unicode.
std::string lookupRows(MemTable& t)
{
    std::string out;
    for (t.first(); !t.eof(); t.next())
        out += std::to_string(t["Code"].asInteger()) + "=" + Cp1251::toUnicode(t["Name"].asString()).toStdString()
               + ";";
    return out;
}

TEST(ChannelDatabase, TablesHaveTheirFieldsInOrderAndOnlyThreeAreFiltered)
{
    TDM_7xx dm;
    // Each entry pairs a table with its expected field list and whether a filter can hide its
    // rows.
    struct Expect {
        MemTable* table;
        const char* fields;
        bool filtered;
    } expects[] = {
        {&dm.SatelliteTable, "Code N Name USALS Position Lnb_Index", false},
        {&dm.TrTable,
         "Code N NetName Freq Sr OrgNetId TsId SatIdx NameIndex Polar EchoEit BellEit ResBit Polar_Lookup SatName "
         "Used",
         true},
        {&dm.ServiceTable,
         "Code N LogicalChNum CodePage Name SvcId PmtPid PcrPid VideoPid AudioPid SatName TpName IsAc3 AudioAuto "
         "AudioRes NameIndex TpIdx FavIdx CaSystemId CurCaSystem TunerNum IsSkip IsCas IsLock IsRenamed IsEitAvail "
         "SoundMode SoundLevel MarkBit DelCheck ResBit TypCh SatIdx CaSystem",
         true},
        {&dm.GroupFavTable, "Code N Name", false},
        {&dm.LnbTable,
         "Code N Type ResByte Freq LowFreq HighFreq Diseqc10Name Diseqc11Name Diseqc10 Diseqc11 Legacy SkewHor "
         "SkewVer LnbPower V12 Kh22 Positioner Used ResBit PositionerIdx",
         false},
        {&dm.FavTable, "Code N GroupFav_Code Service_Code TypCh SeviceName SatName", true},
        {&dm.AlarmTable,
         "Code STime ETime LongTime SDate alarmDays alarmDaysName alarmType alarmTypeName alarmSvcType SvcTypeName "
         "alarmMode alarmModeName SvcIdx SvcName",
         false},
    };
    for (const Expect& e : expects) {
        EXPECT_EQ(fieldNames(*e.table), e.fields) << e.table->name().constData();
        // A filter on an unfiltered table is kept but lets every row through.
        e.table->append();
        e.table->post();
        e.table->setFilter("Code=99");
        EXPECT_EQ(e.table->recordCount(), e.filtered ? 0 : 1) << e.table->name().constData();
    }
}

TEST(ChannelDatabase, ShownFieldsCarryTheirTitlesAndWidths)
{
    TDM_7xx dm;
    std::string shown;
    // Only visible fields count; each is written as title/width, with c added when centred, and
    // each ends with |.
    for (const FieldDef& f : dm.LnbTable.fieldDefs())
        if (f.visible)
            shown += f.title().toStdString() + "/" + std::to_string(f.displayWidth) + (f.centred ? "c" : "") + "|";
    EXPECT_EQ(shown, "N/3c|Freq\\Single/5|LowFreq\\Universal/10|HighFreq\\Universal/4|Diseqc 1.0 /6|Diseqc 1.1/6|"
                     "LnbPower/5|V12/3|Kh22/4|Used/3|");
    // Fields 1 and 4 of the timer table are STime and SDate in the field list above, the fields
    // with input masks.
    const FieldDef& start = dm.AlarmTable.fieldDefs()[1];
    EXPECT_EQ(start.title(), QString::fromUtf8("Время начала"));
    EXPECT_EQ(start.editMask, "!90:00;1;_");
    EXPECT_EQ(dm.AlarmTable.fieldDefs()[4].editMask, "!99/99/00;1;_");
}

TEST(ChannelDatabase, LookupListsAreFilledInTheirOrder)
{
    TDM_7xx dm;
    // Each lookup list is checked in row order from code 0.
    EXPECT_EQ(lookupRows(dm.PolarName), "0=V;1=H;");
    EXPECT_EQ(lookupRows(dm.SoundMode), "0=Stereo;1=Mono;2=Left;3=Right;");
    EXPECT_EQ(lookupRows(dm.ChMode), "0=Radio;1=TV;");
    EXPECT_EQ(lookupRows(dm.PositionerMode), "0=Off;1=DiSEqC 1.2;2=USALS;");
    EXPECT_EQ(lookupRows(dm.DiSEqC_10Mode), "0=Off;1=1/4;2=2/4;3=3/4;4=4/4;");
    EXPECT_EQ(lookupRows(dm.DiSEqC_11Mode), "0=Off;1=1/4;2=2/4;3=3/4;4=4/4;");
    EXPECT_EQ(lookupRows(dm.TypLNBMode), "0=Single;1=Universal;2=OCS-DP;3=Legacy Twin 1;4=Legacy Twin 2;"
                                         "5=Legacy Quad 1;6=Legacy Quad 2;");
    EXPECT_EQ(lookupRows(dm.AlarmMode), "0=Off;1=Один раз;2=Ежедневно;3=Еженедельно;");
    EXPECT_EQ(lookupRows(dm.AlarmType), "0=Play;1=Recording;");
}

TEST(ChannelDatabase, DataSourcesAreNamedAndBoundToTheirTables)
{
    TDM_7xx dm;
    const std::pair<DataSource*, MemTable*> sources[] = {
        {&dm.SatelliteTable_DataSource, &dm.SatelliteTable},
        {&dm.LnbTable_DataSource, &dm.LnbTable},
        {&dm.TrTable_DataSource, &dm.TrTable},
        {&dm.ServiceTable_DataSource, &dm.ServiceTable},
        {&dm.GroupFavTable_DataSource, &dm.GroupFavTable},
        {&dm.FavTable_DataSource, &dm.FavTable},
        {&dm.AlarmTableSource, &dm.AlarmTable},
        {&dm.ChMode_DataSource, &dm.ChMode},
        {&dm.SoundMode_DataSource, &dm.SoundMode},
        {&dm.TypLNBMode_DataSource, &dm.TypLNBMode},
        {&dm.PositionerMode_DataSource, &dm.PositionerMode},
        {&dm.AlarmModeSource, &dm.AlarmMode},
        {&dm.AlarmTypeSource, &dm.AlarmType},
    };
    // Each source must point at its table and have an object name that begins with the table's
    // name.
    for (const auto& [source, table] : sources) {
        EXPECT_EQ(source->dataSet(), table);
        EXPECT_TRUE(source->objectName().startsWith(QString::fromLatin1(table->name())));
    }
}

TEST(ChannelDatabase, LookupFieldsShowEmptyForUnknownKeysAndKeepTheStoredValue)
{
    TDM_7xx dm;
    // While the row is still being inserted, the lookup already shows the text for Polar 1.
    dm.TrTable.append();
    dm.TrTable["Polar"].setAsInteger(1);
    EXPECT_EQ(dm.TrTable["Polar_Lookup"].asString(), "H");
    // Polar 2 has no row in the polarity list, so after post the lookup reads empty while the
    // stored 2 is kept.
    dm.TrTable["Polar"].setAsInteger(2);
    dm.TrTable.post();
    EXPECT_EQ(dm.TrTable["Polar_Lookup"].asString(), "");
    EXPECT_EQ(dm.TrTable["Polar"].asInteger(), 2);

    dm.LnbTable.append();
    // 9 lies outside the DiSEqC 1.0 list 0..4, so its name reads empty, while 3 maps to 3/4.
    dm.LnbTable["Diseqc10"].setAsInteger(9);
    dm.LnbTable["Diseqc11"].setAsInteger(3);
    dm.LnbTable.post();
    EXPECT_EQ(dm.LnbTable["Diseqc10Name"].asString(), "");
    EXPECT_EQ(dm.LnbTable["Diseqc11Name"].asString(), "3/4");

    dm.ServiceTable.append();
    dm.ServiceTable["Name"].setAsString("One");
    dm.ServiceTable.post();
    // The new favourite takes the current service, so SeviceName reads One; pointing it at code
    // 42, which has no service, empties the name.
    dm.FavTable.append();
    dm.FavTable.post();
    EXPECT_EQ(dm.FavTable["SeviceName"].asString(), "One");
    dm.FavTable.edit();
    dm.FavTable["Service_Code"].setAsInteger(42);
    dm.FavTable.post();
    EXPECT_EQ(dm.FavTable["SeviceName"].asString(), "");
}

TEST(ChannelDatabase, ServiceFilterByType)
{
    TDM_7xx dm;
    // Services typed TV, radio, TV get codes 0, 1, 2; the TypCh=1 filter keeps 0 and 2.
    for (int typ : {1, 0, 1}) {
        dm.ServiceTable.append();
        dm.ServiceTable["TypCh"].setAsInteger(typ);
        dm.ServiceTable.post();
    }
    dm.ServiceTable.setFilter("TypCh=1");
    EXPECT_EQ(column(dm.ServiceTable, "Code"), "0 2");
    dm.ServiceTable.setFilter("");
    EXPECT_EQ(column(dm.ServiceTable, "Code"), "0 1 2");
}

TEST(ChannelDatabase, TimersHaveNoUniqueIndex)
{
    TDM_7xx dm;
    // The database's clock is pinned to one fixed moment for this test.
    dm.now = [] { return QDateTime(QDate(2024, 5, 1), QTime(10, 0)); };
    // Two timers with Code 7 are both posted and kept, so the timer table has no unique Code.
    for (int i = 0; i < 2; ++i) {
        dm.AlarmTable.append();
        dm.AlarmTable["Code"].setAsInteger(7);
        dm.AlarmTable.post();
    }
    EXPECT_EQ(column(dm.AlarmTable, "Code"), "7 7");
}

// A shown value may be looked up or calculated from any table of the database,
// so its tables count their changes together; another database (the reference
// list, a trial save) counts its own.
TEST(ChannelDatabase, ChangesAreCountedPerDatabase)
{
    TDM_7xx mine;
    TDM_7xx other;
    // changeCount returns a handle that the tables of one database share, the lookup lists
    // included; dereferencing it gives the running total.
    const MemTable::ChangeCount count = mine.ServiceTable.changeCount();
    for (MemTable* t : {&mine.SatelliteTable, &mine.AlarmTable, &mine.PolarName})
        EXPECT_EQ(t->changeCount(), count) << t->name().constData();
    const quint64 before = *count;
    // Every change to the other database, and its emptying, must leave this database's count
    // unchanged.
    for (MemTable* t : other.dataTables()) {
        t->append();
        t->post();
    }
    other.EmptyTables();
    EXPECT_EQ(*count, before);
    // Append alone leaves the count where it was; only post moves it.
    mine.SatelliteTable.append();
    EXPECT_EQ(*count, before) << "a row being inserted shows nowhere yet";
    mine.SatelliteTable.post();
    EXPECT_GT(*count, before);
}

TEST(ChannelDatabase, EmptyTablesEmptiesUnsortsAndRestartsTheCounters)
{
    TDM_7xx dm;
    RecordingHooks hooks;
    hooks.listenTo(dm);
    // Two rows in each data table, plus a sort, give EmptyTables rows, a sort and advanced
    // counters to reset.
    for (MemTable* t : dm.dataTables()) {
        t->append();
        t->post();
        t->append();
        t->post();
    }
    dm.SatelliteTable.sortOn("Name", false);
    dm.EmptyTables();
    for (MemTable* t : dm.dataTables()) {
        EXPECT_EQ(t->totalCount(), 0) << t->name().constData();
        EXPECT_FALSE(t->isSorted());
        EXPECT_TRUE(t->active());
    }
    EXPECT_EQ(dm.PolarName.totalCount(), 2); // the lookup lists stay
    // After the reset the next new row gets Code 0 and N 1 again.
    dm.SatelliteTable.append();
    EXPECT_EQ(dm.SatelliteTable["Code"].asInteger(), 0);
    EXPECT_EQ(dm.SatelliteTable["N"].asInteger(), 1);
    // Setting Code 5 by hand moves the counters on: the next row gets Code 6 and N 7, N again one
    // above Code.
    dm.SatelliteTable["Code"].setAsInteger(5);
    dm.SatelliteTable.post();
    dm.SatelliteTable.append();
    EXPECT_EQ(dm.SatelliteTable["Code"].asInteger(), 6);
    EXPECT_EQ(dm.SatelliteTable["N"].asInteger(), 7);
}

} // namespace
