#include "calc/dateoffset.h"

#include "dates/numberreading.h"

#include <cmath>
#include <limits>

DateOffsetVerdict offsetDate(const DateBoxes &entry, std::string_view countText,
                             Direction direction, bool countsStartDay)
{
    SingleDateVerdict checked = checkSingleDate(entry, dateWithCountEntry, {countText});
    if (!checked.date)
        return {std::move(checked.refusals), {}};
    const std::optional<double> count = readDecimalNumber(countText);
    if (!count)
        return {{Refusal::CountNotNumber}, {}};
    const double shownCount = std::nearbyint(*count);
    if (!(shownCount >= std::numeric_limits<std::int32_t>::min()
          && shownCount <= std::numeric_limits<std::int32_t>::max()))
        return {{Refusal::ResultOutOfRange}, {}};
    const double days = std::nearbyint(dayOffset(*count, direction, countsStartDay));
    const std::optional<CalendarDate> result
        = checked.date->addDays(static_cast<std::int64_t>(days));
    if (!result)
        return {{Refusal::ResultOutOfRange}, {}};
    return {{}, DateOffset{*checked.date, static_cast<std::int32_t>(shownCount), *result}};
}
