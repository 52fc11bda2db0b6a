/*
 * Moves a given today by a typed whole, non-negative count, with a separate refusal for each way
 * the text can fail.
 */
#include "calc/todayoffset.h"

#include "dates/numberreading.h"

#include <cstdint>
#include <limits>
#include <optional>

Verdict<TodayOffset> offsetToday(std::string_view countText, CalendarDate today,
                                 Direction direction, bool countsToday)
{
    if (countText.empty())
        return {.refusals = {Refusal::CountEmpty}};
    const std::optional<WholeNumber> count = readWholeNumber(countText);
    if (!count)
        return {.refusals = {Refusal::CountNotWhole}};
    // Tested before the range, which would otherwise report a negative count as a result out of
    // range.
    if (count->negative)
        return {.refusals = {Refusal::CountNegative}};
    // A count beyond 32 bits could not be shown, and it lies far outside the calendar anyway.
    if (!count->isWithin(0, std::numeric_limits<std::int32_t>::max()))
        return {.refusals = {Refusal::ResultOutOfRange}};
    // A 32-bit count is exact in a double, so the cast below loses nothing. One day after,
    // counting today, is 1 - 1 = 0: today itself.
    const double offset
        = dayOffset(static_cast<double>(count->saturated()), direction, countsToday);
    const std::optional<CalendarDate> result = today.addDays(static_cast<std::int64_t>(offset));
    if (!result)
        return {.refusals = {Refusal::ResultOutOfRange}};
    return {.answer = TodayOffset{static_cast<std::int32_t>(count->saturated()), *result}};
}
