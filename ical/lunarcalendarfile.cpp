/*
 * Finds the day on which a lunar month and day fall in each lunar year asked, and writes those
 * days as calendar events. lunarYearDays() settles what a short month or an absent leap month does
 * to the date; lunarCalendar() takes its result with the same options and adds the wording and the
 * UIDs.
 */
#include "ical/lunarcalendarfile.h"

#include "ical/icalendar.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

// FNV-1a: short and the same on every machine.
std::uint32_t nameHash(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast makes the hash of a non-ASCII name the same whether char is signed or not; a
        // different hash would change every UID.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

} // namespace

std::vector<LunarYearDay> lunarYearDays(const LunarExportOptions &options)
{
    std::vector<LunarYearDay> days;
    for (int year = options.firstYear; year <= options.lastYear; ++year) {
        // Decided anew for each year: a leap second month asked for gives the leap month in 2023,
        // which has one, and the ordinary second month in 2024.
        const bool leap
            = options.leap && !options.ordinaryMonth && lunar::leapMonth(year) == options.month;
        const std::optional<int> length = lunar::monthDays(year, options.month, leap);
        if (!length)
            continue;
        // Day 30 in a month of 29 becomes 29, and the flag below records the change.
        const LunarDate lunarDate{year, options.month, leap, std::min(options.day, *length)};
        if (const std::optional<CalendarDate> date = lunar::toDate(lunarDate))
            days.push_back({lunarDate, *date, options.day > *length});
    }
    return days;
}

std::string lunarCalendar(const std::vector<LunarYearDay> &days, const LunarExportOptions &options,
                          const LunarCalendarWords &words, std::chrono::sys_seconds stamp)
{
    const std::uint32_t hash = nameHash(options.name);
    std::vector<CalendarEvent> events;
    events.reserve(days.size());
    for (const LunarYearDay &day : days) {
        char uid[64];
        // Built from the month and day asked, not those found, so a date moved to the 29th keeps
        // its UID pattern. ordinaryMonth is not part of it: switching that option moves the same
        // events.
        std::snprintf(uid, sizeof uid, "%02d%02d%c%04d-%08x@lunar.orvalen", options.month,
                      options.day, options.leap ? 'L' : 'N', day.lunarDate.year, hash);
        std::string description = words.lunarDate(day.date);
        // A leap month put on its ordinary month every year is as asked, not put in its place.
        const std::string note = words.note(options.month, options.leap && !options.ordinaryMonth,
                                            options.day, day.lunarDate);
        if (!note.empty()) {
            description += '\n';
            description += note;
        }
        events.push_back({.date = day.date,
                          .uid = uid,
                          .summary = options.name,
                          .description = std::move(description)});
    }
    return calendarText(options.name, events, stamp);
}

std::pair<int, int> offeredLunarYears(CalendarDate today)
{
    constexpr int yearsAfter = 20;
    const std::optional<LunarDate> lunarToday = lunar::fromDate(today);
    // A date that converts to no lunar date falls back on its Gregorian year, held within the
    // tables.
    const int year = lunarToday ? lunarToday->year
                                : std::clamp(today.year(), lunar::firstYear, lunar::lastYear);
    return {year, std::min(year + yearsAfter, lunar::lastYear)};
}
