#pragma once

#include "dates/calendardate.h"
#include "dates/dateboxes.h"
#include "dates/lunarcalendar.h"
#include "dates/verdict.h"

#include <cstdint>
#include <optional>
#include <string_view>

// Lunar dates as input: the day a lunar date falls on, the next day that is a lunar month and
// day, and a person's age counted both ways. Months and days come from lists: 1 to 12, 1 to 30.

struct LunarConversion
{
    LunarDate lunarDate; // the year as typed, as a number
    CalendarDate date;
};

// yearText: the Gregorian number of the lunar year, the year its 正月初一 falls in.
Verdict<LunarConversion> convertLunarDate(std::string_view yearText, int month, bool leap, int day);

struct NextLunarDay
{
    CalendarDate date;
    std::int32_t days; // from today; 0 when it is today
    // The lunar date of the day: the month and day asked, or where the custom puts them.
    LunarDate lunarDate;
};

// The first day from today on, today included, that is this month and day in the lunar
// calendar. As the custom goes, a 30th falls on the 29th in a month of 29 days, and a leap
// month's day in the ordinary month of the same number in a year without that leap month.
Verdict<NextLunarDay> nextLunarDay(int month, bool leap, int day, CalendarDate today);

struct Age
{
    CalendarDate birth;
    int years; // 周岁: whole years by the Gregorian birthday
    // 虚岁: 1 at birth, one more at each Spring Festival; none where either date lies outside
    // the lunar calendar.
    std::optional<int> nominalYears;
    // On 28 February of a common year, the one day on which it decides the 周岁: a 29 February
    // birthday is taken as 1 March.
    bool birthdayOnFirstOfMarch = false;
};

// A 29 February birthday comes on 1 March in a common year. The birth date's boxes are
// rewritten as on the other panels.
Verdict<Age> ageOn(const DateBoxes &birth, CalendarDate today);
