#pragma once

#include "dates/calendardate.h"
#include "dates/lunarcalendar.h"
#include "dates/verdict.h"

#include <string_view>
#include <variant>

// Holidays whose day moves from year to year: the lunar festivals and the solar terms. Their
// day is found in the year typed into the year box of the entry they go into.

// A lunar festival, or a solar term by its index from 0 (小寒) to 23 (冬至).
using MovingHoliday = std::variant<lunar::Festival, int>;

// The answer: the holiday's day in that year, the first where 腊八 falls twice in it; a year
// without one is refused.
Verdict<CalendarDate> movingHolidayDay(std::string_view yearText, MovingHoliday holiday);
