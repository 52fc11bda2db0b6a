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
// That the arrangements of these years, and of these festivals of partly given years, are
// computed, not published; at least one of them.
QString computedYearsText(const std::vector<int> &years,
                          const std::vector<PartlyGivenYear> &partlyGivenYears = {});
// Where the year imported was saved: the file's name, the home folder written ~.
QString savedYearText(int year, const QString &file);
QString workdaySearchText(const WorkdaySearch &answer, Direction direction);
