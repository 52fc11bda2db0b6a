#pragma once

#include "dates/calendardate.h"

#include <string>

// The texts in which the window shows dates and weekdays (UTF-8).

// Breaks a label's text into lines.
inline constexpr char lineBreak[] = "\n";

std::string dateText(CalendarDate date); // 2007年6月17日
std::string monthDayText(CalendarDate date); // 6月17日
std::string weekdayName(int weekday); // 1 -> 一 ... 7 -> 日
std::string weekdayText(CalendarDate date); // 星期日
std::string clockWeekdayText(CalendarDate date); // 星期日 and one blank: a field of two characters
// What the date boxes accept, in one sentence.
std::string rulesText();
