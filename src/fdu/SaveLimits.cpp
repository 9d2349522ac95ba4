// What must hold before the tables can be written: keys within the renumbering
// maps, counts within their 16-bit fields, timer dates a day number can hold.
#include "fdu/SaveDriver.h"

#include "fdu/DayNumber.h"
#include "fdu/FduFormat.h"
#include "fdu/FileMessage.h"
#include "fdu/SharedKeys.h"

#include "datamodule/DomainValues.h"
#include "datamodule/TDM_7xx.h"
#include "tableengine/Cp1251.h"
#include "tableengine/StoredCells.h"

#include <QTime>

namespace fdu {

using namespace format;

namespace {

// The largest value a 16-bit count field holds; the TV count, the radio count and the timer count
// are each checked against it on its own.
constexpr int MaxCount = 0xFFFF;

// `message`: "%1" the row's name, "%2" its key, "%3" the limit.
QString keyProblem(const dm::Field& key, const dm::Field& name, int limit, const char* message)
{
    // Walks every row of the key's own table and returns at the first whose key falls outside 0 to
    // limit - 1; with a limit of 100, keys 0 and 99 pass while -1 and 100 fail.
    dm::MemTable& table = *key.table();
    for (const dm::RowId row : table.allRows()) {
        // The scope makes `row` the one that key.asInteger() and name.asString() below read.
        dm::MemTable::RowScope scope(table, row);
        const int code = key.asInteger();
        if (code < 0 || code >= limit)
            return fileMessage(message).arg(dm::Cp1251::toUnicode(name.asString())).arg(code).arg(limit);
    }
    return {};
}

QString serviceCountProblem(const dm::ServiceFields& f)
{
    // The first channel with no type or an unknown type ends the walk, so the count check below
    // runs only when every channel is TV or radio.
    dm::MemTable& table = *f.code.table();
    int tv = 0, radio = 0;
    for (const dm::RowId row : table.allRows()) {
        dm::MemTable::RowScope scope(table, row);
        // A type other than 0 or 1, or none at all, would put the channel into
        // neither service section.
        const int typCh = f.typCh.asInteger();
        // A null type is reported as "none" instead of whatever number asInteger gives for it.
        const bool untyped = f.typCh.isNull();
        if (untyped || (typCh != dm::RadioChannel && typCh != dm::TvChannel))
            return fileMessage(QT_TRANSLATE_NOOP("FileMessage", "Channel \"%1\" is neither TV nor radio (type %2)"))
                .arg(dm::Cp1251::toUnicode(f.name.asString()),
                     untyped ? fileMessage(QT_TRANSLATE_NOOP("FileMessage", "none")) : QString::number(typCh));
        (typCh == dm::TvChannel ? tv : radio) += 1;
    }
    // The two counts are limited apart: 65535 TV and 65535 radio channels pass together, while
    // 65536 of either does not.
    if (tv > MaxCount || radio > MaxCount)
        return fileMessage(
                   QT_TRANSLATE_NOOP("FileMessage",
                                     "Too many channels: %1 TV and %2 radio, the file holds %3 of each at most"))
            .arg(tv)
            .arg(radio)
            .arg(MaxCount);
    return {};
}

// A date a day number cannot hold would come back as another date.
QString timerDateProblem(const dm::AlarmFields& a)
{
    dm::MemTable& table = *a.code.table();
    int position = 0;
    for (const dm::RowId row : table.allRows()) {
        dm::MemTable::RowScope scope(table, row);
        // Counted before the checks, so messages give 1-based places and, after the loop, position
        // is the number of timers.
        ++position;
        const QDate date = a.sDate.asDate();
        if (!date.isValid())
            return fileMessage(QT_TRANSLATE_NOOP("FileMessage", "Timer %1 has no start date")).arg(position);
        // A timer whose start time is later than its end time, as 23:00 to 01:00, may start no
        // later than the day before LastStorable.
        const bool overnight = a.sTime.asTime() > a.eTime.asTime();
        const int64_t last = daynumber::LastStorable - (overnight ? 1 : 0);
        const int64_t day = daynumber::of(date);
        // Both ends are inclusive, and the message gives the adjusted last day, so the range it
        // states is the one that was applied.
        if (day < daynumber::FirstStorable || day > last)
            return fileMessage(
                       QT_TRANSLATE_NOOP("FileMessage",
                                         "Timer %1 starts on %2; the receiver's file holds start dates from %3 to %4"))
                .arg(position)
                .arg(date.toString(Qt::ISODate), daynumber::date(daynumber::FirstStorable).toString(Qt::ISODate),
                     daynumber::date(last).toString(Qt::ISODate));
    }
    // Reached only when every date passed, since a bad date returns from inside the loop.
    if (position > MaxCount)
        return fileMessage(QT_TRANSLATE_NOOP("FileMessage", "Too many timers: %1, the file holds %2 at most"))
            .arg(position)
            .arg(MaxCount);
    return {};
}

// `message`: "%1", "%2" the two rows' 1-based places, "%3" the key.
QString sharedKeyProblem(const dm::Field& key, const char* message)
{
    const std::optional<SharedKey> shared = firstSharedKey(key);
    if (!shared)
        return {};
    // The two places come 0-based and are shown 1-based.
    return fileMessage(message).arg(shared->first + 1).arg(shared->second + 1).arg(shared->value);
}

// The receiver reads a transponder record with frequency 0 as an empty slot: the
// transponder and the references of its channels would be gone at the next load.
QString noFrequencyProblem(const dm::TransponderFields& f)
{
    dm::MemTable& table = *f.code.table();
    const dm::StoredCells cells(table);
    // The frequency is read from the stored cells by row and slot, with no row scope; only 0 is
    // refused.
    const int freqSlot = cells.slot(f.freq);
    int place = 0;
    for (const dm::RowId row : table.allRows()) {
        ++place;
        if (cells.intAt(row, freqSlot) == 0)
            return fileMessage(QT_TRANSLATE_NOOP("FileMessage",
                                                 "Transponder %1 has no frequency: the file keeps a transponder with "
                                                 "frequency 0 as an empty slot, and its channels would lose it"))
                .arg(place);
    }
    return {};
}

} // namespace

QString checkSaveLimits(dm::TDM_7xx& db)
{
    const char* tooManySatellites = QT_TRANSLATE_NOOP(
        "FileMessage",
        "Too many satellites have been added: \"%1\" has the key %2, the file can renumber keys below %3 only");
    const char* tooManyTransponders = QT_TRANSLATE_NOOP(
        "FileMessage",
        "Too many transponders have been added: \"%1\" has the key %2, the file can renumber keys below %3 only");
    // All seven checks run while the list is built, even after one finds a problem; the list's
    // order alone decides which problem is returned.
    for (const QString& problem :
         {keyProblem(db.satellite.code, db.satellite.name, SatIndexMapSize, tooManySatellites),
          keyProblem(db.transponder.code, db.transponder.netName, TpIndexMapSize, tooManyTransponders),
          sharedKeyProblem(db.satellite.code,
                           QT_TRANSLATE_NOOP("FileMessage", "Satellites %1 and %2 have one key %3: the file would give "
                                                            "the transponders of one to the other")),
          sharedKeyProblem(db.transponder.code,
                           QT_TRANSLATE_NOOP("FileMessage", "Transponders %1 and %2 have one key %3: the file would "
                                                            "give the channels of one to the other")),
          noFrequencyProblem(db.transponder), serviceCountProblem(db.service), timerDateProblem(db.alarm)})
        if (!problem.isEmpty())
            return problem;
    // Empty means nothing here blocks the save; save then also runs checkStoredValues before
    // building the image.
    return {};
}

} // namespace fdu
