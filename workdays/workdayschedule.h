#pragma once

#include "dates/calendardate.h"
#include "workdays/listedday.h"
#include "workdays/region.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

// A region's holiday arrangements: the days its notices list as days off (休) or as make-up
// working days (班), and the working days that follow from them.

// Where the arrangement of a covered year comes from.
enum class YearSource {
    Shipped,
    Computed, // by the region's rules in force: an estimate
    UserFile, // given whole by the user's file
    // Computed, but for the festivals the user's file gives: a notice named only those
    PartlyGiven,
};

// A partly given year: the festivals the rules still arrange, and those of theirs the user's file
// gives instead, each in the region's order.
struct PartlyGivenYear
{
    int year;
    std::vector<std::string> festivalsComputed;
    std::vector<std::string> festivalsGiven;

    friend bool operator==(const PartlyGivenYear &, const PartlyGivenYear &) = default;
};

// How many statutory holidays (法定节假日) of one festival lie among some rest days.
struct FestivalDays
{
    std::string festival;
    std::int32_t days;

    friend bool operator==(const FestivalDays &, const FestivalDays &) = default;
};

// How many dates are statutory holidays of more than one festival, of the same festivals.
struct SharedDays
{
    std::vector<std::string> festivals; // in the law's order
    std::int32_t days;

    friend bool operator==(const SharedDays &, const SharedDays &) = default;
};

// The statutory holidays among the rest days of some dates, by the law in force in each year.
struct StatutoryRestDays
{
    std::int32_t days = 0; // each date once, also a date of two festivals
    // Each festival's own days, in the order each first occurs; a date of two festivals (中秋节 on
    // 10月1日) counts for both, the first in the law's order first, so that these may add up to
    // more than `days`: by the days of `shared`.
    std::vector<FestivalDays> festivals{};
    // The dates of more than one festival, by their festivals, in the order each first occurs.
    std::vector<SharedDays> shared{};
    // False where the dates reach a year whose statutory holidays are not known (a year of the
    // user's file outside the Chinese calendar's tables): its days are not in the figures.
    bool complete = true;
};

class WorkdaySchedule
{
public:
    // Three sources, the later over the earlier: each year after the region's last published
    // one, up to the last its rules answer for, arranged by the rules; the published years; the
    // user's days. A day belongs to the arrangement of its year, but a 元旦 day in December to
    // the next year's, as the notices list it. A year whose own days in the user's file include
    // the region's wholeYearFestival is given whole by the file and is the user's alone; any
    // other day of the user's changes that day only. A computed break that reaches back into a
    // year that is not computed (元旦) stops at the year end.
    // The covered years run from the first published one to the last computed one, grown by the
    // user's whole years for as long as they follow on without a gap. A year's days are worked
    // out when a question first needs them.
    // `estimates` are the days the file marks as the rules' estimate (推算), which count for
    // nothing but this: a year the rules arrange that has some is partly given, each festival its
    // other user's days name theirs alone, every other festival computed. A year with estimates
    // is never given whole.
    WorkdaySchedule(const Region &region, std::vector<ListedDay> user,
                    const std::vector<ListedDay> &estimates = {});

    CalendarDate firstCoveredDay() const { return firstDay; }
    CalendarDate lastCoveredDay() const { return lastDay; }
    bool covers(CalendarDate date) const { return date >= firstDay && date <= lastDay; }
    int firstShippedYear() const { return shippedYears.first; }
    int lastShippedYear() const { return shippedYears.second; }
    // The years some days would give whole, as the user's file does.
    std::set<int> yearsGivenWhole(const std::vector<ListedDay> &days) const;
    // Only asked of covered years.
    YearSource source(int year) const;
    // The computed years from first to last, in order; both covered.
    std::vector<int> computedYears(CalendarDate first, CalendarDate last) const;
    // The partly given years from first to last, in order; both covered.
    std::vector<PartlyGivenYear> partlyGivenYears(CalendarDate first, CalendarDate last) const;
    // The festivals of a covered year whose days the rules arrange, in the region's order: all
    // of a computed year's, some of a partly given year's, none of any other.
    std::vector<std::string> computedFestivals(int year) const;
    // Those the rules would arrange but the user's file gives, in a partly given year.
    std::vector<std::string> givenFestivals(int year) const;
    // The region's festivals, whose days its arrangements name.
    std::span<const Festival> festivals() const { return region.festivals; }
    // The user's days outside the covered years, which count for nothing, in the user's order.
    const std::vector<ListedDay> &unusedUserDays() const { return unused; }

