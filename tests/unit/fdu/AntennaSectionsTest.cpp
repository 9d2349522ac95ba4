// LNB, satellite and transponder sections: limits, bit fields, renumbering.
#include "FduBuilder.h"
#include "FduHarness.h"
#include "FduRecords.h"
#include "fdu/CFdu.h"
#include "fdu/FduFormat.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace fdutest;
namespace id = fdu::format::Id;

namespace {

// Satellite i is named "Sat i" and stores i in the field the USALS test reads in tenths of a
// degree.
QList<QByteArray> satellites(int n)
{
    QList<QByteArray> out;
    for (int i = 0; i < n; ++i)
        out.append(satelliteRecord("Sat " + QByteArray::number(i), int16_t(i)));
    return out;
}

// Each section's data begins with 16 bytes before its fixed-size records, so record `index` starts
// at 16 + index * size. For 48-byte satellite records, record 2 starts at byte 112.
QByteArray recordAt(const QByteArray& sectionData, int index, int size)
{
    return sectionData.mid(16 + index * size, size);
}

} // namespace

// The file offers 70 LNBs and 300 satellites, but the reader keeps 67 and 250. The last satellite
// kept has code 249, so reading stops after the first 250 records instead of picking among them.
TEST(AntennaSections, ReadersStopAtTheirLimits)
{
    QList<QByteArray> lnbs;
    for (int i = 0; i < 70; ++i)
        lnbs.append(lnbRecord(1, 9750, 10600, 0));
    FduHarness h;
    ASSERT_TRUE(h.open(FduBuilder()
                           .plain(id::Lnbs, recordData(70, lnbs))
                           .plain(id::Satellites, recordData(300, satellites(300)))
                           .build())
                    .ok());
    EXPECT_EQ(h.rows(h.db.LnbTable), 67);
    EXPECT_EQ(h.rows(h.db.SatelliteTable), 250);
    h.db.SatelliteTable.last();
    EXPECT_EQ(h.db.SatelliteTable["Code"].asInteger(), 249);
}

TEST(AntennaSections, ACountPromisingMoreRecordsThanTheSectionHoldsSkipsTheSection)
{
    // Each kind of section claims 3 records but holds one 40-byte record, so the reader drops that
    // section and reports the count, yet still reads the Version section after it.
    for (const uint32_t sectionId : {id::Lnbs, id::Satellites, id::Transponders}) {
        FduHarness h;
        ASSERT_TRUE(h.open(FduBuilder()
                               .plain(sectionId, recordData(3, {QByteArray(40, '\x01')}))
                               .plain(id::Version, QByteArray("V", 2))
                               .build())
                        .ok());
        EXPECT_EQ(h.rows(h.db.LnbTable) + h.rows(h.db.SatelliteTable) + h.rows(h.db.TrTable), 0);
        // The load report entry at index 1 carries the status of the skipped section.
        EXPECT_TRUE(h.file.LoadReport[1].Status.startsWith(QStringLiteral("skipped: count 3")));
        EXPECT_EQ(h.file.Version, QByteArray("V")) << "the other sections still load";
    }
}

TEST(AntennaSections, EmptyTransponderSlotsKeepTheOtherRecordNumbers)
{
    QList<QByteArray> tps;
    // Slots 3 and 7 have frequency 0 and are read as empty, so they are skipped while the rest
    // keep their slot index as code.
    for (int i = 0; i < 9; ++i)
        tps.append(transponderRecord(i == 3 || i == 7 ? 0 : uint16_t(11000 + i), 27500, 0));
    FduHarness h;
    ASSERT_TRUE(h.open(FduBuilder()
                           .plain(id::Satellites, recordData(1, satellites(1)))
                           .plain(id::Transponders, recordData(9, tps))
                           .plain(id::TvServices, recordData(1, {serviceRecord({.svcId = 5, .tpIdx = 4})}))
                           .build())
                    .ok());
    QList<int> codes;
    for (h.db.TrTable.first(); !h.db.TrTable.eof(); h.db.TrTable.next())
        codes.append(h.db.TrTable["Code"].asInteger());
    // Codes 0, 1, 2, 4, 5, 6, 8 keep the numbers a channel's transponder index refers to;
    // renumbering them would make tpIdx 4 point at another transponder.
    EXPECT_EQ(codes, (QList<int>{0, 1, 2, 4, 5, 6, 8}));
    ASSERT_TRUE(h.db.TrTable.locateCode(4));
    EXPECT_TRUE(h.db.TrTable["Used"].asBoolean());
    ASSERT_TRUE(h.db.TrTable.locateCode(5));
    EXPECT_FALSE(h.db.TrTable["Used"].asBoolean());
}

