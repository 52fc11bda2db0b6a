#pragma once

#include "dates/calendardate.h"

#include <QString>

// The texts in which the window shows dates and weekdays.

QString monthName(int month); // 6月
QString dateText(int year, int month, int day); // 2007年6月17日
QString dateText(CalendarDate date);
QString monthDayText(CalendarDate date); // 6月17日
QString weekdayText(int weekday); // 1 = Monday ... 7 = Sunday: 星期一 ... 星期日
// The clock's form: 星期日 and one blank, a weekday field of two characters.
QString clockWeekdayText(int weekday);
// What the date boxes accept, in one sentence.
QString rulesText();
