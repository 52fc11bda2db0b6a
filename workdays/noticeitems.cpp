#include "workdays/noticeitems.h"

#include "dates/utf8.h"
#include "workdays/noticefestivals.h"
#include "workdays/noticetext.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <tuple>
#include <utility>

namespace noticeReading {

namespace {

// An item with its number alone, before anything of it is read.
Item itemNumbered(int number)
{
    return Item{.number = number,
                .heading = {},
                .festivals = {},
                .headed = false,
                .spans = {},
                .daysStated = {},
                .daysStatedUnreadable = {},
                .joinsWeekend = false,
                .unknownCharacter = {},
                .daysAfter = {},
                .outsideTitle = {}};
}

bool isClauseEnd(char32_t character)
{
    return character == U',' || character == U';' || character == U'。' || character == U':'
        || character == U'\n' || character == U'!' || character == U'！' || character == U'?'
        || character == U'？';
}

// What a clause says of its dates, from its words outside the parentheses.
std::optional<SpanKind> clauseKind(std::u32string_view words)
{
    const auto has = [words](std::u32string_view word) {
        return words.find(word) != std::u32string_view::npos;
    };
    // "2月3日（星期一）起正常上班" is no make-up day, nor is "2月3日起恢复上班".
    if (has(U"上班") && !has(U"正常上班") && !has(U"照常上班") && !has(U"起"))
        return SpanKind::MakeUp;
    if (has(U"延长"))
        return SpanKind::Extension;
    // "照常公休" and "为法定节假日" name days without giving them off.
    if (has(U"放假") || has(U"补休"))
        return SpanKind::DayOff;
    return std::nullopt;
}

// A character that is neither a word, a digit, a blank nor a mark the notices write.
bool isUnknown(char32_t character)
{
    const bool ideograph = (character >= 0x3400 && character <= 0x4DBF)
        || (character >= 0x4E00 && character <= 0x9FFF)
        || (character >= 0xF900 && character <= 0xFAFF);
    return !ideograph && !isDigit(character) && !isBlank(character)
        && std::u32string_view(U",;。:\n!！?？、()至“”‘’\"'《》〔〕【】…·").find(character)
        == std::u32string_view::npos;
}

bool isDateCharacter(char32_t character)
{
    return isDigit(character)
        || std::u32string_view(U"年月日至、()").find(character) != std::u32string_view::npos;
}

// The dates of an item's body, clause by clause; a date without its month or year takes them
// from the date before it in the item. Dates inside parentheses are notes, not days. A clause's
// words outside the dates say what its dates are; dates alone before a comma are listed with
// the next clause's ("2月14日（周六），2月28日（周六）上班"). In a clause that gives days, the
// first character other than a blank between the parts of a date, or an unknown one beside a
// range or list mark, is kept as unknown, as is an unknown one anywhere in a clause that holds a
// date (where it may hide a word: "上⁡班"): what it stands for cannot be told.
class SpanReader
{
public:
    explicit SpanReader(std::u32string_view body)
        : body(body)
    {
    }

    std::vector<Span> read()
    {
        while (at < body.size())
            readClause();
        return std::move(spans);
    }

    std::optional<char32_t> unknownCharacter() const { return unknown; }

private:
    // What the clause read last, which a note in parentheses is about.
    enum class Last { Other, Date, RangeEnd };

    void readClause()
    {
        clause = std::move(listed);
        listed.clear();
        words.clear();
        last = Last::Other;
        rangePending = false;
        unknownInDate.reset();
        unknownInClause.reset();
        for (; at < body.size() && !isClauseEnd(body[at]); ++at) {
            noteUnknown();
            if (!readCharacter())
                break;
        }
        const bool listGoesOn = at < body.size() && body[at] == U','
            && words.find_first_not_of(U'、') == std::u32string::npos;
        ++at;
        const std::optional<SpanKind> kind = clauseKind(words);
        if (unknownInDate && !unknown && (kind || listGoesOn))
            unknown = unknownInDate;
        if (unknownInClause && !unknown && !clause.empty())
            unknown = unknownInClause;
        if (kind) {
            for (Span &span : clause) {
                span.kind = *kind;
                spans.push_back(std::move(span));
            }
        } else if (listGoesOn) {
            listed = std::move(clause);
        }
    }

