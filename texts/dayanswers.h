#pragma once

#include "calc/dateoffset.h"
#include "calc/daycount.h"
#include "calc/daysbetween.h"
#include "calc/daystotoday.h"
#include "calc/todayoffset.h"

#include <QString>

// The sentences of the panels that count days between dates and count days on from one.

// How far the date is from today, ahead or behind.
QString daysToTodayText(const DaysToToday &answer);
// How far the first date is from the second.
QString daysBetweenText(const DaysBetween &answer);
// The date the days lead to from the date typed, on two lines.
QString dateOffsetText(const DateOffset &answer, Direction direction);
// The date the days lead to from today.
QString todayOffsetText(const TodayOffset &answer, Direction direction);
