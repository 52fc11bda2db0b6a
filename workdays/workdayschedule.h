#pragma once

#include "dates/calendardate.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Mainland China's official holiday arrangements: the days the State Council's notices list as
// days off (休) or as make-up working days (班), and the working days that follow from them.

enum class ListedKind { DayOff, MakeUpWorkday };

bool isWeekend(CalendarDate date);

struct ListedDay
{
    CalendarDate date;
    ListedKind kind;
    std::string festival; // may be empty
};

// The year whose arrangement lists the day: a 元旦 day in December is the next year's, as the
// notices list it.
int arrangementYear(const ListedDay &day);

// The years some days give whole, as the user's file does: those whose own days include their
// 春节.
std::set<int> wholeYears(const std::vector<ListedDay> &days);

// The text of a schedule file: one line per listed day, "yyyy-mm-dd<Tab>休 or 班<Tab>festival";
// blank lines and lines starting with # say nothing. Lines end at LF, CR LF or a lone CR.
enum class ScheduleLineProblem {
    Columns,
    Date, // not written as yyyy-mm-dd
    DateOutOfRange, // before 100-01-01 or after 9999-12-31
    NoSuchDate, // no such month or day, as 2027-02-29
    Kind,
    Repeated,
};
enum class ScheduleFileProblem { TooLarge, NotUtf8 };

inline constexpr std::size_t largestScheduleFile = 1024 * 1024;
// A file can hold many thousand broken lines; only so many of them are kept to be shown.
inline constexpr std::size_t keptScheduleErrors = 10;

struct ScheduleLineError
{
    int line; // from 1
    ScheduleLineProblem problem;
};

struct ScheduleReading
{
    std::vector<ListedDay> days; // the lines that could be read, in the file's order
    std::vector<ScheduleLineError> errors; // the first keptScheduleErrors of them
    std::size_t errorCount = 0; // all of them
    std::optional<ScheduleFileProblem> fileProblem; // the whole file is refused
};

ScheduleReading readSchedule(std::string_view text);

// The text of a schedule file with the lines of one year's arrangement replaced by the days of
// the year as imported from a notice on `imported`, by date, under a comment saying so: in the
// place of the first of the old lines, or at the end. Every other line stays as it was, its line
// end too, and so does every comment; the new lines end as the file's first line does.
std::string withYearReplaced(std::string_view text, int year, std::vector<ListedDay> days,
                             CalendarDate imported);

// The schedule shipped with the program.
std::string_view shippedScheduleText();

// Where the arrangement of a covered year comes from.
enum class YearSource {
    Shipped,
    Computed, // by the rules in force (provisionalArrangement): an estimate
    UserFile, // given whole by the user's file
};

// How many statutory holidays (法定节假日) of one festival lie among some rest days.
struct FestivalDays
{
    std::string festival;
    std::int32_t days;

    friend bool operator==(const FestivalDays &, const FestivalDays &) = default;
};

// The statutory holidays among the rest days of some dates, by the law in force in each year.
struct StatutoryRestDays
{
    std::int32_t days = 0; // each date once, also a date of two festivals
    // Each festival's own days, in the order each first occurs; a date of two festivals (中秋节 on
    // 10月1日) counts for both, the first in the law's order first, so that these may add up to
    // more than `days`.
    std::vector<FestivalDays> festivals{};
    // False where the dates reach a year whose statutory holidays are not known (a year of the
    // user's file outside the Chinese calendar's tables): its days are not in the figures.
    bool complete = true;
};

class WorkdaySchedule
{
public:
    // Three sources, the later over the earlier: each year after the last shipped one, up to the
    // end of the Chinese calendar's tables, arranged by the rules in force; the shipped years;
    // the user's days. A day belongs to the arrangement of its year, but a 元旦 day in December
    // to the next year's, as the notices list it. A year whose own days in the user's file
    // include its 春节 is given whole by the file and is the user's alone; any other day of the
    // user's changes that day only. A computed break that reaches back into a year that is not
    // computed (元旦) stops at the year end.
    // The covered years run from the first shipped one to the last computed one, grown by the
    // user's whole years for as long as they follow on without a gap.
    WorkdaySchedule(const std::vector<ListedDay> &shipped, const std::vector<ListedDay> &user);

    CalendarDate firstCoveredDay() const { return firstDay; }
    CalendarDate lastCoveredDay() const { return lastDay; }
    bool covers(CalendarDate date) const { return date >= firstDay && date <= lastDay; }
    int firstShippedYear() const { return shippedYears.first; }
    int lastShippedYear() const { return shippedYears.second; }
    // Only asked of covered years.
    YearSource source(int year) const;
    // The computed years from first to last, in order; both covered.
    std::vector<int> computedYears(CalendarDate first, CalendarDate last) const;
    // The user's days outside the covered years, which count for nothing, in the user's order.
    const std::vector<ListedDay> &unusedUserDays() const { return unused; }

    // Only asked of covered days.
    const ListedDay *listed(CalendarDate date) const;
    // The days the arrangement of a covered year lists, by date.
    std::vector<ListedDay> arrangement(int year) const;
    bool isWorkday(CalendarDate date) const;
    // Both from first to last, both included; both covered, first not after last.
    std::int32_t workdays(CalendarDate first, CalendarDate last) const;
    StatutoryRestDays statutoryRestDays(CalendarDate first, CalendarDate last) const;

private:
    std::vector<ListedDay> days; // by date
    std::vector<std::int32_t> correctionsBefore; // [i]: what days[0..i) change in a weekday count
    std::pair<int, int> shippedYears;
    std::pair<int, int> statutoryYears; // the covered years whose statutory holidays are known
    // The statutory holidays that are rest days, by date, a date of two festivals once for each
    // in the order of the law; each festival's places among them; and every such date once.
    std::vector<CalendarDate> statutoryEntries;
    std::vector<std::pair<std::string, std::vector<std::size_t>>> statutoryByFestival;
    std::vector<CalendarDate> statutoryDates;
    std::vector<YearSource> sources; // [i]: of the year firstDay.year() + i
    std::vector<ListedDay> unused;
    CalendarDate firstDay;
    CalendarDate lastDay;
};
