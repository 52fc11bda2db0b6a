#pragma once

#include "dates/calendardate.h"
#include "workdays/holidaynotice.h"
#include "workdays/noticeitems.h"

#include <set>
#include <variant>
#include <vector>

// The days of a notice's items in its year, and the festivals they make.
namespace noticeReading {

// The days an item names, as it writes them.
struct ItemDays
{
    std::set<CalendarDate> daysOff;
    std::set<CalendarDate> makeUpDays;
    bool extension = false; // the item lengthens a break
};

// The days each item names in `year`, item by item; or the first thing wrong with them, in the
// order of the items: an item without a day off, a date that does not exist, a weekday its note
// contradicts, a day outside the year, a make-up day among days off, a day named twice.
std::variant<std::vector<ItemDays>, NoticeProblem> namedDays(const std::vector<Item> &items,
                                                             int year);

// The notice's festivals in the order of its items, each with its days: a break takes in the
// weekends inside it and those next to it that no item names. Or the first item whose "共N天"
// is not the days off it gives, weekends included.
std::variant<std::vector<NoticeFestival>, NoticeProblem>
noticeFestivals(const std::vector<Item> &items, std::vector<ItemDays> days, int year);

} // namespace noticeReading
