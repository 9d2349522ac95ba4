// The numbers of the stored fields: each survives the file and the JSON form at
// the ends of its range, a number its field cannot hold is refused by `build`
// and by the save instead of being cut, and a document that contradicts itself
// is refused with the place named.
#include "FduBuilder.h"
#include "FduHarness.h"
#include "FdutoolRun.h"
#include "TestData.h"

#include "cli/JsonBuild.h"
#include "cli/JsonDump.h"
#include "tableengine/FieldValues.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace fdutest;

namespace {

QByteArray demoJson()
{
    QFile f(QStringLiteral(CE_DEMO_JSON));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// Fields the save writes from the rows' new places rather than from the cell.
bool renumberedBySave(const dm::MemTable& table, const QByteArray& field)
{
    return field == "NameIndex" || field == "TpIdx" || (table.name() == "TrTable" && field == "SatIdx");
}

// The value a row gets in every field held by a record: the top of the range in
// the first row, the least non-zero step in the second (one bit too many in a
// layout then shows as a neighbour's bit).
QVariant valueFor(const dm::FieldDef& def, int row)
{
    const qint64 stored = row == 0 ? def.maxValue : 1;
    if (def.kind == dm::FieldKind::Boolean)
        return true;
    if (def.kind == dm::FieldKind::Float)
        return double(row == 0 ? def.minValue : stored) / def.scale; // USALS: the negative end
    return dm::cellOf(def, stored);
}

struct Placed {
    dm::MemTable* table;
    int row;
    const dm::FieldDef* def;
    QVariant value;
};

std::vector<Placed> setEveryRecordField(dm::TDM_7xx& db)
{
    std::vector<Placed> placed;
    for (dm::MemTable* table : db.dataTables()) {
        const std::vector<dm::RowId> rows = table->allRows();
        for (int r = 0; r < 2 && r < int(rows.size()); ++r) {
            table->gotoBookmark(rows[size_t(r)]);
            table->edit();
            for (int i = 0; i < int(table->fieldDefs().size()); ++i) {
                const dm::FieldDef& def = table->fieldDefs()[size_t(i)];
                if (def.bits == 0 || renumberedBySave(*table, def.name))
                    continue;
                const QVariant value = valueFor(def, r);
                table->field(i).setValue(value);
                placed.push_back({table, r, &def, value});
            }
            table->post();
        }
    }
    return placed;
}

// Floats compare by their stored tenths: a read multiplies by 0.1, the test divides by 10.
void expectValue(const QVariant& actual, const Placed& p)
{
    const std::string where = (p.table->name() + '[' + QByteArray::number(p.row) + "]." + p.def->name).toStdString();
    if (p.def->kind == dm::FieldKind::Float)
        EXPECT_NEAR(actual.toDouble(), p.value.toDouble(), 1e-9) << where;
    else
        EXPECT_EQ(actual, p.value) << where;
}

QVariant valueAt(dm::TDM_7xx& db, const Placed& p)
{
    for (dm::MemTable* table : db.dataTables())
        if (table->name() == p.table->name()) {
            dm::MemTable::RowScope scope(*table, table->allRows().at(size_t(p.row)));
            return table->field(p.def->name).value();
        }
    return {};
}

// `build` exits 1 with `message` and writes nothing.
void expectBuildRefused(const QTemporaryDir& dir, const QByteArray& json, const char* message)
{
    const QString in = writeFile(dir.path(), QStringLiteral("bad.json"), json);
    const QString out = dir.filePath(QStringLiteral("out.fdu"));
    const ToolRun r = fdutool({QStringLiteral("build"), in, out});
    EXPECT_EQ(r.exitCode, 1) << message;
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(message))) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(out)) << message;
}

} // namespace

