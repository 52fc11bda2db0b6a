#pragma once

#include "calc/span.h"
#include "dates/calendardate.h"
#include "dates/dateentryrules.h"
#include "dates/refusal.h"

#include <cstdint>
#include <optional>
#include <vector>

// How many days lie between a typed date and today.

struct DaysToToday
{
    CalendarDate date;
    std::int32_t days; // from today to the date: positive when it lies ahead
    std::optional<Span> span; // none when the date is today
};

struct DaysToTodayVerdict
{
    std::vector<Refusal> refusals;
    std::optional<DateBoxes> rewrittenBoxes;
    std::optional<DaysToToday> answer;
};

DaysToTodayVerdict countDaysToToday(const DateBoxes &entry, CalendarDate today, bool countsTheDate);