// A transponder is in use when any channel of the file names it, whichever of
// the two sections comes first in the file.
TEST(AntennaSections, TranspondersNamedByChannelsAreInUseInEitherSectionOrder)
{
    QList<QByteArray> tps;
    for (int i = 0; i < 3; ++i)
        tps.append(transponderRecord(uint16_t(11000 + i), 27500, 0));
    // Both channels name transponder index 2, so only code 2 must end up in use.
    const QByteArray channels = recordData(
        2, {serviceRecord({.svcId = 5, .tpIdx = 2}), serviceRecord({.svcId = 6, .tpIdx = 2})});
    // Writing the channel section before and after the transponder section checks that Used does
    // not depend on which of the two the reader meets first.
    for (const bool channelsFirst : {false, true}) {
        FduBuilder file;
        file.plain(id::Satellites, recordData(1, satellites(1)));
        if (channelsFirst)
            file.plain(id::TvServices, channels);
        file.plain(id::Transponders, recordData(3, tps));
        if (!channelsFirst)
            file.plain(id::TvServices, channels);
        FduHarness h;
        ASSERT_TRUE(h.open(file.build()).ok());
        for (const int code : {0, 1, 2}) {
            ASSERT_TRUE(h.db.TrTable.locateCode(code));
            EXPECT_EQ(h.db.TrTable["Used"].asBoolean(), code == 2) << code << " channels first " << channelsFirst;
        }
    }
}

TEST(AntennaSections, FlagBytesAndBitWordsReadAndWriteBack)
{
    FduHarness h;
    // The LNB flag byte 0x6D and the transponder word 0x1237 are split into separate fields when
    // read; saving must put the same byte and word back.
    ASSERT_TRUE(h.open(FduBuilder()
                           .plain(id::Lnbs, recordData(1, {lnbRecord(1, 9750, 10600, 0x6D)}))
                           .plain(id::Satellites, recordData(1, satellites(1)))
                           .plain(id::Transponders, recordData(1, {transponderRecord(11494, 22000, 0, 0, 0x1237)}))
                           .build())
                    .ok());
    dm::MemTable& lnb = h.db.LnbTable;
    lnb.first();
    EXPECT_TRUE(lnb["LnbPower"].asBoolean());
    EXPECT_FALSE(lnb["V12"].asBoolean());
    EXPECT_TRUE(lnb["Kh22"].asBoolean());
    EXPECT_EQ(lnb["Positioner"].asInteger(), 1);
    EXPECT_TRUE(lnb["Used"].asBoolean());
    EXPECT_EQ(lnb["ResBit"].asInteger(), 1);
    dm::MemTable& tp = h.db.TrTable;
    tp.first();
    EXPECT_EQ(tp["Polar"].asInteger(), 1);
    EXPECT_EQ(tp["EchoEit"].asInteger(), 1);
    EXPECT_EQ(tp["BellEit"].asInteger(), 1);
    // ResBit holds 0x123, which is 0x1237 shifted right by four.
    EXPECT_EQ(tp["ResBit"].asInteger(), 0x123);

    const QByteArray saved = h.save();
    EXPECT_EQ(uint8_t(recordAt(savedSection(saved, id::Lnbs), 0, 28)[13]), 0x6D);
    // The 16-bit word is written low byte first at offset 12 of the transponder record: 0x1237
    // becomes 0x37, 0x12.
    EXPECT_EQ(recordAt(savedSection(saved, id::Transponders), 0, 16).mid(12, 2), QByteArray("\x37\x12", 2));
}

