/*
 * Sorts listed days by weekend and by arrangement.
 */
#include "workdays/listedday.h"

#include "workdays/mainlandfestivals.h"

bool isWeekend(CalendarDate date)
{
    // Saturday is 6 and Sunday 7.
    return date.weekday() >= 6;
}

int arrangementYear(const ListedDay &day)
{
    // 元旦 on 2023-12-30 gives 2024.
    return day.date.month() == 12 && day.festival == festival(FestivalId::NewYearsDay).name
        ? day.date.year() + 1
        : day.date.year();
}
