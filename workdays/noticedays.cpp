#include "workdays/noticedays.h"

#include "dates/lunarcalendar.h"
#include "workdays/mainlandfestivals.h"
#include "workdays/noticeyear.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace noticeReading {

namespace {

// Every day of a span, first not after last.
std::vector<CalendarDate> spanDays(CalendarDate first, CalendarDate last)
{
    std::vector<CalendarDate> days{first};
    while (days.back() < last)
        days.push_back(*days.back().addDays(1));
    return days;
}

// A span's first and last day, each as the text writes it and in the year, the first not after
// the last.
std::variant<std::pair<CalendarDate, CalendarDate>, NoticeProblem>
spanEnds(const Span &span, const Item &item, int year)
{
    const auto [first, last] = spanDates(span, item, year);
    for (const auto &[date, written] :
         {std::pair(first, &span.first), std::pair(last, &span.last)}) {
        if (!date)
            return itemProblem(item, NoticeProblemKind::NoSuchDate, std::nullopt, written->text);
        if (written->weekday && date->weekday() != *written->weekday)
            return itemProblem(item, NoticeProblemKind::WeekdayMismatch, date);
        if (!isOfYear(*date, item, year))
            return itemProblem(item, NoticeProblemKind::DayOutsideYear, date);
    }
    if (*last < *first) {
        NoticeProblem reversed = itemProblem(item, NoticeProblemKind::ReversedRange, first,
                                             span.first.text + U"至" + span.last.text);
        reversed.lastDay = last;
        return reversed;
    }
    return std::pair(*first, *last);
}

// Each day named so far: the place of the item that names it, and how.
using DaysNamed = std::map<CalendarDate, std::pair<std::size_t, ListedKind>>;

// Enters the days of the item at `place` among those named so far.
std::optional<NoticeProblem> nameItemDays(const Item &item, std::size_t place, int year,
                                          DaysNamed &named, ItemDays &days)
{
    if (std::none_of(item.spans.begin(), item.spans.end(),
                     [](const Span &span) { return span.kind != SpanKind::MakeUp; }))
        return itemProblem(item, NoticeProblemKind::NoDaysOff);
    for (const Span &span : item.spans) {
        const auto ends = spanEnds(span, item, year);
        if (const auto *problem = std::get_if<NoticeProblem>(&ends))
            return *problem;
        const auto [first, last] = std::get<std::pair<CalendarDate, CalendarDate>>(ends);
        const ListedKind kind
            = span.kind == SpanKind::MakeUp ? ListedKind::MakeUpWorkday : ListedKind::DayOff;
        days.extension = days.extension || span.kind == SpanKind::Extension;
        for (const CalendarDate day : spanDays(first, last)) {
            const auto [at, added] = named.try_emplace(day, place, kind);
            // The same day given off twice in one item ("9月3日放假", "9月3日至5日调休放假")
            // says nothing new; a make-up day listed twice is a slip.
            if (at->second.second != kind)
                return itemProblem(item, NoticeProblemKind::WorkdayInsideBreak, day);
            if (at->second.first != place || (!added && kind == ListedKind::MakeUpWorkday))
                return itemProblem(item, NoticeProblemKind::DayTwice, day);
            (kind == ListedKind::DayOff ? days.daysOff : days.makeUpDays).insert(day);
        }
    }
    return std::nullopt;
}

// A make-up day between the first and the last day off of a break that is given whole.
std::optional<NoticeProblem> makeUpDayInBreak(const std::vector<Item> &items,
                                              const std::vector<ItemDays> &days)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (const CalendarDate day : days[i].makeUpDays) {
            for (const ItemDays &other : days) {
                if (!other.extension && !other.daysOff.empty() && *other.daysOff.begin() < day
                    && day < *other.daysOff.rbegin())
                    return itemProblem(items[i], NoticeProblemKind::WorkdayInsideBreak, day);
            }
        }
    }
    return std::nullopt;
}

// The notices count "与周末连休" and a 补休 after a weekend so, and list such weekends as days
// off. Where the item gives the break's length ("共9天", which counts every day of it), a weekend
// next to the break joins only where the item says so, and only within the length: the length
// is to be checked against the days written, not made up by weekends.
void fillWeekends(ItemDays &days, const Item &item, int year, const std::set<CalendarDate> &named)
{
    if (days.daysOff.empty() || days.extension)
        return;
    const auto free = [&](std::optional<CalendarDate> day) {
        return day && isWeekend(*day) && !named.contains(*day) && isOfYear(*day, item, year);
    };
    const CalendarDate first = *days.daysOff.begin();
    const CalendarDate last = *days.daysOff.rbegin();
    for (const CalendarDate day : spanDays(first, last)) {
        if (free(day))
            days.daysOff.insert(day);
    }
    const auto room = [&] {
        return item.daysStated.empty()
            || (item.joinsWeekend && days.daysOff.size() < std::size_t(item.daysStated.front()));
    };
    for (std::optional<CalendarDate> day = first.addDays(-1); room() && free(day);
         day = day->addDays(-1))
        days.daysOff.insert(*day);
    for (std::optional<CalendarDate> day = last.addDays(1); room() && free(day);
         day = day->addDays(1))
        days.daysOff.insert(*day);
}

