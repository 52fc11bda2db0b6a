// Feeds arbitrary bytes to the calculators that count between two dates, as box texts: days to
// today and days between two dates with their spans in years, months and days, and working days
// between two dates, with the statutory holidays among their rest days, and the n-th working day
// from a date. Each answer is compared with an arithmetic of its own: std::chrono's day numbers,
// the span added back onto the earlier date, a walk over the covered days one by one, and the
// law's list of statutory holidays. The rules of the date entries are fuzzed by
// themselves; here the calculators must pass their verdicts on unchanged.

#include "calc/daysbetween.h"
#include "calc/daystotoday.h"
#include "calc/workdays.h"
#include "dates/dateentryrules.h"
#include "dates/numberreading.h"
#include "tests/fuzz/fuzzinput.h"
#include "workdays/mainland.h"
#include "workdays/mainlandrules.h"
#include "workdays/schedulefile.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono;

// Counting the end day as well moves a count one further from zero.
std::int64_t daysFrom(sys_days from, sys_days to, bool countsEndDay)
{
    const std::int64_t count = (to - from).count();
    if (!countsEndDay || count == 0)
        return count;
    return count > 0 ? count + 1 : count - 1;
}

// Months on by the calendar, kept to the month's last day where it is shorter.
sys_days monthsOn(year_month_day date, int count)
{
    const year_month_day moved = date + months(count);
    return moved.ok() ? sys_days(moved) : sys_days(moved.year() / moved.month() / last);
}

// Added back onto the earlier date, the span gives the later one, and a month more passes it.
void checkSpan(CalendarDate one, CalendarDate other, bool countsEndDay,
               const std::optional<Span> &span)
{
    if (one == other) {
        require(!span);
        return;
    }
    require(span.has_value());
    const year_month_day earlier(dayOf(std::min(one, other)));
    const sys_days later = dayOf(std::max(one, other)) + days(countsEndDay ? 1 : 0);
    require(span->years >= 0 && span->months >= 0 && span->months < 12 && span->days >= 0);
    const int wholeMonths = span->years * 12 + span->months;
    require(monthsOn(earlier, wholeMonths) + days(span->days) == later);
    require(monthsOn(earlier, wholeMonths + 1) > later);
    require(span->weekDays >= 0 && span->weekDays < 7);
    require(std::int64_t{span->weeks} * 7 + span->weekDays == (later - sys_days(earlier)).count());
}

void checkDaysToToday(const DateBoxes &entry, CalendarDate today, bool countsTheDate)
{
    const Verdict<DaysToToday> verdict = countDaysToToday(entry, today, countsTheDate);
    const Verdict<CalendarDate> checked = checkSingleDate(entry, rewritingDateEntry);
    require(verdict.refusals == checked.refusals);
    require(verdict.rewrittenBoxes == checked.rewrittenBoxes);
    if (!checked.answer) {
        require(!verdict.answer);
        return;
    }
    const CalendarDate date = *checked.answer;
    require(verdict.answer && verdict.answer->date == date);
    require(verdict.answer->days == daysFrom(dayOf(today), dayOf(date), countsTheDate));
    checkSpan(today, date, countsTheDate, verdict.answer->span);
}

void checkDaysBetween(const DateBoxes &first, const DateBoxes &second, bool countsEndDay)
{
    const Verdict<DaysBetween> verdict = countDaysBetween(first, second, countsEndDay);
    const Verdict<std::pair<CalendarDate, CalendarDate>> checked = checkTwoDates(first, second);
    require(verdict.refusals == checked.refusals);
    require(verdict.rewrittenBoxes == checked.rewrittenBoxes);
    if (!checked.answer) {
        require(!verdict.answer);
        return;
    }
    const auto [one, two] = *checked.answer;
    require(verdict.answer && verdict.answer->first == one && verdict.answer->second == two);
    require(verdict.answer->span == daysFrom(dayOf(two), dayOf(one), countsEndDay));
    checkSpan(one, two, countsEndDay, verdict.answer->yearsMonthsDays);
}

const WorkdaySchedule &schedule()
{
    static const WorkdaySchedule shipped(mainland(), {});
    return shipped;
}

