#pragma once

#include "workdays/listedday.h"

#include <optional>
#include <vector>

// What the mainland's law itself says about holidays, for the years no notice has arranged yet
// and for telling the statutory holidays (法定节假日) apart from the other days off. Both answer
// for the years of the Chinese calendar's tables, lunar::firstYear to lunar::lastYear, and
// nothing else.

// The arrangement the rules in force would give `year`: every day of each break, weekends
// included, as a day off and each make-up working day, by date, named after their festival as
// the notices name them. A 元旦 break may begin in the December before, as notices list it.
std::optional<std::vector<ListedDay>> provisionalArrangement(int year);

// The statutory holidays of `year` under the rules in force in that year, by date. A day that
// is two festivals' (中秋 on 10月1日) is there once for each.
std::optional<std::vector<StatutoryDay>> statutoryDays(int year);