TEST(AntennaSections, UsalsIsStoredInTenthsOfADegree)
{
    FduHarness h;
    // USALS is stored as a signed 16-bit count of tenths at offset 32 of each 48-byte satellite
    // record: 192 reads as 19.2 and -75 as -7.5.
    ASSERT_TRUE(h.open(FduBuilder()
                           .plain(id::Satellites, recordData(2, {satelliteRecord("A", 192), satelliteRecord("B", -75)}))
                           .build())
                    .ok());
    dm::MemTable& sat = h.db.SatelliteTable;
    sat.first();
    EXPECT_NEAR(sat["USALS"].asFloat(), 19.2, 1e-9);
    sat.next();
    EXPECT_NEAR(sat["USALS"].asFloat(), -7.5, 1e-9);
    sat.append();
    sat["USALS"].setAsFloat(13.0);
    sat.post();
    sat.append();
    // -0.05 degrees is half a tenth, and it rounds away from zero to -1 tenth; 13.0 becomes 130.
    sat["USALS"].setAsFloat(-0.05); // halves away from zero
    sat.post();

    const QByteArray data = savedSection(h.save(), id::Satellites);
    const int16_t expected[] = {192, -75, 130, -1};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(int16_t(fdu::ByteView(recordAt(data, i, 48)).u16(32)), expected[i]) << i;
}

TEST(AntennaSections, SatelliteNamesFillTheirFieldAndReservedBytesAreWrittenAsZero)
{
    // A 32-byte name fills its field with no terminator, and the bytes from 37 to the record's end
    // are set to 0x7F so that saving them as zero can be seen.
    QByteArray withJunk = satelliteRecord(QByteArray(32, 'N'));
    withJunk.replace(37, 11, QByteArray(11, '\x7F'));
    QByteArray lnbJunk = lnbRecord(0, 0, 0, 0);
    // The LNB record's bytes from 15 to its end (28) are set to 0x7F as well.
    lnbJunk.replace(15, 13, QByteArray(13, '\x7F'));
    FduHarness h;
    ASSERT_TRUE(h.open(FduBuilder()
                           .plain(id::Lnbs, recordData(1, {lnbJunk}))
                           .plain(id::Satellites, recordData(2, {withJunk, satelliteRecord("Short")}))
                           .build())
                    .ok());
    h.db.SatelliteTable.first();
    EXPECT_EQ(h.db.SatelliteTable["Name"].asString(), QByteArray(32, 'N'));

    const QByteArray saved = h.save();
    const QByteArray sats = savedSection(saved, id::Satellites);
    EXPECT_EQ(recordAt(sats, 0, 48).left(32), QByteArray(32, 'N'));
    EXPECT_EQ(recordAt(sats, 0, 48).mid(37), QByteArray(11, '\0'));
    // A short name is padded with zero bytes to the full 32.
    EXPECT_EQ(recordAt(sats, 1, 48).left(32), QByteArray("Short") + QByteArray(27, '\0'));
    EXPECT_EQ(recordAt(savedSection(saved, id::Lnbs), 0, 28).mid(15), QByteArray(13, '\0'));
}

TEST(AntennaSections, DeletingASatelliteRenumbersTheTransponderReferences)
{
    FduHarness h;
    // Transponders 0, 1 and 2 point at satellites 0, 1 and 2, with the satellite index at offset 8
    // of each 16-byte record.
    ASSERT_TRUE(h.open(FduBuilder()
                           .plain(id::Satellites, recordData(3, satellites(3)))
                           .plain(id::Transponders,
                                  recordData(3, {transponderRecord(11000, 27500, 0), transponderRecord(11100, 27500, 1),
                                                 transponderRecord(11200, 27500, 2)}))
                           .build())
                    .ok());
    // Deleting satellite code 1 must shift the later satellite down. On save, transponder 2 then
    // refers to index 1, while transponder 1, whose satellite is gone, gets 0xFFFF.
    ASSERT_TRUE(h.db.SatelliteTable.locateCode(1));
    h.db.SatelliteTable.deleteRecord();
    const QByteArray saved = h.save();
    const QByteArray tps = savedSection(saved, id::Transponders);
    EXPECT_EQ(fdu::ByteView(recordAt(tps, 0, 16)).u16(8), 0);
    EXPECT_EQ(fdu::ByteView(recordAt(tps, 1, 16)).u16(8), 0xFFFF) << "its satellite is gone";
    EXPECT_EQ(fdu::ByteView(recordAt(tps, 2, 16)).u16(8), 1);
    QList<int> n;
    for (h.db.SatelliteTable.first(); !h.db.SatelliteTable.eof(); h.db.SatelliteTable.next())
        n.append(h.db.SatelliteTable["N"].asInteger());
    // N is renumbered to stay continuous after the deletion: 1, 2 instead of keeping a gap.
    EXPECT_EQ(n, (QList<int>{1, 2}));
}

