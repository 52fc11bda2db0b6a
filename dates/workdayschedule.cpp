/*
 * Turns schedule text into listed days and answers which days are worked. readSchedule checks the
 * text as a whole, then line by line, keeping the good lines and noting the faulty ones. The
 * WorkdaySchedule constructor settles the covered years and their sources first, then merges
 * computed, shipped and user days into one list with a single entry per date, and last builds
 * running sums over it. The queries are binary searches in that list, and workdays corrects a
 * plain Monday-to-Friday count with the sums.
 */
#include "dates/workdayschedule.h"

#include "dates/holidayrules.h"
#include "dates/lunarcalendar.h"
#include "dates/utf8.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <set>
#include <variant>

// Weekdays run from 1 for Monday to 7 for Sunday; weekdaysBetween relies on the same numbering.
bool isWeekend(CalendarDate date)
{
    return date.weekday() >= 6;
}

namespace {

// The digits are checked first because from_chars would accept a leading minus. Its result is not
// looked at: the callers pass two or four digits, which cannot overflow an int.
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
    // The length is tested first, so that the two index reads and the fixed substrings stay inside
    // the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return ScheduleLineProblem::Date;
    const auto year = readDigits(text.substr(0, 4));
    const auto month = readDigits(text.substr(5, 2));
    const auto day = readDigits(text.substr(8, 2));
    if (!year || !month || !day)
        return ScheduleLineProblem::Date;
    // Tested before fromYmd, so that a year outside the calendar is told apart from a day that
    // does not exist, such as 2023-02-30.
    if (*year < CalendarDate::firstYear || *year > CalendarDate::lastYear)
        return ScheduleLineProblem::DateOutOfRange;
    if (const std::optional<CalendarDate> date = CalendarDate::fromYmd(*year, *month, *day))
        return *date;
    return ScheduleLineProblem::NoSuchDate;
}

// Each line without its end: LF, CR LF or a lone CR.
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (;;) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return lines;
        // compare stops at the end of the text, so a CR as the last character counts as a lone
        // one. Text that ends in a line break yields a last, empty line.
        text.remove_prefix(text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1);
    }
}

// Empty parts are kept, so n separators give n + 1 parts. The parts are views into the text and
// must not outlive it.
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
    // Whole weeks give five each and the rest is walked. Ten days from a Friday: 10 / 7 * 5 = 5,
    // then Friday, Saturday and Sunday add 1, which makes 6.
    const std::int32_t days = CalendarDate::daysBetween(first, last) + 1;
    std::int32_t count = days / 7 * 5;
    for (int i = 0, weekday = first.weekday(); i < days % 7; ++i, weekday = weekday % 7 + 1)
        count += weekday <= 5 ? 1 : 0;
    return count;
}

// What a listed day changes in a count of Monday to Friday.
std::int32_t correction(const ListedDay &day)
{
    // A make-up day on a weekday and a day off on a weekend change nothing, as the plain count
    // already has them right.
    if (day.kind == ListedKind::MakeUpWorkday)
        return isWeekend(day.date) ? 1 : 0;
    return isWeekend(day.date) ? 0 : -1;
}

bool byDate(const ListedDay &a, const ListedDay &b)
{
    return a.date < b.date;
}

// lower_bound passes the element first and upper_bound the value first, hence this function and
// its mirror listedAfter.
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

constexpr std::string_view newYearsDay = "元旦";
constexpr std::string_view springFestival = "春节";

// The year whose arrangement lists the day: a 元旦 day in December is the next year's.
int arrangementYear(const ListedDay &day)
{
    return day.date.month() == 12 && day.festival == newYearsDay ? day.date.year() + 1
                                                                 : day.date.year();
}

// The years the user's days give whole: those whose own days include their 春节.
std::set<int> wholeYears(const std::vector<ListedDay> &user)
{
    std::set<int> years;
    for (const ListedDay &day : user) {
        if (day.festival == springFestival)
            years.insert(arrangementYear(day));
    }
    return years;
}

std::pair<int, int> yearsOf(const std::vector<ListedDay> &days)
{
    // The list must not be empty, since both iterators are dereferenced.
    const auto [first, last] = std::minmax_element(days.begin(), days.end(), byDate);
    return {first->date.year(), last->date.year()};
}

