/*
 * Merges a region's published days, its rules' days and the user's own into one list for each
 * calendar year, and answers from these lists. The constructor fixes the span of years and each
 * year's source; year() works a year out at its first use and keeps it. When the last one is done,
 * sumEveryYear adds running sums, and long ranges are then answered by subtraction instead of a
 * walk. Const methods fill these caches without a lock, so threads sharing a schedule must take
 * turns. Years passed in must lie in the span, as the lookups index without a check.
 */
#include "workdays/workdayschedule.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string_view>
#include <tuple>

namespace {

// Monday to Friday from first to last, both included.
std::int32_t weekdaysBetween(CalendarDate first, CalendarDate last)
{
    // Whole weeks give five days each, and the rest is walked from the first weekday. Ten days
    // from a Friday: 10 / 7 * 5 = 5, then Friday, Saturday and Sunday add 1, which makes 6.
    // Dividing before multiplying is what counts whole weeks.
    const std::int32_t days = CalendarDate::daysBetween(first, last) + 1;
    std::int32_t count = days / 7 * 5;
    for (int i = 0, weekday = first.weekday(); i < days % 7; ++i, weekday = weekday % 7 + 1)
        count += weekday <= 5 ? 1 : 0;
    return count;
}

// What a listed day changes in a count of Monday to Friday.
std::int32_t correction(const ListedDay &day)
{
    // A make-up day on a weekday or a day off on a weekend is already counted rightly and changes
    // nothing. A week with Monday off and Saturday made up has 5 - 1 + 1 = 5 working days.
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

// lower_bound passes the element first and the date second; upper_bound passes them the other way
// round, hence the mirrored function below.
bool listedBefore(const ListedDay &day, CalendarDate date)
{
    return day.date < date;
}

bool listedAfter(CalendarDate date, const ListedDay &day)
{
    return date < day.date;
}

// Days more of a name among totals in the order each first comes.
void addTotal(std::vector<std::pair<std::size_t, std::int32_t>> &totals, std::size_t name,
              std::int32_t days)
{
    auto total = std::find_if(totals.begin(), totals.end(),
                              [name](const auto &counted) { return counted.first == name; });
    if (total == totals.end())
        total = totals.insert(total, {name, 0});
    total->second += days;
}

// How many of each name, the names in the order each first comes.
class Tally
{
public:
    // `names` must exceed every index added later, as add does not grow the counts.
    explicit Tally(std::size_t names)
        : counts(names)
    {
    }

    void add(std::size_t name, std::int32_t days)
    {
        // A name enters the order while its count is still 0. Days are never negative here, so it
        // cannot return to 0 and enter twice.
        if (counts[name] == 0 && days > 0)
            order.push_back(name);
        counts[name] += days;
    }

    std::vector<std::pair<std::size_t, std::int32_t>> totals() const
    {
        std::vector<std::pair<std::size_t, std::int32_t>> found;
        for (const std::size_t name : order)
            found.push_back({name, counts[name]});
        return found;
    }

private:
    std::vector<std::int32_t> counts;
    std::vector<std::size_t> order;
};

// The year must be one CalendarDate can hold, since the result is used without a check; the
// constructor keeps its span within those limits.
CalendarDate firstDayOf(int year)
{
    return *CalendarDate::fromYmd(year, 1, 1);
}

CalendarDate lastDayOf(int year)
{
    return *CalendarDate::fromYmd(year, 12, 31);
}

// The years the user's days give whole: those whose own days include the festival's.
std::set<int> givenWhole(const std::vector<ListedDay> &user, std::string_view festival)
{
    // One day of the festival is enough, and it counts for the year of its arrangement, which for
    // a December day may be the next.
    std::set<int> years;
    for (const ListedDay &day : user) {
        if (day.festival == festival)
            years.insert(arrangementYear(day));
    }
    return years;
}

// The list must not be empty, so a region has to publish at least one day.
std::pair<int, int> yearsOf(const std::vector<ListedDay> &days)
{
    const auto [first, last] = std::minmax_element(days.begin(), days.end(), byDate);
    return {first->date.year(), last->date.year()};
}

} // namespace

// The initialisers build on one another: shippedYears reads `shipped`, and the first and last day
// read shippedYears. Members are initialised in the order the class declares them, so that order
// has to follow this one.
WorkdaySchedule::WorkdaySchedule(const Region &region, std::vector<ListedDay> user,
                                 const std::vector<ListedDay> &estimates)
    : region(region)
    , shipped(region.publishedDays())
    , shippedYears(yearsOf(shipped))
    , firstDay(firstDayOf(shippedYears.first))
    , lastDay(lastDayOf(std::max(shippedYears.second, region.lastRulesYear)))
{
    // The estimates give their years and nothing more; their days are not used, as the rules are
    // asked for them again.
    std::set<int> estimated;
    for (const ListedDay &day : estimates)
        estimated.insert(arrangementYear(day));
    std::set<int> wholeUserYears = givenWhole(user, region.wholeYearFestival);
    // A year with estimates came from a notice that named some festivals only, so it is not whole
    // even if the deciding festival is among the user's days.
    std::erase_if(wholeUserYears, [&](int year) { return estimated.contains(year); });
    int first = firstDay.year();
    int last = lastDay.year();
    // The span grows by adjoining years alone, so it never has a gap. If it ends in 2030 and the
    // user gives 2031 and 2033 whole, it ends in 2031.
    while (first > CalendarDate::firstYear && wholeUserYears.contains(first - 1))
        --first;
    while (last < CalendarDate::lastYear && wholeUserYears.contains(last + 1))
        ++last;
    firstDay = firstDayOf(first);
    lastDay = lastDayOf(last);
    for (int year = first; year <= last; ++year) {
        // The order of the tests is the order of precedence: a year the user gives whole comes
        // before a published one, and a published one before the rules. One source is stored for
        // each year, at its distance from the first.
        if (wholeUserYears.contains(year)) {
            sources.push_back(YearSource::UserFile);
        } else if (year <= shippedYears.second) {
            sources.push_back(YearSource::Shipped);
        } else if (estimated.contains(year) && year >= region.firstRulesYear
                   && year <= region.lastRulesYear) {
            sources.push_back(YearSource::PartlyGiven);
            // Creates the year's empty set of festivals; the loop over the user's days below fills
            // it and skips years without one.
            partlyGiven[year];
        } else {
            sources.push_back(YearSource::Computed);
        }
    }
    // Must run before the days are moved out of `user` further down.
    for (const ListedDay &day : user) {
        if (const auto year = partlyGiven.find(arrangementYear(day)); year != partlyGiven.end())
            year->second.insert(day.festival);
    }
    // yearsLeft counts down as years are worked out; at zero the running sums are made. The vector
    // is not resized again, so references into it stay good.
    years.resize(sources.size());
    yearsLeft = years.size();
    // The lower limit of 0 keeps an empty range of rules' years from turning into a huge unsigned
    // size.
    rulesYears.resize(
        static_cast<std::size_t>(std::max(0, region.lastRulesYear - region.firstRulesYear + 1)));
    // Where the span and the rules' years do not meet, the first is greater than the second, and
    // loops over the pair do nothing.
    statutoryYears = {std::max(first, region.firstRulesYear), std::min(last, region.lastRulesYear)};

    // The published days of a year the user gives whole must go entirely, or those the user does
    // not list would show through in the merge. shippedYears was taken before this and still tells
    // the published range.
    std::erase_if(shipped, [&](const ListedDay &day) {
        return wholeUserYears.contains(arrangementYear(day));
    });
    for (ListedDay &day : user)
        (covers(day.date) ? users : unused).push_back(std::move(day));
    // workedOut searches this list by halves, so it must be in date order. Being stable, the sort
    // leaves the user's order for equal dates, and the later of them wins in the merge.
    std::stable_sort(users.begin(), users.end(), byDate);
}

std::set<int> WorkdaySchedule::yearsGivenWhole(const std::vector<ListedDay> &days) const
{
    return givenWhole(days, region.wholeYearFestival);
}

YearSource WorkdaySchedule::source(int year) const
{
    return sources[static_cast<std::size_t>(year - firstDay.year())];
}

const std::vector<ListedDay> &WorkdaySchedule::ruledArrangement(int number) const
{
    std::optional<std::vector<ListedDay>> &arranged
        = rulesYears[static_cast<std::size_t>(number - region.firstRulesYear)];
    // A year the rules do not answer for is stored as an empty list, so it is asked for once as
    // well. `number` must be one of the rules' years.
    if (!arranged)
        arranged = region.arrangementByTheRules(number).value_or(std::vector<ListedDay>());
    return *arranged;
}

// Gives a festival a number that stays the same, as names are only ever appended. Totals and
// running sums refer to festivals by it.
std::size_t WorkdaySchedule::statutoryName(const std::string &festival) const
{
    const auto found = std::find(statutoryNames.begin(), statutoryNames.end(), festival);
    if (found != statutoryNames.end())
        return static_cast<std::size_t>(found - statutoryNames.begin());
    statutoryNames.push_back(festival);
    return statutoryNames.size() - 1;
}

// The key is the list in its order: the same festivals in another order get a number of their own.
std::size_t WorkdaySchedule::sharedName(const std::vector<std::size_t> &festivals) const
{
    const auto found = std::find(sharedNames.begin(), sharedNames.end(), festivals);
    if (found != sharedNames.end())
        return static_cast<std::size_t>(found - sharedNames.begin());
    sharedNames.push_back(festivals);
    return sharedNames.size() - 1;
}

bool WorkdaySchedule::arrangedByTheRules(int year, const std::string &festival) const
{
    // In a computed year the rules arrange all festivals, in a partly given one those the user's
    // days do not name, and in other years none.
    if (source(year) == YearSource::Computed)
        return true;
    const auto found = partlyGiven.find(year);
    return found != partlyGiven.end() && !found->second.contains(festival);
}

const WorkdaySchedule::Year &WorkdaySchedule::year(int number) const
{
    std::optional<Year> &found = years[static_cast<std::size_t>(number - firstDay.year())];
    if (!found) {
        // workedOut does not call year(), so nothing re-enters here. The result is stored before
        // the countdown, because sumEveryYear reads all the years.
        found = workedOut(number);
        if (--yearsLeft == 0)
            sumEveryYear();
    }
    return *found;
}

// Each list starts with 0 and gains one entry for a year, so entry i sums the years before the one
// at i. Corrections of -3, -2 and -4 give 0, -3, -5, -9, and the last two years together are -9 -
// (-3) = -6. A correctionsBeforeYear that is not empty tells the other methods that the sums are
// ready.
void WorkdaySchedule::sumEveryYear() const
{
    correctionsBeforeYear = {0};
    statutoryBeforeYear.assign(statutoryNames.size(), {0});
    statutoryDatesBeforeYear = {0};
    sharedBeforeYear.assign(sharedNames.size(), {0});
    const auto sum = [](std::vector<std::vector<std::int32_t>> &before, const Totals &totals) {
        // All names repeat their last sum first, so the lists stay equally long through years in
        // which a festival does not occur.
        for (std::vector<std::int32_t> &name : before)
            name.push_back(name.back());
        for (const auto &[name, days] : totals)
            before[name].back() += days;
    };
    for (const std::optional<Year> &each : years) {
        correctionsBeforeYear.push_back(correctionsBeforeYear.back()
                                        + each->correctionsBefore.back());
        sum(statutoryBeforeYear, each->statutoryTotals);
        statutoryDatesBeforeYear.push_back(statutoryDatesBeforeYear.back() + each->statutoryDates);
        sum(sharedBeforeYear, each->sharedTotals);
    }
}

// Lists the days dated in one calendar year, whichever arrangement they belong to. Published and
// computed days come first, the user's are laid over them, and the corrections and statutory
// holidays are then derived from the merged list, so this order has to stay.
WorkdaySchedule::Year WorkdaySchedule::workedOut(int number) const
{
    const CalendarDate first = firstDayOf(number);
    const CalendarDate last = lastDayOf(number);
    // Both ends are included. The list must be sorted by date.
    const auto datedIn = [&](const std::vector<ListedDay> &days) {
        return std::pair(std::lower_bound(days.begin(), days.end(), first, listedBefore),
                         std::upper_bound(days.begin(), days.end(), last, listedAfter));
    };
    // The published or computed days, by date.
    std::vector<ListedDay> arranged;
    const auto [shippedFrom, shippedTo] = datedIn(shipped);
    arranged.assign(shippedFrom, shippedTo);
    // The limits are tested before source(), which would otherwise be asked for the year after the
    // span when the last year looks ahead.
    const auto computed = [this](int listing) {
        return listing >= region.firstRulesYear
            && listing <= std::min(lastDay.year(), region.lastRulesYear)
            && (source(listing) == YearSource::Computed
                || source(listing) == YearSource::PartlyGiven);
    };
    if (computed(number)) {
        // The year's own days, and the next year's 元旦 days in its December where that year is
        // computed too: of each, the festivals the rules arrange.
        for (const int listing : {number, number + 1}) {
            if (!computed(listing))
                continue;
            for (const ListedDay &day : ruledArrangement(listing)) {
                // The dates cut each arrangement to this calendar year: its own loses the days in
                // the December before, and the next year's keeps just those in this December.
                if (day.date >= first && day.date <= last
                    && arrangedByTheRules(listing, day.festival))
                    arranged.push_back(day);
            }
        }
        std::stable_sort(arranged.begin(), arranged.end(), byDate);
    }

    // Both merged, the user's day where both list one.
    Year year;
    const auto [userFrom, userTo] = datedIn(users);
    year.days.reserve(arranged.size() + static_cast<std::size_t>(userTo - userFrom));
    auto next = arranged.begin();
    for (auto day = userFrom; day != userTo; ++day) {
        // Earlier days are moved into the result. One on the user's date is passed over without
        // being copied, which is how the user's day replaces it.
        for (; next != arranged.end() && next->date <= day->date; ++next) {
            if (next->date < day->date)
                year.days.push_back(std::move(*next));
        }
        // The last day has this date only when the user lists the date twice; the later entry then
        // replaces the earlier.
        if (!year.days.empty() && year.days.back().date == day->date)
            year.days.back() = *day;
        else
            year.days.push_back(*day);
    }
    year.days.insert(year.days.end(), std::make_move_iterator(next),
                     std::make_move_iterator(arranged.end()));

    // Entry i is the sum over the first i listed days, so there is one entry more than days and
    // the last is the year's total. A Thursday and a Friday off and a Saturday made up give 0, -1,
    // -2, -1.
    year.correctionsBefore.reserve(year.days.size() + 1);
    year.correctionsBefore.push_back(0);
    for (const ListedDay &day : year.days)
        year.correctionsBefore.push_back(year.correctionsBefore.back() + correction(day));

    if (number < statutoryYears.first || number > statutoryYears.second)
        return year;
    // Walked together with the listed days, both by date; a year's statutory holidays are dated
    // in it.
    auto listedDay = year.days.cbegin();
    for (const StatutoryDay &day :
         region.statutoryDays(number).value_or(std::vector<StatutoryDay>())) {
        while (listedDay != year.days.cend() && listedDay->date < day.date)
            ++listedDay;
        // Counts a statutory holiday only if it is in fact a day of rest: one listed as a working
        // day, or an unlisted one from Monday to Friday, is passed over. An unlisted one on a
        // weekend counts.
        if (isWorkdayAsListed(day.date,
                              listedDay != year.days.cend() && listedDay->date == day.date
                                  ? &*listedDay
                                  : nullptr))
            continue;
        const std::size_t name = statutoryName(day.festival);
        addTotal(year.statutoryTotals, name, 1);
        // Two festivals on one date add a day to each festival's total but one date to the year.
        // The comparison with the last entry works because equal dates follow on one another, and
        // it must come before the push.
        if (year.statutory.empty() || year.statutory.back().first != day.date)
            ++year.statutoryDates;
        year.statutory.push_back({day.date, name});
    }
    // The dates of more than one festival: their entries follow on one another.
    for (auto entry = year.statutory.cbegin(); entry != year.statutory.cend();) {
        const auto next
            = std::find_if(entry, year.statutory.cend(), [date = entry->first](const auto &other) {
                  return other.first != date;
              });
        // Records which festivals met on the date, so that a reader of the totals can see why they
        // add up to more than the number of dates.
        if (next - entry > 1) {
            std::vector<std::size_t> festivals;
            for (auto each = entry; each != next; ++each)
                festivals.push_back(each->second);
            const std::size_t name = sharedName(festivals);
            addTotal(year.sharedTotals, name, 1);
            year.shared.push_back({entry->first, name});
        }
        entry = next;
    }
    return year;
}

std::vector<int> WorkdaySchedule::computedYears(CalendarDate first, CalendarDate last) const
{
    std::vector<int> found;
    for (int number = first.year(); number <= last.year(); ++number) {
        if (source(number) == YearSource::Computed)
            found.push_back(number);
    }
    return found;
}

std::vector<PartlyGivenYear> WorkdaySchedule::partlyGivenYears(CalendarDate first,
                                                               CalendarDate last) const
{
    std::vector<PartlyGivenYear> found;
    // The map holds partly given years alone and in order, so the walk starts at the first one in
    // the range and passes over the others.
    for (auto year = partlyGiven.lower_bound(first.year());
         year != partlyGiven.end() && year->first <= last.year(); ++year)
        found.push_back({year->first, computedFestivals(year->first), givenFestivals(year->first)});
    return found;
}

// The festivals of the rules' arrangement of a year that they still arrange, or the others.
std::vector<std::string> WorkdaySchedule::ruledFestivals(int number, bool computed) const
{
    std::vector<std::string> festivals;
    if (source(number) != YearSource::Computed && source(number) != YearSource::PartlyGiven)
        return festivals;
    const std::vector<ListedDay> &arranged = ruledArrangement(number);
    // The result follows the region's order of festivals, not the dates. A festival to which the
    // rules give no day in this year is left out on either side.
    for (const Festival &festival : region.festivals) {
        if (arrangedByTheRules(number, festival.name) == computed
            && std::any_of(arranged.begin(), arranged.end(),
                           [&](const ListedDay &day) { return day.festival == festival.name; }))
            festivals.push_back(festival.name);
    }
    return festivals;
}

std::vector<std::string> WorkdaySchedule::computedFestivals(int number) const
{
    return ruledFestivals(number, true);
}

std::vector<std::string> WorkdaySchedule::givenFestivals(int number) const
{
    return ruledFestivals(number, false);
}

// Null where the date is not listed. Otherwise the pointer goes into the kept year and the caller
// must not hold it longer than the schedule.
const ListedDay *WorkdaySchedule::listed(CalendarDate date) const
{
    const std::vector<ListedDay> &days = year(date.year()).days;
    const auto found = std::lower_bound(days.begin(), days.end(), date, listedBefore);
    return found != days.end() && found->date == date ? &*found : nullptr;
}

bool WorkdaySchedule::isEstimate(const ListedDay &day) const
{
    const int listing = arrangementYear(day);
    // A December day of 元旦 can belong to the year after the span; the first test keeps that year
    // from reaching source().
    return listing <= lastDay.year() && arrangedByTheRules(listing, day.festival);
}

std::vector<ListedDay> WorkdaySchedule::arrangement(int number) const
{
    // From the December before, for its 元旦 days.
    std::vector<ListedDay> listedDays;
    for (const int dated : {number - 1, number}) {
        // The first year of the span has no December before it to look in. As the years are taken
        // in turn and each is sorted, the result is by date.
        if (dated < firstDay.year())
            continue;
        for (const ListedDay &day : year(dated).days) {
            if (arrangementYear(day) == number)
                listedDays.push_back(day);
        }
    }
    return listedDays;
}

bool WorkdaySchedule::isWorkday(CalendarDate date) const
{
    return isWorkdayAsListed(date, listed(date));
}

std::int32_t WorkdaySchedule::workdays(CalendarDate first, CalendarDate last) const
{
    // What a year's days before a date, and up to a date, change in the count.
    const auto before = [](const Year &counted, CalendarDate day) {
        // The first listed day not before the date, so a listed day on the date itself is left out
        // of the sum; upTo below takes it in.
        const auto end
            = std::lower_bound(counted.days.begin(), counted.days.end(), day, listedBefore);
        return counted.correctionsBefore[static_cast<std::size_t>(end - counted.days.begin())];
    };
    const auto upTo = [](const Year &counted, CalendarDate day) {
        const auto end
            = std::upper_bound(counted.days.begin(), counted.days.end(), day, listedAfter);
        return counted.correctionsBefore[static_cast<std::size_t>(end - counted.days.begin())];
    };
    // Both years are fetched before the sums are looked at, since working out the last missing
    // year is what creates them.
    const Year &firstYear = year(first.year());
    const Year &lastYear = year(last.year());
    // Weekdays plus corrections up to the last day; what lies before the first day is then taken
    // off. With sums 0, -1, -2, -1 and a range over the second and third listed days, -1 - (-1) =
    // 0. `first` must not come after `last`.
    std::int32_t count = weekdaysBetween(first, last) + upTo(lastYear, last);
    if (first.year() == last.year())
        return count - before(firstYear, first);
    // From here the range spans years: this adds the rest of the first year.
    count += firstYear.correctionsBefore.back() - before(firstYear, first);
    if (!correctionsBeforeYear.empty()) {
        const auto place
            = [&](int number) { return static_cast<std::size_t>(number - firstDay.year()); };
        // The years strictly between the two. For neighbouring years both terms are the same entry
        // and cancel out.
        return count + correctionsBeforeYear[place(last.year())]
            - correctionsBeforeYear[place(first.year()) + 1];
    }
    // Without the sums the years between are walked, and those not yet known are worked out on the
    // way.
    for (int number = first.year() + 1; number < last.year(); ++number)
        count += year(number).correctionsBefore.back();
    return count;
}

StatutoryRestDays WorkdaySchedule::statutoryRestDays(CalendarDate first, CalendarDate last) const
{
    // Outside the statutory years the count covers what is known and is marked as not complete;
    // the two limits below cut the range to match.
    StatutoryRestDays rest{.days = 0,
                           .complete = first.year() >= statutoryYears.first
                               && last.year() <= statutoryYears.second};
    const int from = std::max(first.year(), statutoryYears.first);
    const int to = std::min(last.year(), statutoryYears.second);
    // Worked out first, as that may name festivals not met before.
    if (correctionsBeforeYear.empty()) {
        for (int number = from; number <= to; ++number)
            year(number);
    }
    // Sized once all names in the range are known; a name added later would have an index beyond
    // the counts.
    Tally festivals(statutoryNames.size());
    Tally shared(sharedNames.size());
    // For the years at the ends of the range, whose holidays have to be tested one by one against
    // the two dates.
    const auto addWithin = [&](int number) {
        const Year &within = year(number);
        std::optional<CalendarDate> previous;
        for (const auto &[date, name] : within.statutory) {
            if (date < first || date > last)
                continue;
            festivals.add(name, 1);
            // A date shared by festivals has several entries but counts as one day of rest. An
            // empty `previous` differs from any date, so the first is counted.
            if (previous != date)
                ++rest.days;
            previous = date;
        }
        for (const auto &[date, name] : within.shared) {
            if (date >= first && date <= last)
                shared.add(name, 1);
        }
    };
    if (from <= to)
        addWithin(from);
    // First year, years between, last year: the order in which they are added is the order in
    // which the names come out.
    if (from + 1 < to) {
        for (const auto &[name, days] :
             totalsBetween(from, to, statutoryBeforeYear, &Year::statutoryTotals))
            festivals.add(name, days);
        for (const auto &[name, days] :
             totalsBetween(from, to, sharedBeforeYear, &Year::sharedTotals))
            shared.add(name, days);
        if (correctionsBeforeYear.empty()) {
            for (int number = from + 1; number < to; ++number)
                rest.days += year(number).statutoryDates;
        } else {
            // From 2024 to 2028 this takes the entry of 2028 less that of 2025, which leaves 2025,
            // 2026 and 2027.
            rest.days += statutoryDatesBeforeYear[static_cast<std::size_t>(to - firstDay.year())]
                - statutoryDatesBeforeYear[static_cast<std::size_t>(from + 1 - firstDay.year())];
        }
    }
    // Skipped where the range lies in one year, which would otherwise be counted twice.
    if (from < to)
        addWithin(to);
    for (const auto &[name, days] : festivals.totals())
        rest.festivals.push_back({statutoryNames[name], days});
    for (const auto &[name, days] : shared.totals()) {
        SharedDays both{.festivals = {}, .days = days};
        for (const std::size_t festival : sharedNames[name])
            both.festivals.push_back(statutoryNames[festival]);
        rest.shared.push_back(std::move(both));
    }
    return rest;
}

// The totals of the years after from and before to, of the names whose sums before each year
// are `before` (once every year is summed), each year's own in `totals`: in the order of the year
// each name first comes in, and of its place in that year.
WorkdaySchedule::Totals
WorkdaySchedule::totalsBetween(int from, int to,
                               const std::vector<std::vector<std::int32_t>> &before,
                               Totals Year::*totals) const
{
    Totals found;
    if (correctionsBeforeYear.empty()) {
        for (int number = from + 1; number < to; ++number) {
            for (const auto &[name, days] : year(number).*totals)
                addTotal(found, name, days);
        }
        return found;
    }
    const auto place
        = [&](int number) { return static_cast<std::size_t>(number - firstDay.year()); };
    std::vector<std::tuple<std::size_t, std::size_t, std::size_t>> between;
    for (std::size_t name = 0; name < before.size(); ++name) {
        const std::vector<std::int32_t> &sums = before[name];
        // The sums never fall, so equal ends mean that the name has no day in the years between.
        if (sums[place(to)] == sums[place(from + 1)])
            continue;
        // Finds the year in which the name first occurs. Its sum grows in the entry after that
        // year, hence the step back: in 0, 0, 2, 5, searched from the start, the first entry above
        // 0 is at 2, so the year is the one at 1.
        const std::size_t firstYear = static_cast<std::size_t>(
            std::upper_bound(sums.begin() + static_cast<std::ptrdiff_t>(place(from + 1)),
                             sums.end(), sums[place(from + 1)])
            - sums.begin() - 1);
        const Totals &own = (*years[firstYear]).*totals;
        // The name is bound to be found, as its sum grew through this very year. Its place there
        // decides between names that first occur in the same year.
        const auto rank = std::find_if(own.begin(), own.end(),
                                       [name](const auto &total) { return total.first == name; })
            - own.begin();
        between.push_back({firstYear, static_cast<std::size_t>(rank), name});
    }
    // By year and then by place, the order the walk above gives, so the answer does not change
    // once the sums exist.
    std::sort(between.begin(), between.end());
    for (const auto &[firstYear, rank, name] : between)
        found.push_back({name, before[name][place(to)] - before[name][place(from + 1)]});
    return found;
}
