/*
 * Builds the Chinese date and weekday texts from shared pieces: the full date ends in the
 * month-and-day text, and both weekday labels use one name table.
 */
#include "dates/datetexts.h"

#include <array>

std::string dateText(CalendarDate date)
{
    return std::to_string(date.year()) + "年" + monthDayText(date);
}

std::string monthDayText(CalendarDate date)
{
    return std::to_string(date.month()) + "月" + std::to_string(date.day()) + "日";
}

std::string weekdayName(int weekday)
{
    static const std::array<const char *, 7> names = {"一", "二", "三", "四", "五", "六", "日"};
    // For 0 the index wraps to a huge value and for 8 it is 7, so at() throws std::out_of_range
    // for both.
    return names.at(static_cast<std::size_t>(weekday - 1));
}

std::string weekdayText(CalendarDate date)
{
    return "星期" + weekdayName(date.weekday());
}

std::string clockWeekdayText(CalendarDate date)
{
    return weekdayText(date) + " ";
}

std::string rulesText()
{
    return "年份须在100至9999之间，月份须在1至12之间；日在1、3、5、7、8、10、12月不超过31，"
           "在4、6、9、11月不超过30，在2月闰年不超过29、平年不超过28。";
}
