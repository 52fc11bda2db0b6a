#pragma once

#include "calc/span.h"
#include "dates/calendardate.h"
#include "dates/dateboxes.h"
#include "dates/verdict.h"

#include <cstdint>
#include <optional>

// How many days lie between a typed date and today.

struct DaysToToday
{
    CalendarDate date;
    std::int32_t days; // from today to the date: positive when it lies ahead
    std::optional<Span> span; // none when the date is today
};

Verdict<DaysToToday> countDaysToToday(const DateBoxes &entry, CalendarDate today,
                                      bool countsTheDate);
