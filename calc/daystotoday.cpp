/*
 * Checks one typed date and measures how far it lies from a given today, passing on refusals and
 * rewritten boxes even when there is no answer.
 */
#include "calc/daystotoday.h"

#include "calc/daycount.h"
#include "dates/dateentryrules.h"

#include <utility>

Verdict<DaysToToday> countDaysToToday(const DateBoxes &entry, CalendarDate today,
                                      bool countsTheDate)
{
    Verdict<CalendarDate> checked = checkSingleDate(entry, rewritingDateEntry);
    Verdict<DaysToToday> verdict{.refusals = std::move(checked.refusals),
                                 .rewrittenBoxes = std::move(checked.rewrittenBoxes)};
    if (!checked.answer)
        return verdict;
    const CalendarDate date = *checked.answer;
    // Today comes first, so a date four days ahead gives 4, or 5 when the date itself is counted,
    // and one four days back -4 or -5.
    const std::int32_t days = CalendarDate::daysBetween(today, date);
    verdict.answer = DaysToToday{date, countsTheDate ? withEndDay(days) : days,
                                 spanBetween(today, date, countsTheDate)};
    return verdict;
}
