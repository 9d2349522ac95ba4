// The timer section and the two blocks carried through unchanged.
#include "FduBuilder.h"
#include "FduHarness.h"
#include "FduRecords.h"
#include "fdu/CFdu.h"
#include "fdu/FduFormat.h"
#include "fdu/FileListChecks.h"

#include <QDate>
#include <QTime>

#include <gtest/gtest.h>

using namespace fdutest;
namespace id = fdu::format::Id;

namespace {

// Five TV services (SvcId 1..5) and two radio services (SvcId 11, 12), then the timers.
FduBuilder withServices(const QList<TimerFields>& timers)
{
    // Service numbers are positions within each type, so TV numbers 0 to 4 are SvcIds 1 to 5 and
    // radio numbers 0 and 1 are SvcIds 11 and 12.
    QList<QByteArray> tv, radio, records;
    for (uint16_t i = 1; i <= 5; ++i)
        tv.append(serviceRecord({.svcId = i}));
    radio.append(serviceRecord({.svcId = 11}));
    radio.append(serviceRecord({.svcId = 12}));
    for (const TimerFields& t : timers)
        records.append(timerRecord(t));
    return std::move(FduBuilder()
                         .plain(id::TvServices, recordData(5, tv))
                         .plain(id::RadioServices, recordData(2, radio))
                         .plain(id::Timers, recordData(uint16_t(records.size()), records)));
}

// Timer records are 20 bytes after a 16-byte head. Record 1 is bytes 36 to 55.
QByteArray timerAt(const QByteArray& section, int k)
{
    return section.mid(16 + 20 * k, 20);
}

// Finds the service whose Code equals the timer's SvcIdx, moving ServiceTable's current row, and
// gives -1 if there is none.
int svcIdOfTimer(FduHarness& h)
{
    return h.db.ServiceTable.locateCode(h.db.AlarmTable["SvcIdx"].asInteger()) ? h.db.ServiceTable["SvcId"].asInteger()
                                                                               : -1;
}

} // namespace

// Of five records, the second ({.startDay = 0}) is unused and the fourth and fifth have hours or
// minutes no clock shows, so only records 1 and 3 load. For the first, 22:30 to 01:15 crosses
// midnight and lasts 2:45.
TEST(Timers, RecordsBecomeTimers)
{
    FduHarness h;
    ASSERT_TRUE(
        h.open(withServices({{.startHour = 22,
                              .startMinute = 30,
                              .endHour = 1,
                              .endMinute = 15,
                              .serviceNumber = 4,
                              .mode = 0x10,
                              .days = 0x22},
                             {.startDay = 0},
                             {.startHour = 20, .endHour = 20, .startDay = 31456, .serviceNumber = 1, .mode = 0x21},
                             {.startHour = 24},
                             {.endMinute = 60}})
                   .build())
            .ok());
    dm::MemTable& t = h.db.AlarmTable;
    ASSERT_EQ(h.rows(t), 2) << "an unused record and two impossible clocks are skipped";
    EXPECT_EQ(h.file.TimersWithoutTime, (QList<int>{4, 5})) << "the impossible clocks are named";
    t.first();
    EXPECT_EQ(t["STime"].asTime(), QTime(22, 30));
    EXPECT_EQ(t["ETime"].asTime(), QTime(1, 15));
    EXPECT_EQ(t["LongTime"].asTime(), QTime(2, 45));
    EXPECT_EQ(t["SDate"].asDate(), QDate(2000, 1, 1));
    // Mode 0x10 gives alarmMode 1 and a TV service. Mode 0x21 in the next timer gives alarmMode 2
    // and a radio service (alarmSvcType 0).
    EXPECT_EQ(t["alarmMode"].asInteger(), 1);
    EXPECT_EQ(t["alarmSvcType"].asInteger(), 1);
    EXPECT_EQ(t["alarmDays"].asInteger(), 0x22);
    EXPECT_EQ(svcIdOfTimer(h), 5) << "service number 4 is the TV service with N 5";
    t.next();
    EXPECT_EQ(t["LongTime"].asTime(), QTime(0, 0)) << "equal times are 24 hours";
    EXPECT_EQ(t["ETime"].asTime(), QTime(20, 0));
    // Day 31456 is 1945-01-01, 20088 days before day 51544, which the next test shows is written
    // for 2000-01-01.
    EXPECT_EQ(t["SDate"].asDate(), QDate(1945, 1, 1));
    EXPECT_EQ(t["alarmMode"].asInteger(), 2);
    EXPECT_EQ(t["alarmSvcType"].asInteger(), 0);
    // Service number 1 of the radio list is its second service, SvcId 12.
    EXPECT_EQ(svcIdOfTimer(h), 12);
}

