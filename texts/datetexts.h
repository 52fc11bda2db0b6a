#pragma once

#include "dates/calendardate.h"

#include <QString>
#include <QStringList>

#include <string>

#include <vector>

// The texts in which the window shows dates and weekdays.

QString monthName(int month); // 6月
QString dateText(int year, int month, int day); // 2007年6月17日
QString dateText(CalendarDate date);
QString monthDayText(CalendarDate date); // 6月17日
QString weekdayText(int weekday); // 1 = Monday ... 7 = Sunday: 星期一 ... 星期日
// The clock's form: 星期日 and one blank, a weekday field of two characters.
QString clockWeekdayText(int weekday);
// Years in order, each run of three or more in a row as one span: 2028年, 2028年、2029年,
// 2028年至2031年, 2025年、2028年至2031年.
QString yearsText(const std::vector<int> &years);
// Names or dates in a list: 中秋节、国庆节; English "A, B and C".
QString listText(QStringList items);
// A festival of the holiday arrangements, as the core names it: each name the shipped and the
// computed arrangements use has its translation; a name from the user's own file is shown as
// it stands.
QString festivalText(const std::string &festival);
// The festival a single day is the statutory holiday of, by its full title where it has one; lists
// and counts name it by festivalText.
QString statutoryFestivalText(const std::string &festival);
// The festivals of a date that is the statutory holiday of more than one: 既是中秋节又是国庆节.
QString sharedFestivalsText(const std::vector<std::string> &festivals);
// What the date boxes accept, in one sentence.
QString rulesText();
