/*
 * Turns typed year, month and day texts into calendar dates, or into the list of reasons why not.
 * Both checks go through the same stages: nothing empty, everything a whole number, then the
 * ranges. A failure in the first two stages ends the check with a single refusal, while the range
 * stage can gather several. The order of the tests decides the order of the refusals, and an
 * answer is set only when there are none.
 */
#include "dates/dateentryrules.h"

#include "dates/numberreading.h"

#include <algorithm>
#include <optional>

namespace {

// Three numbers that were read but may still be out of range. The range questions build on each
// other: the year comes first, then month and day, and date() may be called only when all three
// hold.
struct NumberTriple
{
    WholeNumber year;
    WholeNumber month;
    WholeNumber day;

    DateBoxes texts() const { return {year.text(), month.text(), day.text()}; }
    bool yearInRange() const
    {
        return year.isWithin(CalendarDate::firstYear, CalendarDate::lastYear);
    }
    bool monthInRange() const { return month.isWithin(1, 12); }
    // Only asked once the year is in range; a bad month allows no day at all.
    int dayLimit() const
    {
        if (!monthInRange())
            return 0;
        // The limit follows the year as well: February allows 28 days in 2023 and 29 in 2024.
        return CalendarDate::daysInMonth(static_cast<int>(year.saturated()),
                                         static_cast<int>(month.saturated()));
    }
    bool dayInRange() const { return day.isWithin(1, dayLimit()); }
    // Dereferences the result of fromYmd() without a test, which would be undefined behaviour for
    // a day that does not exist, such as 30 February.
    CalendarDate date() const
    {
        return *CalendarDate::fromYmd(static_cast<int>(year.saturated()),
                                      static_cast<int>(month.saturated()),
                                      static_cast<int>(day.saturated()));
    }
};

bool anyEmpty(const DateBoxes &boxes)
{
    return boxes.year.empty() || boxes.month.empty() || boxes.day.empty();
}

// One unreadable box rejects the whole triple, and the caller does not learn which one it was.
std::optional<NumberTriple> readTriple(const DateBoxes &boxes)
{
    const auto year = readWholeNumber(boxes.year);
    const auto month = readWholeNumber(boxes.month);
    const auto day = readWholeNumber(boxes.day);
    if (!year || !month || !day)
        return std::nullopt;
    return NumberTriple{*year, *month, *day};
}

} // namespace

Verdict<CalendarDate> checkSingleDate(const DateBoxes &boxes, const SingleDateForm &form,
                                      std::initializer_list<std::string_view> alsoRequired)
{
    Verdict<CalendarDate> verdict;
    // The additional texts only have to be filled in; what they contain is not examined here.
    if (anyEmpty(boxes)
        || std::ranges::any_of(alsoRequired, [](std::string_view box) { return box.empty(); })) {
        verdict.refusals.push_back(form.whenEmpty);
        return verdict;
    }
    const std::optional<NumberTriple> numbers = readTriple(boxes);
    if (!numbers) {
        verdict.refusals.push_back(Refusal::DateNotWhole);
        return verdict;
    }
    // Done ahead of the range tests, so an entry refused for its range is rewritten too.
    if (form.rewritesBoxes)
        verdict.rewrittenBoxes = {numbers->texts()};
    if (!numbers->yearInRange()) {
        verdict.refusals.push_back(Refusal::YearOutOfRange);
        return verdict;
    }
    // No return is needed here, since a bad month sets the day limit to 0 and the day test then
    // fails. Month 13 with day 5 gives MonthInvalid followed by DayInvalid, and date() is not
    // reached.
    if (!numbers->monthInRange())
        verdict.refusals.push_back(Refusal::MonthInvalid);
    if (!numbers->dayInRange()) {
        verdict.refusals.push_back(Refusal::DayInvalid);
        return verdict;
    }
    verdict.answer = numbers->date();
    return verdict;
}

Verdict<std::pair<CalendarDate, CalendarDate>> checkTwoDates(const DateBoxes &first,
                                                             const DateBoxes &second)
{
    Verdict<std::pair<CalendarDate, CalendarDate>> verdict;
    if (anyEmpty(first) || anyEmpty(second)) {
        verdict.refusals.push_back(Refusal::EmptyDates);
        return verdict;
    }
    const std::optional<NumberTriple> one = readTriple(first);
    const std::optional<NumberTriple> two = readTriple(second);
    if (!one || !two) {
        verdict.refusals.push_back(Refusal::DatesNotWhole);
        return verdict;
    }
    // The first date's boxes come before the second's, and both are given even if only one date
    // turns out to be bad.
    verdict.rewrittenBoxes = {one->texts(), two->texts()};
    if (!one->yearInRange()) {
        verdict.refusals.push_back(Refusal::FirstYearOutOfRange);
        return verdict;
    }
    if (!one->monthInRange())
        verdict.refusals.push_back(Refusal::FirstMonthInvalid);
    // The days wait until both years are known to be in range. A first month of 13 with a second
    // year of 50 therefore gives FirstMonthInvalid and SecondYearOutOfRange, and nothing about the
    // days.
    if (!two->yearInRange()) {
        verdict.refusals.push_back(Refusal::SecondYearOutOfRange);
        return verdict;
    }
    if (!two->monthInRange())
        verdict.refusals.push_back(Refusal::SecondMonthInvalid);
    // Both days are tested before either is reported, so two bad days are named in one run.
    const bool firstDayBad = !one->dayInRange();
    const bool secondDayBad = !two->dayInRange();
    if (firstDayBad)
        verdict.refusals.push_back(Refusal::FirstDayInvalid);
    if (secondDayBad)
        verdict.refusals.push_back(Refusal::SecondDayInvalid);
    // This covers the months too, because a bad month always makes its day bad.
    if (firstDayBad || secondDayBad)
        return verdict;
    verdict.answer = {one->date(), two->date()};
    return verdict;
}
