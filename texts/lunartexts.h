#pragma once

#include "dates/calendardate.h"
#include "dates/lunarcalendar.h"

#include <QString>

// The texts of the Chinese calendar.

// A lunar year by its place in the cycle of sixty: 甲辰.
QString cycleYearName(int year);
QString lunarMonthName(int month); // 1 to 12: 正月 ... 腊月
QString lunarDayName(int day); // 1 to 30: 初一 ... 三十
QString lunarMonthText(int month, bool leap); // 三月, 闰三月
// 农历甲辰年正月初一; empty outside the calendar's range.
QString lunarDateText(CalendarDate date);
// 农历2024年正月初一, the year by its number.
QString lunarDateText(const LunarDate &date);
// 2024年正月初一, where the sentence has said 农历 already.
QString lunarYearDateText(const LunarDate &date);
// 农历正月初一, the month and day alone; empty outside the calendar's range.
QString lunarMonthDayText(CalendarDate date);
QString lunarMonthDayText(int month, bool leap, int day);
// The clock's line: the lunar date, and a blank and the term's name on a term's day.
QString clockLunarText(CalendarDate date);
// Under an answer: the lunar date, and after a comma what the day is (festival, term).
QString lunarAnswerText(CalendarDate date);
// On a month page, under the day's number: the lunar day, or on the month's first day the
// month's name (正月, 闰四月); empty outside the calendar's range.
QString lunarDayText(CalendarDate date);
// A lunar date's text inside a sentence, where English writes "lunar" in small letters; the
// texts above begin a line or a sentence.
QString inSentence(const QString &lunarText);
// The lunar months the days from first to last fall in, the first and the last of them:
// 农历丙午年腊月—丁未年正月, 农历丁未年二月—三月, 农历丁未年二月. Days outside the calendar's
// range are left out; empty where none is left.
QString lunarMonthsText(CalendarDate first, CalendarDate last);
QString festivalName(lunar::Festival festival);
QString solarTermName(int term); // 0 小寒 ... 23 冬至
