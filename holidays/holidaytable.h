#pragma once

#include "dates/lunarcalendar.h"

#include <span>

// A commemorative day of the insert-holiday menu.
struct Holiday
{
    const char *name; // the menu item's object name
    const char *caption; // begins with its month and day; translated in the context "Holidays"
    int month;
    int day;
};

// In menu order: by month, and by day within a month.
extern const std::span<const Holiday> holidayTable;

// A lunar festival's item; translated in the context "Holidays".
const char *festivalCaption(lunar::Festival festival);