    // Only asked of covered days; valid while the schedule lives.
    const ListedDay *listed(CalendarDate date) const;
    // Whether a day listed for a covered date is the rules' estimate: a computed year's, or a
    // computed festival's of a partly given year.
    bool isEstimate(const ListedDay &day) const;
    // The days the arrangement of a covered year lists, by date.
    std::vector<ListedDay> arrangement(int year) const;
    bool isWorkday(CalendarDate date) const;
    // Both from first to last, both included; both covered, first not after last.
    std::int32_t workdays(CalendarDate first, CalendarDate last) const;
    StatutoryRestDays statutoryRestDays(CalendarDate first, CalendarDate last) const;

private:
    // How many of each name (by its place in a list of names), in the order each first comes.
    using Totals = std::vector<std::pair<std::size_t, std::int32_t>>;

    // What one covered year holds, the days dated in it.
    struct Year
    {
        std::vector<ListedDay> days; // by date
        // [i]: what days[0..i) change in a count of Monday to Friday.
        std::vector<std::int32_t> correctionsBefore;
        // Its statutory holidays that are rest days, by date, a date of two festivals once for
        // each in the order of the law, each by its place in statutoryNames; how many of each
        // festival, in the order each first comes; and how many dates.
        std::vector<std::pair<CalendarDate, std::size_t>> statutory;
        Totals statutoryTotals;
        std::int32_t statutoryDates = 0;
        // The dates among them of more than one festival, each by the place of its festivals in
        // sharedNames; and how many dates of each, in the order each first comes.
        std::vector<std::pair<CalendarDate, std::size_t>> shared;
        Totals sharedTotals;
    };

    const Year &year(int number) const;
    void sumEveryYear() const;
    Year workedOut(int number) const;
    const std::vector<ListedDay> &ruledArrangement(int number) const;
    std::size_t statutoryName(const std::string &festival) const;
    std::size_t sharedName(const std::vector<std::size_t> &festivals) const;
    Totals totalsBetween(int from, int to, const std::vector<std::vector<std::int32_t>> &before,
                         Totals Year::*totals) const;
    bool arrangedByTheRules(int year, const std::string &festival) const;
    std::vector<std::string> ruledFestivals(int year, bool computed) const;

    Region region;
    std::vector<ListedDay> shipped; // by date, without the days of the user's whole years
    std::vector<ListedDay> users; // the covered ones, by date
    std::pair<int, int> shippedYears;
    std::pair<int, int> statutoryYears; // the covered years whose statutory holidays are known
    std::vector<YearSource> sources; // [i]: of the year firstDay.year() + i
    std::map<int, std::set<std::string>> partlyGiven; // the festivals the user's days name
    std::vector<ListedDay> unused;
    CalendarDate firstDay;
    CalendarDate lastDay;
    // Filled as questions need them; an element, once there, is never moved.
    mutable std::vector<std::optional<Year>> years; // [i]: of the year firstDay.year() + i
    mutable std::size_t yearsLeft; // not worked out yet
    // Once every year is worked out, for the years before years[i]: what they change in a count
    // of Monday to Friday, [name][i] how many statutory rest days of each festival they hold,
    // [i] on how many dates, and [name][i] how many dates of each set of festivals.
    mutable std::vector<std::int32_t> correctionsBeforeYear;
    mutable std::vector<std::vector<std::int32_t>> statutoryBeforeYear;
    mutable std::vector<std::int32_t> statutoryDatesBeforeYear;
    mutable std::vector<std::vector<std::int32_t>> sharedBeforeYear;
    mutable std::vector<std::optional<std::vector<ListedDay>>> rulesYears; // from firstRulesYear
    mutable std::vector<std::string> statutoryNames;
    // The sets of festivals of a date, each by their places in statutoryNames.
    mutable std::vector<std::vector<std::size_t>> sharedNames;
};
