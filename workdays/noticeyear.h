#pragma once

#include "dates/calendardate.h"
#include "workdays/noticeitems.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// The year a notice arranges, and its items' dates placed in a year.
namespace noticeReading {

struct ArrangedYear
{
    int year;
    // The text writes it, in its title or preamble ("关于2026年部分节假日安排") or with a date;
    // otherwise it is the year its dates fit.
    bool written;
};

// The year of the title or preamble (the text before the first item); else the latest a date names
// with its year ("2018年12月30 日至2019年1月1日" in a 2019 notice); else the one the dates fit
// (their weekdays, their notes of the Chinese calendar, the festivals' days inside their breaks)
// among those since 2008, the first whose notice had this form, the nearest to `yearExpected` where
// several do. Dates that every year fits say nothing of the year; dates that none fits contradict
// themselves and are taken for the year most items fit, so that the item that contradicts it can be
// named.
std::optional<ArrangedYear> arrangedYear(std::u32string_view preamble,
                                         const std::vector<Item> &items,
                                         std::optional<int> yearExpected);

// Whether every date an item writes would be right in `year`: there is such a day, its weekday
// and its Chinese calendar date are those its note gives, and a break that moves with the
// Chinese calendar holds its festival's day among the days it gives, the weekend it says it
// joins (与周末连休) counted; an item that only lengthens a break (no day off of its own) says
// nothing of its festival's day.
bool itemFitsYear(const Item &item, int year);

// Whether an item's day belongs to the arrangement of `year`: a 元旦 day may be in the December
// before.
bool isOfYear(CalendarDate day, const Item &item, int year);

// The first and last day of a span in the notice's year: a December date of a 元旦 item is of
// the year before, and a range from December into January ends in the year after its first
// day; any other range whose end comes before its start is written backwards. None where there
// is no such day.
std::pair<std::optional<CalendarDate>, std::optional<CalendarDate>>
spanDates(const Span &span, const Item &item, int year);

} // namespace noticeReading
