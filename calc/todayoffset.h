#pragma once

#include "calc/daycount.h"
#include "dates/calendardate.h"
#include "dates/verdict.h"

#include <cstdint>
#include <string_view>

// Which date lies a whole, non-negative number of days before or after today.

struct TodayOffset
{
    std::int32_t count;
    CalendarDate result;
};

Verdict<TodayOffset> offsetToday(std::string_view count, CalendarDate today, Direction direction,
                                 bool countsToday);
