#pragma once

#include "dates/calendardate.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the reader of a notice knows of the festivals: the words a notice names each with, and
// the day its break must hold.
namespace noticeReading {

// The festivals a text names, each once and as the schedule names it, in the order they first
// appear.
std::vector<std::string> festivalsNamed(std::u32string_view text);

bool startsWithFestival(std::u32string_view text);

// The day a festival's break must hold, where it moves with the Chinese calendar: its first
// statutory day by the law of the year (for 春节 除夕 or 正月初一).
std::optional<CalendarDate> anchorDay(std::string_view festival, int year);

} // namespace noticeReading
