#include "workdays/noticeitems.h"

#include "dates/utf8.h"
#include "workdays/noticefestivals.h"
#include "workdays/noticetext.h"

#include <algorithm>
#include <cstddef>
#include <tuple>
#include <utility>

namespace noticeReading {

namespace {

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
        if (afterMark || isUnknown(body[stop])
            || body.substr(start, stop - start).find(U'月') != std::u32string_view::npos)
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
        if (at < body.size() && body[at] == U'月' && digits <= 2) {
            date.month = value;
            at = afterBlanks(at + 1);
            if (at >= body.size() || !isDigit(body[at]))
                return std::nullopt;
            std::tie(value, digits) = number();
        }
        const bool dayOnly = date.month == 0;
        if (at >= body.size() || body[at] != U'日' || digits > 2
            || (dayOnly && (date.year || !previous)))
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

// The length of the break as the item gives it: "共9天", also with blanks, "共 9 天".
std::optional<int> daysStated(std::u32string_view body)
{
    for (std::size_t at = body.find(U'共'); at != std::u32string_view::npos;
         at = body.find(U'共', at + 1)) {
        std::u32string digits;
        std::size_t end = at + 1;
        for (; end < body.size() && digits.size() < 4 && (isDigit(body[end]) || isBlank(body[end]));
             ++end) {
            if (isDigit(body[end]))
                digits += body[end];
        }
        if (!digits.empty() && digits.size() < 4 && end < body.size() && body[end] == U'天') {
            int days = 0;
            for (const char32_t digit : digits)
                days = days * 10 + static_cast<int>(digit - U'0');
            return days;
        }
    }
    return std::nullopt;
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

// An item's number at `at`, "三、" or "三。".
std::optional<ItemStart> numberAt(std::u32string_view text, std::size_t at)
{
    constexpr std::u32string_view numerals = U"一二三四五六七八九十";
    std::size_t end = at;
    while (end < text.size() && end < at + 3
           && numerals.find(text[end]) != std::u32string_view::npos)
        ++end;
    const std::optional<int> number
        = end > at ? chineseNumber(text.substr(at, end - at)) : std::nullopt;
    if (number && end < text.size() && (text[end] == U'、' || text[end] == U'。'))
        return ItemStart{at, end + 1, number};
    return std::nullopt;
}

// A heading is short and ends at a colon. A numbered item's may go on in the next line, as a PDF
// breaks it ("六、中秋节、国\n庆节："), unless that line begins an item of its own.
std::optional<std::size_t> headingEnd(std::u32string_view text, std::size_t from,
                                      bool acrossLines = false)
{
    constexpr std::size_t longestHeading = 30;
    for (std::size_t at = from; at < text.size() && at <= from + longestHeading; ++at) {
        if (text[at] == U':')
            return at;
        if (text[at] == U'\n' && acrossLines) {
            std::size_t next = at + 1;
            while (next < text.size() && isBlank(text[next]))
                ++next;
            if (!numberAt(text, next))
                continue;
        }
        if (isItemEnd(text[at]))
            return std::nullopt;
    }
    return std::nullopt;
}

// A heading at `at` that names a festival ("清明节："), not the notice's title.
bool festivalHeadingAt(std::u32string_view text, std::size_t at)
{
    const std::optional<std::size_t> colon = headingEnd(text, at);
    if (!colon)
        return false;
    const std::u32string_view heading = text.substr(at, *colon - at);
    return !festivalsNamed(heading).empty() && heading.find(U"通知") == std::u32string::npos;
}

// A PDF's line that breaks a weekday ("星期\n六、29日") leaves its numeral at the next line's
// start, where it is no item's number.
bool endsInWeekday(std::u32string_view text)
{
    const std::size_t last = text.find_last_not_of(U" \n");
    if (last == std::u32string_view::npos)
        return false;
    const std::u32string_view end = text.substr(0, last + 1);
    return end.ends_with(U"周") || end.ends_with(U"星期") || end.ends_with(U"礼拜");
}

// What a chat's quoting, a list's bullet or Markdown puts before a line (a dash is read as 至).
bool isLineMark(char32_t character)
{
    return std::u32string_view(U">》•·●■▪*#至").find(character) != std::u32string_view::npos;
}

// Where the items start; the whole text is one where none does.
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
            if (const std::optional<ItemStart> numbered = numberAt(text, at)) {
                starts.push_back(*numbered);
                // Its heading's next line, where it goes on there, begins no item.
                const std::optional<std::size_t> colon = headingEnd(text, numbered->bodyAt, true);
                at = colon ? *colon : numbered->bodyAt - 1;
                continue;
            }
        }
        if (lineStart && festivalHeadingAt(text, at))
            starts.push_back({at, at, std::nullopt});
    }
    if (starts.empty())
        starts.push_back({0, 0, std::nullopt});
    return starts;
}

