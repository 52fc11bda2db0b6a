#pragma once

#include "dates/calendardate.h"

#include <functional>
#include <string>

// Where the program learns today's date and the time of day. Dates are calendar dates of the
// local time, never derived from a count of seconds, so no time zone or daylight-saving change
// can shift a day count.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual CalendarDate today() const = 0;
    // hh:mm:ss, 24-hour.
    virtual std::string timeText() const = 0;
};

class SystemClock final : public Clock
{
public:
    CalendarDate today() const override;
    std::string timeText() const override;
};

// Answers with the working date of the moment: the date the program treats as today.
using WorkDateSource = std::function<CalendarDate()>;
