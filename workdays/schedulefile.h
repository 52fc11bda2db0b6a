#pragma once

#include "dates/calendardate.h"
#include "workdays/listedday.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of a schedule file: one line per listed day, "yyyy-mm-dd<Tab>休 or 班<Tab>festival";
// blank lines and lines starting with # say nothing. Lines end at LF, CR LF or a lone CR. A
// fourth column "推算" marks a day the program wrote as the rules' estimate of its festival, in
// a year whose notice named only some festivals.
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
    std::vector<ListedDay> estimates; // those of them marked 推算, apart from `days`
    std::vector<ScheduleLineError> errors; // the first keptScheduleErrors of them
    std::size_t errorCount = 0; // all of them
    std::optional<ScheduleFileProblem> fileProblem; // the whole file is refused
};

ScheduleReading readSchedule(std::string_view text);

// The text of a schedule file with the lines of one year's arrangement and the comment of its
// last import replaced by the days of the year as imported from a notice on `imported`, by date,
// under a comment saying so: in the place of the first of the old lines, or at the end. The days
// of `festivalsComputed`, which the notice did not name, are marked 推算. Every other line stays
// as it was, its line end too, and so does every other comment; the new lines end as the file's
// first line does.
std::string withYearReplaced(std::string_view text, int year, std::vector<ListedDay> days,
                             CalendarDate imported,
                             const std::vector<std::string> &festivalsComputed = {});
