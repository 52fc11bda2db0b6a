#pragma once

#include "workdays/listedday.h"
#include "workdays/workdayschedule.h"

#include <chrono>
#include <functional>
#include <span>
#include <string>
#include <vector>

// The holiday arrangements of some years as an iCalendar file: one all-day event per listed day.

enum class ExportedKinds { Both, DaysOff, MakeUpWorkdays };

struct HolidayExportOptions
{
    int firstYear; // of the arrangements, both covered
    int lastYear;
    ExportedKinds kinds = ExportedKinds::Both;
    bool computed = true; // whether the days the rules estimate are in
};

// Where an exported day comes from; a computed festival is the rules' in a year the user's file
// gives only some festivals of.
enum class ExportedSource { Shipped, Computed, ComputedFestival, UserFile };

// One listed day as the file tells of it.
struct ExportedDay
{
    ListedDay day;
    int year; // of the arrangement that lists it
    ExportedSource source;
    // Of a day off that is a statutory holiday, the festivals it is one of, in the law's order:
    // two on a date of two (中秋节 on 10月1日).
    std::vector<std::string> statutory{};
    // Of a day off: its place in its festival's break, from 1, and the break's length.
    int breakDay = 0;
    int breakLength = 0;
};

// The listed days of the years asked, by date. `userDays` are the user's file's, each of which is
// from that file also where its year is not given whole by it.
std::vector<ExportedDay> exportedDays(const WorkdaySchedule &schedule,
                                      std::span<const ListedDay> userDays,
                                      const HolidayExportOptions &options);

// The words of the file, in the user's language.
struct HolidayCalendarWords
{
    std::function<std::string(int firstYear, int lastYear)> calendarName;
    std::function<std::string(const std::string &festival, ListedKind kind, bool computed)> summary;
    std::function<std::string(ListedKind kind)> category;
    // What day of its break a day off is, and whether it is a statutory holiday, and whose where
    // it is two festivals'; or that a day is a make-up working day.
    std::function<std::string(const std::string &festival, int day, int length,
                              const std::vector<std::string> &statutory)>
        dayOff;
    std::function<std::string(const std::string &festival)> makeUpWorkday;
    std::function<std::string(int year)> computedYear;
    std::function<std::string(int year, const std::string &festival)> computedFestival;
    std::function<std::string()> userFile;
};

// Every exported day's UID names its date and region, so that a newer export updates it.
std::string holidayCalendar(std::span<const ExportedDay> days, const HolidayExportOptions &options,
                            const HolidayCalendarWords &words, std::chrono::sys_seconds stamp);