// The reader takes frequency 0 for an empty slot: such a transponder would be
// written and gone at the next load, its channels pointing at nothing.
TEST(AntennaSections, ATransponderWithFrequencyZeroRefusesTheSaveNamingItsRow)
{
    FduHarness h;
    ASSERT_TRUE(h.open(FduBuilder()
                           .plain(id::Satellites, recordData(1, satellites(1)))
                           .plain(id::Transponders, recordData(1, {transponderRecord(11000, 27500, 0)}))
                           .build())
                    .ok());
    // The appended transponder is posted with no frequency set, so it is row 2 with frequency
    // zero.
    h.db.TrTable.append();
    h.db.TrTable.post();
    const fdu::FileResult r = h.saveAs(QStringLiteral("zero.fdu"));
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.text.startsWith(QStringLiteral("Transponder 2 has no frequency"))) << r.text.toStdString();
    // A refused save leaves no file behind, not even a partial one.
    EXPECT_FALSE(QFile::exists(h.path(QStringLiteral("zero.fdu"))));
}

// One round trip per section kind: load, save, load again, compare the tables.
TEST(AntennaSections, RoundTrip)
{
    const QByteArray lnbs = recordData(2, {lnbRecord(1, 9750, 10600, 0x25), lnbRecord(0, 0, 0, 0xC2)});
    const QByteArray sats = recordData(
        2, {satelliteRecord("\xC0\xEC\xEE\xF1", -40, 1, 7), satelliteRecord("Astra", 192, 0)});
    const QByteArray tps = recordData(
        2, {transponderRecord(10759, 30000, 0, 1, 0x0005), transponderRecord(11494, 22000, 1, 0, 0xFFFE)});
    FduHarness h;
    ASSERT_TRUE(h.open(FduBuilder()
                           .plain(id::Lnbs, lnbs)
                           .plain(id::Satellites, sats)
                           .plain(id::Transponders, tps)
                           .plain(id::NetworkNames, nameTableData({"ASTRA", "\xC0\xCC\xCE\xD1"}))
                           .build())
                    .ok());
    // The first save's bytes are read back and saved again, and the two outputs must be equal, so
    // nothing read changes on the way through.
    const QByteArray first = h.reopen();
    const QByteArray second = h.save(QStringLiteral("second.fdu"));
    EXPECT_EQ(first, second);
    // The LNB records after the 16-byte section start come back byte for byte, including their
    // flag bytes 0x25 and 0xC2.
    EXPECT_EQ(savedSection(second, id::Lnbs).mid(16), lnbs.mid(16));
    h.db.TrTable.first();
    EXPECT_EQ(h.db.TrTable["NetName"].asString(), QByteArray("\xD0\xDC\xDE\xE1"));
    h.db.SatelliteTable.first();
    EXPECT_EQ(h.db.SatelliteTable["Name"].asString(), QByteArray("\xD0\xFC\xFE\xF1"));
    // The satellite's LNB index and position come back as the 1 and 7 given to the first satellite
    // record.
    EXPECT_EQ(h.db.SatelliteTable["Lnb_Index"].asInteger(), 1);
    EXPECT_EQ(h.db.SatelliteTable["Position"].asInteger(), 7);
}