// The words before an item's colon, without the blanks after them, and where they end.
struct Heading
{
    std::u32string words; // without the line break inside a numbered item's
    std::size_t colon;
};

std::optional<Heading> headingOf(std::u32string_view text, std::size_t bodyAt, std::size_t end,
                                 bool numbered)
{
    const std::optional<std::size_t> colon = headingEnd(text, bodyAt, numbered);
    if (!colon || *colon >= end)
        return std::nullopt;
    std::u32string words(text.substr(bodyAt, *colon - bodyAt));
    std::erase(words, U'\n');
    while (!words.empty() && isBlank(words.back()))
        words.pop_back();
    return Heading{std::move(words), *colon};
}

// A notice that changes one festival names it in its title ("关于调整2019年劳动节假期安排的
// 通知"), a line of the preamble that ends so, and its paragraphs need not.
std::vector<std::string> titleFestivals(std::u32string_view preamble)
{
    while (!preamble.empty()) {
        const std::size_t lineEnd = std::min(preamble.find(U'\n'), preamble.size());
        std::u32string_view line = preamble.substr(0, lineEnd);
        while (!line.empty() && isBlank(line.back()))
            line.remove_suffix(1);
        if (line.ends_with(U"通知")) {
            if (std::vector<std::string> festivals = festivalsNamed(line); !festivals.empty())
                return festivals;
        }
        preamble.remove_prefix(std::min(lineEnd + 1, preamble.size()));
    }
    return {};
}

// "一、延长2020年春节假期至2月2日": an item without a heading names its festival in its first
// sentence, and is headed by it; else by the title's festival.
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
    for (const char32_t character : body) {
        if (character != U'\n') {
            joined += character;
            continue;
        }
        const std::size_t last = joined.find_last_not_of(U' ');
        const char32_t before = last == std::u32string::npos ? U'\n' : joined[last];
        const bool daysStatedEnd = before == U'天' && last > 0 && isDigit(joined[last - 1]);
        if (std::u32string_view(U"假休班").find(before) != std::u32string_view::npos
            || daysStatedEnd)
            joined += U'\n';
    }
    return joined;
}

std::optional<Item> readItem(std::u32string_view text, const ItemStart &start, std::size_t end,
                             int order, const std::vector<std::string> &ofTitle)
{
    std::size_t bodyAt = start.bodyAt;
    while (bodyAt < end && isBlank(text[bodyAt]))
        ++bodyAt;
    Item item{.number = start.number.value_or(order),
              .heading = {},
              .festivals = {},
              .headed = false,
              .spans = {},
              .daysStated = {},
              .joinsWeekend = false,
              .unknownCharacter = {}};
    const std::optional<Heading> heading = headingOf(text, bodyAt, end, start.number.has_value());
    if (heading) {
        item.festivals = festivalsNamed(heading->words);
        if (!item.festivals.empty()) {
            item.heading = toUtf8(heading->words);
            item.headed = true;
            bodyAt = heading->colon + 1;
        }
    }
    const std::u32string_view body = text.substr(bodyAt, end - bodyAt);
    if (!item.headed)
        nameFromFirstSentence(item, body, ofTitle);
    const std::u32string joined = joinedLines(body);
    SpanReader spanReader(joined);
    item.spans = spanReader.read();
    item.unknownCharacter = spanReader.unknownCharacter();
    item.daysStated = daysStated(joined);
    item.joinsWeekend = joined.find(U"连休") != std::u32string::npos;
    // A numbered item with days is kept whatever it names, so that one for a festival
    // unknown here ("十一：", 植树节) is refused, not dropped.
    const bool unknown = item.festivals.empty() && start.number && !item.spans.empty();
    if (unknown)
        item.heading = heading ? toUtf8(heading->words) : std::string();
    if (item.headed || unknown || (!item.festivals.empty() && !item.spans.empty()))
        return item;
    return std::nullopt;
}

} // namespace

std::vector<Item> readItems(std::u32string_view plainText)
{
    const std::vector<ItemStart> starts = itemStarts(plainText);
    const std::u32string_view preamble = plainText.substr(0, starts.front().at);
    const std::vector<std::string> ofTitle = titleFestivals(preamble);
    std::vector<Item> items;
    // Days the preamble gives are of no item: a first item whose number and heading are not
    // read as such ("一 、元\n旦：") would else be left out without a word.
    if (!SpanReader(joinedLines(preamble)).read().empty())
        items.push_back(Item{.number = 0,
                             .heading = {},
                             .festivals = {},
                             .headed = false,
                             .spans = {},
                             .daysStated = {},
                             .joinsWeekend = false,
                             .unknownCharacter = {}});
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1].at : plainText.size();
        if (std::optional<Item> item
            = readItem(plainText, starts[i], end, static_cast<int>(i) + 1, ofTitle))
            items.push_back(std::move(*item));
    }
    return items;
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
