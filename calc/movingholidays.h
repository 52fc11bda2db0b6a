#pragma once

#include "dates/calendardate.h"
#include "dates/verdict.h"

#include <string_view>

// Holidays whose day moves from year to year: the lunar festivals and the solar terms. Their
// day is found in the year typed into the year box of the entry they go into.

struct MovingHoliday
{
    enum class Kind { LunarFestival, SolarTerm };
    Kind kind;
    int index; // a lunar::Festival, or a term from 0 (小寒) to 23 (冬至)
};

// The answer: the holiday's day in that year.
Verdict<CalendarDate> movingHolidayDay(std::string_view yearText, MovingHoliday holiday);
