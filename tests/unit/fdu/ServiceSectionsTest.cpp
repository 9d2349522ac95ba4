// Service sections, the two name tables and the naming of services.
#include "FduBuilder.h"
#include "FduHarness.h"
#include "FduRecords.h"
#include "fdu/CFdu.h"
#include "fdu/FduFormat.h"

#include <gtest/gtest.h>

using namespace fdutest;
namespace id = fdu::format::Id;

namespace {

// Two satellites, transponders in slots 0..7 (slot 7 on satellite 1), then the given sections.
FduBuilder withTransponders()
{
    // Eight transponders at frequencies 11000 to 11007, all at 27500, on satellite 0 except slot
    // 7, which is on satellite 1.
    QList<QByteArray> tps;
    for (int i = 0; i < 8; ++i)
        tps.append(transponderRecord(uint16_t(11000 + i), 27500, i == 7 ? 1 : 0));
    return std::move(FduBuilder()
                         .plain(id::Satellites, recordData(2, {satelliteRecord("S0"), satelliteRecord("S1")}))
                         .plain(id::Transponders, recordData(8, tps)));
}

// Packs the given service fields into one section, with their number as its record count.
QByteArray services(const QList<ServiceFields>& fields)
{
    QList<QByteArray> records;
    for (const ServiceFields& f : fields)
        records.append(serviceRecord(f));
    return recordData(uint16_t(records.size()), records);
}

// Walks the table from first to eof, so the current row is left past the end.
QList<QByteArray> column(dm::MemTable& t, const char* field)
{
    QList<QByteArray> out;
    for (t.first(); !t.eof(); t.next())
        out.append(t[field].asString());
    return out;
}

// Service records are 40 bytes after a 16-byte head. Record 0, offset 14, is therefore byte 30.
uint16_t word(const QByteArray& sectionData, int record, int offset)
{
    return fdu::ByteView(sectionData).u16(16 + 40 * record + offset);
}

// Reads a name table: the count is a u16 at 0, u32 offsets counted from the table start begin at
// 16, and each name runs to its zero byte.
QList<QByteArray> namesOf(const QByteArray& nameTable)
{
    const fdu::ByteView v(nameTable);
    QList<QByteArray> out;
    for (int i = 0; i < v.u16(0); ++i) {
        const uint32_t at = v.u32(16 + 4 * i);
        out.append(v.sub(at, uint64_t(v.findZero(at)) - at).toByteArray());
    }
    return out;
}

} // namespace

// Index 0 carries code page 5 in front of "Sport". Index 1 is a bare code-page byte and index 2
// holds only blanks and a 0x01 byte, so both fall back to SVC_<SvcId>, as does index 9, which lies
// past the table. " Keep blanks " keeps its surrounding spaces.
TEST(ServiceSections, NamesComeFromTheNameTableWithTheirCodePage)
{
    FduHarness h;
    ASSERT_TRUE(h.open(withTransponders()
                           .plain(id::TvServices, services({{.svcId = 1, .nameIndex = 0},
                                                            {.svcId = 1201, .nameIndex = 1},
                                                            {.svcId = 3, .nameIndex = 2},
                                                            {.svcId = 4, .nameIndex = 3},
                                                            {.svcId = 5, .nameIndex = 9}}))
                           .plain(id::ServiceNames, nameTableData({"\x05"
                                                                   "Sport",
                                                                   "\x05", "  \x01 ", " Keep blanks "}))
                           .build())
                    .ok());
    EXPECT_EQ(column(h.db.ServiceTable, "Name"),
              (QList<QByteArray>{"Sport", "SVC_1201", "SVC_3", " Keep blanks ", "SVC_5"}));
    h.db.ServiceTable.first();
    EXPECT_EQ(h.db.ServiceTable["CodePage"].asInteger(), 5);

    const QByteArray saved = h.save();
    // On saving, the code-page byte goes back in front of the name.
    EXPECT_EQ(namesOf(savedSection(saved, id::ServiceNames)).first(), QByteArray("\x05"
                                                                                 "Sport"));
}

TEST(ServiceSections, ALeadingZeroIsSkippedForServiceNamesOnlyButAnEmptyNameStaysEmpty)
{
    // Entry 0 is a zero byte in front of "Prefixed"; entry 1 is an empty name right before entry 2.
    fdu::ByteBuffer table(16 + 12);
    table.put16(0, 3);
    const QByteArray names("\0Prefixed\0\0Next\0", 16);
    table.put32(16, 28);
    table.put32(20, 28 + 10);
    table.put32(24, 28 + 11);
    table.putBytes(28, names);
    FduHarness h;
    ASSERT_TRUE(h.open(withTransponders()
                           .plain(id::TvServices, services({{.svcId = 1, .nameIndex = 0},
                                                            {.svcId = 2, .nameIndex = 1},
                                                            {.svcId = 3, .nameIndex = 2}}))
                           .plain(id::ServiceNames, table.bytes())
                           .plain(id::NetworkNames, table.bytes())
                           .build())
                    .ok());
    // Service names skip the leading zero of entry 0 to reach "Prefixed". Entry 1 is not skipped
    // into "Next", so service 2 falls back to SVC_2.
    EXPECT_EQ(column(h.db.ServiceTable, "Name"), (QList<QByteArray>{"Prefixed", "SVC_2", "Next"}));
    h.db.TrTable.first();
    // The network-name table holds the same bytes, and the first transponder's name comes back
    // empty because the zero is not skipped.
    EXPECT_EQ(h.db.TrTable["NetName"].asString(), QByteArray()) << "network names are read without the skip";
}

