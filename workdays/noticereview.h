#pragma once

#include "workdays/holidaynotice.h"
#include "workdays/workdayschedule.h"

#include <vector>

// What a notice does to the year it arranges.

// The days of the notice's year after the notice, from `yearDays`, the arrangement the program
// has for that year (a 元旦 day in the December before included): each festival the notice gives
// whole takes the notice's days in place of its own; a lengthened break runs on from its last day
// off to the notice's, over whatever those days were (2020: 2月1日, a make-up day, became a day
// off); everything else stays. Sorted by date.
std::vector<ListedDay> applyNotice(const Notice &notice, const std::vector<ListedDay> &yearDays);
