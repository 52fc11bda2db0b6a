#pragma once

#include "dates/calendardate.h"
#include "workdays/workdayschedule.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The State Council's notice of a year's holiday arrangement (国务院办公厅关于某年部分节假日安排的
// 通知), or a later one that changes a festival of it, as pasted from a web page: the whole text or
// only its numbered items, with full-width or ASCII punctuation.

// Far more characters than any notice has: a longer text is no notice, and reading it again at
// every key typed would hold the import up.
inline constexpr int longestNoticeText = 64 * 1024;

// One festival as the notice arranges it.
struct NoticeFestival
{
    std::string festival; // as the schedule names it: 元旦, 春节, 清明节 ...
    // Its days off, every day of the break, weekends included, and its make-up working days, by
    // date, each named after the festival. A festival of a merged item (中秋节、国庆节) may have
    // none of its own, as 2020's 中秋 on 10月1日, a day of 国庆节.
    std::vector<ListedDay> days;
    // The notice lengthens the break the year already has (2020: 春节 to 2月2日) instead of
    // giving it whole: `days` holds the days it names, the break's new last day off among them.
    bool extension = false;
};

struct Notice
{
    int year; // of the arrangement: a 元旦 day in the December before belongs to it
    std::vector<NoticeFestival> festivals; // in the notice's order
};

enum class NoticeProblemKind {
    NoYear, // the text does not say which year it arranges
    YearOutOfRange, // outside the Chinese calendar's tables, lunar::firstYear to lunar::lastYear
    NoItems, // it names no festival with days
    UnknownFestival, // an item gives days for no festival the schedule knows (“十一”, 植树节)
    NoDaysOff, // an item names a festival but no day off
    NoSuchDate, // as 2月30日
    WeekdayMismatch, // "1月1日（周四）" in a year where it is a Friday
    DayOutsideYear, // a day neither of the year nor a 元旦 day in the December before
    WorkdayInsideBreak, // a make-up working day among the days off, or one of them
    DayTwice, // a day named in two items, or a make-up day twice in one
    DaysOffApart, // an item's days off are no one break, weekends between counted: `day` is
                  // the first working day between them
    UnknownCharacter, // inside a date, a range or a list of days: "10月x8日"
    ReversedRange, // one that ends before it starts: "10月8日至1日"
    DaysStatedMismatch, // "共N天" where the days off the item gives are not N
    DaysStatedUnreadable, // "共>12天": how many days it says cannot be told
    FestivalTwice, // an item for a festival an earlier item already gives
    FestivalOutsideTitle, // in a notice whose title names the festival it changes, an item for
                          // another: `written` names the title's
    DaysAfterItem, // text after the item that gives days of its own ("相关新闻：…2月3日至9日放假")
    NoYearFits, // a text without its year that no year fits: the first item against the year
                // most items fit
};

struct NoticeProblem
{
    int item; // the item's number, from 1; 0 for the text as a whole
    std::string heading; // the festival as the item names it (中秋节、国庆节, “五一”国际劳动节)
    NoticeProblemKind kind;
    std::optional<CalendarDate> day = {}; // the day in question, where there is one
    std::optional<CalendarDate> lastDay = {}; // ReversedRange: the day it ends on (day: starts)
    int year = 0; // YearOutOfRange: the year the text names; NoYearFits: the year most items fit
    // NoSuchDate: the date as the text writes it, as "2月30日"; ReversedRange: the range, as
    // "10月8日至1日"; DaysStatedUnreadable: "共>12天"; DaysAfterItem: the words that begin the
    // text after the item, as "相关新闻"
    std::string written = {};
    char32_t character = 0; // UnknownCharacter
    int daysStated = 0; // DaysStatedMismatch: the N of "共N天"
    int daysRead = 0; // DaysStatedMismatch: the days off the item gives, weekends included
};

// The text is read in stages, each a file of its own: the text made plain (noticetext), its
// items and the dates they write (noticeitems, with noticenotes for the words in parentheses),
// the year they arrange (noticeyear), and the days of each festival (noticedays); what the
// reader knows of the festivals is in noticefestivals.
//
// A text of the items alone may write no year; the year is then the one all its dates fit
// (their weekdays, their notes of the Chinese calendar, the festivals' days inside their
// breaks), and where several fit, the one nearest `yearExpected` (the year after today's, when
// the notices come out).
std::variant<Notice, NoticeProblem> readNotice(std::string_view utf8Text,
                                               std::optional<int> yearExpected = std::nullopt);
