#include "dates/clock.h"

#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <cstdlib>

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

namespace {

// The zone file TZ names, as the C library finds it; none when TZ is unset or gives rules.
std::string zoneFileNamed(const char *zone)
{
    if (zone == nullptr || *zone == '\0')
        return {};
    if (*zone == ':')
        ++zone;
    if (*zone == '/')
        return zone;
    const char *folder = std::getenv("TZDIR");
    return std::string(folder != nullptr && *folder != '\0' ? folder : "/usr/share/zoneinfo") + '/'
        + zone;
}

// Makes the C library take the system's zone as it is now. tzset() reads TZ afresh and
// /etc/localtime when that file has changed, but it keeps the zone file TZ names for as long as TZ
// says the same, even when the file was replaced; such a file is read again by naming another
// zone for a moment. That happens only when the file has changed, which is seldom.
void followSystemZone()
{
    struct FileState
    {
        std::string path;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};

        bool operator==(const FileState &other) const
        {
            return path == other.path && device == other.device && inode == other.inode
                && size == other.size && modified.tv_sec == other.modified.tv_sec
                && modified.tv_nsec == other.modified.tv_nsec;
        }
    };
    static FileState lastRead;

    const char *zone = std::getenv("TZ");
    FileState now{zoneFileNamed(zone)};
    struct stat file
    {
    };
    if (!now.path.empty() && stat(now.path.c_str(), &file) == 0) {
        now.device = file.st_dev;
        now.inode = file.st_ino;
        now.size = file.st_size;
        now.modified = file.st_mtim;
        if (!lastRead.path.empty() && !(now == lastRead)) {
            const std::string named = zone;
            setenv("TZ", "UTC0", 1);
            tzset();
            setenv("TZ", named.c_str(), 1);
        }
    }
    lastRead = now;
    tzset();
}

} // namespace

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
    followSystemZone();
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_year + 1900, local.tm_mon + 1,
            local.tm_mday,        local.tm_wday == 0 ? 7 : local.tm_wday,
            local.tm_hour,        local.tm_min,
            local.tm_sec};
}
