#pragma once

#include "workdays/region.h"

#include <vector>

// Mainland China: the State Council's arrangements, its rules and its notices.
Region mainland();

// The arrangements shipped with the program, in the order of data/workdays/workdays.tsv.
std::vector<ListedDay> shippedDays();
