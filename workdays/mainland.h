#pragma once

#include "workdays/region.h"

#include <string_view>

// Mainland China: the State Council's arrangements, its rules and its notices.
Region mainland();

// The arrangements shipped with the program: data/workdays/workdays.tsv.
std::string_view shippedScheduleText();
