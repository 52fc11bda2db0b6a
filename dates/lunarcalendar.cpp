/*
 * Converts between Gregorian days and lunar dates, and finds festivals and solar terms, by lookup
 * in two tables compiled in from data files. Days counted from firstDay() link the two calendars:
 * fromDate picks the lunar year that holds the count and walks through its months, and toDate adds
 * up the same month lengths the other way. The festival functions work through these two
 * conversions, while the solar terms read their own table. Rows are found by year minus firstYear,
 * so both tables must hold consecutive years from firstYear on.
 */
#include "dates/lunarcalendar.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

struct LunarYear
{
    int year;
    int firstYear, firstMonth, firstDay; // 正月初一
    int leapMonth; // 0: none
    int months; // 12 or 13
    std::uint16_t longMonths; // bit i set: the year's month i, in order, has 30 days
};

const LunarYear lunarYears[] = {
#include "data/lunar/lunaryears.inc"
};

struct TermYear
{
    int year;
    std::array<std::uint8_t, 24> days; // term i falls in month i / 2 + 1
};

const TermYear termYears[] = {
#include "data/lunar/solarterms.inc"
};

// Days from the first day of the range to each lunar year's 正月初一.
const std::array<std::int32_t, std::size(lunarYears)> &yearStarts()
{
    // Built on the first call and kept. The starts must ascend, because fromDate searches them by
    // halving.
    static const auto starts = [] {
        std::array<std::int32_t, std::size(lunarYears)> days{};
        for (std::size_t i = 0; i < days.size(); ++i) {
            const LunarYear &year = lunarYears[i];
            days[i] = CalendarDate::daysBetween(
                lunar::firstDay(),
                *CalendarDate::fromYmd(year.firstYear, year.firstMonth, year.firstDay));
        }
        return days;
    }();
    return starts;
}

int monthLength(const LunarYear &year, int index)
{
    // The index counts from 0 and includes the leap month, unlike a month's number.
    return (year.longMonths >> index) & 1 ? 30 : 29;
}

// The place of a month (not a leap month) in its year's order: a leap month comes after the
// month it repeats.
int monthIndex(const LunarYear &year, int month)
{
    // With leap month 4, month 4 has index 3, the leap month index 4 and month 5 index 5.
    return year.leapMonth != 0 && month > year.leapMonth ? month : month - 1;
}

const LunarYear *lunarYear(int year)
{
    if (year < lunar::firstYear || year > lunar::lastYear)
        return nullptr;
    return &lunarYears[year - lunar::firstYear];
}

} // namespace

namespace lunar {

CalendarDate firstDay()
{
    static const CalendarDate day = *CalendarDate::fromYmd(
        lunarYears[0].firstYear, lunarYears[0].firstMonth, lunarYears[0].firstDay);
    return day;
}

CalendarDate lastDay()
{
    static const CalendarDate day = *CalendarDate::fromYmd(lastYear, 12, 31);
    return day;
}

std::optional<LunarDate> fromDate(CalendarDate date)
{
    if (date < firstDay() || date > lastDay())
        return std::nullopt;
    const std::int32_t days = CalendarDate::daysBetween(firstDay(), date);
    const auto &starts = yearStarts();
    // upper_bound finds the first year that starts after the day, so the year before it holds the
    // day. The first start is 0 and days is not negative, so there is always a year before.
    const auto index = static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), days)
                                                - starts.begin() - 1);
    const LunarYear &year = lunarYears[index];
    std::int32_t left = days - starts[index];
    int month = 0;
    // Uses up whole months; what is left is the day within the month, counted from 0.
    while (left >= monthLength(year, month))
        left -= monthLength(year, month++);
    // Undoes monthIndex: with leap month 4, index 3 is month 4, index 4 the leap month 4 and index
    // 5 month 5.
    const bool leap = year.leapMonth != 0 && month == year.leapMonth;
    const int number = year.leapMonth != 0 && month >= year.leapMonth ? month : month + 1;
    return LunarDate{year.year, number, leap, static_cast<int>(left) + 1};
}

std::optional<CalendarDate> toDate(const LunarDate &date)
{
    // This also refuses years outside the table, so lunarYear below finds its row.
    const std::optional<int> days = monthDays(date.year, date.month, date.leap);
    if (!days || date.day < 1 || date.day > *days)
        return std::nullopt;
    const LunarYear &year = *lunarYear(date.year);
    const int index = date.leap ? date.month : monthIndex(year, date.month);
    std::int32_t offset
        = yearStarts()[static_cast<std::size_t>(date.year - firstYear)] + date.day - 1;
    for (int i = 0; i < index; ++i)
        offset += monthLength(year, i);
    // The last lunar year runs on past the end of the range, where fromDate names no day.
    const CalendarDate day = *firstDay().addDays(offset);
    return day <= lastDay() ? std::optional(day) : std::nullopt;
}

int leapMonth(int year)
{
    const LunarYear *found = lunarYear(year);
    return found ? found->leapMonth : 0;
}

std::optional<int> monthDays(int year, int month, bool leap)
{
    const LunarYear *found = lunarYear(year);
    // A leapMonth of 0 equals no month from 1 to 12, so a year without a leap month refuses every
    // leap request.
    if (!found || month < 1 || month > 12 || (leap && found->leapMonth != month))
        return std::nullopt;
    // A leap month follows the month it repeats.
    return monthLength(*found, leap ? month : monthIndex(*found, month));
}

std::optional<CalendarDate> festivalDay(Festival festival, int year)
{
    const FestivalRule &rule = festivalRule(festival);
    // 腊八 of 2024 is looked up as 12-8 of lunar year 2023; for 1900 it has no answer, as lunar year
    // 1899 is not in the table.
    const std::optional<CalendarDate> day = toDate(
        {.year = year + rule.lunarYearsAfter, .month = rule.month, .leap = false, .day = rule.day});
    return day ? day->addDays(rule.daysAfter) : std::nullopt;
}

std::optional<Festival> festivalOn(CalendarDate date)
{
    for (const FestivalRule &rule : festivals) {
        // Takes the rule's shift back before comparing: for 除夕, whose shift is -1, the day after
        // the date must be 正月初一.
        const std::optional<CalendarDate> day = date.addDays(-rule.daysAfter);
        const std::optional<LunarDate> lunarDate = day ? fromDate(*day) : std::nullopt;
        if (lunarDate && !lunarDate->leap && lunarDate->month == rule.month
            && lunarDate->day == rule.day)
            return rule.festival;
    }
    return std::nullopt;
}

std::optional<CalendarDate> solarTermDay(int year, int term)
{
    if (year < firstYear || year > lastYear || term < 0 || term >= termCount)
        return std::nullopt;
    const TermYear &days = termYears[year - firstYear];
    // Two terms share a month: terms 2 and 3 both give month 2.
    return CalendarDate::fromYmd(year, term / 2 + 1, days.days[static_cast<std::size_t>(term)]);
}

std::optional<int> solarTermOn(CalendarDate date)
{
    if (date.year() < firstYear || date.year() > lastYear)
        return std::nullopt;
    const TermYear &days = termYears[date.year() - firstYear];
    // The two terms of the date's month, the reverse of term / 2 + 1: June has terms 10 and 11.
    for (const int term : {2 * (date.month() - 1), 2 * (date.month() - 1) + 1}) {
        if (days.days[static_cast<std::size_t>(term)] == date.day())
            return term;
    }
    return std::nullopt;
}

} // namespace lunar
