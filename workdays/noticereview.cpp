/*
 * Merges a notice's days into a year's arrangement and works out what that changes. The year's
 * list before and the merged list after are each grouped by festival name; the groups are then
 * paired into lines, and the verdict is drawn from whether the lines differ and whether the
 * schedule covers the year. Days are compared by position, so the lists have to be in date order.
 * The schedule is only read, and nothing is kept between calls.
 */
#include "workdays/noticereview.h"

#include "workdays/mainlandfestivals.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string_view>
#include <utility>

namespace {

// The festival's break runs on from the last day off the year gives it to the notice's new last
// day off: the days between become its days off, but those the notice names itself.
void lengthenBreak(std::vector<ListedDay> &days, const NoticeFestival &festival,
                   const std::set<CalendarDate> &named)
{
    // Make-up days are left out, so that one worked after the break is not taken for the break's
    // end.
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
    // Without a day off on both sides there is no stretch to fill, and the year's days stay as
    // they are.
    if (!from || !to)
        return;
    // Both ends are left out: the first is a day off already, and the last is added later with the
    // notice's own days. From 30 January to 2 February, the 31st and the 1st are cleared here,
    // whatever festival they belonged to, and filled below. Where the new end is not after the old
    // one, nothing is cleared or filled.
    std::erase_if(days, [&](const ListedDay &day) { return day.date > *from && day.date < *to; });
    for (std::optional<CalendarDate> day = from->addDays(1); day && *day < *to;
         day = day->addDays(1)) {
        // The caller adds the named days itself, so adding them here too would list the date
        // twice.
        if (!named.contains(*day))
            days.push_back({*day, ListedKind::DayOff, festival.festival});
    }
}

// Whether two festivals' days are the same days of the same kinds, whatever they are named.
bool sameDays(const std::vector<ListedDay> &a, const std::vector<ListedDay> &b)
{
    // With both ends given, lists of different length are unequal, so that a day added or lost
    // counts as a difference.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const ListedDay &x, const ListedDay &y) {
                          return x.date == y.date && x.kind == y.kind;
                      });
}

// The days of each festival, by date, the festivals in the order of their first days.
using FestivalDaysList = std::vector<std::pair<std::string, std::vector<ListedDay>>>;

FestivalDaysList byFestival(const std::vector<ListedDay> &days)
{
    FestivalDaysList festivals;
    for (const ListedDay &day : days) {
        // A search through the list, rather than a map, keeps the festivals in the order they
        // first appear in the days.
        auto festival = std::find_if(festivals.begin(), festivals.end(), [&](const auto &listed) {
            return listed.first == day.festival;
        });
        if (festival == festivals.end())
            festival = festivals.insert(festival, {day.festival, {}});
        festival->second.push_back(day);
    }
    return festivals;
}

const std::vector<ListedDay> &daysOf(const FestivalDaysList &festivals, std::string_view festival)
{
    // A festival without days still needs something to refer to. For the others the result points
    // into the list passed in, which must outlive it.
    static const std::vector<ListedDay> none;
    const auto found = std::find_if(festivals.begin(), festivals.end(),
                                    [&](const auto &listed) { return listed.first == festival; });
    return found != festivals.end() ? found->second : none;
}

std::vector<ListedDay> daysOf(const FestivalDaysList &festivals,
                              const std::vector<std::string> &names)
{
    std::vector<ListedDay> days;
    for (const std::string &name : names) {
        const std::vector<ListedDay> &own = daysOf(festivals, name);
        days.insert(days.end(), own.begin(), own.end());
    }
    // Mixes the festivals' days into one run by date. A joint line then compares equal before and
    // after where only the festival a day is named after has changed.
    std::sort(days.begin(), days.end(),
              [](const ListedDay &a, const ListedDay &b) { return a.date < b.date; });
    return days;
}

