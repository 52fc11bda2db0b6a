#pragma once

#include "calc/daycount.h"
#include "dates/calendardate.h"
#include "dates/dateboxes.h"
#include "dates/verdict.h"
#include "workdays/workdayschedule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Working days on the official holiday arrangements: how many lie between two dates, and which
// day is the n-th working day before or after a date.

// What one day is on the arrangements.
struct SingleDay
{
    bool workday;
    std::optional<ListedKind> listed; // 休 or 班 as listed; none: a plain weekday or weekend day
    std::string festival; // the listing's festival; may be empty
};

struct WorkdayCount
{
    CalendarDate first; // the earlier of the two dates
    CalendarDate last;
    std::int32_t days; // both ends included
    std::int32_t workdays;
    std::int32_t restDays;
    StatutoryRestDays statutory; // for one day: whether it is a statutory holiday, and whose
    std::vector<int> computedYears; // the years of the range with no published arrangement
    std::vector<PartlyGivenYear> partlyGivenYears; // those of the range that are partly given
    std::optional<SingleDay> day; // where first is last
};

// The dates may come in either order. The rewritten boxes are the start's and the end's, or none.
Verdict<WorkdayCount> countWorkdays(const DateBoxes &start, const DateBoxes &end,
                                    const WorkdaySchedule &schedule);

struct WorkdaySearch
{
    CalendarDate start;
    std::int32_t count;
    CalendarDate result;
    std::vector<int> computedYears; // of the days counted on the way
    std::vector<PartlyGivenYear> partlyGivenYears;
};

// Counting starts on the day after the start date (before it, going back): the start date itself
// never counts.
Verdict<WorkdaySearch> findWorkday(const DateBoxes &start, std::string_view count,
                                   Direction direction, const WorkdaySchedule &schedule);
