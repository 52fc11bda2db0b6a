#pragma once

#include "ical/holidaycalendar.h"
#include "ical/lunarcalendarfile.h"

#include <QString>

// The words of the calendar files, in the user's language.
HolidayCalendarWords holidayCalendarWords();
LunarCalendarWords lunarCalendarWords();

// The name a file of the arrangements is offered under, "放假安排2027-2028.ics".
QString holidayCalendarFileName(int firstYear, int lastYear);
