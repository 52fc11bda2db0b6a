#pragma once

#include "dates/calendardate.h"

#include <cstddef>
#include <iterator>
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
// The first and the last day the calendar holds: 正月初一 of firstYear, the last day of lastYear.
CalendarDate firstDay();
CalendarDate lastDay();

// No date outside the calendar's range.
std::optional<LunarDate> fromDate(CalendarDate date);
// The day of a lunar date, if there is one: a leap month only in the year that has it, a 30th
// only in a month of 30 days, and no day past the end of the range.
std::optional<CalendarDate> toDate(const LunarDate &date);
// The month that a lunar year repeats as its leap month; 0 when it has none, or when it lies
// outside the range.
int leapMonth(int year);
// 29 or 30; none where the year has no such month.
std::optional<int> monthDays(int year, int month, bool leap);

// The festivals of the insert-holiday menu.
enum class Festival {
    SpringFestival,
    Lantern,
    DragonRaisesHead,
    DragonBoat,
    Qixi,
    Ghost,
    MidAutumn,
    DoubleNinth,
    Laba,
    LittleNewYear,
    NewYearsEve,
};

// Where a festival falls: a month and day of the lunar year (never of its leap month), moved by
// a number of days. Those of 腊月 belong to the Spring Festival after them, as 除夕 does: they
// lie in the lunar year before its.
struct FestivalRule
{
    Festival festival;
    int month;
    int day;
    int daysAfter = 0;
    int lunarYearsAfter = 0;
};

// Every festival once, in the order of the enum, which is the menu's order.
inline constexpr FestivalRule festivals[] = {
    {.festival = Festival::SpringFestival, .month = 1, .day = 1},
    {.festival = Festival::Lantern, .month = 1, .day = 15},
    {.festival = Festival::DragonRaisesHead, .month = 2, .day = 2},
    {.festival = Festival::DragonBoat, .month = 5, .day = 5},
    {.festival = Festival::Qixi, .month = 7, .day = 7},
    {.festival = Festival::Ghost, .month = 7, .day = 15},
    {.festival = Festival::MidAutumn, .month = 8, .day = 15},
    {.festival = Festival::DoubleNinth, .month = 9, .day = 9},
    {.festival = Festival::Laba, .month = 12, .day = 8, .lunarYearsAfter = -1},
    // The northern custom; the south often keeps 廿四.
    {.festival = Festival::LittleNewYear, .month = 12, .day = 23, .lunarYearsAfter = -1},
    // The day before the Spring Festival.
    {.festival = Festival::NewYearsEve, .month = 1, .day = 1, .daysAfter = -1},
};
inline constexpr int festivalCount = static_cast<int>(std::size(festivals));
static_assert(
    [] {
        for (int i = 0; i < festivalCount; ++i) {
            if (festivals[i].festival != static_cast<Festival>(i))
                return false;
        }
        return true;
    }(),
    "the festivals are listed in the order of the enum");

constexpr const FestivalRule &festivalRule(Festival festival)
{
    return festivals[static_cast<std::size_t>(festival)];
}

// The festival's day in the year of the Spring Festival it belongs to, from firstYear to
// lastYear; all but 腊八 fall in that Gregorian year, and 腊八 at times in the December before.
std::optional<CalendarDate> festivalDay(Festival festival, int year);
std::optional<Festival> festivalOn(CalendarDate date);

// Terms by index, as they fall in a Gregorian year: 0 小寒, 1 大寒, 2 立春 ... 23 冬至.
inline constexpr int termCount = 24;
std::optional<CalendarDate> solarTermDay(int year, int term);
std::optional<int> solarTermOn(CalendarDate date);

} // namespace lunar
