#include "calc/daysbetween.h"

#include "calc/daycount.h"

DaysBetweenVerdict countDaysBetween(const DateBoxes &first, const DateBoxes &second,
                                    bool countsEndDay)
{
    TwoDateVerdict checked = checkTwoDates(first, second);
    DaysBetweenVerdict verdict{std::move(checked.refusals), checked.rewrittenBoxes, {}};
    if (!checked.dates)
        return verdict;
    const auto [one, two] = *checked.dates;
    const std::int32_t span = CalendarDate::daysBetween(two, one);
    verdict.answer = DaysBetween{one, two, countsEndDay ? withEndDay(span) : span,
                                 spanBetween(one, two, countsEndDay)};
    return verdict;
}
