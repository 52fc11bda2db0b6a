// Feeds arbitrary bytes to the reader of the user's holiday arrangements, and what it accepts to
// the schedule, and checks what must hold for every input: which years are covered and where each
// comes from, what each day of the user's years and of the years beside them is, and every count
// of working days up to it and of statutory holidays among the rest days against a walk over
// those days.

#include "dates/lunarcalendar.h"
#include "tests/fuzz/fuzzinput.h"
#include "workdays/mainland.h"
#include "workdays/mainlandrules.h"
#include "workdays/schedulefile.h"
#include "workdays/workdayschedule.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace {

struct Listed
{
    ListedKind kind;
    int arrangement; // the year whose arrangement lists the day
};

// A 元旦 day in December is listed by the next year's arrangement.
int arrangementOf(const ListedDay &day)
{
    return day.date.month() == 12 && day.festival == "元旦" ? day.date.year() + 1 : day.date.year();
}

const std::vector<ListedDay> &shipped()
{
    static const std::vector<ListedDay> days = shippedDays();
    return days;
}

// The shipped file is in date order.
int firstShippedYear()
{
    return shipped().front().date.year();
}

int lastShippedYear()
{
    return shipped().back().date.year();
}

const std::map<CalendarDate, Listed> &shippedKinds()
{
    static const std::map<CalendarDate, Listed> kinds = [] {
        std::map<CalendarDate, Listed> days;
        for (const ListedDay &day : shipped())
            days[day.date] = {day.kind, arrangementOf(day)};
        return days;
    }();
    return kinds;
}

// The rules' days of every year after the shipped ones, by the year that lists them.
const std::multimap<CalendarDate, Listed> &computedKinds()
{
    static const std::multimap<CalendarDate, Listed> kinds = [] {
        std::multimap<CalendarDate, Listed> days;
        for (int year = lastShippedYear() + 1; year <= lunar::lastYear; ++year) {
            const std::vector<ListedDay> arranged = *provisionalArrangement(year);
            for (const ListedDay &day : arranged)
                days.insert({day.date, {day.kind, year}});
        }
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
        require(reading.days.empty() && reading.errors.empty() && reading.errorCount == 0);
        return 0;
    }
    require(reading.errors.size() == std::min(reading.errorCount, keptScheduleErrors));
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

    const WorkdaySchedule schedule(mainland(), reading.days);
    // A year is the user's whole when its own days include its 春节; whole years before the
    // shipped ones and after the computed ones are covered as far as they follow on.
    std::set<int> wholeYears;
    for (const ListedDay &day : reading.days) {
        if (day.festival == "春节")
            wholeYears.insert(day.date.year());
    }
    const CalendarDate first = schedule.firstCoveredDay();
    const CalendarDate last = schedule.lastCoveredDay();
    require(first.month() == 1 && first.day() == 1 && last.month() == 12 && last.day() == 31);
    require(first.year() <= firstShippedYear() && last.year() >= lunar::lastYear);
    require(first.year() == CalendarDate::firstYear || !wholeYears.contains(first.year() - 1));
    require(last.year() == CalendarDate::lastYear || !wholeYears.contains(last.year() + 1));
    const auto sourceOf = [&](int year) {
        return wholeYears.contains(year) ? YearSource::UserFile
            : year <= lastShippedYear()  ? YearSource::Shipped
                                         : YearSource::Computed;
    };
    for (int year = first.year(); year <= last.year(); ++year) {
        require(year >= firstShippedYear() || wholeYears.contains(year));
        require(year <= lunar::lastYear || wholeYears.contains(year));
        require(schedule.source(year) == sourceOf(year));
    }

    // What each day must be: the user's where they list it; else the shipped or computed day,
    // unless the user gives the year that lists it whole, and a computed day only in a computed
    // year; a day none lists is a working day from Monday to Friday.
    std::map<CalendarDate, ListedKind> userKinds;
    std::size_t unused = 0;
    for (const ListedDay &day : reading.days) {
        if (schedule.covers(day.date))
            userKinds[day.date] = day.kind;
        else
            ++unused;
    }
    require(schedule.unusedUserDays().size() == unused);
    if (userKinds.empty())
        return 0;
    const auto listedKind = [&](CalendarDate day) -> std::optional<ListedKind> {
        if (const auto found = userKinds.find(day); found != userKinds.end())
            return found->second;
        if (const auto found = shippedKinds().find(day);
            found != shippedKinds().end() && !wholeYears.contains(found->second.arrangement))
            return found->second.kind;
        if (sourceOf(day.year()) != YearSource::Computed)
            return std::nullopt;
        const auto [from, to] = computedKinds().equal_range(day);
        for (auto found = from; found != to; ++found) {
            if (!wholeYears.contains(found->second.arrangement))
                return found->second.kind;
        }
        return std::nullopt;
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
    std::vector<int> computed;
    std::set<CalendarDate> restDays;
    for (CalendarDate day = from;; day = *day.addDays(1)) {
        const std::optional<ListedKind> kind = listedKind(day);
        const bool workday = kind ? *kind == ListedKind::MakeUpWorkday : day.weekday() <= 5;
        require((schedule.listed(day) != nullptr) == kind.has_value());
        require(schedule.isWorkday(day) == workday);
        walked += workday ? 1 : 0;
        if (!workday)
            restDays.insert(day);
        require(schedule.workdays(from, day) == walked);
        if (sourceOf(day.year()) == YearSource::Computed
            && (computed.empty() || computed.back() != day.year()))
            computed.push_back(day.year());
        if (day == to)
            break;
    }
    require(schedule.computedYears(from, to) == computed);

    // The statutory holidays among the rest days walked, where the law's tables reach.
    std::set<CalendarDate> statutory;
    for (int year = from.year(); year <= to.year(); ++year) {
        for (const StatutoryDay &day : statutoryDays(year).value_or(std::vector<StatutoryDay>())) {
            if (restDays.contains(day.date))
                statutory.insert(day.date);
        }
    }
    const StatutoryRestDays rest = schedule.statutoryRestDays(from, to);
    require(rest.days == static_cast<std::int32_t>(statutory.size()));
    require(rest.complete == (from.year() >= lunar::firstYear && to.year() <= lunar::lastYear));
    return 0;
}
