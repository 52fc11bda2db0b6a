#pragma once

#include <optional>
#include <string_view>

// What a notice writes in words where it writes a number: the Chinese numbers, and the notes in
// parentheses after a date, its weekday and its day of the Chinese calendar.
namespace noticeReading {

// 一 to 九十九, or nothing.
std::optional<int> chineseNumber(std::u32string_view text);

// A day of the Chinese calendar, as a note names it: "农历腊月二十八", "农历除夕".
struct LunarNote
{
    int month = 0;
    int day = 0;
    bool newYearsEve = false;
};

std::optional<LunarNote> lunarNote(std::u32string_view note);

// 1 = Monday ... 7 = Sunday, from "星期一", "周日", "礼拜天".
std::optional<int> weekdayNote(std::u32string_view note);

} // namespace noticeReading
