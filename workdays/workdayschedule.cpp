#include "workdays/workdayschedule.h"

#include "dates/lunarcalendar.h"
#include "dates/utf8.h"
#include "workdays/festivalnames.h"
#include "workdays/holidayrules.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <set>
#include <variant>

bool isWeekend(CalendarDate date)
{
    return date.weekday() >= 6;
}

using namespace festivalName;

int arrangementYear(const ListedDay &day)
{
    return day.date.month() == 12 && day.festival == newYearsDay ? day.date.year() + 1
                                                                 : day.date.year();
}

std::set<int> wholeYears(const std::vector<ListedDay> &days)
{
    std::set<int> years;
    for (const ListedDay &day : days) {
        if (day.festival == springFestival)
            years.insert(arrangementYear(day));
    }
    return years;
}

namespace {

std::optional<int> readDigits(std::string_view digits)
{
    int value = 0;
    if (digits.empty()
        || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// yyyy-mm-dd, four, two and two digits: the date, or what keeps it from being one.
std::variant<CalendarDate, ScheduleLineProblem> readIsoDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return ScheduleLineProblem::Date;
    const auto year = readDigits(text.substr(0, 4));
    const auto month = readDigits(text.substr(5, 2));
    const auto day = readDigits(text.substr(8, 2));
    if (!year || !month || !day)
        return ScheduleLineProblem::Date;
    if (*year < CalendarDate::firstYear || *year > CalendarDate::lastYear)
        return ScheduleLineProblem::DateOutOfRange;
    if (const std::optional<CalendarDate> date = CalendarDate::fromYmd(*year, *month, *day))
        return *date;
    return ScheduleLineProblem::NoSuchDate;
}

// One line of a text and how it ends: LF, CR LF, a lone CR, or nothing at the text's end.
struct TextLine
{
    std::string_view text;
    std::string_view end;
};

std::vector<TextLine> linesOf(std::string_view text)
{
    std::vector<TextLine> lines;
    for (;;) {
        const std::size_t end = text.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            lines.push_back({text, {}});
            return lines;
        }
        const std::size_t endLength = text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        lines.push_back({text.substr(0, end), text.substr(end, endLength)});
        text.remove_prefix(end + endLength);
    }
}

std::vector<std::string_view> splitAt(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// What one line of a schedule file says: nothing (a blank line or a comment), a day, or why it is
// none.
using ScheduleLine = std::variant<std::monostate, ListedDay, ScheduleLineProblem>;

ScheduleLine readLine(std::string_view line)
{
    if (line.empty() || line.starts_with('#'))
        return std::monostate{};
    const std::vector<std::string_view> columns = splitAt(line, '\t');
    if (columns.size() != 3)
        return ScheduleLineProblem::Columns;
    const std::variant<CalendarDate, ScheduleLineProblem> date = readIsoDate(columns[0]);
    if (const auto *problem = std::get_if<ScheduleLineProblem>(&date))
        return *problem;
    if (columns[1] != "休" && columns[1] != "班")
        return ScheduleLineProblem::Kind;
    return ListedDay{std::get<CalendarDate>(date),
                     columns[1] == "休" ? ListedKind::DayOff : ListedKind::MakeUpWorkday,
                     std::string(columns[2])};
}

std::string isoDate(CalendarDate date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year(), date.month(), date.day());
    return text;
}

std::string dayLine(const ListedDay &day)
{
    return isoDate(day.date) + '\t' + (day.kind == ListedKind::DayOff ? "休" : "班") + '\t'
        + day.festival;
}

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Monday to Friday from first to last, both included.
std::int32_t weekdaysBetween(CalendarDate first, CalendarDate last)
{
    const std::int32_t days = CalendarDate::daysBetween(first, last) + 1;
    std::int32_t count = days / 7 * 5;
    for (int i = 0, weekday = first.weekday(); i < days % 7; ++i, weekday = weekday % 7 + 1)
        count += weekday <= 5 ? 1 : 0;
    return count;
}

// What a listed day changes in a count of Monday to Friday.
std::int32_t correction(const ListedDay &day)
{
    if (day.kind == ListedKind::MakeUpWorkday)
        return isWeekend(day.date) ? 1 : 0;
    return isWeekend(day.date) ? 0 : -1;
}

// A day the arrangements list is what they say; any other is a working day from Monday to Friday.
bool isWorkdayAsListed(CalendarDate date, const ListedDay *listed)
{
    return listed ? listed->kind == ListedKind::MakeUpWorkday : !isWeekend(date);
}

bool byDate(const ListedDay &a, const ListedDay &b)
{
    return a.date < b.date;
}

bool listedBefore(const ListedDay &day, CalendarDate date)
{
    return day.date < date;
}

bool listedAfter(CalendarDate date, const ListedDay &day)
{
    return date < day.date;
}

CalendarDate firstDayOf(int year)
{
    return *CalendarDate::fromYmd(year, 1, 1);
}

CalendarDate lastDayOf(int year)
{
    return *CalendarDate::fromYmd(year, 12, 31);
}

std::pair<int, int> yearsOf(const std::vector<ListedDay> &days)
{
    const auto [first, last] = std::minmax_element(days.begin(), days.end(), byDate);
    return {first->date.year(), last->date.year()};
}

// What the rules give each year of the Chinese calendar's tables, worked out once: every schedule
// needs the same years, and all of them take milliseconds.
struct YearByTheRules
{
    std::vector<ListedDay> arrangement;
    std::vector<StatutoryDay> statutoryDays;
};

const YearByTheRules &byTheRules(int year)
{
    static const std::vector<YearByTheRules> years = [] {
        std::vector<YearByTheRules> all;
        for (int year = lunar::firstYear; year <= lunar::lastYear; ++year)
            all.push_back({*provisionalArrangement(year), *statutoryDays(year)});
        return all;
    }();
    return years[static_cast<std::size_t>(year - lunar::firstYear)];
}

// The places in `dates`, sorted, of those from first to last.
std::pair<std::size_t, std::size_t> placesWithin(const std::vector<CalendarDate> &dates,
                                                 CalendarDate first, CalendarDate last)
{
    return {static_cast<std::size_t>(std::lower_bound(dates.begin(), dates.end(), first)
                                     - dates.begin()),
            static_cast<std::size_t>(std::upper_bound(dates.begin(), dates.end(), last)
                                     - dates.begin())};
}

} // namespace