    // Keeps the character at `at` where it is unknown in the clause, or stands inside a date.
    void noteUnknown()
    {
        const char32_t character = body[at];
        if (isUnknown(character) && !unknownInClause)
            unknownInClause = character;
        if (isDateCharacter(character) || isBlank(character) || unknownInDate)
            return;
        const auto known = [](char32_t c) { return !isBlank(c) && !isUnknown(c); };
        std::size_t before = at;
        while (before > 0 && !known(body[before - 1]))
            --before;
        std::size_t after = at + 1;
        while (after < body.size() && !known(body[after]))
            ++after;
        if (before == 0 || after >= body.size())
            return;
        const char32_t previousCharacter = body[before - 1];
        const char32_t next = body[after];
        // Any character between the parts of one date ("10月八日", "10月“8日"), an unknown one
        // also between a date and its range or list mark.
        const bool insideDate = (isDigit(previousCharacter) || previousCharacter == U'年'
                                 || previousCharacter == U'月')
            && (isDigit(next) || next == U'月' || next == U'日');
        if (insideDate
            || (isUnknown(character) && isDateCharacter(previousCharacter)
                && isDateCharacter(next)))
            unknownInDate = character;
    }

    // False where the clause ends at the character: a closing bracket, or the opening one of a
    // bracket of make-up days.
    bool readCharacter()
    {
        const char32_t character = body[at];
        if (character == U'(')
            return readNote();
        if (character == U')')
            return false;
        if (character == U'至') {
            rangePending = last == Last::Date;
        } else if (isDigit(character)) {
            readDate();
        } else if (!isBlank(character)) {
            words += character;
            last = Last::Other;
            rangePending = false;
        }
        return true;
    }

    // The weekday or the day of the Chinese calendar of the date before, or of the range's end;
    // false for a bracket of make-up days ("（5月6日周六上班）"), a clause of its own.
    bool readNote()
    {
        // To its own closing bracket: "（5月9日（周六）上班）" holds another.
        std::size_t end = at + 1;
        for (int depth = 1; end < body.size() && body[end] != U'\n'; ++end) {
            depth += body[end] == U'(' ? 1 : body[end] == U')' ? -1 : 0;
            if (depth == 0)
                break;
        }
        const std::u32string_view note = body.substr(at + 1, end - at - 1);
        // Its words as a clause's are read, without their blanks ("上 班", "星期 六").
        std::u32string words(note);
        std::erase(words, U' ');
        if (clauseKind(words) == SpanKind::MakeUp && std::any_of(note.begin(), note.end(), isDigit))
            return false;
        if (last != Last::Other) {
            for (WrittenDate *date : {&clause.back().first, &clause.back().last}) {
                if (last == Last::RangeEnd && date == &clause.back().first)
                    continue;
                date->weekday = weekdayNote(words);
                date->lunar = lunarNote(note);
            }
        }
        at = end < body.size() && body[end] == U')' ? end : end - 1;
        return true;
    }

    // A day, or the end of the range before it.
    void readDate()
    {
        const std::size_t start = at;
        std::optional<WrittenDate> date = writtenDate();
        if (!date) {
            noteBrokenDate(start);
            // Back to the last digit read, so that the clause goes on after it.
            --at;
            last = Last::Other;
            rangePending = false;
            return;
        }
        date->text = body.substr(start, at + 1 - start);
        // A weekday written after the date without parentheses, as in "（5月6日周六上班）", also
        // with blanks ("5月6日 周 六"), is no word of the clause.
        std::u32string after;
        std::vector<std::size_t> afterAt;
        for (std::size_t next = afterBlanks(at + 1); next < body.size() && after.size() < 3;
             next = afterBlanks(next + 1)) {
            after += body[next];
            afterAt.push_back(next);
        }
        if (after.starts_with(U"周") || after.starts_with(U"星期") || after.starts_with(U"礼拜")) {
            date->weekday = weekdayNote(after);
            if (date->weekday)
                at = afterAt[after.starts_with(U"周") ? 1 : 2];
        }
        if (rangePending) {
            clause.back().last = *date;
            last = Last::RangeEnd;
        } else {
            clause.push_back(Span{SpanKind::DayOff, *date, *date});
            last = Last::Date;
        }
        previous = std::move(date);
        rangePending = false;
    }

    // A date begun, its month written or after a range or list mark, and not ended by its 日
    // ("5月4号", "至5号", "5月4&amp;日"), or digits that an unknown character follows ("9&月"),
    // hide which day it is; `at` is where it stopped.
    void noteBrokenDate(std::size_t start)
    {
        const std::size_t stop = afterBlanks(at);
        if (unknown || stop >= body.size()
            || std::u32string_view(U"年月日").find(body[stop]) != std::u32string_view::npos)
            return;
        std::size_t before = start;
        while (before > 0 && isBlank(body[before - 1]))
            --before;
        const bool afterMark
            = before > 0 && (body[before - 1] == U'至' || body[before - 1] == U'、');
        // Its month begun after its year ("2015年9", a page's header after it) hides it too.
        const std::u32string_view begun = body.substr(start, stop - start);
        const bool monthBegun
            = begun.find(U'年') != std::u32string_view::npos && at > start && isDigit(body[at - 1]);
        if (afterMark || isUnknown(body[stop]) || monthBegun
            || begun.find(U'月') != std::u32string_view::npos)
            unknown = body[stop];
    }

