#pragma once

#include <cstdint>

// What the calculators share.

// Counting the end day as well moves a count one further from zero; zero stays zero.
inline std::int32_t withEndDay(std::int32_t days)
{
    return days > 0 ? days + 1 : days < 0 ? days - 1 : 0;
}

enum class Direction { Before, After };

// The signed number of days from the start date to the result. Counting the start date as the
// first of the days brings the result one day closer to it in either direction.
inline double dayOffset(double count, Direction direction, bool countsStartDay)
{
    const double offset = direction == Direction::Before ? -count : count;
    if (!countsStartDay)
        return offset;
    return direction == Direction::Before ? offset + 1 : offset - 1;
}
