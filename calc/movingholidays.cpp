#include "calc/movingholidays.h"

#include "dates/lunarcalendar.h"
#include "dates/numberreading.h"

Verdict<CalendarDate> movingHolidayDay(std::string_view yearText, MovingHoliday holiday)
{
    if (yearText.empty())
        return {.refusals = {Refusal::EmptyDate}};
    const std::optional<WholeNumber> year = readWholeNumber(yearText);
    if (!year)
        return {.refusals = {Refusal::DateNotWhole}};
    const lunar::Festival *festival = std::get_if<lunar::Festival>(&holiday);
    if (!year->isWithin(lunar::firstYear, lunar::lastYear))
        return {.refusals
                = {festival ? Refusal::LunarYearOutOfRange : Refusal::TermYearOutOfRange}};
    const int number = static_cast<int>(year->saturated());
    if (!festival)
        return {.answer = lunar::solarTermDay(number, std::get<int>(holiday))};
    // That of the year's Spring Festival. Where that 腊八 lies in the December before, the next
    // one lies in January after the year. Those of 1900's Spring Festival that lie before the
    // tables (腊八, 小年) are out of their range, not missing from the year.
    const std::optional<CalendarDate> day = lunar::festivalDay(*festival, number);
    if (!day)
        return {.refusals = {Refusal::LunarYearOutOfRange}};
    if (day->year() != number)
        return {.refusals = {Refusal::FestivalNotInYear}};
    return {.answer = day};
}
