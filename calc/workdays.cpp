#include "calc/workdays.h"

#include "dates/dateentryrules.h"
#include "dates/numberreading.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// What to write back into the start and end entries: both, where the check rewrites either; an
// entry it does not rewrite keeps what was typed.
std::vector<DateBoxes> rewrittenEntries(const DateBoxes &start,
                                        const std::vector<DateBoxes> &startRewritten,
                                        const DateBoxes &end,
                                        const std::vector<DateBoxes> &endRewritten)
{
    // If only the start was rewritten, for instance because it was refused and the end was never
    // checked, the pair still carries the end as typed, so writing both back loses nothing.
    if (startRewritten.empty() && endRewritten.empty())
        return {};
    return {startRewritten.empty() ? start : startRewritten.front(),
            endRewritten.empty() ? end : endRewritten.front()};
}

SingleDay singleDay(CalendarDate date, const WorkdaySchedule &schedule)
{
    const ListedDay *listed = schedule.listed(date);
    return {.workday = schedule.isWorkday(date),
            .listed = listed ? std::optional(listed->kind) : std::nullopt,
            .festival = listed ? listed->festival : std::string()};
}

} // namespace

Verdict<WorkdayCount> countWorkdays(const DateBoxes &start, const DateBoxes &end,
                                    const WorkdaySchedule &schedule)
{
    // The end date is checked once the start date is accepted.
    Verdict<CalendarDate> startDate = checkSingleDate(start, rewritingDateEntry);
    Verdict<CalendarDate> endDate
        = startDate.answer ? checkSingleDate(end, rewritingDateEntry) : Verdict<CalendarDate>{};
    Verdict<WorkdayCount> verdict{
        .refusals = std::move(startDate.answer ? endDate.refusals : startDate.refusals),
        .rewrittenBoxes
        = rewrittenEntries(start, startDate.rewrittenBoxes, end, endDate.rewrittenBoxes)};
    if (!startDate.answer || !endDate.answer)
        return verdict;
    const CalendarDate first = std::min(*startDate.answer, *endDate.answer);
    const CalendarDate last = std::max(*startDate.answer, *endDate.answer);
    if (!schedule.covers(first) || !schedule.covers(last)) {
        verdict.refusals = {Refusal::OutsideSchedule};
        return verdict;
    }
    const std::int32_t days = CalendarDate::daysBetween(first, last) + 1;
    const std::int32_t workdays = schedule.workdays(first, last);
    verdict.answer = WorkdayCount{
        .first = first,
        .last = last,
        .days = days,
        .workdays = workdays,
        .restDays = days - workdays,
        .statutory = schedule.statutoryRestDays(first, last),
        .computedYears = schedule.computedYears(first, last),
        .partlyGivenYears = schedule.partlyGivenYears(first, last),
        .day = first == last ? std::optional(singleDay(first, schedule)) : std::nullopt,
    };
    return verdict;
}

Verdict<WorkdaySearch> findWorkday(const DateBoxes &start, std::string_view countText,
                                   Direction direction, const WorkdaySchedule &schedule)
{
    Verdict<CalendarDate> checked = checkSingleDate(start, rewritingDateEntry);
    Verdict<WorkdaySearch> verdict{.refusals = std::move(checked.refusals),
                                   .rewrittenBoxes = std::move(checked.rewrittenBoxes)};
    if (!checked.answer)
        return verdict;
    const CalendarDate startDate = *checked.answer;
    const std::optional<WholeNumber> count = readWholeNumber(countText);
    if (!count || count->negative || count->digits == "0") {
        verdict.refusals = {Refusal::WorkdayCountInvalid};
        return verdict;
    }
    const bool after = direction == Direction::After;
    const std::optional<CalendarDate> next = startDate.addDays(after ? 1 : -1);
    if (!next || !schedule.covers(*next)) {
        verdict.refusals = {Refusal::OutsideSchedule};
        return verdict;
    }
    // No fewer days than n hold n working days. The distance doubles from there until n have
    // passed, and then the nearest day by which they have is found by halving, each step one
    // count: only the years up to the answer are worked out.
    const CalendarDate end = after ? schedule.lastCoveredDay() : schedule.firstCoveredDay();
    const std::int32_t span = std::abs(CalendarDate::daysBetween(*next, end));
    if (!count->isWithin(1, span + 1)) {
        verdict.refusals = {Refusal::OutsideSchedule};
        return verdict;
    }
    const auto n = static_cast<std::int32_t>(count->saturated());
    const auto dayAt
        = [&](std::int32_t distance) { return *next->addDays(after ? distance : -distance); };
    const auto workdaysTo = [&](std::int32_t distance) {
        const CalendarDate day = dayAt(distance);
        return after ? schedule.workdays(*next, day) : schedule.workdays(day, *next);
    };
    std::int32_t near = -1; // days from next: fewer than n working days up to here
    std::int32_t far = n - 1; // n or more, once the doubling stops
    while (workdaysTo(far) < n) {
        if (far == span) {
            verdict.refusals = {Refusal::OutsideSchedule};
            return verdict;
        }
        near = far;
        far = std::min(span, 2 * far + 1);
    }
    while (far - near > 1) {
        const std::int32_t middle = near + (far - near) / 2;
        (workdaysTo(middle) >= n ? far : near) = middle;
    }
    const CalendarDate result = dayAt(far);
    const CalendarDate from = std::min(*next, result);
    const CalendarDate to = std::max(*next, result);
    verdict.answer = WorkdaySearch{startDate, n, result, schedule.computedYears(from, to),
                                   schedule.partlyGivenYears(from, to)};
    return verdict;
}
