/*
 * Carries a typed date and a typed count through a chain of checks, each with its own refusal, to
 * the day that many days away.
 */
#include "calc/dateoffset.h"

#include "dates/dateentryrules.h"
#include "dates/numberreading.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

Verdict<DateOffset> offsetDate(const DateBoxes &entry, std::string_view countText,
                               Direction direction, bool countsStartDay)
{
    Verdict<CalendarDate> checked = checkSingleDate(entry, dateWithCountEntry, {countText});
    if (!checked.answer)
        return {.refusals = std::move(checked.refusals)};
    const std::optional<double> count = readDecimalNumber(countText);
    if (!count)
        return {.refusals = {Refusal::CountNotNumber}};
    const double shownCount = std::nearbyint(*count);
    // Negated so that a NaN, which fails both comparisons, is refused as well. It has to precede
    // the casts below, as converting an out-of-range double to an integer is undefined.
    if (!(shownCount >= std::numeric_limits<std::int32_t>::min()
          && shownCount <= std::numeric_limits<std::int32_t>::max()))
        return {.refusals = {Refusal::ResultOutOfRange}};
    // Ten days before, with the start day counted, gives -10 + 1 = -9.
    const double days = std::nearbyint(dayOffset(*count, direction, countsStartDay));
    const std::optional<CalendarDate> result
        = checked.answer->addDays(static_cast<std::int64_t>(days));
    if (!result)
        return {.refusals = {Refusal::ResultOutOfRange}};
    return {.answer = DateOffset{*checked.answer, static_cast<std::int32_t>(shownCount), *result}};
}