// Every field a record holds, at both ends of its range, comes back from the file
// and from the JSON form: a field missing from a layout or from the JSON keys fails here.
TEST(StoredValues, EveryRecordFieldSurvivesTheFileAndTheJsonForm)
{
    FduHarness h;
    QString error;
    ASSERT_TRUE(cli::JsonBuild::build(demoJson(), h.file, h.db, error)) << error.toStdString();
    const std::vector<Placed> placed = setEveryRecordField(h.db);
    ASSERT_FALSE(placed.empty());
    const QByteArray saved = h.save(QStringLiteral("all.fdu"));
    ASSERT_FALSE(saved.isEmpty());

    FduHarness loaded;
    ASSERT_TRUE(loaded.open(saved).ok());
    for (const Placed& p : placed)
        expectValue(valueAt(loaded.db, p), p);

    const QByteArray dump = cli::JsonDump::dump(loaded.file, loaded.db);
    FduHarness rebuilt;
    ASSERT_TRUE(cli::JsonBuild::build(dump, rebuilt.file, rebuilt.db, error)) << error.toStdString();
    for (const Placed& p : placed)
        expectValue(valueAt(rebuilt.db, p), p);
    EXPECT_EQ(cli::JsonDump::dump(rebuilt.file, rebuilt.db), dump);
}

// 32-bit masks are written and read unsigned, exactly.
TEST(StoredValues, UnsignedMasksDumpAndBuildExactly)
{
    QTemporaryDir dir;
    const QString json = writeFile(dir.path(), QStringLiteral("masks.json"),
                                   R"({"services":[{"TypCh":1,"FavIdx":2147483648,"CaSystemId":3388997632},
                                  {"TypCh":1,"FavIdx":4294967295,"CaSystemId":0}]})");
    const QString out = dir.filePath(QStringLiteral("masks.fdu"));
    const ToolRun built = fdutool({QStringLiteral("build"), json, out});
    ASSERT_EQ(built.exitCode, 0) << built.err.toStdString();
    const ToolRun dumped = fdutool({QStringLiteral("dump"), out});
    ASSERT_EQ(dumped.exitCode, 0);
    EXPECT_TRUE(dumped.out.contains(QStringLiteral("\"FavIdx\": 2147483648"))) << dumped.out.toStdString();
    EXPECT_TRUE(dumped.out.contains(QStringLiteral("\"CaSystemId\": 3388997632")));
    EXPECT_TRUE(dumped.out.contains(QStringLiteral("\"CaSystem\": \"UNKNOWN\"")));
    EXPECT_TRUE(dumped.out.contains(QStringLiteral("\"FavIdx\": 4294967295")));
    EXPECT_FALSE(dumped.out.contains(QStringLiteral("\"FavIdx\": -")));
}

// A number its field cannot hold: exit 1, the place, the value and the range, no file.
TEST(StoredValues, BuildRefusesANumberItsFieldCannotHold)
{
    const struct {
        const char* table;
        const char* field;
        QJsonValue value;
        const char* message;
    } cases[] = {
        {"transponders", "Freq", 65536, "transponders[0].Freq: 65536 is not within 0 to 65535"},
        {"transponders", "ResBit", 4096, "transponders[0].ResBit: 4096 is not within 0 to 4095"},
        {"services", "SvcId", 65536, "services[0].SvcId: 65536 is not within 0 to 65535"},
        {"services", "SvcId", -1, "services[0].SvcId: -1 is not within 0 to 65535"},
        {"services", "AudioPid", 8192, "services[0].AudioPid: 8192 is not within 0 to 8191"},
        {"services", "SoundMode", 8, "services[0].SoundMode: 8 is not within 0 to 7"},
        {"services", "FavIdx", 4294967296.0, "services[0].FavIdx: 4294967296 is not within 0 to 4294967295"},
        {"services", "CaSystemId", -905969664, "services[0].CaSystemId: -905969664 is not within 0 to 4294967295"},
        {"services", "CodePage", 10, "services[0].CodePage: 10 is not within 0 to 9"},
        {"services", "TypCh", 2, "services[0].TypCh: 2 is not within 0 to 1"},
        {"services", "LogicalChNum", 1e17, "services[0].LogicalChNum: 100000000000000000 is not within 0 to 65535"},
        {"timers", "alarmMode", 16, "timers[0].alarmMode: 16 is not within 0 to 15"},
        {"timers", "alarmDays", 256, "timers[0].alarmDays: 256 is not within 0 to 255"},
        {"satellites", "USALS", 3276.8, "satellites[0].USALS: 3276.8 is not within -3276.8 to 3276.7"},
        {"satellites", "Lnb_Index", 256, "satellites[0].Lnb_Index: 256 is not within 0 to 255"},
        {"lnbs", "Positioner", 4, "lnbs[0].Positioner: 4 is not within 0 to 3"},
        {"lnbs", "Freq", 70000, "lnbs[0].Freq: 70000 is not within 0 to 65535"},
        {"groups", "N", 17, "groups[0].N: 17 is not within 1 to 16"},
        {"groups", "N", 0, "groups[0].N: 0 is not within 1 to 16"},
    };
    QTemporaryDir dir;
    const QJsonObject demo = QJsonDocument::fromJson(demoJson()).object();
    for (const auto& c : cases) {
        QJsonObject doc = demo;
        QJsonArray rows = doc.value(QLatin1String(c.table)).toArray();
        QJsonObject row = rows.first().toObject();
        row.insert(QLatin1String(c.field), c.value);
        rows.replace(0, row);
        doc.insert(QLatin1String(c.table), rows);
        expectBuildRefused(dir, QJsonDocument(doc).toJson(), c.message);
    }
}

