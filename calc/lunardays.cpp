/*
 * Turns a lunar date into a calendar date, finds the next day on which a lunar month and day
 * recurs, and counts an age by both calendars. The three functions share no state; they check the
 * input step by step and return at the first refusal, otherwise filling the answer of a Verdict.
 * The order of the checks matters, because later lines dereference lookups that the earlier checks
 * have narrowed down.
 */
#include "calc/lunardays.h"

#include "dates/dateentryrules.h"
#include "dates/numberreading.h"

#include <algorithm>
#include <tuple>
#include <utility>

Verdict<LunarConversion> convertLunarDate(std::string_view yearText, int month, bool leap, int day)
{
    if (yearText.empty())
        return {.refusals = {Refusal::LunarYearEmpty}};
    const std::optional<WholeNumber> year = readWholeNumber(yearText);
    if (!year)
        return {.refusals = {Refusal::LunarYearNotWhole}};
    if (!year->isWithin(lunar::firstYear, lunar::lastYear))
        return {.refusals = {Refusal::LunarDateOutOfRange}};
    const LunarDate lunarDate{static_cast<int>(year->saturated()), month, leap, day};
    // Has to come before the lookups below: they are dereferenced unchecked, and a leap month the
    // year lacks has no first day or length.
    if (leap && lunar::leapMonth(lunarDate.year) != month)
        return {.refusals = {Refusal::NoSuchLeapMonth}};
    // The range ends on the first day of the last year's last month: a day past it is out of the
    // range, whatever the length of its month.
    const CalendarDate firstOfMonth = *lunar::toDate({lunarDate.year, month, leap, 1});
    // If the month begins on the last day, the distance is 0: day 1 passes (0 < 0 is false) and
    // day 2 is refused (0 < 1).
    if (CalendarDate::daysBetween(firstOfMonth, lunar::lastDay()) < day - 1)
        return {.refusals = {Refusal::LunarDateOutOfRange}};
    if (day > *lunar::monthDays(lunarDate.year, month, leap))
        return {.refusals = {Refusal::NoThirtiethDay}};
    return {.answer = LunarConversion{lunarDate, *lunar::toDate(lunarDate)}};
}

Verdict<NextLunarDay> nextLunarDay(int month, bool leap, int day, CalendarDate today)
{
    // Before the range, the search starts where the range does.
    const std::optional<LunarDate> now = lunar::fromDate(std::max(today, lunar::firstDay()));
    if (!now)
        return {.refusals = {Refusal::LunarDateOutOfRange}};
    // This lunar year's day may have passed; the next year's lies ahead.
    for (int year = now->year; year <= lunar::lastYear; ++year) {
        // Decided afresh for each year, so a leap month can fall back to the ordinary one this
        // year and apply again the next.
        const bool inLeapMonth = leap && lunar::leapMonth(year) == month;
        const int days = *lunar::monthDays(year, month, inLeapMonth);
        const LunarDate lunarDate{year, month, inLeapMonth, std::min(day, days)};
        const std::optional<CalendarDate> date = lunar::toDate(lunarDate);
        // Later years only lie further past the range, so the search ends in the refusal below.
        if (!date)
            break;
        if (*date >= today)
            return {.answer
                    = NextLunarDay{*date, CalendarDate::daysBetween(today, *date), lunarDate}};
    }
    return {.refusals = {Refusal::LunarDateOutOfRange}};
}

Verdict<Age> ageOn(const DateBoxes &birth, CalendarDate today)
{
    Verdict<CalendarDate> checked = checkSingleDate(birth, rewritingDateEntry);
    Verdict<Age> verdict{.refusals = std::move(checked.refusals),
                         .rewrittenBoxes = std::move(checked.rewrittenBoxes)};
    if (!checked.answer)
        return verdict;
    const CalendarDate born = *checked.answer;
    if (born > today) {
        verdict.refusals = {Refusal::BirthAfterToday};
        return verdict;
    }
    // Comparing month and day puts 29 February after 28 February and before 1 March.
    const bool birthdayToCome
        = std::tuple(today.month(), today.day()) < std::tuple(born.month(), born.day());
    // Born 29 February 2000: on 28 February 2023 the birthday is still to come, giving 23 - 1 =
    // 22; on 1 March it gives 23.
    const int years = today.year() - born.year() - (birthdayToCome ? 1 : 0);
    const std::optional<LunarDate> lunarBirth = lunar::fromDate(born);
    const std::optional<LunarDate> lunarToday = lunar::fromDate(today);
    verdict.answer
        = Age{born, years,
              lunarBirth && lunarToday ? std::optional(lunarToday->year - lunarBirth->year + 1)
                                       : std::nullopt,
              born.month() == 2 && born.day() == 29 && today.month() == 2 && today.day() == 28
                  && !CalendarDate::isLeapYear(today.year())};
    return verdict;
}