ScheduleReading readSchedule(std::string_view text)
{
    ScheduleReading reading;
    if (text.size() > largestScheduleFile) {
        reading.fileProblem = ScheduleFileProblem::TooLarge;
        return reading;
    }
    if (!isUtf8(text)) {
        reading.fileProblem = ScheduleFileProblem::NotUtf8;
        return reading;
    }
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    const auto fault = [&reading](int line, ScheduleLineProblem problem) {
        if (reading.errors.size() < keptScheduleErrors)
            reading.errors.push_back({line, problem});
        ++reading.errorCount;
    };
    std::set<CalendarDate> seen;
    int number = 0;
    for (const TextLine &line : linesOf(text)) {
        ++number;
        ScheduleLine read = readLine(line.text);
        if (const auto *problem = std::get_if<ScheduleLineProblem>(&read)) {
            fault(number, *problem);
        } else if (auto *day = std::get_if<ListedDay>(&read)) {
            if (seen.insert(day->date).second)
                reading.days.push_back(std::move(*day));
            else
                fault(number, ScheduleLineProblem::Repeated);
        }
    }
    return reading;
}

std::string withYearReplaced(std::string_view text, int year, std::vector<ListedDay> days,
                             CalendarDate imported)
{
    std::string written;
    if (text.starts_with(byteOrderMark)) {
        written += byteOrderMark;
        text.remove_prefix(byteOrderMark.size());
    }
    const std::vector<TextLine> lines = linesOf(text);
    // The new lines end as the file's lines do.
    const auto ended = std::find_if(lines.begin(), lines.end(),
                                    [](const TextLine &line) { return !line.end.empty(); });
    const std::string end(ended != lines.end() ? ended->end : "\n");
    std::stable_sort(days.begin(), days.end(), byDate);
    std::string replacement = "# " + std::to_string(year) + "年的放假安排，" + isoDate(imported)
        + "从国务院办公厅的通知导入" + end;
    for (const ListedDay &day : days)
        replacement += dayLine(day) + end;
    bool replaced = false;
    for (const TextLine &line : lines) {
        const ScheduleLine read = readLine(line.text);
        if (const auto *day = std::get_if<ListedDay>(&read); day && arrangementYear(*day) == year) {
            if (!replaced)
                written += replacement;
            replaced = true;
            continue;
        }
        written += line.text;
        written += line.end;
    }
    if (!replaced) {
        if (!lines.back().text.empty() && lines.back().end.empty())
            written += end;
        written += replacement;
    }
    return written;
}