    // "2026年1月1日", "1月1日" or "3日" from the digit at `at` to its 日, where `at` stays.
    std::optional<WrittenDate> writtenDate()
    {
        WrittenDate date;
        auto [value, digits] = number();
        if (at < body.size() && body[at] == U'年' && digits == 4) {
            date.year = value;
            at = afterBlanks(at + 1);
            if (at >= body.size() || !isDigit(body[at]))
                return std::nullopt;
            std::tie(value, digits) = number();
        }
        // A month or day of more digits is read as written, to be refused as no such date
        // ("5月118日"), never dropped.
        if (at < body.size() && body[at] == U'月') {
            date.month = value;
            at = afterBlanks(at + 1);
            if (at >= body.size() || !isDigit(body[at]))
                return std::nullopt;
            std::tie(value, digits) = number();
        }
        const bool dayOnly = date.month == 0;
        // A range may write 日 only at its end ("4月3至5日"): `at` then stays before the 至.
        const bool rangeFollows = !dayOnly && afterBlanks(at) < body.size()
            && body[afterBlanks(at)] == U'至' && at > 0 && isDigit(body[at - 1]);
        if (rangeFollows) {
            date.day = value;
            --at;
            return date;
        }
        if (at >= body.size() || body[at] != U'日' || (dayOnly && (date.year || !previous)))
            return std::nullopt;
        date.day = value;
        if (dayOnly) {
            date.month = previous->month;
            date.year = previous->year;
        }
        return date;
    }

    // The digits from `at` on, and how many there are; `at` then stands on the 年, 月 or 日
    // after them, if one follows. Blanks between the digits and the marks of one date are
    // nothing: "2 7日", "4 月 4 日".
    std::pair<int, std::size_t> number()
    {
        int value = 0;
        std::size_t digits = 0;
        for (; at < body.size() && isDigit(body[at]); ++digits) {
            value = digits < 6 ? value * 10 + static_cast<int>(body[at] - U'0') : value;
            const std::size_t next = afterBlanks(at + 1);
            at = next < body.size() && isDigit(body[next]) ? next : at + 1;
        }
        if (const std::size_t next = afterBlanks(at); next < body.size()
            && (body[next] == U'年' || body[next] == U'月' || body[next] == U'日'))
            at = next;
        return {value, digits};
    }

    std::size_t afterBlanks(std::size_t from) const
    {
        while (from < body.size() && isBlank(body[from]))
            ++from;
        return from;
    }