// Blanking the first name and saving puts the name data after two offsets, at 16 + 8 = 24: a lone
// zero for the empty name, then "Two".
TEST(ServiceSections, AnEmptyNameIsWrittenAsOneZeroByteAndReadBackEmpty)
{
    FduHarness h;
    ASSERT_TRUE(
        h.open(withTransponders()
                   .plain(id::TvServices, services({{.svcId = 7, .nameIndex = 0}, {.svcId = 8, .nameIndex = 1}}))
                   .plain(id::ServiceNames, nameTableData({"One", "Two"}))
                   .build())
            .ok());
    h.db.ServiceTable.first();
    h.db.ServiceTable.edit();
    h.db.ServiceTable["Name"].setAsString("");
    h.db.ServiceTable.post();
    const QByteArray saved = h.reopen();
    const QByteArray table = savedSection(saved, id::ServiceNames);
    EXPECT_EQ(table.mid(24, 5), QByteArray("\0Two\0", 5));
    // Reading back, the empty entry gives SVC_7 rather than skipping its zero into "Two".
    EXPECT_EQ(column(h.db.ServiceTable, "Name"), (QList<QByteArray>{"SVC_7", "Two"})) << "not the neighbour's name";
}

// Three broken tables are tried. The first loses its final zero. The second has the first byte of
// its first offset changed so that offset points outside the table. The third claims nine entries
// but holds one. Each is skipped, so the service falls back to SVC_42 and the last report line
// starts with "skipped".
TEST(ServiceSections, FaultyNameTablesAreSkipped)
{
    QByteArray noEnd = nameTableData({"Alpha"});
    noEnd.chop(1);
    QByteArray outside = nameTableData({"Alpha"});
    outside[16] = char(0x7F);
    const QByteArray countTooLarge = nameTableData({"Alpha"}).replace(0, 1, "\x09");
    for (const QByteArray& table : {noEnd, outside, countTooLarge}) {
        FduHarness h;
        ASSERT_TRUE(h.open(withTransponders()
                               .plain(id::TvServices, services({{.svcId = 42, .nameIndex = 0}}))
                               .plain(id::ServiceNames, table)
                               .build())
                        .ok());
        EXPECT_EQ(column(h.db.ServiceTable, "Name"), QList<QByteArray>{"SVC_42"});
        EXPECT_TRUE(h.file.LoadReport.last().Status.startsWith(QStringLiteral("skipped")));
    }
}

TEST(ServiceSections, CaSystemNames)
{
    // Values with no listed name, such as 0x3, 0x20000 and 0, give an empty string. 0xCA000000
    // gives "UNKNOWN".
    const std::pair<uint32_t, const char*> cases[] = {
        {0x1, "SECA"},           {0x8, "NDS"}, {0x800, "NAGR2"}, {0x10000, "BISS"}, {0x100000, "FCARD"},
        {0xCA000000, "UNKNOWN"}, {0x3, ""},    {0x20000, ""},    {0, ""},
    };
    for (const auto& [value, name] : cases)
        EXPECT_EQ(fdu::CFdu::CaSystemName(value), QByteArray(name)) << std::hex << value;
}

TEST(ServiceSections, RecordFieldsSurviveASaveAndLoad)
{
    // 8191 << 3 = 65528, and OR 5 gives 0xFFFD: the PID sits above the three low flag bits.
    const uint16_t audioWord = uint16_t(8191 << 3 | 0x5); // AudioPid 8191, IsAc3 and AudioRes
    FduHarness h;
    ASSERT_TRUE(
        h.open(
             withTransponders()
                 .plain(id::TvServices,
                        services(
                            {{.svcId = 9, .tpIdx = 7, .favIdx = 0, .caSystemId = 0xCA000000, .audioWord = audioWord}}))
                 .build())
            .ok());
    dm::MemTable& s = h.db.ServiceTable;
    s.first();
    EXPECT_EQ(s["AudioPid"].asInteger(), 8191);
    EXPECT_TRUE(s["IsAc3"].asBoolean());
    EXPECT_EQ(s["AudioAuto"].asInteger(), 0);
    EXPECT_EQ(s["AudioRes"].asInteger(), 1);
    EXPECT_EQ(s["CaSystem"].asString(), QByteArray("UNKNOWN"));
    // The service's satellite comes from the transponder it points at, and that transponder is
    // marked Used.
    EXPECT_EQ(s["SatIdx"].asInteger(), 1) << "the satellite of transponder slot 7";
    ASSERT_TRUE(h.db.TrTable.locateCode(7));
    EXPECT_TRUE(h.db.TrTable["Used"].asBoolean());

    // In the written record the audio word sits at 10, the CA system u32 at 20 and the transponder
    // slot at 14.
    const QByteArray tv = savedSection(h.save(), id::TvServices);
    EXPECT_EQ(word(tv, 0, 10), audioWord);
    EXPECT_EQ(fdu::ByteView(tv).u32(16 + 20), 0xCA000000u);
    EXPECT_EQ(word(tv, 0, 14), 7);
}