// Service number 9 matches no service, so SvcIdx is -1 and the save writes no timer record for it.
TEST(Timers, ATimerWhoseServiceIsMissingKeepsNoService)
{
    FduHarness h;
    ASSERT_TRUE(h.open(withServices({{.serviceNumber = 9}}).build()).ok());
    h.db.AlarmTable.first();
    EXPECT_EQ(h.db.AlarmTable["SvcIdx"].asInteger(), -1);
    EXPECT_EQ(fdu::ByteView(savedSection(h.save(), id::Timers)).u16(0), 0) << "and is not written";
}

// Moving SvcId 5 to the top makes it TV service 0, so the timer that named service 4 must now be
// written with 0. The second timer is set to mode Off before saving.
TEST(Timers, WritingFollowsTheServicesNewPositions)
{
    FduHarness h;
    ASSERT_TRUE(
        h.open(
             withServices(
                 {{.startHour = 22, .startMinute = 30, .endHour = 1, .endMinute = 15, .serviceNumber = 4, .mode = 0x20},
                  {.startHour = 20, .endHour = 20, .serviceNumber = 0, .mode = 0x01, .type = 0, .days = 0xFE}})
                 .build())
            .ok());
    ASSERT_TRUE(h.db.ServiceTable.moveRecord(5, 1)); // SvcId 5 becomes the first TV service
    h.db.AlarmTable.last();
    h.db.AlarmTable.edit();
    h.db.AlarmTable["alarmMode"].setAsInteger(0);
    h.db.AlarmTable.post();

    const QByteArray timers = savedSection(h.save(), id::Timers);
    ASSERT_EQ(fdu::ByteView(timers).u16(0), 2);
    const QByteArray firstRecord = timerAt(timers, 0);
    const fdu::ByteView first(firstRecord);
    EXPECT_EQ(first.u16(2), 51544);
    // 22:30 to 01:15 ends on day 51545, one after the start day 51544.
    EXPECT_EQ(first.u16(6), 51545) << "an overnight timer ends the next day";
    EXPECT_EQ(first.u16(8), 0x00FF);
    EXPECT_EQ(first.u16(10), 0) << "service number follows the move";
    EXPECT_EQ(first.u8(16), 0x20);
    EXPECT_EQ(first.u8(19), 1);
    const QByteArray secondRecord = timerAt(timers, 1);
    const fdu::ByteView second(secondRecord);
    EXPECT_EQ(second.u16(6), second.u16(2)) << "equal times do not end the next day";
    // alarmMode 0 goes into the high nibble and the radio type into the low one, giving 0x01. Byte
    // 18 holds the days mask 0xFE.
    EXPECT_EQ(second.u8(16), 0x01) << "mode Off is written; low nibble from the radio service";
    EXPECT_EQ(second.u8(17), 0);
    EXPECT_EQ(second.u8(18), 0xFE);
}

// Counting days on from 51544 for 2000-01-01, 2038-04-22 is day 51544 + 13991 = 65535, the largest
// a 16-bit word holds. 2040-01-01 would be day 66154, so that save is refused and the earlier file
// stays "old".
TEST(Timers, DatesTheDayNumberCannotHoldRefuseTheSave)
{
    FduHarness h;
    ASSERT_TRUE(h.open(withServices({{}}).fileSize(65536).build()).ok());
    const QString out = h.path(QStringLiteral("timer.fdu"));
    writeFile(h.dir.path(), QStringLiteral("timer.fdu"), "old");
    dm::MemTable& t = h.db.AlarmTable;
    t.first();
    t.edit();
    t["SDate"].setAsDate(QDate(2040, 1, 1));
    t.post();
    const fdu::FileResult r = h.saveAs(QStringLiteral("timer.fdu"));
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.text.contains(QStringLiteral("2040-01-01"))) << r.text.toStdString();
    EXPECT_EQ(readFile(out), QByteArray("old"));

    t.edit();
    t["SDate"].setAsDate(QDate(2038, 4, 22));
    t.post();
    EXPECT_TRUE(h.saveAs(QStringLiteral("timer.fdu")).ok());
}

