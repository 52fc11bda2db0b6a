#pragma once

#include "workdays/listedday.h"
#include "workdays/mainlandfestivals.h"

#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

struct Notice;
struct NoticeProblem;

// The holiday arrangements of one region, as one value: what it has published, its rules for the
// years after, its festivals and the reader of its notices. The schedule is put together from it.
struct Region
{
    // Its published arrangements, by date.
    std::vector<ListedDay> (*publishedDays)();
    // The arrangement its rules give a year, every day of each break and each make-up working
    // day, by date; and the year's statutory holidays, by date. Both answer for the years from
    // firstRulesYear to lastRulesYear and for no other.
    std::optional<std::vector<ListedDay>> (*arrangementByTheRules)(int year);
    std::optional<std::vector<StatutoryDay>> (*statutoryDays)(int year);
    int firstRulesYear;
    int lastRulesYear;
    std::span<const Festival> festivals;
    // A year whose own days in the user's file include this festival's is given whole by them.
    std::string_view wholeYearFestival;
    std::variant<Notice, NoticeProblem> (*readNotice)(std::string_view text,
                                                      std::optional<int> yearExpected);
};
