#pragma once

#include "calc/daycount.h"
#include "dates/calendardate.h"
#include "dates/refusal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which date lies a whole, non-negative number of days before or after today.

struct TodayOffset
{
    std::int32_t count;
    CalendarDate result;
};

struct TodayOffsetVerdict
{
    std::vector<Refusal> refusals;
    std::optional<TodayOffset> answer;
};

TodayOffsetVerdict offsetToday(std::string_view count, CalendarDate today, Direction direction,
                               bool countsToday);
