#include "calc/daystotoday.h"

#include "calc/daycount.h"

DaysToTodayVerdict countDaysToToday(const DateBoxes &entry, CalendarDate today, bool countsTheDate)
{
    SingleDateVerdict checked = checkSingleDate(entry, rewritingDateEntry);
    DaysToTodayVerdict verdict{std::move(checked.refusals), checked.rewrittenBoxes, {}};
    if (!checked.date)
        return verdict;
    const std::int32_t days = CalendarDate::daysBetween(today, *checked.date);
    verdict.answer = DaysToToday{*checked.date, countsTheDate ? withEndDay(days) : days,
                                 spanBetween(today, *checked.date, countsTheDate)};
    return verdict;
}
