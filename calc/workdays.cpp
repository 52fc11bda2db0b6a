#include "calc/workdays.h"

#include "dates/numberreading.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// A date entry checked as on the days-to-today panel: its refusals and rewritten boxes go to the
// verdict.
std::optional<CalendarDate> checkEntry(const DateBoxes &boxes, std::vector<Refusal> &refusals,
                                       std::optional<DateBoxes> &rewritten)
{
    Verdict<CalendarDate> checked = checkSingleDate(boxes, rewritingDateEntry);
    refusals = std::move(checked.refusals);
    if (!checked.rewrittenBoxes.empty())
        rewritten = checked.rewrittenBoxes.front();
    return checked.answer;
}

} // namespace

WorkdayCountVerdict countWorkdays(const DateBoxes &start, const DateBoxes &end,
                                  const WorkdaySchedule &schedule)
{
    WorkdayCountVerdict verdict;
    const std::optional<CalendarDate> startDate
        = checkEntry(start, verdict.refusals, verdict.rewrittenStart);
    if (!startDate)
        return verdict;
    const std::optional<CalendarDate> endDate
        = checkEntry(end, verdict.refusals, verdict.rewrittenEnd);
    if (!endDate)
        return verdict;
    const CalendarDate first = std::min(*startDate, *endDate);
    const CalendarDate last = std::max(*startDate, *endDate);
    if (!schedule.covers(first) || !schedule.covers(last)) {
        verdict.refusals = {Refusal::OutsideSchedule};
        return verdict;
    }
    verdict.answer = WorkdayCount{first, last, CalendarDate::daysBetween(first, last) + 1,
                                  schedule.workdays(first, last)};
    return verdict;
}

WorkdaySearchVerdict findWorkday(const DateBoxes &start, std::string_view countText,
                                 Direction direction, const WorkdaySchedule &schedule)
{
    WorkdaySearchVerdict verdict;
    const std::optional<CalendarDate> startDate
        = checkEntry(start, verdict.refusals, verdict.rewrittenStart);
    if (!startDate)
        return verdict;
    const std::optional<WholeNumber> count = readWholeNumber(countText);
    if (!count || count->negative || count->digits == "0") {
        verdict.refusals = {Refusal::WorkdayCountInvalid};
        return verdict;
    }
    const bool after = direction == Direction::After;
    const std::optional<CalendarDate> next = startDate->addDays(after ? 1 : -1);
    if (!next || !schedule.covers(*next)) {
        verdict.refusals = {Refusal::OutsideSchedule};
        return verdict;
    }
    // The working days from the next day to the far end of what is covered, and then the nearest
    // day by which n of them have passed: found by halving, each step one count.
    const CalendarDate end = after ? schedule.lastCoveredDay() : schedule.firstCoveredDay();
    const auto workdaysTo = [&](CalendarDate day) {
        return after ? schedule.workdays(*next, day) : schedule.workdays(day, *next);
    };
    if (!count->isWithin(1, workdaysTo(end))) {
        verdict.refusals = {Refusal::OutsideSchedule};
        return verdict;
    }
    const auto n = static_cast<std::int32_t>(count->saturated());
    std::int32_t near = 0; // days from next: fewer than n working days up to here
    std::int32_t far = std::abs(CalendarDate::daysBetween(*next, end)); // n or more
    const auto dayAt
        = [&](std::int32_t distance) { return *next->addDays(after ? distance : -distance); };
    if (workdaysTo(dayAt(0)) >= n)
        far = 0;
    while (far - near > 1) {
        const std::int32_t middle = near + (far - near) / 2;
        (workdaysTo(dayAt(middle)) >= n ? far : near) = middle;
    }
    verdict.answer = WorkdaySearch{*startDate, n, dayAt(far)};
    return verdict;
}
