#pragma once

#include "dates/message.h"

#include <cstdint>
#include <cstdlib>

#include <QString>

// What the calculator panels share.

// Counting the end day as well moves a count one further from zero; zero stays zero.
inline std::int32_t withEndDay(std::int32_t days)
{
    return days > 0 ? days + 1 : days < 0 ? days - 1 : 0;
}

inline QString magnitudeText(std::int64_t days)
{
    return QString::number(std::abs(days));
}

inline const Message resultOutOfRange{"计算结果超出了100年1月1日至9999年12月31日的范围！",
                                      "日期非法"};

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

inline QString directionText(Direction direction)
{
    return direction == Direction::Before ? QStringLiteral("前") : QStringLiteral("后");
}
