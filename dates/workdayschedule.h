#pragma once

#include "dates/calendardate.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

// The text of a schedule file: one line per listed day, "yyyy-mm-dd<Tab>休 or 班<Tab>festival";
// blank lines and lines starting with # say nothing.
enum class ScheduleLineProblem { Columns, Date, Kind, Repeated };
enum class ScheduleFileProblem { TooLarge, NotUtf8 };

inline constexpr std::size_t largestScheduleFile = 1024 * 1024;

struct ScheduleLineError
{
    int line; // from 1
    ScheduleLineProblem problem;
};

struct ScheduleReading
{
    std::vector<ListedDay> days; // the lines that could be read, in the file's order
    std::vector<ScheduleLineError> errors;
    std::optional<ScheduleFileProblem> fileProblem; // the whole file is refused
};

ScheduleReading readSchedule(std::string_view text);

// The schedule shipped with the program.
std::string_view shippedScheduleText();

class WorkdaySchedule
{
public:
    // The shipped years, each year that the user's days mention replacing the shipped one or
    // adding to it. The covered years are the shipped ones, grown by the user's years for as long
    // as they stay contiguous with them.
    WorkdaySchedule(const std::vector<ListedDay> &shipped, const std::vector<ListedDay> &user);

    CalendarDate firstCoveredDay() const { return firstDay; }
    CalendarDate lastCoveredDay() const { return lastDay; }
    bool covers(CalendarDate date) const { return date >= firstDay && date <= lastDay; }

    // Only asked of covered days.
    const ListedDay *listed(CalendarDate date) const;
    bool isWorkday(CalendarDate date) const;
    // From first to last, both included; both covered, first not after last.
    std::int32_t workdays(CalendarDate first, CalendarDate last) const;

private:
    std::vector<ListedDay> days; // by date
    std::vector<std::int32_t> correctionsBefore; // [i]: what days[0..i) change in a weekday count
    CalendarDate firstDay;
    CalendarDate lastDay;
};
