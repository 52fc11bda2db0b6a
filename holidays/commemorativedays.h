#pragma once

#include "dates/lunarcalendar.h"

#include <span>

// A commemorative day of the insert-holiday menu.
struct CommemorativeDay
{
    const char *name; // the menu item's object name
    // Begins with its month and day; translated in the context "CommemorativeDays".
    const char *caption;
    int month;
    int day;
};

// In menu order: by month, and by day within a month.
extern const std::span<const CommemorativeDay> commemorativeDays;

// A lunar festival's item; translated in the context "CommemorativeDays".
const char *lunarFestivalCaption(lunar::Festival festival);
