// Rules of the timer table: defaults of a new timer, the end time that follows
// start and duration, the weekday names and the weekday boxes of the window.
#include "TDM_7xx.h"

namespace dm {

namespace {

constexpr int MsecsPerDay = 24 * 60 * 60 * 1000;
const char* const WeekdayNames[7] = {"Mo.", "Tu.", "We.", "Th.", "Fr.", "Sa.", "Su."};

bool hasWeekday(int mask, int day) { return mask & (1 << day); }   // day 1 = Monday .. 7 = Sunday

} // namespace

void TDM_7xx::installTimerRules()
{
    AlarmTable.afterInsert = [this](MemTable& t) {
        const QDateTime clock = now();
        const QTime time = clock.time();
        t["STime"].setAsTime(QTime(time.hour(), time.minute(), time.second()));
        t["LongTime"].setAsTime(QTime::fromString(QStringLiteral("1:00"), QStringLiteral("H:mm")));
        t["SDate"].setAsDate(clock.date());
        t["alarmDays"].setAsInteger(0);
        t["alarmType"].setAsInteger(1);
        t["alarmMode"].setAsInteger(1);
        t["SvcIdx"].setAsInteger(0);
    };

    // The end is a time of day too, so a timer that runs past midnight ends early the next day.
    const auto followEnd = [](Field f) {
        MemTable& t = *f.table();
        const int start = t["STime"].asTime().msecsSinceStartOfDay();
        const int length = t["LongTime"].asTime().msecsSinceStartOfDay();
        t["ETime"].setAsTime(QTime::fromMSecsSinceStartOfDay((start + length) % MsecsPerDay));
    };
    AlarmTable.setOnChange("STime", followEnd);
    AlarmTable.setOnChange("LongTime", followEnd);

    AlarmTable.onCalcFields = [](MemTable& t) {
        const int mask = t["alarmDays"].asInteger();
        QByteArray names;
        for (int day = 1; day <= 7; ++day)
            if (hasWeekday(mask, day))
                names += WeekdayNames[day - 1];
        t["alarmDaysName"].setAsString(names);
    };

    AlarmTable.afterScroll = [this](MemTable& t) {
        if (!weekdayPanelVisible())
            return;
        const int mask = t["alarmDays"].asInteger();
        for (int day = 1; day <= 7; ++day)
            emit weekdayBoxSet(Qt::DayOfWeek(day), hasWeekday(mask, day));
    };
}

} // namespace dm
