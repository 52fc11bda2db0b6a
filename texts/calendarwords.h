#pragma once

#include "ical/holidaycalendar.h"
#include "ical/lunarcalendarfile.h"

#include "texts/message.h"

#include <QString>

#include <utility>
#include <variant>

// The words of the calendar files, in the user's language.
HolidayCalendarWords holidayCalendarWords();
LunarCalendarWords lunarCalendarWords();

// The name a file of the arrangements is offered under, "放假安排2027-2028.ics".
QString holidayCalendarFileName(int firstYear, int lastYear);

// The years of two texts (a dialog's boxes, a command's options), each from first to last and
// the first not after the second; or the refusal, worded with that range.
std::variant<std::pair<int, int>, Message> exportYears(const QString &from, const QString &to,
                                                       int first, int last);
