#include "workdays/noticereview.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string_view>

namespace {

// The days from `from`, the last day off the year had, to `to`, the notice's new last day off,
// become days off of the festival, but those the notice names itself.
void lengthenBreak(std::vector<ListedDay> &days, const NoticeFestival &festival,
                   const std::set<CalendarDate> &named)
{
    const auto dayOff = [&](const ListedDay &day) {
        return day.kind == ListedKind::DayOff && day.festival == festival.festival;
    };
    std::optional<CalendarDate> from;
    for (const ListedDay &day : days) {
        if (dayOff(day))
            from = std::max(from.value_or(day.date), day.date);
    }
    std::optional<CalendarDate> to;
    for (const ListedDay &day : festival.days) {
        if (dayOff(day))
            to = std::max(to.value_or(day.date), day.date);
    }
    if (!from || !to)
        return;
    std::erase_if(days, [&](const ListedDay &day) { return day.date > *from && day.date < *to; });
    for (std::optional<CalendarDate> day = from->addDays(1); day && *day < *to;
         day = day->addDays(1)) {
        if (!named.contains(*day))
            days.push_back({*day, ListedKind::DayOff, festival.festival});
    }
}

} // namespace

std::vector<ListedDay> applyNotice(const Notice &notice, const std::vector<ListedDay> &yearDays)
{
    std::set<std::string_view> replaced;
    std::set<CalendarDate> named;
    for (const NoticeFestival &festival : notice.festivals) {
        if (!festival.extension)
            replaced.insert(festival.festival);
        for (const ListedDay &day : festival.days)
            named.insert(day.date);
    }
    std::vector<ListedDay> days;
    std::copy_if(yearDays.begin(), yearDays.end(), std::back_inserter(days),
                 [&](const ListedDay &day) {
                     return !replaced.contains(day.festival) && !named.contains(day.date);
                 });
    for (const NoticeFestival &festival : notice.festivals) {
        if (festival.extension)
            lengthenBreak(days, festival, named);
    }
    for (const NoticeFestival &festival : notice.festivals)
        days.insert(days.end(), festival.days.begin(), festival.days.end());
    std::stable_sort(days.begin(), days.end(),
                     [](const ListedDay &a, const ListedDay &b) { return a.date < b.date; });
    return days;
}