// A timer no clock can show is left out and named: in the load report and by
// the list check (the problems panel and `fdutool check`).
TEST(Timers, ATimerWithAnImpossibleTimeIsLeftOutAndNamed)
{
    const struct {
        const char* what;
        TimerFields timer;
    } cases[] = {
        {"start hour 24", {.startHour = 24}},
        {"start minute 60", {.startMinute = 60}},
        {"end hour 24", {.endHour = 24}},
        {"end minute 60", {.endMinute = 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FduHarness h;
        ASSERT_TRUE(h.open(withServices({{.startHour = 8}, c.timer, {.startHour = 9}}).build()).ok());
        EXPECT_EQ(h.rows(h.db.AlarmTable), 2);
        EXPECT_EQ(h.file.TimersWithoutTime, QList<int>{2});
        EXPECT_EQ(h.file.LoadReport.last().Status, QStringLiteral("loaded, but 1 left out for a time no clock shows"));
        const std::vector<dm::ops::ListFinding> found = fdu::checkList(h.file, h.db);
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front().message,
                  QStringLiteral("Timer 2 of the file starts or ends at a time no clock shows (an hour above 23 or "
                                 "a minute above 59); it was not loaded, and a save writes the list without it"));
    }

    // The next file starts its own list of them.
    FduHarness h;
    ASSERT_TRUE(h.open(withServices({{.startHour = 24}}).build()).ok());
    ASSERT_TRUE(h.open(withServices({{.startHour = 8}}).build()).ok());
    EXPECT_TRUE(h.file.TimersWithoutTime.isEmpty());
}

// Seventy records all load, so 64 is no limit for timers.
TEST(Timers, MoreThan64TimersAllLoad)
{
    QList<TimerFields> many(70, TimerFields{});
    FduHarness h;
    ASSERT_TRUE(h.open(withServices(many).build()).ok());
    EXPECT_EQ(h.rows(h.db.AlarmTable), 70);
}

// The stored block counts 1836 bytes of data after its 16-byte head, plus three further bytes, for
// 1855 in all. The save writes it back whole.
TEST(StoredBlocks, ComeBackByteForByte)
{
    fdu::ByteBuffer stored(16 + 1836 + 3);
    stored.put16(0, 1836);
    for (int i = 0; i < 1836; ++i)
        stored.put8(16 + i, uint8_t(i * 7 + 1));
    QList<QByteArray> records;
    for (int r = 0; r < 25; ++r)
        records.append(QByteArray(124, char('a' + r)));
    FduHarness h;
    ASSERT_TRUE(h.open(FduBuilder()
                           .plain(id::StoredBlock, stored.bytes())
                           .plain(id::BlockRecords, recordData(25, records))
                           .build())
                    .ok());
    // Of the 25 block records in the file, 20 count. The save writes only the first 20.
    EXPECT_EQ(h.file.BlockCount, 20u);
    const QByteArray saved = h.save();
    EXPECT_EQ(savedSection(saved, id::StoredBlock), stored.bytes());
    EXPECT_EQ(savedSection(saved, id::BlockRecords), recordData(20, records.mid(0, 20)));
}

// A list never takes blocks from the list opened before it: each open starts
// them afresh, and a section refused leaves them empty rather than stale.
TEST(StoredBlocks, EachOpenStartsThemAfresh)
{
    fdu::ByteBuffer wrong(16 + 100);
    wrong.put16(0, 100);
    fdu::ByteBuffer truncated(16 + 1000);
    truncated.put16(0, 1836);
    const QByteArray version("V2", 3);
    const struct {
        const char* what;
        QByteArray image;
    } cases[] = {
        {"a file without either section", FduBuilder().plain(id::Version, version).build()},
        {"a block of the wrong length", FduBuilder().plain(id::StoredBlock, wrong.bytes()).build()},
        {"a block cut short", FduBuilder().plain(id::StoredBlock, truncated.bytes()).build()},
    };
    // What a save writes when no stored block was loaded: the 1836 count followed by zeros.
    fdu::ByteBuffer zeroBlock(16 + 1836 + 3);
    zeroBlock.put16(0, 1836);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FduHarness h;
        ASSERT_TRUE(h.openPath(QStringLiteral(CE_DEMO_FDU)).ok());
        ASSERT_GT(h.file.BlockCount, 0u) << "the demo carries block records";
        ASSERT_NE(savedSection(h.save(QStringLiteral("demo.fdu")), id::StoredBlock), zeroBlock.bytes());

        ASSERT_TRUE(h.open(c.image).ok());
        EXPECT_EQ(h.file.BlockCount, 0u);
        const QByteArray saved = h.save();
        EXPECT_EQ(savedSection(saved, id::StoredBlock), zeroBlock.bytes());
        EXPECT_EQ(savedSection(saved, id::BlockRecords), recordData(0, {}));
    }
}

// A refused file leaves the blocks of the list that stays open.
TEST(StoredBlocks, ARefusedFileKeepsTheBlocksOfTheListThatStaysOpen)
{
    FduHarness h;
    ASSERT_TRUE(h.openPath(QStringLiteral(CE_DEMO_FDU)).ok());
    const fdu::FileState before = h.file.state();
    EXPECT_FALSE(h.open(FduBuilder().plain(id::Version, QByteArray("V2", 3)).directoryCount(0).build()).ok());
    EXPECT_EQ(h.file.StoredBlock, before.StoredBlock);
    EXPECT_EQ(h.file.BlockCount, before.BlockCount);
    EXPECT_EQ(h.file.BlockRecords, before.BlockRecords);
}
