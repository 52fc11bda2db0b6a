#include "dates/workdayschedule.h"

#include "dates/utf8.h"

#include <algorithm>
#include <charconv>
#include <set>

bool isWeekend(CalendarDate date)
{
    return date.weekday() >= 6;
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

// yyyy-mm-dd, four, two and two digits.
std::optional<CalendarDate> readIsoDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto year = readDigits(text.substr(0, 4));
    const auto month = readDigits(text.substr(5, 2));
    const auto day = readDigits(text.substr(8, 2));
    if (!year || !month || !day)
        return std::nullopt;
    return CalendarDate::fromYmd(*year, *month, *day);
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
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::set<CalendarDate> seen;
    int number = 0;
    for (std::string_view line : splitAt(text, '\n')) {
        ++number;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::vector<std::string_view> columns = splitAt(line, '\t');
        if (columns.size() != 3) {
            reading.errors.push_back({number, ScheduleLineProblem::Columns});
            continue;
        }
        const std::optional<CalendarDate> date = readIsoDate(columns[0]);
        if (!date) {
            reading.errors.push_back({number, ScheduleLineProblem::Date});
            continue;
        }
        if (columns[1] != "休" && columns[1] != "班") {
            reading.errors.push_back({number, ScheduleLineProblem::Kind});
            continue;
        }
        if (!seen.insert(*date).second) {
            reading.errors.push_back({number, ScheduleLineProblem::Repeated});
            continue;
        }
        reading.days.push_back({*date,
                                columns[1] == "休" ? ListedKind::DayOff : ListedKind::MakeUpWorkday,
                                std::string(columns[2])});
    }
    return reading;
}

WorkdaySchedule::WorkdaySchedule(const std::vector<ListedDay> &shipped,
                                 const std::vector<ListedDay> &user)
    : firstDay(firstDayOf(std::min_element(shipped.begin(), shipped.end(), byDate)->date.year()))
    , lastDay(lastDayOf(std::max_element(shipped.begin(), shipped.end(), byDate)->date.year()))
{
    std::set<int> userYears;
    for (const ListedDay &day : user)
        userYears.insert(day.date.year());
    int first = firstDay.year();
    int last = lastDay.year();
    while (first > CalendarDate::firstYear && userYears.contains(first - 1))
        --first;
    while (last < CalendarDate::lastYear && userYears.contains(last + 1))
        ++last;
    firstDay = firstDayOf(first);
    lastDay = lastDayOf(last);

    for (const ListedDay &day : shipped) {
        if (!userYears.contains(day.date.year()))
            days.push_back(day);
    }
    for (const ListedDay &day : user) {
        if (covers(day.date))
            days.push_back(day);
    }
    std::sort(days.begin(), days.end(), byDate);
    correctionsBefore.reserve(days.size() + 1);
    correctionsBefore.push_back(0);
    for (const ListedDay &day : days)
        correctionsBefore.push_back(correctionsBefore.back() + correction(day));
}

const ListedDay *WorkdaySchedule::listed(CalendarDate date) const
{
    const auto found = std::lower_bound(days.begin(), days.end(), date, listedBefore);
    return found != days.end() && found->date == date ? &*found : nullptr;
}

bool WorkdaySchedule::isWorkday(CalendarDate date) const
{
    if (const ListedDay *day = listed(date))
        return day->kind == ListedKind::MakeUpWorkday;
    return !isWeekend(date);
}

std::int32_t WorkdaySchedule::workdays(CalendarDate first, CalendarDate last) const
{
    const auto from = std::lower_bound(days.begin(), days.end(), first, listedBefore);
    const auto to = std::upper_bound(days.begin(), days.end(), last, listedAfter);
    return weekdaysBetween(first, last)
        + correctionsBefore[static_cast<std::size_t>(to - days.begin())]
        - correctionsBefore[static_cast<std::size_t>(from - days.begin())];
}
