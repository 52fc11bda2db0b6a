#pragma once

#include "calc/daycount.h"
#include "dates/calendardate.h"
#include "dates/dateentryrules.h"
#include "dates/refusal.h"
#include "dates/workdayschedule.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Working days on the official holiday arrangements: how many lie between two dates, and which
// day is the n-th working day before or after a date.

struct WorkdayCount
{
    CalendarDate first; // the earlier of the two dates
    CalendarDate last;
    std::int32_t days; // both ends included
    std::int32_t workdays;
};

struct WorkdayCountVerdict
{
    std::vector<Refusal> refusals;
    std::optional<DateBoxes> rewrittenStart;
    std::optional<DateBoxes> rewrittenEnd;
    std::optional<WorkdayCount> answer;
};

// The dates may come in either order.
WorkdayCountVerdict countWorkdays(const DateBoxes &start, const DateBoxes &end,
                                  const WorkdaySchedule &schedule);

struct WorkdaySearch
{
    CalendarDate start;
    std::int32_t count;
    CalendarDate result;
};

struct WorkdaySearchVerdict
{
    std::vector<Refusal> refusals;
    std::optional<DateBoxes> rewrittenStart;
    std::optional<WorkdaySearch> answer;
};

// Counting starts on the day after the start date (before it, going back): the start date itself
// never counts.
WorkdaySearchVerdict findWorkday(const DateBoxes &start, std::string_view count,
                                 Direction direction, const WorkdaySchedule &schedule);