    const std::u32string_view body;
    std::size_t at = 0;
    std::vector<Span> spans;
    std::optional<WrittenDate> previous;
    // The clause being read: its dates, those listed with it and its words.
    std::vector<Span> clause;
    std::vector<Span> listed;
    std::u32string words;
    Last last = Last::Other;
    bool rangePending = false;
    std::optional<char32_t> unknownInDate;
    std::optional<char32_t> unknownInClause;
    std::optional<char32_t> unknown; // the first of the body
};

// The lengths of the break as the item gives them: "共9天", also with blanks ("共 9 天"), in
// Chinese numerals ("共九天") or as "共计9天"; and the first 共…天 whose number cannot be read
// ("共>12天", "共两天"), which would else be skipped.
struct DaysStated
{
    std::vector<int> days;
    std::u32string unreadable;
};

DaysStated daysStated(std::u32string_view body)
{
    constexpr std::size_t longestNumber = 4;
    DaysStated stated;
    for (std::size_t at = body.find(U'共'); at != std::u32string_view::npos;
         at = body.find(U'共', at + 1)) {
        std::u32string number;
        std::size_t end = at + 1;
        for (; end < body.size() && body[end] != U'天' && number.size() <= longestNumber; ++end) {
            if (!isBlank(body[end]))
                number += body[end];
        }
        if (end >= body.size() || body[end] != U'天' || number.empty())
            continue;
        if (number.starts_with(U"计"))
            number.erase(0, 1);
        std::optional<int> days = chineseNumber(number);
        if (!number.empty() && number.size() < 4
            && std::all_of(number.begin(), number.end(), isDigit)) {
            days = 0;
            for (const char32_t digit : number)
                *days = *days * 10 + static_cast<int>(digit - U'0');
        }
        if (days)
            stated.days.push_back(*days);
        else if (stated.unreadable.empty())
            stated.unreadable = body.substr(at, end + 1 - at);
    }
    return stated;
}

bool isItemEnd(char32_t character)
{
    return character == U'。' || character == U';' || character == U'\n';
}

struct ItemStart
{
    std::size_t at;
    std::size_t bodyAt;
    std::optional<int> number;
};

std::size_t afterBlanks(std::u32string_view text, std::size_t from)
{
    while (from < text.size() && isBlank(text[from]))
        ++from;
    return from;
}

// What a chat's quoting, a list's bullet or Markdown puts before a line (a dash is read as 至).
bool isLineMark(char32_t character)
{
    return std::u32string_view(U">》•·●■▪*#至").find(character) != std::u32string_view::npos;
}

// The text without the line ends at its end, and the blanks and marks of the lines after them.
std::u32string_view withoutLineEnds(std::u32string_view text)
{
    while (!text.empty()
           && (isBlank(text.back()) || text.back() == U'\n' || isLineMark(text.back())))
        text.remove_suffix(1);
    return text;
}

// Where a line's words begin, after its blanks and marks.
std::size_t lineWordsAt(std::u32string_view text, std::size_t from)
{
    while (from < text.size() && (isBlank(text[from]) || isLineMark(text[from])))
        ++from;
    return from;
}

// The words of a heading from `from` to its colon, without the line ends inside and what begins
// the lines after them.
std::u32string headingWords(std::u32string_view text, std::size_t from, std::size_t colon)
{
    std::u32string words;
    for (std::size_t at = from; at < colon; ++at) {
        if (text[at] == U'\n')
            at = lineWordsAt(text, at + 1) - 1;
        else
            words += text[at];
    }
    return words;
}

// An item's number at `at`: "三、", "三。", "（三）", "〔三〕", "【三】", and at a line's start
// also "3、", "3." (read as "3。"), blanks inside or not ("三 、").
std::optional<ItemStart> numberAt(std::u32string_view text, std::size_t at, bool lineStart)
{
    constexpr std::u32string_view numerals = U"一二三四五六七八九十";
    constexpr std::u32string_view opening = U"(〔【";
    constexpr std::u32string_view closing = U")〕】";
    if (at >= text.size())
        return std::nullopt;
    const std::size_t bracket = opening.find(text[at]);
    const std::size_t from = bracket == std::u32string_view::npos ? at : afterBlanks(text, at + 1);
    std::size_t end = from;
    while (end < text.size() && end < from + 3
           && numerals.find(text[end]) != std::u32string_view::npos)
        ++end;
    std::optional<int> number
        = end > from ? chineseNumber(text.substr(from, end - from)) : std::nullopt;
    if (end == from && (lineStart || bracket != std::u32string_view::npos)) {
        int value = 0;
        while (end < text.size() && end < from + 2 && isDigit(text[end]))
            value = value * 10 + static_cast<int>(text[end++] - U'0');
        if (value > 0)
            number = value;
    }
    end = afterBlanks(text, end);
    if (!number || end >= text.size())
        return std::nullopt;
    const bool closed = bracket == std::u32string_view::npos
        ? text[end] == U'、' || text[end] == U'。'
        : text[end] == closing[bracket];
    if (closed)
        return ItemStart{at, end + 1, number};
    return std::nullopt;
}

struct HeadingEnd
{
    std::size_t colon;
    // Broken over lines where the next line is a heading of its own, the festivals before the
    // break not among its: whether the lines are one heading cannot be told.
    bool uncertain = false;
};

std::optional<HeadingEnd> headingEnd(std::u32string_view text, std::size_t from, bool numbered,
                                     bool acrossLines = true);

// The festivals a heading on one line at `at` names where it begins with one ("清明节：",
// "“五一”国际劳动节：", not "节、中秋节："), and is not the notice's title.
std::vector<std::string> lineHeadingFestivals(std::u32string_view text, std::size_t at)
{
    const std::optional<HeadingEnd> end = headingEnd(text, at, false, false);
    if (!end)
        return {};
    std::u32string_view heading = text.substr(at, end->colon - at);
    while (!heading.empty()
           && (isBlank(heading.front()) || heading.front() == U'“' || heading.front() == U'"'))
        heading.remove_prefix(1);
    if (heading.find(U"通知") != std::u32string_view::npos || !startsWithFestival(heading))
        return {};
    return festivalsNamed(heading);
}

// A heading is short and ends at a colon. It may go on in the next line, as a PDF breaks it
// ("六、中秋节、国\n庆节：", "（六）国庆节、中\n秋节："), unless that line begins an item of its
// own: a number, or a heading where the break is not at a list mark ("国庆节、\n中秋节：" is one
// heading). A heading without a number goes on only from a line without digits, which is no
// date's.
std::optional<HeadingEnd> headingEnd(std::u32string_view text, std::size_t from, bool numbered,
                                     bool acrossLines)
{
    constexpr std::size_t longestHeading = 30;
    bool uncertain = false;
    // Counted without its blanks and line ends, however many a page puts in it.
    std::size_t length = 0;
    for (std::size_t at = from; at < text.size() && length <= longestHeading; ++at) {
        if (text[at] == U':')
            return HeadingEnd{at, uncertain};
        if (text[at] != U'\n') {
            length += isBlank(text[at]) ? 0 : 1;
            if (isItemEnd(text[at]))
                return std::nullopt;
            continue;
        }
        const std::size_t next = lineWordsAt(text, at + 1);
        std::u32string before = headingWords(text, from, at);
        if (!acrossLines || numberAt(text, next, true)
            || (!numbered
                && (std::any_of(before.begin(), before.end(), isDigit)
                    || before.find(U"通知") != std::u32string::npos)))
            return std::nullopt;
        const std::vector<std::string> ofNext = lineHeadingFestivals(text, next);
        while (!before.empty() && isBlank(before.back()))
            before.pop_back();
        const bool atListMark
            = (!before.empty()
               && std::u32string_view(U"、和与及").find(before.back()) != std::u32string_view::npos)
            || (next < text.size() && text[next] == U'、');
        if (ofNext.empty() || atListMark)
            continue;
        const std::vector<std::string> ofBefore = festivalsNamed(before);
        if (ofBefore.empty() && !numbered)
            return std::nullopt;
        uncertain
            = uncertain || std::any_of(ofBefore.begin(), ofBefore.end(), [&](const std::string &f) {
                  return std::find(ofNext.begin(), ofNext.end(), f) == ofNext.end();
              });
    }
    return std::nullopt;
}

// A heading at the start of a line that names a festival ("清明节："), not the notice's title;
// its colon.
std::optional<std::size_t> festivalHeadingAt(std::u32string_view text, std::size_t at)
{
    const std::optional<HeadingEnd> end = headingEnd(text, at, false);
    if (!end)
        return std::nullopt;
    const std::u32string heading = headingWords(text, at, end->colon);
    if (festivalsNamed(heading).empty() || heading.find(U"通知") != std::u32string::npos)
        return std::nullopt;
    return end->colon;
}

// A PDF's line that breaks a weekday ("星期\n六、29日") leaves its numeral at the next line's
// start, where it is no item's number.
bool endsInWeekday(std::u32string_view text)
{
    // Its last two characters, also where a line ends between them ("星\n期\n六、").
    std::u32string end;
    for (std::size_t at = text.size(); at > 0 && end.size() < 2; --at) {
        const char32_t character = text[at - 1];
        if (!isBlank(character) && character != U'\n' && !isLineMark(character))
            end.insert(end.begin(), character);
    }
    return end.ends_with(U"周") || end == U"星期" || end == U"礼拜";
}

// Where the items start.
std::vector<ItemStart> itemStarts(std::u32string_view text)
{
    std::vector<ItemStart> starts;
    bool lineStart = true;
    // The last character before `at` other than a blank or a mark before a line: a number after
    // blanks begins an item only where it would without them, not inside a sentence ("2月2日周
    // 六、3日").
    char32_t before = U'\n';
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char32_t previous = at == 0 ? U'\n' : text[at - 1];
        const bool skipped = at > 0 && (isBlank(previous) || (lineStart && isLineMark(previous)));
        lineStart = previous == U'\n' || (lineStart && skipped);
        if (!skipped)
            before = previous;
        if (isBlank(text[at]) || (lineStart && isLineMark(text[at])))
            continue;
        if ((isItemEnd(before) || before == U':') && !endsInWeekday(text.substr(0, at))) {
            if (const std::optional<ItemStart> numbered = numberAt(text, at, lineStart)) {
                starts.push_back(*numbered);
                // Its heading's next line, where it goes on there, begins no item.
                const std::optional<HeadingEnd> end = headingEnd(text, numbered->bodyAt, true);
                at = end ? end->colon : numbered->bodyAt - 1;
                continue;
            }
        }
        if (!lineStart)
            continue;
        if (const std::optional<std::size_t> colon = festivalHeadingAt(text, at)) {
            starts.push_back({at, at, std::nullopt});
            at = *colon;
        }
    }
    return starts;
}

// The words before an item's colon, without the blanks after them, and where they end.
struct Heading
{
    std::u32string words; // without the line breaks inside
    std::size_t colon;
    bool uncertain;
};

std::optional<Heading> headingOf(std::u32string_view text, std::size_t bodyAt, std::size_t end,
                                 bool numbered)
{
    const std::optional<HeadingEnd> headingEnds = headingEnd(text, bodyAt, numbered);
    if (!headingEnds || headingEnds->colon >= end)
        return std::nullopt;
    std::u32string words = headingWords(text, bodyAt, headingEnds->colon);
    while (!words.empty() && isBlank(words.back()))
        words.pop_back();
    return Heading{std::move(words), headingEnds->colon, headingEnds->uncertain};
}

// A notice that changes one festival names it in its title ("关于调整2019年劳动节假期安排的
// 通知"), from 关于 to 通知 in the preamble, also where a line end breaks it, and its paragraphs
// need not.
std::vector<std::string> titleFestivals(std::u32string_view preamble)
{
    constexpr std::size_t longestTitle = 60;
    const std::u32string words = headingWords(preamble, 0, preamble.size());
    for (std::size_t at = words.find(U"关于"); at != std::u32string::npos;
         at = words.find(U"关于", at + 1)) {
        const std::size_t end = words.find(U"通知", at);
        if (end == std::u32string::npos || end - at > longestTitle)
            continue;
        if (std::vector<std::string> festivals = festivalsNamed(words.substr(at, end - at));
            !festivals.empty())
            return festivals;
    }
    return {};
}

// "一、延长2020年春节假期至2月2日": an item without a heading names its festival in its first
// sentence (of its lines joined), and is headed by it; else by the title's festival.
void nameFromFirstSentence(Item &item, std::u32string_view body,
                           const std::vector<std::string> &ofTitle)
{
    const std::size_t sentenceEnd = std::min(body.find(U'。'), body.find(U'\n'));
    item.festivals = festivalsNamed(body.substr(0, sentenceEnd));
    if (item.festivals.empty())
        item.festivals = ofTitle;
    for (const std::string &festival : item.festivals)
        item.heading += (item.heading.empty() ? "" : "、") + festival;
}

// A page copied from a PDF breaks its lines anywhere, inside a date ("4月28\n日") or a word
// ("上\n班"): a line goes on in the next unless it ends a clause as a chat message does,
// without a mark ("5月1日至5日放假\n4月27日上班").
std::u32string joinedLines(std::u32string_view body)
{
    std::u32string joined;
    joined.reserve(body.size());
    bool skipMarks = false;
    for (std::size_t at = 0; at < body.size(); ++at) {
        const char32_t character = body[at];
        if (skipMarks && (isBlank(character) || (isLineMark(character) && character != U'至')))
            continue;
        skipMarks = false;
        if (character != U'\n') {
            joined += character;
            continue;
        }
        const std::size_t last = joined.find_last_not_of(U' ');
        const char32_t before = last == std::u32string::npos ? U'\n' : joined[last];
        const bool daysStatedEnd = before == U'天' && last > 0 && isDigit(joined[last - 1]);
        // Not where the next line goes on a word: "假\n期", "休\n息".
        std::size_t next = at + 1;
        while (next < body.size() && (isBlank(body[next]) || body[next] == U'\n'))
            ++next;
        const std::u32string word{before, next < body.size() ? body[next] : U'\n'};
        const bool wordGoesOn
            = word == U"假期" || word == U"假日" || word == U"休息" || word == U"休假";
        if ((std::u32string_view(U"假休班").find(before) != std::u32string_view::npos
             && !wordGoesOn)
            || daysStatedEnd)
            joined += U'\n';
        // What a chat's quoting or a list puts before the next line is no part of the sentence;
        // a dash there may join a range.
        skipMarks = true;
    }
    return joined;
}

// Where the text first writes a month ("5月", also broken over lines, "5\n月"); its end where
// it writes none.
std::size_t firstMonth(std::u32string_view text)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!isDigit(text[at]))
            continue;
        std::size_t next = at + 1;
        while (next < text.size() && (isBlank(text[next]) || text[next] == U'\n'))
            ++next;
        if (next < text.size() && text[next] == U'月')
            return at;
    }
    return text.size();
}

