// Feeds arbitrary bytes to the reader of the user's holiday arrangements, and what it accepts to
// the schedule, and checks what must hold for every input.

#include "dates/workdayschedule.h"
#include "tests/fuzz/fuzzinput.h"

#include <cstdint>
#include <set>
#include <string_view>

namespace {

const std::vector<ListedDay> &shippedDays()
{
    static const std::vector<ListedDay> days = readSchedule(shippedScheduleText()).days;
    return days;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const ScheduleReading reading = readSchedule(text);
    if (reading.fileProblem) {
        require(reading.days.empty() && reading.errors.empty());
        return 0;
    }
    std::set<CalendarDate> dates;
    for (const ListedDay &day : reading.days)
        require(dates.insert(day.date).second);
    int previousLine = 0;
    for (const ScheduleLineError &error : reading.errors) {
        require(error.line > previousLine);
        previousLine = error.line;
    }
    if (reading.days.empty())
        return 0;

    const WorkdaySchedule schedule(shippedDays(), reading.days);
    require(schedule.firstCoveredDay() <= *CalendarDate::fromYmd(2004, 1, 1));
    require(schedule.lastCoveredDay() >= *CalendarDate::fromYmd(2026, 12, 31));
    // Each listed day that is covered decides its own day, and a one-day count agrees with it.
    for (const ListedDay &day : reading.days) {
        if (!schedule.covers(day.date))
            continue;
        require(schedule.listed(day.date) != nullptr);
        require(schedule.isWorkday(day.date) == (day.kind == ListedKind::MakeUpWorkday));
        require(schedule.workdays(day.date, day.date) == (schedule.isWorkday(day.date) ? 1 : 0));
    }
    return 0;
}
