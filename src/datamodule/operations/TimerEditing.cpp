/*
 * Edits the current timer row: appends a timer, sets its mode to off, and toggles weekday bits in
 * alarmDays for boxes whose names map to weekday numbers.
 */
#include "datamodule/operations/TimerEditing.h"

#include "datamodule/operations/CurrentRow.h"

namespace dm::ops {

namespace {

constexpr int ModeOff = 0;
constexpr int Monday = 1;
constexpr int Sunday = 7;
constexpr int DaysBits = 0xFFFF;

} // namespace

void TimerEditing::AddTimer()
{
    db_.AlarmTable.append();
    db_.AlarmTable.post();
}

void TimerEditing::SwitchOffTimer()
{
    SetCurrentInteger(db_.alarm.alarmMode, ModeOff);
}

void TimerEditing::WeekdayBoxClicked(int weekday, bool checked)
{
    MemTable& timers = db_.AlarmTable;
    if (weekday < Monday || weekday > Sunday || timers.isEmpty())
        return;
    // Example: Wednesday (3) gives bit 0x08.
    const int bit = 1 << weekday;
    const int stored = db_.alarm.alarmDays.asInteger();
    if (((stored & bit) != 0) == checked)
        return;
    // The mask keeps only bits 0-15, so any higher bit stored is cleared by this write.
    SetCurrentInteger(db_.alarm.alarmDays, (checked ? stored | bit : stored & ~bit) & DaysBits);
}

int TimerEditing::WeekdayOfBox(const QString& objectName)
{
    static const QString prefix = QStringLiteral("DBCheckBoxEh_");
    if (objectName.size() != prefix.size() + 1 || !objectName.startsWith(prefix))
        return 0;
    // digitValue is -1 for a non-digit, so such a name gives 0, and so do the digits 0, 8 and 9.
    const int day = objectName.back().digitValue();
    return day >= Monday && day <= Sunday ? day : 0;
}

} // namespace dm::ops
