#pragma once

#include "calc/span.h"
#include "dates/calendardate.h"
#include "dates/dateboxes.h"
#include "dates/verdict.h"

#include <cstdint>
#include <optional>

// How many days lie between two typed dates, and which comes first.

struct DaysBetween
{
    CalendarDate first;
    CalendarDate second;
    std::int32_t span; // from the second date to the first: positive when the first is later
    std::optional<Span> yearsMonthsDays; // none for the same day
};

Verdict<DaysBetween> countDaysBetween(const DateBoxes &first, const DateBoxes &second,
                                      bool countsEndDay);
