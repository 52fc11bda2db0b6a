#include "dates/clock.h"

#include <array>
#include <cstdio>

std::string LocalTime::timeText() const
{
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%02d:%02d:%02d", hour, minute, second);
    return text.data();
}

CalendarDate LocalTime::dateWithinRange() const
{
    if (const std::optional<CalendarDate> inRange = date())
        return *inRange;
    return year < CalendarDate::firstYear ? *CalendarDate::fromYmd(CalendarDate::firstYear, 1, 1)
                                          : *CalendarDate::fromYmd(CalendarDate::lastYear, 12, 31);
}

SystemClock::SystemClock()
    : SystemClock([] { return std::time(nullptr); })
{
}

SystemClock::SystemClock(TimeSource source)
    : source(std::move(source))
{
}

LocalTime SystemClock::now() const
{
    const std::time_t seconds = source();
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_year + 1900, local.tm_mon + 1,
            local.tm_mday,        local.tm_wday == 0 ? 7 : local.tm_wday,
            local.tm_hour,        local.tm_min,
            local.tm_sec};
}
