#pragma once

#include "dates/calendardate.h"
#include "workdays/holidaynotice.h"
#include "workdays/noticenotes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The items of a notice's plain text, each with the festivals it names and the dates it writes,
// as they are written: placing them in a year is the next stage's.
namespace noticeReading {

// A date as the text writes it, its year and month left out where the text leaves them out.
struct WrittenDate
{
    std::optional<int> year;
    int month = 0;
    int day = 0;
    std::u32string text;
    std::optional<int> weekday;
    std::optional<LunarNote> lunar;
};

enum class SpanKind { DayOff, MakeUp, Extension };

// One day or a range of days of one kind.
struct Span
{
    SpanKind kind;
    WrittenDate first;
    WrittenDate last;
};

struct Item
{
    int number;
    std::string heading;
    std::vector<std::string> festivals; // none for a festival unknown here
    bool headed; // its heading names the festival, so that it must give days off
    std::vector<Span> spans;
    std::vector<int> daysStated; // "共9天", each time the item says it
    std::u32string daysStatedUnreadable; // the first "共…天" whose number cannot be read
    bool joinsWeekend; // "与周末连休"
    std::optional<char32_t> unknownCharacter; // the first whose meaning cannot be told
    // The words that begin the text after the item (news, a reading list, the signature), where
    // that text gives days of its own: they are no part of the item, nor of another.
    std::u32string daysAfter;
    // The festivals a change notice's title names ("关于调整2019年劳动节假期安排的通知"), where
    // the item names another, which such a notice does not change.
    std::string outsideTitle;
};

// An item begins with its number ("三、", "（三）", at a line's start "3、") or with a heading at
// the start of a line ("清明节："); it ends where the next begins, or where text that is no part
// of it begins at a line's start: a label that names no festival ("相关新闻："), the closing words,
// the signature, a line naming another festival. The text before the first is the preamble, which
// names no days: days it gives are an item numbered 0 that names no festival. Kept are the items
// that name a festival (by their heading, or in their first sentence with dates) and the
// numbered ones with dates that name none.
std::vector<Item> readItems(std::u32string_view plainText);

// The text before the first item: the title, the preamble and what a page shows above them;
// where no item begins with a number or heading, the lines before the first writing a month.
std::u32string_view preambleOf(std::u32string_view plainText);

// What is wrong with an item, for the window to word.
NoticeProblem itemProblem(const Item &item, NoticeProblemKind kind,
                          std::optional<CalendarDate> day = std::nullopt,
                          std::u32string_view written = {});

} // namespace noticeReading