// A sentence that writes a date and a word that gives days ("延长…假\n\n期至2月2日"), however
// its lines are broken.
bool sentenceGivesDays(std::u32string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find_first_of(U"。;", at), text.size());
        std::u32string words = headingWords(text, at, end);
        std::erase(words, U' ');
        const auto has = [&words](std::u32string_view word) {
            return words.find(word) != std::u32string::npos;
        };
        if (firstMonth(words) < words.size()
            && (has(U"放假") || has(U"调休") || has(U"上班") || has(U"补休") || has(U"延长")))
            return true;
        at = end + 1;
    }
    return false;
}

// The words from `from` on, after line ends, blanks and marks, to show which text is meant.
std::u32string wordsFrom(std::u32string_view text, std::size_t from)
{
    while (from < text.size() && text[from] == U'\n')
        from = lineWordsAt(text, from + 1);
    from = lineWordsAt(text, from);
    constexpr std::size_t wordsShown = 8;
    const std::size_t wordsEnd
        = std::min(std::max(text.find_first_of(U":,。\n", from), from + 1), from + wordsShown);
    return std::u32string(text.substr(from, std::min(wordsEnd, text.size()) - from));
}

// The words that begin the line holding `at`.
std::u32string lineWords(std::u32string_view text, std::size_t at)
{
    const std::size_t lineStart = text.rfind(U'\n', at);
    return wordsFrom(text, lineStart == std::u32string_view::npos ? 0 : lineStart + 1);
}

