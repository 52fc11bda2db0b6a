#pragma once

#include "calc/daycount.h"
#include "dates/calendardate.h"
#include "dates/dateboxes.h"
#include "dates/verdict.h"

#include <cstdint>
#include <string_view>

// Which date lies a number of days before or after a typed date. The count may be negative and
// may have a fraction; halves round to the even neighbour.

struct DateOffset
{
    CalendarDate start;
    std::int32_t shownCount; // the count rounded to a whole number
    CalendarDate result;
};

// The boxes are never rewritten.
Verdict<DateOffset> offsetDate(const DateBoxes &entry, std::string_view count, Direction direction,
                               bool countsStartDay);
