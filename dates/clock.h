#pragma once

#include "dates/calendardate.h"

#include <ctime>
#include <functional>
#include <optional>
#include <string>

// One reading of the local clock: the calendar date of the local time and the time of day,
// taken together, so that a reading never pairs one day's date with the next day's time. Dates
// are never derived from a count of seconds, so no time zone or daylight-saving change can shift
// a day count. The date is the system's own, which may lie outside the calendar's range.
struct LocalTime
{
    int year = 0;
    int month = 0;
    int day = 0;
    int weekday = 0; // 1 = Monday ... 7 = Sunday
    int hour = 0;
    int minute = 0;
    int second = 0;

    // No date when the system's date lies outside the calendar's range.
    std::optional<CalendarDate> date() const { return CalendarDate::fromYmd(year, month, day); }
    // The date, or the nearer end of the range when the system's date lies outside it.
    CalendarDate dateWithinRange() const;
    // hh:mm:ss, 24-hour.
    std::string timeText() const;
};

// Where the program learns the date and the time of day.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual LocalTime now() const = 0;
};

class SystemClock final : public Clock
{
public:
    // Seconds since the epoch; the system's own unless a test says otherwise.
    using TimeSource = std::function<std::time_t()>;

    SystemClock();
    explicit SystemClock(TimeSource source);

    // The local time in the zone the system is set to at this moment.
    LocalTime now() const override;

private:
    TimeSource source;
};

// Answers with the working date of the moment: the date the program treats as today.
using WorkDateSource = std::function<CalendarDate()>;
