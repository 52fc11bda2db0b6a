#pragma once

#include "dates/calendardate.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// What the fuzz targets share.

inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Splits the input at 0xFE bytes, which no UTF-8 text holds, into `count` box texts; missing ones
// are empty. Any other byte, NUL among them, goes into a box, and a box may be of any length.
inline std::vector<std::string> boxTexts(const std::uint8_t *data, std::size_t size,
                                         std::size_t count)
{
    std::vector<std::string> boxes(count);
    std::size_t box = 0;
    for (std::size_t at = 0; at < size && box < boxes.size(); ++at) {
        if (data[at] == 0xFE)
            ++box;
        else
            boxes[box] += static_cast<char>(data[at]);
    }
    return boxes;
}

// The calendar's range and its days as std::chrono counts them, for an arithmetic of our own.
inline constexpr std::chrono::sys_days firstDay{std::chrono::year(100) / 1 / 1};
inline constexpr std::chrono::sys_days lastDay{std::chrono::year(9999) / 12 / 31};

inline std::chrono::sys_days dayOf(CalendarDate date)
{
    return std::chrono::sys_days(std::chrono::year(date.year())
                                 / std::chrono::month(static_cast<unsigned>(date.month()))
                                 / std::chrono::day(static_cast<unsigned>(date.day())));
}

// A day anywhere in the calendar's range, chosen by two bytes: 65,536 days 55 apart.
inline CalendarDate dayFromBytes(std::uint8_t high, std::uint8_t low)
{
    return *CalendarDate::fromYmd(100, 1, 1)->addDays((high << 8 | low) * 55);
}
