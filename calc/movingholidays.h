#pragma once

#include "dates/calendardate.h"
#include "dates/refusal.h"

#include <optional>
#include <string_view>
#include <vector>

// Holidays whose day moves from year to year: the lunar festivals and the solar terms. Their
// day is found in the year typed into the year box of the entry they go into.

struct MovingHoliday
{
    enum class Kind { LunarFestival, SolarTerm };
    Kind kind;
    int index; // a lunar::Festival, or a term from 0 (小寒) to 23 (冬至)
};

struct MovingHolidayVerdict
{
    std::vector<Refusal> refusals;
    std::optional<CalendarDate> day;
};

MovingHolidayVerdict movingHolidayDay(std::string_view yearText, MovingHoliday holiday);
