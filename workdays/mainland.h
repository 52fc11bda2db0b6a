#pragma once

#include "workdays/region.h"

#include <vector>

// Mainland China: the State Council's arrangements, its rules and its notices.
Region mainland();

// The arrangements shipped with the program: data/workdays/workdays.tsv, which lists them by date.
std::vector<ListedDay> shippedDays();