// After moving SvcId 3 first, the names are written in the new TV order ("Same", "Same", "B"),
// then the radio names. The two equal names stay two entries.
TEST(ServiceSections, WritingRenumbersWithinEachTypeAndNamesFollowTheTvServices)
{
    FduHarness h;
    ASSERT_TRUE(
        h.open(withTransponders()
                   .plain(id::TvServices, services({{.svcId = 1, .nameIndex = 0},
                                                    {.svcId = 2, .nameIndex = 1},
                                                    {.svcId = 3, .nameIndex = 2}}))
                   .plain(id::RadioServices, services({{.svcId = 4, .nameIndex = 3}, {.svcId = 5, .nameIndex = 4}}))
                   .plain(id::ServiceNames, nameTableData({"Same", "B", "Same", "R1", "R2"}))
                   .build())
            .ok());
    ASSERT_TRUE(h.db.ServiceTable.moveRecord(3, 1)); // TV order now 3, 1, 2
    const QByteArray saved = h.save();
    EXPECT_EQ(namesOf(savedSection(saved, id::ServiceNames)), (QList<QByteArray>{"Same", "Same", "B", "R1", "R2"}));
    const QByteArray tv = savedSection(saved, id::TvServices);
    EXPECT_EQ(word(tv, 0, 0), 3);
    EXPECT_EQ(word(tv, 0, 12), 0);
    dm::MemTable& s = h.db.ServiceTable;
    QList<QByteArray> numbers;
    for (s.first(); !s.eof(); s.next())
        numbers.append(QByteArray::number(s["SvcId"].asInteger()) + ":" + QByteArray::number(s["N"].asInteger()) + ":"
                       + QByteArray::number(s["NameIndex"].asInteger()));
    // N restarts at 1 for each type, while NameIndex runs 0 to 4 across TV and then radio,
    // matching the name table order.
    EXPECT_EQ(numbers, (QList<QByteArray>{"3:1:0", "1:2:1", "2:3:2", "4:1:3", "5:2:4"}));
}

// The file has a TV section with zero records and no radio section. The radio section is still
// written, as only its 16-byte head of zeros.
TEST(ServiceSections, AnEmptyTypeIsWrittenAsTheLeadingBlockOnly)
{
    FduHarness h;
    ASSERT_TRUE(h.open(withTransponders().plain(id::TvServices, services({})).build()).ok());
    EXPECT_EQ(h.rows(h.db.ServiceTable), 0);
    EXPECT_EQ(savedSection(h.save(), id::RadioServices), QByteArray(16, '\0'));
}

// A service keeps no satellite and no transponder position from another file or
// a deleted transponder.
TEST(ServiceSections, ReferencesToTranspondersThatAreNotThereStayEmpty)
{
    FduHarness h;
    ASSERT_TRUE(h.open(withTransponders()
                           .plain(id::TvServices, services({{.svcId = 1, .tpIdx = 7},
                                                            {.svcId = 2, .tpIdx = 60000},
                                                            {.svcId = 3, .tpIdx = 8000}}))
                           .build())
                    .ok());
    dm::MemTable& s = h.db.ServiceTable;
    s.first();
    s.next();
    EXPECT_EQ(s["SatIdx"].asInteger(), -1);
    s.next();
    EXPECT_EQ(s["SatIdx"].asInteger(), -1);
    ASSERT_TRUE(h.db.TrTable.locateCode(7));
    h.db.TrTable.deleteRecord();
    const QByteArray tv = savedSection(h.save(), id::TvServices);
    EXPECT_EQ(word(tv, 0, 14), 0xFFFF);
}

// The first name holds high bytes and the second carries code page 1. A save and load must keep
// every name, and a second save must match the first byte for byte.
TEST(ServiceSections, RoundTrip)
{
    FduHarness h;
    ASSERT_TRUE(h.open(withTransponders()
                           .plain(id::TvServices, services({{.svcId = 10, .nameIndex = 0, .tpIdx = 2, .caSystemId = 8},
                                                            {.svcId = 11, .nameIndex = 1, .tpIdx = 7}}))
                           .plain(id::RadioServices, services({{.svcId = 12, .nameIndex = 2, .tpIdx = 1}}))
                           .plain(id::ServiceNames, nameTableData({"\xBF\xD5\xE0\xD2\xEB\xD9",
                                                                   "\x01"
                                                                   "Two",
                                                                   "Radio"}))
                           .build())
                    .ok());
    const QList<QByteArray> before = column(h.db.ServiceTable, "Name");
    const QByteArray first = h.reopen();
    EXPECT_EQ(column(h.db.ServiceTable, "Name"), before);
    EXPECT_EQ(h.save(QStringLiteral("again.fdu")), first);
}
