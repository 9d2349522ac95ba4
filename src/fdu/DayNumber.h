#pragma once
// Dates in the timer records are day numbers of broadcast time (Modified Julian
// Date): days since 17 November 1858; day 31456 is 1 January 1945.

#include "fdu/FduFormat.h"

#include <QDate>

namespace fdu::daynumber {

inline QDate base()
{
    return QDate(1945, 1, 1);
} // day format::MjdOf1945
constexpr int64_t FirstStorable = 1; // day 0 marks an unused timer record
constexpr int64_t LastStorable = 0xFFFF;

inline int64_t of(const QDate& date)
{
    return base().daysTo(date) + format::MjdOf1945;
}
inline QDate date(int64_t day)
{
    return base().addDays(day - format::MjdOf1945);
}

} // namespace fdu::daynumber