// [i]: the working days among the first i covered days, found one day at a time.
const std::vector<std::int64_t> &workdaysBefore()
{
    static const std::vector<std::int64_t> walked = [] {
        std::vector<std::int64_t> counts{0};
        for (std::optional<CalendarDate> day = schedule().firstCoveredDay();
             day && schedule().covers(*day); day = day->addDays(1))
            counts.push_back(counts.back() + (schedule().isWorkday(*day) ? 1 : 0));
        return counts;
    }();
    return walked;
}

std::int64_t coveredDayCount()
{
    return static_cast<std::int64_t>(workdaysBefore().size()) - 1;
}

// The place of a day among the covered days; negative or past the end when it is not one.
std::int64_t coveredIndex(CalendarDate date)
{
    return (dayOf(date) - dayOf(schedule().firstCoveredDay())).count();
}

// From the covered day at `from` to the one at `to`, both included.
std::int64_t workdaysWalked(std::int64_t from, std::int64_t to)
{
    const std::vector<std::int64_t> &walked = workdaysBefore();
    return walked[static_cast<std::size_t>(to + 1)] - walked[static_cast<std::size_t>(from)];
}

// The years from low to high after the last shipped one: the shipped file is in date order.
std::vector<int> computedYears(CalendarDate low, CalendarDate high)
{
    static const int lastShipped = shippedDays().back().date.year();
    std::vector<int> years;
    for (int year = std::max(low.year(), lastShipped + 1); year <= high.year(); ++year)
        years.push_back(year);
    return years;
}

// Every statutory holiday of the covered years, by date, as the law lists them.
const std::vector<StatutoryDay> &statutoryEntries()
{
    static const std::vector<StatutoryDay> entries = [] {
        std::vector<StatutoryDay> all;
        for (int year = schedule().firstCoveredDay().year();
             year <= schedule().lastCoveredDay().year(); ++year) {
            const std::vector<StatutoryDay> days = *statutoryDays(year);
            all.insert(all.end(), days.begin(), days.end());
        }
        return all;
    }();
    return entries;
}

// The statutory holidays from low to high that are rest days: each date once, each festival's
// own in the order of their first days, and the dates of more than one festival by their
// festivals in the order of their first dates.
void checkStatutoryRestDays(CalendarDate low, CalendarDate high, const StatutoryRestDays &rest)
{
    std::map<CalendarDate, std::vector<std::string>> dates;
    std::vector<FestivalDays> festivals;
    for (const StatutoryDay &day : statutoryEntries()) {
        if (day.date < low || day.date > high
            || workdaysWalked(coveredIndex(day.date), coveredIndex(day.date)) == 1)
            continue;
        dates[day.date].push_back(day.festival);
        const auto festival
            = std::find_if(festivals.begin(), festivals.end(), [&](const FestivalDays &found) {
                  return found.festival == day.festival;
              });
        if (festival == festivals.end())
            festivals.push_back({day.festival, 1});
        else
            ++festival->days;
    }
    std::vector<SharedDays> shared;
    for (const auto &dated : dates) {
        const std::vector<std::string> &names = dated.second;
        if (names.size() < 2)
            continue;
        const auto found = std::find_if(shared.begin(), shared.end(), [&](const SharedDays &same) {
            return same.festivals == names;
        });
        if (found == shared.end())
            shared.push_back({names, 1});
        else
            ++found->days;
    }
    require(rest.days == static_cast<std::int32_t>(dates.size()));
    require(rest.festivals == festivals && rest.shared == shared && rest.complete);
}