// Whether the days off of two festivals make one break, or one of them has none.
bool oneBreak(const std::vector<ListedDay> &a, const std::vector<ListedDay> &b)
{
    const auto offs = [](const std::vector<ListedDay> &days) {
        std::vector<CalendarDate> dates;
        for (const ListedDay &day : days) {
            if (day.kind == ListedKind::DayOff)
                dates.push_back(day.date);
        }
        return dates;
    };
    const std::vector<CalendarDate> first = offs(a);
    const std::vector<CalendarDate> second = offs(b);
    if (first.empty() || second.empty())
        return true;
    // Neither may begin more than one day after the other ends, whichever comes first. Days off on
    // 1 to 7 October and on 8 October make one break; 29 September and 1 October do not, the 30th
    // lying between. The first and last elements serve as the ends, so the days must come in date
    // order.
    return CalendarDate::daysBetween(first.back(), second.front()) <= 1
        && CalendarDate::daysBetween(second.back(), first.front()) <= 1;
}

// The festivals the notice names, in its order, then those whose days it changes.
std::vector<std::string> festivalsShown(const Notice &notice, const FestivalDaysList &before,
                                        const FestivalDaysList &after)
{
    std::vector<std::string> shown;
    const auto add = [&shown](const std::string &festival) {
        if (std::find(shown.begin(), shown.end(), festival) == shown.end())
            shown.push_back(festival);
    };
    for (const NoticeFestival &festival : notice.festivals)
        add(festival.festival);
    // The list before is gone through as well, for a festival that has lost all its days is found
    // only there. One found in both lists is added once.
    for (const FestivalDaysList *list : {&after, &before}) {
        for (const auto &[festival, days] : *list) {
            if (!sameDays(daysOf(before, festival), daysOf(after, festival)))
                add(festival);
        }
    }
    return shown;
}

// Each festival shown a line of its own, but 中秋节 and 国庆节 where the notice names both and
// they make one break.
std::vector<std::vector<std::string>>
lineFestivals(const Notice &notice, const FestivalDaysList &before, const FestivalDaysList &after)
{
    const std::string_view midAutumn = festival(FestivalId::MidAutumn).name;
    const std::string_view nationalDay = festival(FestivalId::NationalDay).name;
    std::vector<std::vector<std::string>> lines;
    for (const std::string &festival : festivalsShown(notice, before, after))
        lines.push_back({festival});
    const auto named = [&notice](std::string_view festival) {
        return std::any_of(notice.festivals.begin(), notice.festivals.end(),
                           [festival](const NoticeFestival &f) { return f.festival == festival; });
    };
    // Both being named, each has a line of its own by now, so the two searches below cannot fail.
    if (named(midAutumn) && named(nationalDay)
        && oneBreak(daysOf(after, midAutumn), daysOf(after, nationalDay))) {
        const auto line = [&lines](std::string_view festival) {
            return std::find(lines.begin(), lines.end(),
                             std::vector<std::string>{std::string(festival)});
        };
        const auto midAutumnLine = line(midAutumn);
        const auto nationalDayLine = line(nationalDay);
        // The one the notice names first heads the line.
        const auto [first, second] = std::minmax(midAutumnLine, nationalDayLine);
        // The name is copied before its line is erased. The erased line is the later of the two,
        // so the place of the earlier one stays valid.
        first->push_back(second->front());
        lines.erase(second);
    }
    return lines;
}

bool hasYear(const WorkdaySchedule &schedule, int year)
{
    // A year counts as known if its 1 January is covered; a number that makes no date is not
    // known.
    const std::optional<CalendarDate> first = CalendarDate::fromYmd(year, 1, 1);
    return first && schedule.covers(*first);
}

} // namespace

