#include "workdays/mainlandrules.h"

#include "dates/lunarcalendar.h"
#include "workdays/mainlandfestivals.h"

#include <algorithm>

// The statutory holidays are those of the festival table under the version of the law in force in
// each year.
//
// A year without a notice is arranged by the version of 国务院令第795号:
// - art. 2: 元旦 1月1日; 春节 除夕 and 正月初一 to 初三; 清明节 the day of the 清明 term; 劳动节
//   5月1日 and 2日; 端午节 五月初五; 中秋节 八月十五; 国庆节 10月1日 to 3日;
// - art. 6: a statutory day on a Saturday or Sunday is made up on a working day after it;
// - art. 7: working days may be swapped for days off (调休) to make longer breaks;
// and by the principles the State Council's office set out with the arrangement of 2025
// (国务院办公厅关于2025年部分节假日安排的通知): 春节 8 days from 除夕; 劳动节 5 days; 国庆节 7 days
// from 10月1日, or 8 together with 中秋节 where they meet; 元旦, 清明节, 端午节 and 中秋节 3 days,
// joined to the weekend or by 调休, but their one day without 调休 when it is a Wednesday.
// Where those words leave a choice, the arrangements published since 2008 decide:
// - a break free to move takes the place that needs the fewest make-up days, the latest of equals,
//   as art. 6 makes up a weekend day after it: so 劳动节 starts on 5月1日, or on the Saturday
//   before when 5月1日 is a Sunday (2022) or a Monday (2023), and a Tuesday too;
// - 中秋 meets 国庆 when it falls from 9月29日 to 10月8日 (2012, 2017, 2020, 2023, 2025), and their
//   break starts on the earlier of the two;
// - each make-up day is the weekend day nearest the break, on one side, that lies in no other
//   break: one on each side where two are needed, the nearer where one is.

namespace {

CalendarDate dayOf(int year, int month, int day)
{
    return *CalendarDate::fromYmd(year, month, day);
}

CalendarDate daysAfter(CalendarDate date, int days)
{
    return *date.addDays(days);
}

struct Holiday
{
    FestivalId festival;
    std::vector<CalendarDate> days; // its statutory days
};

// The statutory holidays of a version, festival by festival in the table's order, for a year of
// the Chinese calendar's tables.
std::vector<Holiday> articleTwo(HolidayLaw law, int year)
{
    std::vector<Holiday> holidays;
    for (const Festival &row : mainlandFestivals) {
        const StatutoryDays statutory = row.statutory[static_cast<std::size_t>(law)];
        const std::optional<CalendarDate> anchor = anchorDay(row, year);
        if (statutory.count == 0 || !anchor)
            continue;
        Holiday holiday{row.id, {}};
        for (int i = 0; i < statutory.count; ++i)
            holiday.days.push_back(daysAfter(*anchor, statutory.fromAnchor + i));
        holidays.push_back(std::move(holiday));
    }
    return holidays;
}

bool inTables(int year)
{
    return year >= lunar::firstYear && year <= lunar::lastYear;
}

struct Break
{
    FestivalId festival;
    CalendarDate first;
    CalendarDate last;
    int statutoryDayCount; // each festival's own, also where two festivals share a day
    std::optional<CalendarDate> midAutumnDay; // inside 国庆节's break, and named after 中秋节
};

Break breakFrom(const Holiday &holiday, CalendarDate first, int length)
{
    return {holiday.festival, first, daysAfter(first, length - 1),
            static_cast<int>(holiday.days.size()), std::nullopt};
}

int makeUpDaysNeeded(const Break &holidayBreak)
{
    int weekdays = 0;
    for (CalendarDate day = holidayBreak.first; day <= holidayBreak.last; day = daysAfter(day, 1))
        weekdays += isWeekend(day) ? 0 : 1;
    return weekdays - holidayBreak.statutoryDayCount;
}

// The `length` days in a row holding the holiday's days that need the fewest make-up days; the
// latest of equals.
Break placed(const Holiday &holiday, int length)
{
    Break best = breakFrom(holiday, holiday.days.front(), length);
    for (CalendarDate first = daysAfter(best.first, -1);
         first >= daysAfter(holiday.days.back(), 1 - length); first = daysAfter(first, -1)) {
        const Break candidate = breakFrom(holiday, first, length);
        if (makeUpDaysNeeded(candidate) < makeUpDaysNeeded(best))
            best = candidate;
    }
    return best;
}

Break shortBreak(const Holiday &holiday, int length)
{
    const CalendarDate day = holiday.days.front();
    return day.weekday() == 3 ? breakFrom(holiday, day, 1) : placed(holiday, length);
}

std::vector<Break> breaks(int year)
{
    const std::vector<Holiday> holidays = articleTwo(HolidayLaw::Decree795, year);
    const auto holiday = [&](FestivalId festival) -> const Holiday & {
        return *std::find_if(holidays.begin(), holidays.end(),
                             [&](const Holiday &h) { return h.festival == festival; });
    };
    const CalendarDate midAutumnDay = holiday(FestivalId::MidAutumn).days.front();
    const bool meet = midAutumnDay >= dayOf(year, 9, 29) && midAutumnDay <= dayOf(year, 10, 8);
    std::vector<Break> breaks;
    for (const Holiday &each : holidays) {
        if (meet
            && (each.festival == FestivalId::MidAutumn || each.festival == FestivalId::NationalDay))
            continue;
        const ComputedBreak shape = festival(each.festival).computedBreak;
        switch (shape.kind) {
        case ComputedBreak::Kind::Short:
            breaks.push_back(shortBreak(each, shape.length));
            break;
        case ComputedBreak::Kind::FromFirstDay:
            breaks.push_back(breakFrom(each, each.days.front(), shape.length));
            break;
        case ComputedBreak::Kind::Placed:
            breaks.push_back(placed(each, shape.length));
            break;
        case ComputedBreak::Kind::None:
            break;
        }
    }
    if (meet) {
        const Holiday &national = holiday(FestivalId::NationalDay);
        const CalendarDate october1 = national.days.front();
        Break together = breakFrom(national, std::min(midAutumnDay, october1), 8);
        ++together.statutoryDayCount;
        // 中秋 on one of 国庆's own days goes by 国庆's name.
        if (midAutumnDay < october1 || midAutumnDay > national.days.back())
            together.midAutumnDay = midAutumnDay;
        breaks.push_back(together);
    }
    std::sort(breaks.begin(), breaks.end(),
              [](const Break &a, const Break &b) { return a.first < b.first; });
    return breaks;
}

bool byDate(const ListedDay &a, const ListedDay &b)
{
    return a.date < b.date;
}

} // namespace

