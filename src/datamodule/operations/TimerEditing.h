#pragma once
#include "datamodule/TDM_7xx.h"

#include <QString>

namespace dm::ops {

// The commands of the timers tab: add a timer, switch one off, and the seven
// weekday boxes (Monday = 1 .. Sunday = 7, bit d of alarmDays).
class TimerEditing {
public:
    explicit TimerEditing(TDM_7xx& db) : db_(db) {}

    // A new timer with the defaults of the table rules; it becomes current.
    void AddTimer();
    // "Удалить таймер": the receiver keeps the timer but never fires it (mode "Off").
    void SwitchOffTimer();
    // Runs after the box changed its checked state, also when the window sets the
    // boxes from the current timer: then the bit already matches and nothing is written.
    void WeekdayBoxClicked(int weekday, bool checked);

    // The weekday number of a box named "DBCheckBoxEh_1" .. "DBCheckBoxEh_7"
    // (the digit that ends the name); 0 for any other name.
    static int WeekdayOfBox(const QString& objectName);

private:
    TDM_7xx& db_;
};

} // namespace dm::ops
