#pragma once

#include "dates/clock.h"

// A clock that says what the test tells it: 2007-06-17, a Sunday, 09:05:03 until told otherwise.
class FakeClock final : public Clock
{
public:
    LocalTime reading{2007, 6, 17, 7, 9, 5, 3};

    FakeClock() = default;
    explicit FakeClock(CalendarDate date) { setDate(date); }

    LocalTime now() const override { return reading; }
    void setDate(CalendarDate date)
    {
        reading.year = date.year();
        reading.month = date.month();
        reading.day = date.day();
        reading.weekday = date.weekday();
    }
    void setTime(int hour, int minute, int second)
    {
        reading.hour = hour;
        reading.minute = minute;
        reading.second = second;
    }
};