// Where text that is no part of the item begins in its body, at the start of a line after its
// first (after the first that writes a month, where the item is the whole text, its title
// too): a label that names no festival ("相关新闻：", "延伸阅读："), the closing words or the
// signature and its date, a line naming a festival the item does not name; or after a sentence
// without a date. The end of the body where there is none.
std::size_t textAfterItem(std::u32string_view body, const std::vector<std::string> &festivals,
                          bool wholeText)
{
    constexpr std::array<std::u32string_view, 8> closingWords{
        U"节假日期间", U"国务院办公厅", U"延伸阅读", U"相关新闻",
        U"相关阅读",   U"相关链接",     U"责任编辑", U"【"};
    const std::size_t from = wholeText ? firstMonth(body) : 0;
    std::size_t cut = body.size();
    for (std::size_t lineEnd = body.find(U'\n', from); lineEnd != std::u32string_view::npos;
         lineEnd = body.find(U'\n', lineEnd + 1)) {
        const std::size_t at = lineWordsAt(body, lineEnd + 1);
        const std::u32string_view line = body.substr(at, body.find(U'\n', at) - at);
        // The festivals named from here to the end of the sentence, its line ends left out
        // ("国\n庆节").
        const std::vector<std::string> named = festivalsNamed(
            headingWords(body, at, std::min(body.find_first_of(U"。;", at), body.size())));
        const bool otherFestival
            = std::any_of(named.begin(), named.end(), [&](const std::string &f) {
                  return std::find(festivals.begin(), festivals.end(), f) == festivals.end();
              });
        std::u32string words(line);
        std::erase(words, U' ');
        // The signature's date, a line of its own: "2025年11月4日".
        const bool dateAlone = words.find(U'年') != std::u32string::npos
            && words.find_first_not_of(U"0123456789年月日") == std::u32string::npos;
        if (otherFestival || dateAlone || headingEnd(body, at, false, false)
            || std::any_of(
                closingWords.begin(), closingWords.end(),
                [&words](std::u32string_view closing) { return words.starts_with(closing); })) {
            cut = lineEnd;
            break;
        }
    }
    // A sentence without a date after one with ("各地区、各部门要抓紧做好相关工作安排。",
    // "三、春节期间…" printed without their numbers) ends what the item says.
    bool dated = false;
    for (std::size_t at = from; at < cut;) {
        const std::size_t end = body.find_first_of(U"。;", at);
        if (end == std::u32string_view::npos || end >= cut)
            break;
        const std::u32string_view sentence = body.substr(at, end - at);
        const bool writesDate = std::any_of(sentence.begin(), sentence.end(), isDigit);
        if (dated && !writesDate && !withoutLineEnds(body.substr(end + 1, cut - end - 1)).empty())
            return end + 1;
        dated = dated || writesDate;
        at = end + 1;
    }
    return cut;
}

