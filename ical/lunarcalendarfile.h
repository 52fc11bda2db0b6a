#pragma once

#include "dates/lunarcalendar.h"

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// A lunar month and day (a birthday, a 忌日) as one all-day event in each lunar year, which common
// calendar programs cannot repeat by themselves.

struct LunarExportOptions
{
    int month; // 1 to 12
    bool leap;
    int day; // 1 to 30
    int firstYear; // lunar years, within the calendar's tables
    int lastYear;
    // A leap month's date on its ordinary month every year; otherwise on the leap month in the
    // years that have it and the ordinary month in the others.
    bool ordinaryMonth = false;
    std::string name{};
};

// The day of one lunar year, by the custom: a 三十 the month lacks falls on its 廿九.
struct LunarYearDay
{
    LunarDate lunarDate; // as it falls
    CalendarDate date;
    bool noThirtieth; // the day asked is a 三十 the month lacks
};

// The years an export offers at first: today's lunar year and the 20 after it, within the tables.
std::pair<int, int> offeredLunarYears(CalendarDate today);

// The days of the years asked, in order; a year whose day lies past the tables' end has none.
std::vector<LunarYearDay> lunarYearDays(const LunarExportOptions &options);

struct LunarCalendarWords
{
    std::function<std::string(CalendarDate date)> lunarDate; // 农历丙午年四月廿三
    // What was put in the place of the month and day asked (这年四月没有三十，按廿九, 这年没有
    // 闰二月，按二月); empty where the day found is that day.
    std::function<std::string(int month, bool leap, int day, const LunarDate &found)> note;
};

// Each day's UID is made of the month, the day, the leap flag, the year and the name, so that a
// newer export updates the same days and two names' days stay apart.
std::string lunarCalendar(const std::vector<LunarYearDay> &days, const LunarExportOptions &options,
                          const LunarCalendarWords &words, std::chrono::sys_seconds stamp);
