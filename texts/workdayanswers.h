#pragma once

#include "calc/daycount.h"
#include "calc/workdays.h"
#include "workdays/workdayschedule.h"

#include <QString>

#include <vector>

// The working-day panel's sentences.

// Where each year's arrangement comes from, then how the panel counts.
QString arrangementsText(const WorkdaySchedule &schedule);
// What one day is, or how many working and rest days a range of them has.
QString workdayCountText(const WorkdayCount &answer);
// The statutory holidays among a range's rest days, festival by festival.
QString statutoryRestDaysText(const StatutoryRestDays &statutory);
// That the arrangements of these years are computed, not published.
QString computedYearsText(const std::vector<int> &years);
// That these festivals of a partly given year are computed.
QString partlyGivenYearText(const PartlyGivenYear &year);
// Where the year imported was saved: the file's name, the home folder written ~.
QString savedYearText(int year, const QString &file);
QString workdaySearchText(const WorkdaySearch &answer, Direction direction);
