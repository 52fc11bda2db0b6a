#include "dates/clock.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace {

std::tm localNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

} // namespace

CalendarDate SystemClock::today() const
{
    const std::tm local = localNow();
    return CalendarDate::fromYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday).value();
}

std::string SystemClock::timeText() const
{
    const std::tm local = localNow();
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%02d:%02d:%02d", local.tm_hour, local.tm_min,
                  local.tm_sec);
    return text.data();
}