// The ends of each range are taken as they stand.
TEST(StoredValues, BuildTakesTheEndsOfEachRange)
{
    QTemporaryDir dir;
    const QString json = writeFile(dir.path(), QStringLiteral("ends.json"),
                                   R"({"satellites":[{"Name":"A","USALS":-3276.8},{"Name":"B","USALS":3276.7}],
                                       "transponders":[{"Freq":65535,"ResBit":4095}],
                                       "services":[{"TypCh":0,"SvcId":65535,"CodePage":9,"AudioPid":8191}]})");
    const QString out = dir.filePath(QStringLiteral("ends.fdu"));
    const ToolRun built = fdutool({QStringLiteral("build"), json, out});
    ASSERT_EQ(built.exitCode, 0) << built.err.toStdString();
    const QString dump = fdutool({QStringLiteral("dump"), out}).out;
    for (const char* expected : {"\"USALS\": -3276.8", "\"USALS\": 3276.7", "\"Freq\": 65535", "\"ResBit\": 4095",
                                 "\"SvcId\": 65535", "\"CodePage\": 9", "\"AudioPid\": 8191"})
        EXPECT_TRUE(dump.contains(QLatin1String(expected))) << expected;
}

// What a document says twice must say the same; each contradiction names its place.
TEST(StoredValues, BuildRefusesADocumentThatContradictsItself)
{
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"services":[{"TypCh":1}],"timers":[{"SvcIdx":0},{"SvcIdx":55}]})",
         "timers[1].SvcIdx: no service has Code 55"},
        // One Code for two rows: the references of one would go to the other.
        {R"({"satellites":[{"Code":1,"Name":"Astra"},{"Code":5,"Name":"Hot Bird"},{"Code":2},{"Code":5}]})",
         "satellites[3].Code: 5 is also the Code of satellites[1]"},
        {R"({"transponders":[{"Code":3,"Freq":11494},{"Code":4,"Freq":11538},{"Code":3,"Freq":12000}]})",
         "transponders[2].Code: 3 is also the Code of transponders[0]"},
        {R"({"services":[{"Code":7,"TypCh":1},{"Code":7,"TypCh":0}]})",
         "services[1].Code: 7 is also the Code of services[0]"},
        {R"({"groups":[{"Code":2,"N":1},{"Code":2,"N":2}]})", "groups[1].Code: 2 is also the Code of groups[0]"},
        // Frequency 0 marks an empty slot: the transponder would be gone at the next load.
        {R"({"transponders":[{"Freq":11494},{"Freq":0}]})", "transponders[1].Freq: 0 marks an empty slot"},
        {R"({"transponders":[{"Freq":11494},{"Sr":27500}]})", "transponders[1].Freq: 0 marks an empty slot"},
        {R"({"groups":[{"N":1,"Name":"A"},{"N":2,"Name":"B"},{"N":1,"Name":"C"}]})",
         "groups[2].N: group 1 is already groups[0]"},
        {R"({"groups":[{"Code":0,"N":1},{"Code":1,"N":2}],
             "services":[{"Code":0,"TypCh":1,"FavIdx":1},{"Code":1,"TypCh":1,"FavIdx":0}],
             "favourites":[{"GroupFav_Code":0,"Service_Code":0},{"GroupFav_Code":1,"Service_Code":1}]})",
         "services[1].FavIdx: puts the channel in groups none, the favourites in groups 2"},
        {R"({"groups":[{"Code":0,"N":1}],"services":[{"Code":0,"TypCh":1,"FavIdx":1}],
             "favourites":[{"GroupFav_Code":0,"Service_Code":7}]})",
         "favourites[0].Service_Code: no service has Code 7"},
        {R"({"groups":[{"Code":0,"N":1}],"services":[{"Code":0,"TypCh":1,"FavIdx":1}],
             "favourites":[{"GroupFav_Code":16,"Service_Code":0}]})",
         "favourites[0].GroupFav_Code: no group has Code 16"},
        {"{}", "document: holds no channel list"},
        {R"({"version":"V","fileSize":65536})", "document: holds no channel list"},
    };
    QTemporaryDir dir;
    for (const auto& c : cases)
        expectBuildRefused(dir, c.json, c.message);
}