void checkWorkdayCount(const DateBoxes &start, const DateBoxes &end)
{
    const Verdict<WorkdayCount> verdict = countWorkdays(start, end, schedule());
    // The end date is checked once the start date is accepted; where either entry is rewritten,
    // both are written back, the other as typed.
    const Verdict<CalendarDate> first = checkSingleDate(start, rewritingDateEntry);
    const Verdict<CalendarDate> second
        = first.answer ? checkSingleDate(end, rewritingDateEntry) : Verdict<CalendarDate>{};
    if (first.rewrittenBoxes.empty() && second.rewrittenBoxes.empty())
        require(verdict.rewrittenBoxes.empty());
    else
        require(verdict.rewrittenBoxes
                == std::vector{first.rewrittenBoxes.empty() ? start : first.rewrittenBoxes[0],
                               second.rewrittenBoxes.empty() ? end : second.rewrittenBoxes[0]});
    if (!first.answer || !second.answer) {
        require(verdict.refusals == (first.answer ? second.refusals : first.refusals)
                && !verdict.answer);
        return;
    }
    const auto [low, high] = std::minmax(*first.answer, *second.answer);
    if (!schedule().covers(low) || !schedule().covers(high)) {
        require(verdict.refusals == std::vector{Refusal::OutsideSchedule} && !verdict.answer);
        return;
    }
    require(verdict.refusals.empty() && verdict.answer);
    require(verdict.answer->first == low && verdict.answer->last == high);
    require(verdict.answer->days == (dayOf(high) - dayOf(low)).count() + 1);
    require(verdict.answer->workdays == workdaysWalked(coveredIndex(low), coveredIndex(high)));
    require(verdict.answer->restDays == verdict.answer->days - verdict.answer->workdays);
    require(verdict.answer->computedYears == computedYears(low, high));
    checkStatutoryRestDays(low, high, verdict.answer->statutory);
    require(verdict.answer->day.has_value() == (low == high));
    if (verdict.answer->day)
        require(verdict.answer->day->workday == (verdict.answer->workdays == 1));
}

void checkWorkdaySearch(const DateBoxes &start, std::string_view countText, bool after)
{
    const Verdict<WorkdaySearch> verdict
        = findWorkday(start, countText, after ? Direction::After : Direction::Before, schedule());
    const Verdict<CalendarDate> entry = checkSingleDate(start, rewritingDateEntry);
    require(verdict.rewrittenBoxes == entry.rewrittenBoxes);
    if (!entry.answer) {
        require(verdict.refusals == entry.refusals && !verdict.answer);
        return;
    }
    const std::optional<WholeNumber> count = readWholeNumber(countText);
    if (!count || count->saturated() < 1) {
        require(verdict.refusals == std::vector{Refusal::WorkdayCountInvalid} && !verdict.answer);
        return;
    }
    // From the day after the start (before it, going back) to the n-th working day, if the
    // covered days reach it.
    const std::int64_t step = after ? 1 : -1;
    const std::int64_t next = coveredIndex(*entry.answer) + step;
    std::optional<std::int64_t> found;
    for (std::int64_t at = next; at >= 0 && at < coveredDayCount(); at += step) {
        if ((after ? workdaysWalked(next, at) : workdaysWalked(at, next)) == count->saturated()) {
            found = at;
            break;
        }
    }
    if (!found) {
        require(verdict.refusals == std::vector{Refusal::OutsideSchedule} && !verdict.answer);
        return;
    }
    require(verdict.refusals.empty() && verdict.answer);
    require(verdict.answer->start == *entry.answer);
    require(verdict.answer->count == count->saturated());
    require(verdict.answer->result == *schedule().firstCoveredDay().addDays(*found));
    const CalendarDate walkedFrom = *schedule().firstCoveredDay().addDays(next);
    require(verdict.answer->computedYears
            == computedYears(std::min(walkedFrom, verdict.answer->result),
                             std::max(walkedFrom, verdict.answer->result)));
}

} // namespace

// The first byte chooses the include boxes and the direction, the next two a day of the range as
// today; the rest holds two dates and a count of working days as box texts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::uint8_t options = data[0];
    const CalendarDate today = dayFromBytes(data[1], data[2]);
    const std::vector<std::string> texts = boxTexts(data + 3, size - 3, 7);
    const DateBoxes first{texts[0], texts[1], texts[2]};
    const DateBoxes second{texts[3], texts[4], texts[5]};
    checkDaysToToday(first, today, options & 1);
    checkDaysBetween(first, second, options & 2);
    checkWorkdayCount(first, second);
    checkWorkdaySearch(first, texts[6], options & 4);
    return 0;
}
