#include "calc/span.h"

#include <algorithm>
#include <chrono>

namespace chrono = std::chrono;

namespace {

// The same day of the month some months on, or that month's last day where it has no such day.
chrono::sys_days monthsLater(const chrono::year_month_day &start, int months)
{
    const chrono::year_month target
        = chrono::year_month(start.year(), start.month()) + chrono::months(months);
    const chrono::day last
        = chrono::year_month_day_last(target.year(), chrono::month_day_last(target.month())).day();
    return chrono::sys_days(target / std::min(start.day(), last));
}

chrono::sys_days dayOf(CalendarDate date)
{
    return chrono::sys_days(chrono::year(date.year()) / date.month() / date.day());
}

} // namespace

std::optional<Span> spanBetween(CalendarDate one, CalendarDate other, bool countsEndDay)
{
    if (one == other)
        return std::nullopt;
    const chrono::year_month_day earlier(dayOf(std::min(one, other)));
    // The day after the calendar's last day is counted, never shown: chrono's years reach far
    // enough for it.
    const chrono::sys_days later = dayOf(std::max(one, other)) + chrono::days(countsEndDay ? 1 : 0);
    const chrono::year_month_day end(later);
    int months = (static_cast<int>(end.year()) - static_cast<int>(earlier.year())) * 12
        + static_cast<int>(static_cast<unsigned>(end.month()))
        - static_cast<int>(static_cast<unsigned>(earlier.month()));
    if (monthsLater(earlier, months) > later)
        --months;
    const auto days = (later - monthsLater(earlier, months)).count();
    const auto total = (later - chrono::sys_days(earlier)).count();
    return Span{months / 12, months % 12, static_cast<int>(days),
                static_cast<std::int32_t>(total / 7), static_cast<int>(total % 7)};
}
