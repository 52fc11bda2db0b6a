#include "workdays/holidayrules.h"

#include "dates/lunarcalendar.h"
#include "workdays/festivalnames.h"

#include <algorithm>
#include <string_view>

// The statutory holidays are those of article 2 of 全国年节及纪念日放假办法 in the version in force
// in each year: the one before 2008, and those revised by 国务院令第513号 (from 2008), 第644号
// (from 2014) and 第795号 (from 2025-01-01). 2015-09-03 was a day off for everyone by
// 国发明电〔2015〕1号, paid as a statutory holiday.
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

using namespace festivalName;
constexpr std::string_view victoryDay = "中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日";

constexpr int qingmingTerm = 6; // 小寒, 大寒, 立春, 雨水, 惊蛰, 春分, 清明

enum class Rules { Until2007, Decree513, Decree644, Decree795 };

Rules rulesInForce(int year)
{
    if (year >= 2025)
        return Rules::Decree795;
    if (year >= 2014)
        return Rules::Decree644;
    if (year >= 2008)
        return Rules::Decree513;
    return Rules::Until2007;
}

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
    std::string_view festival;
    std::vector<CalendarDate> days; // its statutory days
};

std::vector<CalendarDate> daysFrom(CalendarDate first, int count)
{
    std::vector<CalendarDate> days;
    for (int i = 0; i < count; ++i)
        days.push_back(daysAfter(first, i));
    return days;
}

// Article 2 of a version, in its order, for a year of the Chinese calendar's tables.
std::vector<Holiday> articleTwo(Rules rules, int year)
{
    const CalendarDate springFestivalDay
        = *lunar::festivalDay(lunar::Festival::SpringFestival, year);
    const bool fromEve = rules == Rules::Decree513 || rules == Rules::Decree795;
    const Holiday newYear{newYearsDay, {dayOf(year, 1, 1)}};
    const Holiday spring{springFestival,
                         daysFrom(fromEve ? daysAfter(springFestivalDay, -1) : springFestivalDay,
                                  rules == Rules::Decree795 ? 4 : 3)};
    const Holiday national{nationalDay, daysFrom(dayOf(year, 10, 1), 3)};
    if (rules == Rules::Until2007)
        return {newYear, spring, {labourDay, daysFrom(dayOf(year, 5, 1), 3)}, national};
    return {newYear,
            spring,
            {qingming, {*lunar::solarTermDay(year, qingmingTerm)}},
            {labourDay, daysFrom(dayOf(year, 5, 1), rules == Rules::Decree795 ? 2 : 1)},
            {dragonBoat, {*lunar::festivalDay(lunar::Festival::DragonBoat, year)}},
            {midAutumn, {*lunar::festivalDay(lunar::Festival::MidAutumn, year)}},
            national};
}

bool inTables(int year)
{
    return year >= lunar::firstYear && year <= lunar::lastYear;
}

struct Break
{
    std::string_view festival;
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

// 元旦, 清明节, 端午节, and 中秋节 where it does not meet 国庆节.
Break shortBreak(const Holiday &holiday)
{
    const CalendarDate day = holiday.days.front();
    return day.weekday() == 3 ? breakFrom(holiday, day, 1) : placed(holiday, 3);
}

std::vector<Break> breaks(int year)
{
    const std::vector<Holiday> holidays = articleTwo(Rules::Decree795, year);
    const auto holiday = [&](std::string_view festival) -> const Holiday & {
        return *std::find_if(holidays.begin(), holidays.end(),
                             [&](const Holiday &h) { return h.festival == festival; });
    };
    const Holiday &spring = holiday(springFestival);
    std::vector<Break> breaks{
        shortBreak(holiday(newYearsDay)), breakFrom(spring, spring.days.front(), 8),
        shortBreak(holiday(qingming)),    placed(holiday(labourDay), 5),
        shortBreak(holiday(dragonBoat)),
    };
    const CalendarDate midAutumnDay = holiday(midAutumn).days.front();
    const Holiday &national = holiday(nationalDay);
    const CalendarDate october1 = national.days.front();
    if (midAutumnDay >= dayOf(year, 9, 29) && midAutumnDay <= dayOf(year, 10, 8)) {
        Break together = breakFrom(national, std::min(midAutumnDay, october1), 8);
        ++together.statutoryDayCount;
        // 中秋 on one of 国庆's own days goes by 国庆's name.
        if (midAutumnDay < october1 || midAutumnDay > national.days.back())
            together.midAutumnDay = midAutumnDay;
        breaks.push_back(together);
    } else {
        breaks.push_back(shortBreak(holiday(midAutumn)));
        breaks.push_back(breakFrom(national, october1, 7));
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
                            std::string(day == holidayBreak.midAutumnDay ? midAutumn
                                                                         : holidayBreak.festival)});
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
            days.push_back({day, ListedKind::MakeUpWorkday, std::string(holidayBreak.festival)});
    }
    std::sort(days.begin(), days.end(), byDate);
    return days;
}

std::optional<std::vector<StatutoryDay>> statutoryDays(int year)
{
    if (!inTables(year))
        return std::nullopt;
    std::vector<StatutoryDay> days;
    for (const Holiday &holiday : articleTwo(rulesInForce(year), year)) {
        for (CalendarDate day : holiday.days)
            days.push_back({day, std::string(holiday.festival)});
    }
    if (year == 2015)
        days.push_back({dayOf(2015, 9, 3), std::string(victoryDay)});
    std::stable_sort(days.begin(), days.end(),
                     [](const StatutoryDay &a, const StatutoryDay &b) { return a.date < b.date; });
    return days;
}
