#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

// One day of the proleptic Gregorian calendar between 100-01-01 and 9999-12-31, without a time
// of day. A date outside that range cannot be made: the operations that could leave it answer
// with no date instead.
class CalendarDate
{
public:
    static constexpr int firstYear = 100;
    static constexpr int lastYear = 9999;

    static std::optional<CalendarDate> fromYmd(int year, int month, int day);
    // Both hold for any year, inside the range or not; a month outside 1..12 has no days.
    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);
    // The second date minus the first, in whole days.
    static std::int32_t daysBetween(CalendarDate first, CalendarDate second);

    std::optional<CalendarDate> addDays(std::int64_t days) const;

    int year() const;
    int month() const;
    int day() const;
    // 1 = Monday ... 7 = Sunday.
    int weekday() const;

    friend auto operator<=>(CalendarDate, CalendarDate) = default;

private:
    explicit CalendarDate(std::chrono::sys_days day)
        : dayNumber(day)
    {
    }
    std::chrono::year_month_day parts() const { return std::chrono::year_month_day(dayNumber); }

    std::chrono::sys_days dayNumber;
};
