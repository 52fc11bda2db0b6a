#pragma once

#include "calc/daycount.h"
#include "dates/calendardate.h"
#include "dates/refusal.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which date lies a whole, non-negative number of days before or after today.

struct TodayOffset
{
    std::string count; // as the answer shows it: plain decimal, no leading zeros
    CalendarDate result;
};

struct TodayOffsetVerdict
{
    std::vector<Refusal> refusals;
    std::optional<TodayOffset> answer;
};

TodayOffsetVerdict offsetToday(std::string_view count, CalendarDate today, Direction direction,
                               bool countsToday);