// The rules' arrangement of a year, worked out once for every year they arrange: each schedule
// needs the same years, and all of them take milliseconds.
const std::vector<ListedDay> &computedArrangement(int year)
{
    static const std::vector<std::vector<ListedDay>> arrangements = [] {
        std::vector<std::vector<ListedDay>> years;
        for (int year = lunar::firstYear; year <= lunar::lastYear; ++year)
            years.push_back(*provisionalArrangement(year));
        return years;
    }();
    // The year must lie within the lunar calendar's range; lunar::firstYear is at index 0.
    return arrangements[static_cast<std::size_t>(year - lunar::firstYear)];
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
    // A byte order mark left in place would make the first line fail as a date or hide its leading
    // #.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    // The list of errors is capped, while errorCount goes on counting.
    const auto fault = [&reading](int line, ScheduleLineProblem problem) {
        if (reading.errors.size() < keptScheduleErrors)
            reading.errors.push_back({line, problem});
        ++reading.errorCount;
    };
    std::set<CalendarDate> seen;
    int number = 0;
    for (const std::string_view line : linesOf(text)) {
        // Skipped lines are counted too, so that the number matches what an editor shows.
        ++number;
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::vector<std::string_view> columns = splitAt(line, '\t');
        if (columns.size() != 3) {
            fault(number, ScheduleLineProblem::Columns);
            continue;
        }
        const std::variant<CalendarDate, ScheduleLineProblem> date = readIsoDate(columns[0]);
        if (const auto *problem = std::get_if<ScheduleLineProblem>(&date)) {
            fault(number, *problem);
            continue;
        }
        if (columns[1] != "休" && columns[1] != "班") {
            fault(number, ScheduleLineProblem::Kind);
            continue;
        }
        const CalendarDate day = std::get<CalendarDate>(date);
        // Dates are entered only once the other columns have passed, so a faulty line does not
        // make a later good one a repeat. Of two good lines the first stays.
        if (!seen.insert(day).second) {
            fault(number, ScheduleLineProblem::Repeated);
            continue;
        }
        reading.days.push_back({day,
                                columns[1] == "休" ? ListedKind::DayOff : ListedKind::MakeUpWorkday,
                                std::string(columns[2])});
    }
    return reading;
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
    // Growth stops at the first gap: with shipped years from 2010, the user's 2009 is added, but
    // 2007 without 2008 is not.
    while (first > CalendarDate::firstYear && wholeUserYears.contains(first - 1))
        --first;
    while (last < CalendarDate::lastYear && wholeUserYears.contains(last + 1))
        ++last;
    firstDay = firstDayOf(first);
    lastDay = lastDayOf(last);
    // Filled in year order from the first covered year, which is how source() finds its entry;
    // source() cannot be used before this loop.
    for (int year = first; year <= last; ++year)
        sources.push_back(wholeUserYears.contains(year)     ? YearSource::UserFile
                              : year <= shippedYears.second ? YearSource::Shipped
                                                            : YearSource::Computed);

    // Every source's days, the later source's after the earlier's.
    std::vector<ListedDay> all;
    for (int year = shippedYears.second + 1; year <= std::min(last, lunar::lastYear); ++year) {
        if (source(year) != YearSource::Computed)
            continue;
        for (const ListedDay &day : computedArrangement(year)) {
            // An arrangement can hold days of a neighbouring year, such as a 元旦 day in December,
            // so the day's own year decides. covers() must come first, because source() does not
            // check its index.
            if (covers(day.date) && source(day.date.year()) == YearSource::Computed)
                all.push_back(day);
        }
    }
    for (const ListedDay &day : shipped) {
        // Judged by arrangement year: a shipped 元旦 day of December 2024 goes when the user gives
        // 2025 whole.
        if (!wholeUserYears.contains(arrangementYear(day)))
            all.push_back(day);
    }
    for (const ListedDay &day : user)
        (covers(day.date) ? all : unused).push_back(day);
    // The sort must be stable: among equal dates the order computed, shipped, user survives, and
    // the loop below keeps the last, so the user's day wins.
    std::stable_sort(all.begin(), all.end(), byDate);
    for (auto day = all.begin(); day != all.end(); ++day) {
        if (std::next(day) == all.end() || std::next(day)->date != day->date)
            days.push_back(std::move(*day));
    }

    // One entry more than days, so that any stretch is a difference of two entries. A weekday off
    // followed by a Saturday worked gives 0, -1, 0.
    correctionsBefore.reserve(days.size() + 1);
    correctionsBefore.push_back(0);
    for (const ListedDay &day : days)
        correctionsBefore.push_back(correctionsBefore.back() + correction(day));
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
    // The pointer leads into the schedule's own list and is good only as long as the schedule is.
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
    // from and to enclose the listed days within the two dates. Monday to Sunday with Monday off
    // and Sunday worked: 5 - 1 + 1 = 5.
    const auto from = std::lower_bound(days.begin(), days.end(), first, listedBefore);
    const auto to = std::upper_bound(days.begin(), days.end(), last, listedAfter);
    return weekdaysBetween(first, last)
        + correctionsBefore[static_cast<std::size_t>(to - days.begin())]
        - correctionsBefore[static_cast<std::size_t>(from - days.begin())];
}
