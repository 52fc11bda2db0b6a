#pragma once

#include "dates/clock.h"

// A clock that says what the test tells it.
class FakeClock final : public Clock
{
public:
    CalendarDate day = CalendarDate::fromYmd(2007, 6, 17).value();
    std::string time = "09:05:03";

    CalendarDate today() const override { return day; }
    std::string timeText() const override { return time; }
};
