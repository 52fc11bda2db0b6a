#pragma once

#include "dates/calendardate.h"

#include <cstdint>
#include <optional>

// How long it is from one date to another in years, months and days, as people say it: the most
// whole years and months that, added to the earlier date on the same day of the month (or on the
// month's last day where that day does not exist), do not pass the later date, and the days
// left; and the whole count in weeks and days.
struct Span
{
    int years;
    int months;
    int days;
    std::int32_t weeks;
    int weekDays; // the days beyond the whole weeks
};

// Either order; counting the end day moves the later date one day on. No span between a day
// and itself.
std::optional<Span> spanBetween(CalendarDate one, CalendarDate other, bool countsEndDay);