WorkdaySchedule::WorkdaySchedule(const std::vector<ListedDay> &shipped,
                                 const std::vector<ListedDay> &user)
    : shippedYears(yearsOf(shipped))
    , firstDay(firstDayOf(shippedYears.first))
    , lastDay(lastDayOf(std::max(shippedYears.second, lunar::lastYear)))
{
    const std::set<int> wholeUserYears = wholeYears(user);
    int first = firstDay.year();
    int last = lastDay.year();
    while (first > CalendarDate::firstYear && wholeUserYears.contains(first - 1))
        --first;
    while (last < CalendarDate::lastYear && wholeUserYears.contains(last + 1))
        ++last;
    firstDay = firstDayOf(first);
    lastDay = lastDayOf(last);
    for (int year = first; year <= last; ++year)
        sources.push_back(wholeUserYears.contains(year)     ? YearSource::UserFile
                              : year <= shippedYears.second ? YearSource::Shipped
                                                            : YearSource::Computed);

    // The shipped and the computed days, by date: the shipped years come before the computed.
    std::vector<ListedDay> arranged;
    for (const ListedDay &day : shipped) {
        if (!wholeUserYears.contains(arrangementYear(day)))
            arranged.push_back(day);
    }
    std::sort(arranged.begin(), arranged.end(), byDate);
    for (int year = shippedYears.second + 1; year <= std::min(last, lunar::lastYear); ++year) {
        if (source(year) != YearSource::Computed)
            continue;
        for (const ListedDay &day : byTheRules(year).arrangement) {
            if (covers(day.date) && source(day.date.year()) == YearSource::Computed)
                arranged.push_back(day);
        }
    }
    std::vector<ListedDay> users;
    for (const ListedDay &day : user)
        (covers(day.date) ? users : unused).push_back(day);
    std::stable_sort(users.begin(), users.end(), byDate);
    // Both merged, the user's day where both list one.
    days.reserve(arranged.size() + users.size());
    auto next = arranged.begin();
    for (ListedDay &day : users) {
        for (; next != arranged.end() && next->date <= day.date; ++next) {
            if (next->date < day.date)
                days.push_back(std::move(*next));
        }
        if (!days.empty() && days.back().date == day.date)
            days.back() = std::move(day);
        else
            days.push_back(std::move(day));
    }
    days.insert(days.end(), std::make_move_iterator(next), std::make_move_iterator(arranged.end()));

    correctionsBefore.reserve(days.size() + 1);
    correctionsBefore.push_back(0);
    for (const ListedDay &day : days)
        correctionsBefore.push_back(correctionsBefore.back() + correction(day));

    statutoryYears = {std::max(first, lunar::firstYear), std::min(last, lunar::lastYear)};
    // Walked together with the listed days, both by date.
    auto listedDay = days.cbegin();
    for (int year = statutoryYears.first; year <= statutoryYears.second; ++year) {
        for (const StatutoryDay &day : byTheRules(year).statutoryDays) {
            while (listedDay != days.cend() && listedDay->date < day.date)
                ++listedDay;
            if (isWorkdayAsListed(day.date,
                                  listedDay != days.cend() && listedDay->date == day.date
                                      ? &*listedDay
                                      : nullptr))
                continue;
            auto festival
                = std::find_if(statutoryByFestival.begin(), statutoryByFestival.end(),
                               [&](const auto &listed) { return listed.first == day.festival; });
            if (festival == statutoryByFestival.end())
                festival = statutoryByFestival.insert(festival, {day.festival, {}});
            festival->second.push_back(statutoryEntries.size());
            statutoryEntries.push_back(day.date);
            if (statutoryDates.empty() || statutoryDates.back() != day.date)
                statutoryDates.push_back(day.date);
        }
    }
}