// Favourites that say what FavIdx says are taken; leaving them out lets FavIdx decide.
TEST(StoredValues, BuildTakesFavouritesThatAgreeAndAnEmptyList)
{
    QTemporaryDir dir;
    const struct {
        const char* json;
    } cases[] = {
        {R"({"groups":[{"Code":0,"N":1},{"Code":1,"N":2}],
             "services":[{"Code":0,"TypCh":1,"FavIdx":3},{"Code":1,"TypCh":0,"FavIdx":2}],
             "favourites":[{"GroupFav_Code":0,"Service_Code":0},{"GroupFav_Code":1,"Service_Code":0},
                           {"GroupFav_Code":1,"Service_Code":1}]})"},
        {R"({"groups":[{"Code":0,"N":1}],"services":[{"Code":0,"TypCh":1,"FavIdx":1}]})"},
        {R"({"services":[]})"},
    };
    for (const auto& c : cases) {
        const QString json = writeFile(dir.path(), QStringLiteral("ok.json"), c.json);
        const ToolRun r = fdutool({QStringLiteral("build"), json, dir.filePath(QStringLiteral("ok.fdu"))});
        EXPECT_EQ(r.exitCode, 0) << c.json << r.err.toStdString();
    }
}

// A number that reached a table past every door refuses the save, naming the row
// and the field; nothing is written.
TEST(StoredValues, SaveRefusesANumberItsFieldCannotHold)
{
    const struct {
        const char* field;
        int value;
        const char* message;
    } cases[] = {
        {"Freq", 70000, "Transponder 2: Freq is 70000, but the file holds 0 to 65535 only"},
        {"Sr", -1, "Transponder 2: Sr is -1, but the file holds 0 to 65535 only"},
        {"ResBit", 4096, "Transponder 2: ResBit is 4096, but the file holds 0 to 4095 only"},
    };
    for (const auto& c : cases) {
        FduHarness h;
        QString error;
        ASSERT_TRUE(cli::JsonBuild::build(demoJson(), h.file, h.db, error)) << error.toStdString();
        const dm::RowId second = h.db.TrTable.allRows().at(1);
        h.db.TrTable.gotoBookmark(second);
        h.db.TrTable.edit();
        h.db.TrTable.field(c.field).setAsInteger(c.value);
        h.db.TrTable.post();
        const fdu::FileResult saved = h.saveAs(QStringLiteral("out.fdu"));
        EXPECT_FALSE(saved.ok()) << c.field;
        EXPECT_TRUE(saved.text.contains(QString::fromUtf8(c.message))) << saved.text.toStdString();
        EXPECT_FALSE(QFile::exists(h.path(QStringLiteral("out.fdu"))));
    }
}
