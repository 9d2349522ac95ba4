// Timers: 20-byte records. A timer names its service by the service's 0-based
// position among the services of its type; dates are day numbers (MJD).
#include "fdu/Timers.h"

#include "fdu/DayNumber.h"
#include "fdu/FduFormat.h"
#include "fdu/RecordSection.h"
#include "tableengine/StoredCells.h"
#include "tableengine/TableLoader.h"

#include "datamodule/DomainValues.h"
#include "datamodule/TDM_7xx.h"

#include <QDate>
#include <QStringList>
#include <QTime>

#include <unordered_map>
#include <unordered_set>

namespace fdu {

using namespace format;

namespace {

constexpr int StartMinuteAt = 0;
constexpr int StartHourAt = 1;
constexpr int StartDayAt = 2;
constexpr int EndMinuteAt = 4;
constexpr int EndHourAt = 5;
constexpr int EndDayAt = 6;
constexpr int Marker8At = 8;
constexpr int ServiceNumberAt = 10;
constexpr int ModeAt = 16;
constexpr int TypeAt = 17;
constexpr int DaysAt = 18;
constexpr int Marker19At = 19;

constexpr int SecondsPerDay = 24 * 3600;
constexpr int NoService = -1;
constexpr int LowNibbleTv = 0;
constexpr int LowNibbleRadio = 1;

bool validClock(int hour, int minute)
{
    return hour <= 23 && minute <= 59;
}

} // namespace

bool readTimers(LoadContext& load, const SectionView& section)
{
    uint32_t count = 0;
    if (!load.checkedCount(section, TimerRecordSize, count))
        return false;

    // The first service of each (type, N), looked up once instead of filtering per
    // timer. Services are numbered 1, 2, ... within their type as they load.
    dm::MemTable& services = load.db.ServiceTable;
    const dm::StoredCells cells(services);
    const dm::ServiceFields& f = load.db.service;
    const int typChSlot = cells.slot(f.typCh), nSlot = cells.slot(f.n), codeSlot = cells.slot(f.code);
    const std::vector<dm::RowId> serviceRows = services.allRows();
    std::vector<int> firstTv(serviceRows.size() + 1, NoService), firstRadio(serviceRows.size() + 1, NoService);
    for (const dm::RowId row : serviceRows) {
        std::vector<int>& first = cells.intAt(row, typChSlot) == dm::TvChannel ? firstTv : firstRadio;
        const int n = cells.intAt(row, nSlot);
        if (n > 0 && size_t(n) < first.size() && first[size_t(n)] == NoService)
            first[size_t(n)] = cells.intAt(row, codeSlot);
    }
    const auto serviceOf = [&](int svcType, int n) {
        const std::vector<int>& first = svcType == dm::TvChannel ? firstTv : firstRadio;
        return n > 0 && size_t(n) < first.size() ? first[size_t(n)] : NoService;
    };

    bool any = false;
    int withoutTime = 0;
    {
        dm::TableLoader timers(load.db.AlarmTable);
        const dm::AlarmFields& a = load.db.alarm;
        const int sTime = timers.slot(a.sTime), longTime = timers.slot(a.longTime), eTime = timers.slot(a.eTime);
        const int sDate = timers.slot(a.sDate), type = timers.slot(a.alarmType), modeSlot = timers.slot(a.alarmMode);
        const int svcTypeSlot = timers.slot(a.alarmSvcType), svcIdx = timers.slot(a.svcIdx),
                  days = timers.slot(a.alarmDays);
        for (uint32_t i = 0; i < count; ++i) {
            const ByteView r = records::record(section, i, TimerRecordSize);
            const uint16_t startDay = r.u16(StartDayAt);
            if (startDay == 0)
                continue; // unused record
            const int startHour = r.u8(StartHourAt), startMinute = r.u8(StartMinuteAt);
            const int endHour = r.u8(EndHourAt), endMinute = r.u8(EndMinuteAt);
            if (!validClock(startHour, startMinute) || !validClock(endHour, endMinute)) {
                // No time of day can hold it: left out and named; the other timers still load.
                load.file.TimersWithoutTime.append(int(i + 1));
                ++withoutTime;
                continue;
            }

            const int start = startHour * 3600 + startMinute * 60;
            const int end = endHour * 3600 + endMinute * 60;
            // An end that is not later than the start is on the next day; equal times are 24 hours.
            const int duration = end > start ? end - start : SecondsPerDay - start + end;
            const uint8_t mode = r.u8(ModeAt);
            const int svcType = (mode & 0x0F) == LowNibbleTv ? dm::TvChannel : dm::RadioChannel;

            timers.begin();
            timers.setTime(sTime, QTime(startHour, startMinute));
            timers.setTime(longTime, QTime(0, 0).addSecs(duration % SecondsPerDay));
            timers.setTime(eTime, QTime(endHour, endMinute));
            timers.setDate(sDate, daynumber::date(startDay));
            timers.setInt(type, r.u8(TypeAt));
            timers.setInt(modeSlot, mode >> 4);
            timers.setInt(svcTypeSlot, svcType);
            // A timer whose service is missing keeps no service rather than the first one.
            timers.setInt(svcIdx, serviceOf(svcType, r.u16(ServiceNumberAt) + 1));
            timers.setInt(days, r.u8(DaysAt));
            timers.commit();
            any = true;
        }
    }
    if (any)
        services.setFilter(QString());
    QStringList remarks;
    if (count > TimerCountLimit)
        remarks << QStringLiteral("%1 timers are more than %2").arg(count).arg(TimerCountLimit);
    if (withoutTime > 0)
        remarks << QStringLiteral("%1 left out for a time no clock shows").arg(withoutTime);
    if (!remarks.isEmpty())
        load.refusal = QStringLiteral("loaded, but ") + remarks.join(QStringLiteral("; "));
    return count <= TimerCountLimit;
}

namespace {

struct ServiceNumber {
    int n; // 1-based place among the services of its type, as the save numbers them
    bool tv;
};

// The number the save gives each service a timer names, by the service's Code.
std::unordered_map<int, ServiceNumber> serviceNumbers(dm::TDM_7xx& db, const std::vector<int>& wanted)
{
    std::unordered_map<int, ServiceNumber> numbers;
    if (wanted.empty())
        return numbers;
    const std::unordered_set<int> codes(wanted.begin(), wanted.end());
    const dm::StoredCells cells(db.ServiceTable);
    const int codeSlot = cells.slot(db.service.code), typChSlot = cells.slot(db.service.typCh),
              nSlot = cells.slot(db.service.n);
    int tv = 0, radio = 0;
    for (const dm::RowId row : db.ServiceTable.allRows()) {
        const bool typed = cells.isSetAt(row, typChSlot);
        const int typCh = cells.intAt(row, typChSlot);
        // Only TV and radio channels are written and numbered; a save refuses any other.
        int n = cells.intAt(row, nSlot);
        if (typed && typCh == dm::TvChannel)
            n = ++tv;
        else if (typed && typCh == dm::RadioChannel)
            n = ++radio;
        if (const int code = cells.intAt(row, codeSlot); codes.count(code))
            numbers.emplace(code, ServiceNumber{n, typCh != dm::RadioChannel});
    }
    return numbers;
}

} // namespace

SectionOut writeTimers(SaveContext& save)
{
    dm::MemTable& table = save.db.AlarmTable;
    const std::vector<dm::RowId> rows = table.allRows();
    const dm::AlarmFields& a = save.db.alarm;
    std::vector<int> wanted;
    for (const dm::RowId row : rows) {
        dm::MemTable::RowScope scope(table, row);
        wanted.push_back(a.svcIdx.asInteger());
    }
    const std::unordered_map<int, ServiceNumber> services = serviceNumbers(save.db, wanted);

    SectionOut out = records::start(Id::Timers, 0, TimerRecordSize);
    uint32_t k = 0;
    for (const dm::RowId row : rows) {
        dm::MemTable::RowScope scope(table, row);
        // A timer of a deleted service would fire on whichever service now holds
        // its number; it is left out instead.
        const auto service = services.find(a.svcIdx.asInteger());
        if (service == services.end())
            continue;
        const QTime start = a.sTime.asTime();
        const QTime end = a.eTime.asTime();
        const int64_t day = daynumber::of(a.sDate.asDate());
        const qsizetype at = records::recordOffset(k, TimerRecordSize);
        out.data.put8(at + StartMinuteAt, uint8_t(start.minute()));
        out.data.put8(at + StartHourAt, uint8_t(start.hour()));
        out.data.put16(at + StartDayAt, uint16_t(day));
        out.data.put8(at + EndMinuteAt, uint8_t(end.minute()));
        out.data.put8(at + EndHourAt, uint8_t(end.hour()));
        out.data.put16(at + EndDayAt, uint16_t(start > end ? day + 1 : day));
        out.data.put16(at + Marker8At, TimerMarker8);
        out.data.put16(at + ServiceNumberAt, uint16_t(service->second.n - 1));
        const int lowNibble = service->second.tv ? LowNibbleTv : LowNibbleRadio;
        out.data.put8(at + ModeAt, uint8_t(a.alarmMode.asInteger() * 16 + lowNibble));
        out.data.put8(at + TypeAt, uint8_t(a.alarmType.asInteger()));
        out.data.put8(at + DaysAt, uint8_t(a.alarmDays.asInteger()));
        out.data.put8(at + Marker19At, TimerMarker19);
        ++k;
    }
    out.data.put16(Count, uint16_t(k));
    out.data.ensure(records::recordOffset(k, TimerRecordSize));
    return out;
}

} // namespace fdu
