#pragma once

#include "dates/calendardate.h"

#include <optional>

// The Chinese calendar (农历) of 1900-01-31 (正月初一 of 1900) to 2100-12-31, and the 24 solar
// terms of 1900 to 2100, from tables computed by the national standard's rules and checked
// against other calendars (data/lunar/).

struct LunarDate
{
    int year; // the lunar year, which begins on 正月初一
    int month; // 1 to 12
    bool leap; // the leap month after the month of the same number
    int day; // 1 to 30

    friend bool operator==(const LunarDate &, const LunarDate &) = default;
};

namespace lunar {

inline constexpr int firstYear = 1900;
inline constexpr int lastYear = 2100;

// No date outside the calendar's range.
std::optional<LunarDate> fromDate(CalendarDate date);
// The day of a month and day of lunar year `year` (not of its leap month), if there is one.
std::optional<CalendarDate> toDate(int year, int month, int day);

// The festivals of the insert-holiday menu, in its order.
enum class Festival {
    SpringFestival, // 正月初一
    Lantern, // 正月十五
    DragonRaisesHead, // 二月初二
    DragonBoat, // 五月初五
    Qixi, // 七月初七
    Ghost, // 七月十五
    MidAutumn, // 八月十五
    DoubleNinth, // 九月初九
    NewYearsEve, // the day before the Spring Festival
};
inline constexpr int festivalCount = 9;

// The festival's day in a Gregorian year from firstYear to lastYear; each falls in the year of
// the Spring Festival it belongs to.
std::optional<CalendarDate> festivalDay(Festival festival, int year);
std::optional<Festival> festivalOn(CalendarDate date);

// Terms by index, as they fall in a Gregorian year: 0 小寒, 1 大寒, 2 立春 ... 23 冬至.
inline constexpr int termCount = 24;
std::optional<CalendarDate> solarTermDay(int year, int term);
std::optional<int> solarTermOn(CalendarDate date);

} // namespace lunar
