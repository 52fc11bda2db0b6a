#pragma once

#include "workdays/holidaynotice.h"
#include "workdays/workdayschedule.h"

#include <optional>
#include <string>
#include <vector>

// What a notice does to the year it arranges, against the arrangements the program has: the
// import shows it before the year is saved.

// The days of the notice's year after the notice, from `yearDays`, the arrangement the program
// has for that year (a 元旦 day in the December before included): each festival the notice gives
// whole takes the notice's days in place of its own; a lengthened break runs on from its last day
// off to the notice's, over whatever those days were (2020: 2月1日, a make-up day, became a day
// off); everything else stays. Sorted by date.
std::vector<ListedDay> applyNotice(const Notice &notice, const std::vector<ListedDay> &yearDays);

// One festival as the year stands after the notice; or 中秋节 and 国庆节 that the notice gives as
// one break, as its item names them: which of the two a day of the break is named after is no
// difference to the user.
struct ReviewLine
{
    std::vector<std::string> festivals; // the one the notice names first first
    std::vector<ListedDay> after; // by date
    // As the program has them, by date; none where it has no arrangement for the year.
    std::optional<std::vector<ListedDay>> before;
    bool changed; // the program had other days for them, or the same days of another kind
    // Festivals the notice does not name, in a year the program computes: saving writes their
    // days as the rules' estimate.
    bool computed = false;
};

enum class ReviewVerdict {
    // The program has no arrangement for the year, and the notice does not give one that counts:
    // a year of its own counts only given whole (with its 春节) and next to the years there are,
    // as the user's file would give it.
    Unusable,
    NewYear, // the program has no arrangement for the year; the notice gives it
    Differs, // from the arrangement the program has: some line is changed
    Same,
};

struct NoticeReview
{
    int year;
    // Each festival the notice names, in its order, then each other one whose days it changes
    // (a lengthened break runs over them), in the order of their first days; then, in a year the
    // program computes, each other festival the rules still arrange, so that every day saving
    // writes is shown.
    std::vector<ReviewLine> lines;
    // Where the program's arrangement of the year comes from; none where it has none.
    std::optional<YearSource> source;
    ReviewVerdict verdict;
    std::vector<ListedDay> days; // the year after the notice, as saving writes it
    // The festivals of `days` that stay computed, in the region's order: the year is partly
    // given where there are some.
    std::vector<std::string> festivalsComputed;

    bool canSave() const { return verdict != ReviewVerdict::Unusable; }
};

NoticeReview reviewNotice(const Notice &notice, const WorkdaySchedule &schedule);