YearSource WorkdaySchedule::source(int year) const
{
    return sources[static_cast<std::size_t>(year - firstDay.year())];
}

std::vector<int> WorkdaySchedule::computedYears(CalendarDate first, CalendarDate last) const
{
    std::vector<int> years;
    for (int year = first.year(); year <= last.year(); ++year) {
        if (source(year) == YearSource::Computed)
            years.push_back(year);
    }
    return years;
}

const ListedDay *WorkdaySchedule::listed(CalendarDate date) const
{
    const auto found = std::lower_bound(days.begin(), days.end(), date, listedBefore);
    return found != days.end() && found->date == date ? &*found : nullptr;
}

std::vector<ListedDay> WorkdaySchedule::arrangement(int year) const
{
    // From the December before, for its 元旦 days.
    const CalendarDate from
        = std::max(firstDay,
                   year > CalendarDate::firstYear ? *CalendarDate::fromYmd(year - 1, 12, 1)
                                                  : firstDayOf(year));
    std::vector<ListedDay> listedDays;
    for (auto day = std::lower_bound(days.begin(), days.end(), from, listedBefore);
         day != days.end() && day->date <= lastDayOf(year); ++day) {
        if (arrangementYear(*day) == year)
            listedDays.push_back(*day);
    }
    return listedDays;
}

bool WorkdaySchedule::isWorkday(CalendarDate date) const
{
    return isWorkdayAsListed(date, listed(date));
}

std::int32_t WorkdaySchedule::workdays(CalendarDate first, CalendarDate last) const
{
    const auto from = std::lower_bound(days.begin(), days.end(), first, listedBefore);
    const auto to = std::upper_bound(days.begin(), days.end(), last, listedAfter);
    return weekdaysBetween(first, last)
        + correctionsBefore[static_cast<std::size_t>(to - days.begin())]
        - correctionsBefore[static_cast<std::size_t>(from - days.begin())];
}

StatutoryRestDays WorkdaySchedule::statutoryRestDays(CalendarDate first, CalendarDate last) const
{
    const auto [from, to] = placesWithin(statutoryEntries, first, last);
    // Each festival found, by the place of its first day.
    std::vector<std::pair<std::size_t, FestivalDays>> found;
    for (const auto &[festival, places] : statutoryByFestival) {
        const auto begin = std::lower_bound(places.begin(), places.end(), from);
        const auto end = std::lower_bound(begin, places.end(), to);
        if (begin != end)
            found.push_back({*begin, {festival, static_cast<std::int32_t>(end - begin)}});
    }
    std::sort(found.begin(), found.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    const auto [firstDate, endDate] = placesWithin(statutoryDates, first, last);
    StatutoryRestDays rest{.days = static_cast<std::int32_t>(endDate - firstDate),
                           .complete = first.year() >= statutoryYears.first
                               && last.year() <= statutoryYears.second};
    for (auto &[place, days] : found)
        rest.festivals.push_back(std::move(days));
    return rest;
}