std::optional<std::vector<ListedDay>> provisionalArrangement(int year)
{
    if (!inTables(year))
        return std::nullopt;
    const std::vector<Break> yearBreaks = breaks(year);
    std::vector<ListedDay> days;
    for (const Break &holidayBreak : yearBreaks) {
        for (CalendarDate day = holidayBreak.first; day <= holidayBreak.last;
             day = daysAfter(day, 1))
            days.push_back({day, ListedKind::DayOff,
                            festival(day == holidayBreak.midAutumnDay ? FestivalId::MidAutumn
                                                                      : holidayBreak.festival)
                                .name});
    }
    const auto nearestFreeWeekendDay = [&](CalendarDate from, int step) {
        CalendarDate day = daysAfter(from, step);
        while (!isWeekend(day)
               || std::any_of(days.begin(), days.end(),
                              [&](const ListedDay &listed) { return listed.date == day; }))
            day = daysAfter(day, step);
        return day;
    };
    for (const Break &holidayBreak : yearBreaks) {
        const int needed = makeUpDaysNeeded(holidayBreak);
        if (needed == 0)
            continue;
        const CalendarDate before = nearestFreeWeekendDay(holidayBreak.first, -1);
        const CalendarDate after = nearestFreeWeekendDay(holidayBreak.last, 1);
        // No break needs more than two: one on each side, or one on the nearer.
        std::vector<CalendarDate> makeUpDays{before, after};
        if (needed == 1) {
            const bool beforeIsNearer = CalendarDate::daysBetween(before, holidayBreak.first)
                <= CalendarDate::daysBetween(holidayBreak.last, after);
            makeUpDays = {beforeIsNearer ? before : after};
        }
        for (CalendarDate day : makeUpDays)
            days.push_back({day, ListedKind::MakeUpWorkday, festival(holidayBreak.festival).name});
    }
    std::sort(days.begin(), days.end(), byDate);
    return days;
}

std::optional<std::vector<StatutoryDay>> statutoryDays(int year)
{
    if (!inTables(year))
        return std::nullopt;
    std::vector<StatutoryDay> days;
    for (const Holiday &holiday : articleTwo(holidayLawOf(year), year)) {
        for (CalendarDate day : holiday.days)
            days.push_back({day, festival(holiday.festival).name});
    }
    std::stable_sort(days.begin(), days.end(),
                     [](const StatutoryDay &a, const StatutoryDay &b) { return a.date < b.date; });
    return days;
}
