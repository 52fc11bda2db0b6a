/*
 * Checks two typed dates together and measures the gap between them twice, as a signed day count
 * and as years, months and days.
 */
#include "calc/daysbetween.h"

#include "calc/daycount.h"
#include "dates/dateentryrules.h"

#include <utility>

Verdict<DaysBetween> countDaysBetween(const DateBoxes &first, const DateBoxes &second,
                                      bool countsEndDay)
{
    Verdict<std::pair<CalendarDate, CalendarDate>> checked = checkTwoDates(first, second);
    Verdict<DaysBetween> verdict{.refusals = std::move(checked.refusals),
                                 .rewrittenBoxes = std::move(checked.rewrittenBoxes)};
    if (!checked.answer)
        return verdict;
    const auto [one, two] = *checked.answer;
    // The argument order sets the sign: 5 January against 1 January gives 4, or 5 with the end day
    // counted; swapped, -4 or -5.
    const std::int32_t span = CalendarDate::daysBetween(two, one);
    verdict.answer = DaysBetween{one, two, countsEndDay ? withEndDay(span) : span,
                                 spanBetween(one, two, countsEndDay)};
    return verdict;
}
