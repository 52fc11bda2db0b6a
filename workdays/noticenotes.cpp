/*
 * Turns wording found in a notice into integers, and gives nothing where the wording does not fit.
 * The lunar note is read front to back: the text up to 农历 is skipped, a month name is taken off
 * the view, and the day is parsed from what then stands at its front, through the same number
 * parser that callers can use by themselves. The weekday reader works apart from these, by
 * searching for its words.
 */
#include "workdays/noticenotes.h"

#include <array>
#include <cstddef>
#include <utility>

namespace noticeReading {

namespace {

// The month a note names, taken off its front; none where it names none.
std::optional<int> takeLunarMonth(std::u32string_view &note)
{
    constexpr std::array<std::pair<std::u32string_view, int>, 14> months{{
        {U"正月", 1},
        {U"冬月", 11},
        {U"腊月", 12},
        {U"十一月", 11},
        {U"十二月", 12},
        {U"二月", 2},
        {U"三月", 3},
        {U"四月", 4},
        {U"五月", 5},
        {U"六月", 6},
        {U"七月", 7},
        {U"八月", 8},
        {U"九月", 9},
        {U"十月", 10},
    }};
    // No name in the table begins with another, and only the front of the note is matched, so the
    // order does not matter: 十二月 cannot be taken for 二月.
    for (const auto &[name, month] : months) {
        if (note.starts_with(name)) {
            note.remove_prefix(name.size());
            return month;
        }
    }
    return std::nullopt;
}

// 初一 to 初十, 十一 to 二十, 廿一 to 廿九 and 三十 at the front of the note.
std::optional<int> lunarDay(std::u32string_view note)
{
    std::size_t length = 0;
    // Stops at the first other character or after three, the length of 二十八, so that a weekday or a
    // closing mark after the day does no harm.
    while (length < note.size() && length < 3
           && std::u32string_view(U"初一二三四五六七八九十廿").find(note[length])
               != std::u32string_view::npos)
        ++length;
    const std::u32string_view day = note.substr(0, length);
    std::optional<int> number;
    if (day.starts_with(U"初")) {
        number = chineseNumber(day.substr(1));
        // 初 goes with 1 to 10 only: 初十 is 10, 初十一 is nothing.
        if (number && *number > 10)
            number.reset();
    } else if (day.starts_with(U"廿")) {
        number = chineseNumber(day.substr(1));
        if (number)
            *number += 20;
    } else {
        number = chineseNumber(day);
    }
    if (!number || *number < 1 || *number > 30)
        return std::nullopt;
    return number;
}

} // namespace

std::optional<int> chineseNumber(std::u32string_view text)
{
    const auto digit = [](char32_t character) -> std::optional<int> {
        const std::size_t at = std::u32string_view(U"一二三四五六七八九").find(character);
        if (at == std::u32string_view::npos)
            return std::nullopt;
        return static_cast<int>(at) + 1;
    };
    const std::size_t ten = text.find(U'十');
    if (ten == std::u32string_view::npos)
        return text.size() == 1 ? digit(text[0]) : std::nullopt;
    // A 十 at the front is one ten, and one at the end has no units: 十 is 10, 十五 is 15, 二十 is 20,
    // 二十八 is 28. A 十 further in, or more than one character after it, gives nothing.
    const std::optional<int> tens = ten == 0 ? 1 : ten == 1 ? digit(text[0]) : std::nullopt;
    const std::optional<int> units = ten + 1 == text.size() ? 0
        : ten + 2 == text.size()                            ? digit(text[ten + 1])
                                                            : std::nullopt;
    if (!tens || !units)
        return std::nullopt;
    return *tens * 10 + *units;
}

std::optional<LunarNote> lunarNote(std::u32string_view note)
{
    const std::size_t at = note.find(U"农历");
    if (at == std::u32string_view::npos)
        return std::nullopt;
    note.remove_prefix(at + 2);
    if (note.starts_with(U"除夕"))
        return LunarNote{.newYearsEve = true};
    const std::optional<int> month = takeLunarMonth(note);
    if (!month)
        return std::nullopt;
    const std::optional<int> day = lunarDay(note);
    if (!day)
        return std::nullopt;
    return LunarNote{.month = *month, .day = *day};
}

std::optional<int> weekdayNote(std::u32string_view note)
{
    for (const std::u32string_view word : {U"星期", U"礼拜", U"周"}) {
        const std::size_t at = note.find(word);
        // A word with nothing after it names no day, but a later word may still do so.
        if (at == std::u32string_view::npos || at + word.size() >= note.size())
            continue;
        const char32_t day = note[at + word.size()];
        if (day == U'日' || day == U'天')
            return 7;
        const std::size_t number = std::u32string_view(U"一二三四五六").find(day);
        if (number != std::u32string_view::npos)
            return static_cast<int>(number) + 1;
    }
    return std::nullopt;
}

} // namespace noticeReading
