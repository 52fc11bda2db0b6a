#pragma once

#include "dates/calendardate.h"

#include <string>

// The days a holiday arrangement lists: as days off (休) or as make-up working days (班), each
// named after its festival.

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

// A statutory holiday (法定节假日), named after its festival.
struct StatutoryDay
{
    CalendarDate date;
    std::string festival;
};