// The days of one item, festival by festival. A merged item (中秋节、国庆节 in either order)
// names its days as the published years do: the day of 中秋 is 中秋节 and every other day,
// the make-up days too, 国庆节; but 中秋 on 10月1日 stays 国庆节 (2009-10-03 and 2023-09-29
// are 中秋节, 2020-10-01 国庆节). In any other item that names several festivals, the days
// are the first one's.
std::vector<NoticeFestival> itemFestivals(const Item &item, const ItemDays &days, int year)
{
    const std::string_view midAutumn = festival(FestivalId::MidAutumn).name;
    const std::string_view nationalDay = festival(FestivalId::NationalDay).name;
    const std::set<std::string_view> named(item.festivals.begin(), item.festivals.end());
    const bool merged = named == std::set<std::string_view>{midAutumn, nationalDay};
    const std::optional<CalendarDate> midAutumnDay
        = merged ? lunar::festivalDay(lunar::Festival::MidAutumn, year) : std::nullopt;
    const auto festivalOf = [&](CalendarDate day, ListedKind kind) -> std::string_view {
        if (!merged)
            return item.festivals.front();
        const bool midAutumnItself = kind == ListedKind::DayOff && day == midAutumnDay
            && !(day.month() == 10 && day.day() == 1);
        return midAutumnItself ? midAutumn : nationalDay;
    };
    std::vector<ListedDay> listed;
    for (const CalendarDate day : days.daysOff)
        listed.push_back(
            {day, ListedKind::DayOff, std::string(festivalOf(day, ListedKind::DayOff))});
    for (const CalendarDate day : days.makeUpDays)
        listed.push_back({day, ListedKind::MakeUpWorkday,
                          std::string(festivalOf(day, ListedKind::MakeUpWorkday))});
    std::sort(listed.begin(), listed.end(),
              [](const ListedDay &a, const ListedDay &b) { return a.date < b.date; });

    std::vector<NoticeFestival> festivals;
    for (const std::string &festival : item.festivals) {
        NoticeFestival entry{.festival = festival, .days = {}, .extension = days.extension};
        std::copy_if(listed.begin(), listed.end(), std::back_inserter(entry.days),
                     [&](const ListedDay &day) { return day.festival == festival; });
        festivals.push_back(std::move(entry));
    }
    return festivals;
}

} // namespace

std::variant<std::vector<ItemDays>, NoticeProblem> namedDays(const std::vector<Item> &items,
                                                             int year)
{
    DaysNamed named;
    std::vector<ItemDays> days(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (std::optional<NoticeProblem> problem = nameItemDays(items[i], i, year, named, days[i]))
            return std::move(*problem);
    }
    if (std::optional<NoticeProblem> problem = makeUpDayInBreak(items, days))
        return std::move(*problem);
    return days;
}

std::variant<std::vector<NoticeFestival>, NoticeProblem>
noticeFestivals(const std::vector<Item> &items, std::vector<ItemDays> days, int year)
{
    std::set<CalendarDate> named;
    for (const ItemDays &item : days) {
        named.insert(item.daysOff.begin(), item.daysOff.end());
        named.insert(item.makeUpDays.begin(), item.makeUpDays.end());
    }
    std::vector<NoticeFestival> festivals;
    for (std::size_t i = 0; i < items.size(); ++i) {
        fillWeekends(days[i], items[i], year, named);
        // A festival's days off are one break: days from another text ("相关新闻：…") would
        // else fill the weekends between as the festival's.
        for (auto day = days[i].daysOff.begin(); !days[i].extension && day != days[i].daysOff.end();
             ++day) {
            const auto next = std::next(day);
            if (next != days[i].daysOff.end() && *day->addDays(1) != *next)
                return itemProblem(items[i], NoticeProblemKind::DaysOffApart, day->addDays(1));
        }
        // The notices count every day of the break in 共N天, its weekends too; an item that
        // says it twice says the same.
        const std::size_t daysRead = days[i].daysOff.size();
        for (const int stated : items[i].daysStated) {
            if (daysRead == std::size_t(stated))
                continue;
            NoticeProblem mismatch = itemProblem(items[i], NoticeProblemKind::DaysStatedMismatch);
            mismatch.daysStated = stated;
            mismatch.daysRead = static_cast<int>(daysRead);
            return mismatch;
        }
        named.insert(days[i].daysOff.begin(), days[i].daysOff.end());
        for (NoticeFestival &festival : itemFestivals(items[i], days[i], year))
            festivals.push_back(std::move(festival));
    }
    return festivals;
}

} // namespace noticeReading
