#pragma once

#include "dates/calendardate.h"
#include "workdays/workdayschedule.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The State Council's notices as it publishes them, written from the facts (the shipped
// arrangement of each year), in ways of writing that keep their meaning and with edits whose
// effect is known. No toolkit: the fuzz targets write notices too.

// One numbered item: a break and its make-up days.
struct WrittenItem
{
    // The festivals its heading names: one, or 中秋节 and 国庆节 for a merged break; none for the
    // paragraph of a change notice, which is its title's festival.
    std::vector<std::string> festivals;
    CalendarDate firstOff;
    CalendarDate lastOff;
    std::vector<CalendarDate> makeUpDays; // by date
    // "延长…假期至lastOff": the break the year has runs on to lastOff (firstOff is lastOff).
    bool lengthens = false;
    // Edits that make the text contradict itself: the range written from its last day to its
    // first, 共N天 with another N, a string put inside the break's first date ("10月x1日").
    bool backwards = false;
    std::optional<int> daysStated = {}; // as written; the days from firstOff to lastOff where unset
    std::string insideFirstDate = {};
};

struct WrittenNotice
{
    int year;
    std::string title;
    // The festival a change notice changes, as the schedule names it; empty for a year's notice.
    std::string festival;
    std::vector<WrittenItem> items;
};

// The notice of each year from 2008 to 2027 (the festivals of the year as finally arranged,
// 2015's 抗战胜利70周年纪念日 aside) and, each after its year's, the change notices of 2015 (the
// 纪念日 day off), 2019 (劳动节) and 2020 (春节 lengthened to 2月2日).
std::vector<WrittenNotice> publishedNotices();

// The days the notice gives, by date, as reading it and applying it to a year without days
// makes them: every day of each break (named as the shipped file names them: in a merged item
// the day of 中秋 is 中秋节 unless it is 10月1日, every other day 国庆节) and each make-up day;
// of a lengthened break, its new last day off.
std::vector<ListedDay> daysGiven(const WrittenNotice &notice);

// Ways of writing a notice that keep its meaning.
struct NoticeStyle
{
    bool title = true; // the title, the preamble and the closing words; the items alone if not
    std::string inTitle = {}; // between every two characters of the title
    std::string aroundTitleYear = {}; // before and after the year of the title and preamble
    enum class YearDigits {
        Arabic, // "2022年"
        ChineseRing, // "二〇二二年"
        ChineseZero, // "二零二二年"
    } titleYearDigits
        = YearDigits::Arabic;
    std::string aroundDates = {}; // before and after each date
    std::string insideDates = {}; // between every two characters of each date
    std::string rangeMark = "至";
    std::string listMark = "、"; // between make-up days
    std::string insideDaysStated = {}; // between every two characters of 共N天
    enum class MakeUpDays {
        Sentence, // "…共7天。9月27日（星期六）、9月28日（星期日）上班。"
        AfterComma, // "…共7天，9月27日（星期六）、9月28日（星期日）上班。"
        InBrackets, // "…共7天（9月27日星期六、9月28日星期日上班）。"
        InBracketsWithNotes, // "…共7天（9月27日（星期六）、9月28日（星期日）上班）。"
    } makeUpDays
        = MakeUpDays::Sentence;
    enum class Numbering {
        Chinese, // "七、国庆节："
        Bracketed, // "（七）国庆节："
        Digits, // "7、国庆节："
        None, // "国庆节：", each item a line begun by its heading
    } numbering
        = Numbering::Chinese;
    // A line end after this many characters of each heading longer than that, as a PDF breaks
    // it ("（六）国庆节、中\n秋节："); none where 0.
    std::size_t headingBreak = 0;
    // After the items: the signature and its date, a reading list without days.
    bool closing = false;
    // A web page's lines around the notice, each naming another year: links above it ("首页 >
    // 专题 > 2021年春节", "上一篇：…关于2026年部分节假日安排的通知"), news below it.
    bool pageAround = false;
};

std::string noticeText(const WrittenNotice &notice, const NoticeStyle &style = {});
