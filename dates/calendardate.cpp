#include "dates/calendardate.h"

namespace chrono = std::chrono;
using chrono::sys_days;

namespace {

constexpr sys_days firstDay = sys_days(chrono::year(CalendarDate::firstYear) / chrono::January / 1);
constexpr sys_days lastDay = sys_days(chrono::year(CalendarDate::lastYear) / chrono::December / 31);

bool inRange(sys_days day)
{
    return day >= firstDay && day <= lastDay;
}

} // namespace

std::optional<CalendarDate> CalendarDate::fromYmd(int y, int m, int d)
{
    // std::chrono::year holds 16 bits: a wider year would wrap into the range.
    if (y < firstYear || y > lastYear || m < 1 || m > 12 || d < 1 || d > 31)
        return std::nullopt;
    const chrono::year_month_day ymd(chrono::year(y), chrono::month(static_cast<unsigned>(m)),
                                     chrono::day(static_cast<unsigned>(d)));
    if (!ymd.ok() || !inRange(sys_days(ymd)))
        return std::nullopt;
    return CalendarDate(sys_days(ymd));
}

// Worked out on the int itself: std::chrono::year would wrap a year beyond 16 bits.
bool CalendarDate::isLeapYear(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int CalendarDate::daysInMonth(int y, int m)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12)
        return 0;
    return m == 2 && isLeapYear(y) ? 29 : days[m - 1];
}

std::int32_t CalendarDate::daysBetween(CalendarDate first, CalendarDate second)
{
    return static_cast<std::int32_t>((second.dayNumber - first.dayNumber).count());
}

std::optional<CalendarDate> CalendarDate::addDays(std::int64_t days) const
{
    // Any count beyond the width of the whole range leaves it; checking first keeps the sum
    // below from overflowing.
    constexpr std::int64_t widest = (lastDay - firstDay).count();
    if (days > widest || days < -widest)
        return std::nullopt;
    const sys_days result = dayNumber + chrono::days(days);
    if (!inRange(result))
        return std::nullopt;
    return CalendarDate(result);
}

int CalendarDate::year() const
{
    return static_cast<int>(parts().year());
}

int CalendarDate::month() const
{
    return static_cast<int>(static_cast<unsigned>(parts().month()));
}

int CalendarDate::day() const
{
    return static_cast<int>(static_cast<unsigned>(parts().day()));
}

int CalendarDate::weekday() const
{
    return static_cast<int>(chrono::weekday(dayNumber).iso_encoding());
}
