#pragma once

#include "dates/calendardate.h"
#include "workdays/workdayschedule.h"

#include <string>
#include <vector>

// The year that saveyear saves, its days carrying the name given, so that two saves of the same
// year tell apart whose days stand.
inline std::vector<ListedDay> savedYear(int year, const std::string &name)
{
    return {{*CalendarDate::fromYmd(year, 1, 1), ListedKind::DayOff, "元旦"},
            {*CalendarDate::fromYmd(year, 1, 25), ListedKind::DayOff, "春节"},
            {*CalendarDate::fromYmd(year, 2, 5), ListedKind::MakeUpWorkday, name}};
}

inline const CalendarDate savedOn = *CalendarDate::fromYmd(2027, 11, 20);
