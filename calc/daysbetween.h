#pragma once

#include "calc/span.h"
#include "dates/calendardate.h"
#include "dates/dateentryrules.h"
#include "dates/refusal.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// How many days lie between two typed dates, and which comes first.

struct DaysBetween
{
    CalendarDate first;
    CalendarDate second;
    std::int32_t span; // from the second date to the first: positive when the first is later
    std::optional<Span> yearsMonthsDays; // none for the same day
};

struct DaysBetweenVerdict
{
    std::vector<Refusal> refusals;
    std::optional<std::array<DateBoxes, 2>> rewrittenBoxes;
    std::optional<DaysBetween> answer;
};

DaysBetweenVerdict countDaysBetween(const DateBoxes &first, const DateBoxes &second,
                                    bool countsEndDay);
