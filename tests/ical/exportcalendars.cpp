// Writes the files the program exports, for the readers the tests check them with: the shipped
// arrangements of 2027 to 2028 and 四月廿三 of the lunar years 1990 to 1992.
// Arguments: the holiday file, the lunar file.
#include "ical/holidaycalendar.h"
#include "ical/lunarcalendarfile.h"
#include "texts/calendarwords.h"
#include "workdays/mainland.h"

#include <QCoreApplication>

#include <fstream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3)
        return 2;
    const auto stamp = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const WorkdaySchedule schedule(mainland(), {});
    const HolidayExportOptions holidays{.firstYear = 2027, .lastYear = 2028};
    std::ofstream(argv[1], std::ios::binary) << holidayCalendar(
        exportedDays(schedule, {}, holidays), holidays, holidayCalendarWords(), stamp);
    const LunarExportOptions lunar{.month = 4,
                                   .leap = false,
                                   .day = 23,
                                   .firstYear = 1990,
                                   .lastYear = 1992,
                                   .name = "农历四月廿三"};
    std::ofstream(argv[2], std::ios::binary)
        << lunarCalendar(lunarYearDays(lunar), lunar, lunarCalendarWords(), stamp);
    return 0;
}