std::optional<Item> readItem(std::u32string_view text, const ItemStart &start, std::size_t end,
                             int order, const std::vector<std::string> &ofTitle)
{
    std::size_t bodyAt = start.bodyAt;
    while (bodyAt < end && isBlank(text[bodyAt]))
        ++bodyAt;
    Item item = itemNumbered(start.number.value_or(order));
    const std::optional<Heading> heading = headingOf(text, bodyAt, end, start.number.has_value());
    // Lines that may or may not be one heading name no festival for certain: refused.
    if (heading && heading->uncertain) {
        item.heading = toUtf8(heading->words);
        return item;
    }
    if (heading) {
        item.festivals = festivalsNamed(heading->words);
        if (!item.festivals.empty()) {
            item.heading = toUtf8(heading->words);
            item.headed = true;
            bodyAt = heading->colon + 1;
        }
    }
    std::u32string_view body = text.substr(bodyAt, end - bodyAt);
    if (!item.headed)
        nameFromFirstSentence(item, joinedLines(body), ofTitle);
    const std::size_t after
        = textAfterItem(body, item.festivals, start.at == 0 && start.bodyAt == 0 && !start.number);
    // Days there, of their own or of a sentence the end of the item would cut, might be the
    // item's, or another's: refused, never added nor dropped.
    if (after < body.size()
        && SpanReader(joinedLines(body)).read().size()
            != SpanReader(joinedLines(body.substr(0, after))).read().size())
        item.daysAfter = wordsFrom(body, after);
    body = body.substr(0, after);
    const std::u32string joined = joinedLines(body);
    SpanReader spanReader(joined);
    item.spans = spanReader.read();
    // A paragraph without a heading gives its days in its first sentence ("一、2019年5月1日至4日
    // 放假调休…"); one whose first sentence writes no date ("三、春节期间，要妥善安排好值班…")
    // is no item, whatever follows it.
    if (const std::size_t month = firstMonth(joined); !item.headed && item.daysAfter.empty()
        && !item.spans.empty() && month > joined.find_first_of(U"。;"))
        item.daysAfter = lineWords(joined, month);
    // A lengthening ends with its sentence ("延长…至2月2日，3日起正常上班。"): a date after it
    // is no part of it.
    const bool lengthens = std::any_of(item.spans.begin(), item.spans.end(), [](const Span &span) {
        return span.kind == SpanKind::Extension;
    });
    if (const std::size_t sentenceEnd = joined.find_first_of(U"。;", joined.find(U"延长"));
        lengthens && item.daysAfter.empty() && sentenceEnd != std::u32string::npos) {
        const std::size_t month
            = sentenceEnd + firstMonth(std::u32string_view(joined).substr(sentenceEnd));
        // Named by the words that begin its line, or its sentence where that line is the
        // lengthening's.
        const std::size_t lineEnd = joined.rfind(U'\n', month);
        if (month < joined.size())
            item.daysAfter = wordsFrom(joined,
                                       lineEnd == std::u32string::npos || lineEnd < sentenceEnd
                                           ? sentenceEnd + 1
                                           : lineEnd + 1);
    }
    item.unknownCharacter = spanReader.unknownCharacter();
    DaysStated stated = daysStated(joined);
    item.daysStated = std::move(stated.days);
    item.daysStatedUnreadable = std::move(stated.unreadable);
    item.joinsWeekend = joined.find(U"连休") != std::u32string::npos;
    for (const std::string &festival : item.festivals) {
        if (!ofTitle.empty()
            && std::find(ofTitle.begin(), ofTitle.end(), festival) == ofTitle.end()) {
            for (const std::string &named : ofTitle)
                item.outsideTitle += (item.outsideTitle.empty() ? "" : "、") + named;
            break;
        }
    }
    // A numbered item with days is kept whatever it names, so that one for a festival
    // unknown here ("十一：", 植树节) is refused, not dropped.
    const bool unknown = item.festivals.empty() && start.number && !item.spans.empty();
    if (unknown)
        item.heading = heading ? toUtf8(heading->words) : std::string();
    // One that names a festival and writes a date, or a character unknown in one, is kept too:
    // where no day off is read from it, that is refused, not passed over.
    const bool writesDate = firstMonth(joined) < joined.size();
    if (item.headed || unknown || !item.daysAfter.empty()
        || (!item.festivals.empty()
            && (!item.spans.empty() || writesDate || item.unknownCharacter)))
        return item;
    return std::nullopt;
}

} // namespace

