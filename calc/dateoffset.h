#pragma once

#include "calc/daycount.h"
#include "dates/calendardate.h"
#include "dates/dateentryrules.h"
#include "dates/refusal.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Which date lies a number of days before or after a typed date. The count may be negative and
// may have a fraction; halves round to the even neighbour.

struct DateOffset
{
    CalendarDate start;
    std::int32_t shownCount; // the count rounded to a whole number
    CalendarDate result;
};

struct DateOffsetVerdict
{
    std::vector<Refusal> refusals;
    std::optional<DateOffset> answer;
};

// The boxes are never rewritten.
DateOffsetVerdict offsetDate(const DateBoxes &entry, std::string_view count, Direction direction,
                             bool countsStartDay);