std::vector<ListedDay> applyNotice(const Notice &notice, const std::vector<ListedDay> &yearDays)
{
    std::set<std::string_view> replaced;
    std::set<CalendarDate> named;
    for (const NoticeFestival &festival : notice.festivals) {
        // A festival whose break is only lengthened keeps its days in the year, for the
        // lengthening starts from the last of them.
        if (!festival.extension)
            replaced.insert(festival.festival);
        for (const ListedDay &day : festival.days)
            named.insert(day.date);
    }
    std::vector<ListedDay> days;
    std::copy_if(yearDays.begin(), yearDays.end(), std::back_inserter(days),
                 [&](const ListedDay &day) {
                     // A date the notice names is dropped whichever festival held it, or it would
                     // be listed a second time when the notice's days are added.
                     return !replaced.contains(day.festival) && !named.contains(day.date);
                 });
    // This must come before the notice's own days are added. With them in the list, the last day
    // off found would already be the new one, and the days between would not be filled.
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

NoticeReview reviewNotice(const Notice &notice, const WorkdaySchedule &schedule)
{
    const int year = notice.year;
    const bool known = hasYear(schedule, year);
    // For a year the program does not have, the list is empty and the merged year consists of what
    // the notice gives.
    const std::vector<ListedDay> now
        = known ? schedule.arrangement(year) : std::vector<ListedDay>{};
    NoticeReview review{.year = year,
                        .lines = {},
                        .source = known ? std::optional(schedule.source(year)) : std::nullopt,
                        .verdict = ReviewVerdict::Same,
                        .days = applyNotice(notice, now),
                        .festivalsComputed = {}};
    const FestivalDaysList before = byFestival(now);
    const FestivalDaysList after = byFestival(review.days);
    if (known) {
        for (std::string &festival : schedule.computedFestivals(year)) {
            const bool named = std::any_of(
                notice.festivals.begin(), notice.festivals.end(),
                [&](const NoticeFestival &given) { return given.festival == festival; });
            // A computed festival may have lost its days to the dates the notice names; it is then
            // no longer part of the year and is not reported.
            if (!named && !daysOf(after, festival).empty())
                review.festivalsComputed.push_back(std::move(festival));
        }
    }
    std::vector<std::vector<std::string>> shown = lineFestivals(notice, before, after);
    for (const std::string &festival : review.festivalsComputed) {
        // It may have a line already, because the notice changed its days. Looking at the first
        // name is enough: only a line of two named festivals has a second, and those listed here
        // are not named.
        if (std::none_of(shown.begin(), shown.end(), [&](const std::vector<std::string> &line) {
                return line.front() == festival;
            }))
            shown.push_back({festival});
    }
    for (std::vector<std::string> &festivals : shown) {
        ReviewLine line{.festivals = {},
                        .after = daysOf(after, festivals),
                        .before = known ? std::optional(daysOf(before, festivals)) : std::nullopt,
                        .changed = false,
                        .computed = std::find(review.festivalsComputed.begin(),
                                              review.festivalsComputed.end(), festivals.front())
                            != review.festivalsComputed.end()};
        // Without an arrangement to compare with, a line does not count as changed.
        line.changed = line.before && !sameDays(*line.before, line.after);
        // Moved only now, since the lookups above still need the names.
        line.festivals = std::move(festivals);
        review.lines.push_back(std::move(line));
    }
    // With 2024 and 2025 in the schedule, a notice for 2026 has a neighbour and is then tested for
    // being whole; one for 2028 fails at once.
    const bool usable = known
        || ((hasYear(schedule, year - 1) || hasYear(schedule, year + 1))
            && schedule.yearsGivenWhole(review.days).contains(year));
    const bool differs = std::any_of(review.lines.begin(), review.lines.end(),
                                     [](const ReviewLine &line) { return line.changed; });
    // The order matters: in a year not known no line is changed, so without the earlier tests it
    // would come out as the same.
    review.verdict = !usable ? ReviewVerdict::Unusable
        : !known             ? ReviewVerdict::NewYear
        : differs            ? ReviewVerdict::Differs
                             : ReviewVerdict::Same;
    return review;
}
