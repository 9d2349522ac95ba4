// Rules of the timer table: defaults of a new timer, the end time that follows
// start and duration, the weekday names and the weekday boxes of the window.
#include "datamodule/TDM_7xx.h"

namespace dm {

namespace {

constexpr int MsecsPerDay = 24 * 60 * 60 * 1000;
const char* const WeekdayNames[7] = {"Mo.", "Tu.", "We.", "Th.", "Fr.", "Sa.", "Su."};

bool hasWeekday(int mask, int day)
{
    return mask & (1 << day);
} // day 1 = Monday .. 7 = Sunday

} // namespace

void TDM_7xx::installTimerRules()
{
    AlarmTable.afterInsert = [this](MemTable&) {
        const QDateTime clock = now();
        const QTime time = clock.time();
        alarm.sTime.setAsTime(QTime(time.hour(), time.minute())); // the file keeps whole minutes
        alarm.longTime.setAsTime(QTime::fromString(QStringLiteral("1:00"), QStringLiteral("H:mm")));
        alarm.sDate.setAsDate(clock.date());
        alarm.alarmDays.setAsInteger(0);
        alarm.alarmType.setAsInteger(RecordingTimer);
        alarm.alarmMode.setAsInteger(TimerOnce);
        alarm.svcIdx.setAsInteger(0);
    };

    // The end is a time of day too, so a timer that runs past midnight ends early the next day.
    const auto followEnd = [this](Field) {
        const int start = alarm.sTime.asTime().msecsSinceStartOfDay();
        const int length = alarm.longTime.asTime().msecsSinceStartOfDay();
        alarm.eTime.setAsTime(QTime::fromMSecsSinceStartOfDay((start + length) % MsecsPerDay));
    };
    AlarmTable.setOnChange(alarm.sTime.name(), followEnd);
    AlarmTable.setOnChange(alarm.longTime.name(), followEnd);

    AlarmTable.onCalcFields = [this](MemTable&) {
        const int mask = alarm.alarmDays.asInteger();
        QByteArray names;
        for (int day = 1; day <= 7; ++day)
            if (hasWeekday(mask, day))
                names += WeekdayNames[day - 1];
        alarm.alarmDaysName.setAsString(names);
    };

    AlarmTable.afterScroll = [this](MemTable&) {
        if (!weekdayPanelVisible())
            return;
        const int mask = alarm.alarmDays.asInteger();
        for (int day = 1; day <= 7; ++day)
            emit weekdayBoxSet(Qt::DayOfWeek(day), hasWeekday(mask, day));
    };
}

} // namespace dm
