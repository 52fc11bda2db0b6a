/*
 * Exports a workday schedule as calendar text in two steps. exportedDays walks the arrangements of
 * the chosen years, groups days off into breaks, filters by kind and source, and records for each
 * remaining day where it came from. holidayCalendar then turns those records into events, taking
 * the wording from HolidayCalendarWords, and hands them to calendarText. The second step does no
 * filtering, so both should be given the same options, or the years in the calendar's name will
 * not fit its events.
 */
#include "ical/holidaycalendar.h"

#include "ical/icalendar.h"

#include <algorithm>
#include <cstdio>

namespace {

// The mainland's; a second region's days take a domain of their own.
constexpr std::string_view regionDomain = "cn.orvalen";

bool wanted(ListedKind kind, ExportedKinds kinds)
{
    switch (kinds) {
    case ExportedKinds::Both:
        return true;
    case ExportedKinds::DaysOff:
        return kind == ListedKind::DayOff;
    case ExportedKinds::MakeUpWorkdays:
        return kind == ListedKind::MakeUpWorkday;
    }
    // Reached only by a value outside the enumerators, which then exports nothing.
    return false;
}

ExportedSource sourceOf(const WorkdaySchedule &schedule, int year, const ListedDay &day)
{
    switch (schedule.source(year)) {
    case YearSource::Shipped:
        return ExportedSource::Shipped;
    case YearSource::Computed:
        return ExportedSource::Computed;
    // In such a year the source differs from day to day, so the schedule is asked about the day
    // itself.
    case YearSource::PartlyGiven:
        return schedule.isEstimate(day) ? ExportedSource::ComputedFestival
                                        : ExportedSource::UserFile;
    case YearSource::UserFile:
        return ExportedSource::UserFile;
    }
    return ExportedSource::Shipped;
}

bool isComputed(ExportedSource source)
{
    return source == ExportedSource::Computed || source == ExportedSource::ComputedFestival;
}

// A make-up workday neither continues a break nor lets one continue past it. Two festivals on
// adjoining days form two breaks, since the names must be equal.
bool follows(const ListedDay &day, const ListedDay &before)
{
    return day.kind == ListedKind::DayOff && before.kind == ListedKind::DayOff
        && day.festival == before.festival && before.date.addDays(1) == day.date;
}

// Built from the date alone, so exporting a day again gives the same identifier even if its kind
// or festival has changed. 1 January 2025 becomes 20250101, an @ and the domain.
std::string uid(CalendarDate date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year(), date.month(), date.day());
    std::string id(text);
    id += '@';
    id.append(regionDomain);
    return id;
}

} // namespace

std::vector<ExportedDay> exportedDays(const WorkdaySchedule &schedule,
                                      std::span<const ListedDay> userDays,
                                      const HolidayExportOptions &options)
{
    std::vector<CalendarDate> userDates;
    userDates.reserve(userDays.size());
    for (const ListedDay &day : userDays)
        userDates.push_back(day.date);
    // binary_search below needs the dates in order.
    std::ranges::sort(userDates);

    std::vector<ExportedDay> days;
    for (int year = options.firstYear; year <= options.lastYear; ++year) {
        const std::vector<ListedDay> arrangement = schedule.arrangement(year);
        for (std::size_t i = 0; i < arrangement.size();) {
            // A break: the days off of one festival that follow on one another.
            std::size_t end = i + 1;
            while (end < arrangement.size() && follows(arrangement[end], arrangement[end - 1]))
                ++end;
            // The break is measured before anything is filtered out, so its numbering still counts
            // days that are not exported.
            for (std::size_t j = i; j < end; ++j) {
                const ListedDay &day = arrangement[j];
                if (!wanted(day.kind, options.kinds))
                    continue;
                const bool offDay = day.kind == ListedKind::DayOff;
                // A date the user listed counts as the user's, even in a year whose source is
                // shipped or computed.
                const ExportedSource source = std::ranges::binary_search(userDates, day.date)
                    ? ExportedSource::UserFile
                    : sourceOf(schedule, year, day);
                if (isComputed(source) && !options.computed)
                    continue;
                std::vector<std::string> statutory;
                if (offDay) {
                    for (const FestivalDays &festival :
                         schedule.statutoryRestDays(day.date, day.date).festivals)
                        statutory.push_back(festival.festival);
                }
                // In a break with i = 4 and end = 7, the day at j = 5 is day 2 of 3. A make-up
                // workday carries 0 and 0.
                days.push_back({
                    .day = day,
                    .year = year,
                    .source = source,
                    .statutory = std::move(statutory),
                    .breakDay = offDay ? static_cast<int>(j - i) + 1 : 0,
                    .breakLength = offDay ? static_cast<int>(end - i) : 0,
                });
            }
            i = end;
        }
    }
    return days;
}

std::string holidayCalendar(std::span<const ExportedDay> days, const HolidayExportOptions &options,
                            const HolidayCalendarWords &words, std::chrono::sys_seconds stamp)
{
    std::vector<CalendarEvent> events;
    events.reserve(days.size());
    for (const ExportedDay &exported : days) {
        const ListedDay &day = exported.day;
        const bool computed = isComputed(exported.source);
        std::string description = day.kind == ListedKind::DayOff
            ? words.dayOff(day.festival, exported.breakDay, exported.breakLength,
                           exported.statutory)
            : words.makeUpWorkday(day.festival);
        // Shipped days get no remark; the others get an extra line that says where the date comes
        // from.
        if (exported.source != ExportedSource::Shipped) {
            description += '\n';
            description += exported.source == ExportedSource::Computed
                ? words.computedYear(exported.year)
                : exported.source == ExportedSource::ComputedFestival
                ? words.computedFestival(exported.year, day.festival)
                : words.userFile();
        }
        events.push_back({
            .date = day.date,
            .uid = uid(day.date),
            .summary = words.summary(day.festival, day.kind, computed),
            .description = std::move(description),
            .category = words.category(day.kind),
            .specialDay = day.kind == ListedKind::DayOff ? "WORK-HOLIDAY" : "ALTERNATE-WORKDAY",
        });
    }
    // The options serve only to name the calendar here.
    return calendarText(words.calendarName(options.firstYear, options.lastYear), events, stamp);
}