std::vector<Item> readItems(std::u32string_view plainText)
{
    std::vector<ItemStart> starts = itemStarts(plainText);
    // The whole text is one where none starts.
    if (starts.empty())
        starts.push_back({0, 0, std::nullopt});
    const std::u32string_view preamble = plainText.substr(0, starts.front().at);
    const std::vector<std::string> ofTitle = titleFestivals(preamble);
    std::vector<Item> items;
    // Days the preamble gives, or a sentence of it that seems to, are of no item: a first item
    // whose number and heading are not read as such ("1\n、延长…") would else be left out
    // without a word.
    if (!SpanReader(joinedLines(preamble)).read().empty() || sentenceGivesDays(preamble))
        items.push_back(itemNumbered(0));
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1].at : plainText.size();
        if (std::optional<Item> item
            = readItem(plainText, starts[i], end, static_cast<int>(i) + 1, ofTitle))
            items.push_back(std::move(*item));
    }
    return items;
}

std::u32string_view preambleOf(std::u32string_view plainText)
{
    const std::vector<ItemStart> starts = itemStarts(plainText);
    if (!starts.empty())
        return plainText.substr(0, starts.front().at);
    // A paragraph without a heading ("延长2020年春节假期至2月2日…") follows the lines without a
    // date before it.
    std::size_t lineStart = 0;
    for (std::size_t end; (end = plainText.find(U'\n', lineStart)) != std::u32string_view::npos;
         lineStart = end + 1) {
        if (plainText.substr(lineStart, end - lineStart).find(U'月') != std::u32string_view::npos)
            break;
    }
    return plainText.substr(0, lineStart);
}

NoticeProblem itemProblem(const Item &item, NoticeProblemKind kind, std::optional<CalendarDate> day,
                          std::u32string_view written)
{
    return NoticeProblem{.item = item.number,
                         .heading = item.heading,
                         .kind = kind,
                         .day = day,
                         .written = toUtf8(written)};
}

} // namespace noticeReading
