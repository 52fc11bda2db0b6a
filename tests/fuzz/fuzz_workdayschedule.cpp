// Feeds arbitrary bytes to the reader of the user's holiday arrangements, and what it accepts to
// the schedule, and checks what must hold for every input: which years are covered, what each
// day of the user's years and of the years beside them is, and every count of working days up to
// it against a walk over those days.

#include "dates/workdayschedule.h"
#include "tests/fuzz/fuzzinput.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace {

const std::vector<ListedDay> &shippedDays()
{
    static const std::vector<ListedDay> days = readSchedule(shippedScheduleText()).days;
    return days;
}

const std::map<CalendarDate, ListedKind> &shippedKinds()
{
    static const std::map<CalendarDate, ListedKind> kinds = [] {
        std::map<CalendarDate, ListedKind> days;
        for (const ListedDay &day : shippedDays())
            days[day.date] = day.kind;
        return days;
    }();
    return kinds;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const ScheduleReading reading = readSchedule(text);
    if (reading.fileProblem) {
        require(reading.days.empty() && reading.errors.empty());
        return 0;
    }
    std::set<CalendarDate> dates;
    for (const ListedDay &day : reading.days)
        require(dates.insert(day.date).second);
    int previousLine = 0;
    for (const ScheduleLineError &error : reading.errors) {
        require(error.line > previousLine);
        previousLine = error.line;
    }
    if (reading.days.empty())
        return 0;

    const WorkdaySchedule schedule(shippedDays(), reading.days);
    std::set<int> userYears;
    for (const ListedDay &day : reading.days)
        userYears.insert(day.date.year());
    // The shipped years, and the user's years next to them as far as they reach on either side.
    const auto [earliest, latest] = std::minmax_element(
        shippedDays().begin(), shippedDays().end(),
        [](const ListedDay &a, const ListedDay &b) { return a.date < b.date; });
    const int shippedFirst = earliest->date.year();
    const int shippedLast = latest->date.year();
    const CalendarDate first = schedule.firstCoveredDay();
    const CalendarDate last = schedule.lastCoveredDay();
    require(first.month() == 1 && first.day() == 1 && last.month() == 12 && last.day() == 31);
    require(first.year() <= shippedFirst && last.year() >= shippedLast);
    for (int year = first.year(); year <= last.year(); ++year)
        require((year >= shippedFirst && year <= shippedLast) || userYears.contains(year));
    require(!userYears.contains(first.year() - 1) && !userYears.contains(last.year() + 1));

    // What each day must be: a year the user's days mention is theirs alone, any other year the
    // shipped one; a day neither lists is a working day from Monday to Friday.
    std::map<CalendarDate, ListedKind> userKinds;
    for (const ListedDay &day : reading.days) {
        if (schedule.covers(day.date))
            userKinds[day.date] = day.kind;
    }
    if (userKinds.empty())
        return 0;
    const auto listedKind = [&](CalendarDate day) -> std::optional<ListedKind> {
        const std::map<CalendarDate, ListedKind> &kinds
            = userYears.contains(day.year()) ? userKinds : shippedKinds();
        const auto found = kinds.find(day);
        return found != kinds.end() ? std::optional(found->second) : std::nullopt;
    };
    // Day by day over one of the user's covered years, the one the file names first, and a month
    // on either side where it is covered: each count from the first of those days against the
    // days walked. One year an input keeps the runs quick; the fuzzer puts any year first.
    const int year
        = std::find_if(reading.days.begin(), reading.days.end(), [&](const ListedDay &day) {
              return schedule.covers(day.date);
          })->date.year();
    const CalendarDate from
        = std::max(first, CalendarDate::fromYmd(year, 1, 1)->addDays(-31).value_or(first));
    const CalendarDate to
        = std::min(last, CalendarDate::fromYmd(year, 12, 31)->addDays(31).value_or(last));
    std::int32_t walked = 0;
    for (CalendarDate day = from;; day = *day.addDays(1)) {
        const std::optional<ListedKind> kind = listedKind(day);
        const bool workday = kind ? *kind == ListedKind::MakeUpWorkday : day.weekday() <= 5;
        require((schedule.listed(day) != nullptr) == kind.has_value());
        require(schedule.isWorkday(day) == workday);
        walked += workday ? 1 : 0;
        require(schedule.workdays(from, day) == walked);
        if (day == to)
            break;
    }
    return 0;
}
