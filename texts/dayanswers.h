#pragma once

#include "calc/dateoffset.h"
#include "calc/daycount.h"
#include "calc/daysbetween.h"
#include "calc/daystotoday.h"
#include "calc/todayoffset.h"

#include <QString>

// The sentences of the panels that count days between dates and count days on from one.

// Each says what its count counts: whether both ends of it are counted, or the first day is
// counted as one of the days.

// How far the date is from today, ahead or behind.
QString daysToTodayText(const DaysToToday &answer, bool countsTheDate);
// How far the first date is from the second.
QString daysBetweenText(const DaysBetween &answer, bool countsEndDay);
// The date the days lead to from the date typed, on two lines.
QString dateOffsetText(const DateOffset &answer, Direction direction, bool countsStartDay);
// The date the days lead to from today.
QString todayOffsetText(const TodayOffset &answer, Direction direction, bool countsToday);
