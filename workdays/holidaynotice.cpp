#include "workdays/holidaynotice.h"

#include "dates/lunarcalendar.h"
#include "dates/utf8.h"
#include "workdays/festivalnames.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <set>

namespace {

// The text is read as characters, with the signs that come in two widths written one way: the
// ASCII digits, ':' ',' ';' '(' ')', '。' for a full stop, '至' for every dash of a range and a
// blank for every blank. A byte that is not UTF-8 counts as a blank.
std::u32string normalized(std::string_view text)
{
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty()) {
        const std::optional<char32_t> taken = takeCharacter(text);
        if (!taken) {
            text.remove_prefix(1);
            characters += U' ';
            continue;
        }
        char32_t character = *taken;
        if (character >= U'０' && character <= U'９')
            character = U'0' + (character - U'０');
        switch (character) {
        case U'：':
            character = U':';
            break;
        case U'，':
            character = U',';
            break;
        case U'；':
            character = U';';
            break;
        case U'（':
            character = U'(';
            break;
        case U'）':
            character = U')';
            break;
        case U'.':
        case U'．':
            character = U'。';
            break;
        case U'-':
        case U'－':
        case U'–':
        case U'—':
        case U'―':
        case U'~':
        case U'～':
            character = U'至';
            break;
        case U'\r':
            character = U'\n';
            break;
        case U'\t':
        case U'\u00A0':
        case U'\u3000':
            character = U' ';
            break;
        default:
            break;
        }
        characters += character;
    }
    return characters;
}

std::string utf8(std::u32string_view text)
{
    std::string bytes;
    for (const char32_t character : text) {
        if (character < 0x80) {
            bytes += static_cast<char>(character);
        } else if (character < 0x800) {
            bytes += static_cast<char>(0xC0 | (character >> 6));
            bytes += static_cast<char>(0x80 | (character & 0x3F));
        } else if (character < 0x10000) {
            bytes += static_cast<char>(0xE0 | (character >> 12));
            bytes += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (character & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (character >> 18));
            bytes += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (character & 0x3F));
        }
    }
    return bytes;
}

bool isDigit(char32_t character)
{
    return character >= U'0' && character <= U'9';
}

bool isBlank(char32_t character)
{
    return character == U' ';
}

// The festivals by the words the notices name them with, each as the schedule names it.
struct FestivalWord
{
    std::u32string_view word;
    std::string_view festival;
};
using namespace festivalName;
constexpr std::array festivalWords{
    FestivalWord{U"元旦", newYearsDay},
    FestivalWord{U"春节", springFestival},
    FestivalWord{U"清明", qingming},
    FestivalWord{U"劳动节", "劳动节"},
    FestivalWord{U"五一", "劳动节"},
    FestivalWord{U"端午", dragonBoat},
    FestivalWord{U"中秋", midAutumn},
    FestivalWord{U"国庆", nationalDay},
    FestivalWord{U"抗日战争", "抗战胜利70周年纪念日"},
    FestivalWord{U"抗战胜利", "抗战胜利70周年纪念日"},
};

// The festivals a text names, each once, in the order they first appear.
std::vector<std::string> festivalsNamed(std::u32string_view text)
{
    std::vector<std::pair<std::size_t, std::string_view>> found;
    for (const FestivalWord &word : festivalWords) {
        const std::size_t at = text.find(word.word);
        if (at != std::u32string_view::npos)
            found.emplace_back(at, word.festival);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> festivals;
    for (const auto &[at, festival] : found) {
        if (std::find(festivals.begin(), festivals.end(), festival) == festivals.end())
            festivals.emplace_back(festival);
    }
    return festivals;
}

bool startsWithFestival(std::u32string_view text)
{
    return std::any_of(festivalWords.begin(), festivalWords.end(),
                       [text](const FestivalWord &word) { return text.starts_with(word.word); });
}

// 一 to 九十九, or nothing.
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
    const std::optional<int> tens = ten == 0 ? 1 : ten == 1 ? digit(text[0]) : std::nullopt;
    const std::optional<int> units = ten + 1 == text.size() ? 0
        : ten + 2 == text.size()                            ? digit(text[ten + 1])
                                                            : std::nullopt;
    if (!tens || !units)
        return std::nullopt;
    return *tens * 10 + *units;
}

// A day of the Chinese calendar, as a note names it: "农历腊月二十八", "农历除夕".
struct LunarNote
{
    int month = 0;
    int day = 0;
    bool newYearsEve = false;
};

std::optional<LunarNote> lunarNote(std::u32string_view note)
{
    const std::size_t at = note.find(U"农历");
    if (at == std::u32string_view::npos)
        return std::nullopt;
    note.remove_prefix(at + 2);
    if (note.starts_with(U"除夕"))
        return LunarNote{.newYearsEve = true};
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
    LunarNote lunar;
    for (const auto &[name, month] : months) {
        if (note.starts_with(name)) {
            lunar.month = month;
            note.remove_prefix(name.size());
            break;
        }
    }
    if (lunar.month == 0)
        return std::nullopt;
    std::size_t length = 0;
    while (length < note.size() && length < 3
           && std::u32string_view(U"初一二三四五六七八九十廿").find(note[length])
               != std::u32string_view::npos)
        ++length;
    const std::u32string_view day = note.substr(0, length);
    std::optional<int> number;
    if (day.starts_with(U"初")) {
        number = chineseNumber(day.substr(1));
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
    lunar.day = *number;
    return lunar;
}

// 1 = Monday ... 7 = Sunday, from "星期一", "周日", "礼拜天".
std::optional<int> weekdayNote(std::u32string_view note)
{
    for (const std::u32string_view word : {U"星期", U"礼拜", U"周"}) {
        const std::size_t at = note.find(word);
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
    std::optional<int> daysStated; // "共9天"
};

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
    // "2月3日（星期一）起正常上班" is no make-up day.
    if (has(U"上班") && !has(U"正常上班") && !has(U"照常上班"))
        return SpanKind::MakeUp;
    if (has(U"延长"))
        return SpanKind::Extension;
    // "照常公休" and "为法定节假日" name days without giving them off.
    if (has(U"放假") || has(U"补休"))
        return SpanKind::DayOff;
    return std::nullopt;
}

// The dates of an item's body, clause by clause; a date without its month or year takes them
// from the date before it in the item. Dates inside parentheses are notes, not days.
std::vector<Span> readSpans(std::u32string_view body)
{
    std::vector<Span> spans;
    std::optional<WrittenDate> previous;
    std::size_t at = 0;
    const auto number = [&] {
        int value = 0;
        std::size_t digits = 0;
        for (; at < body.size() && isDigit(body[at]); ++at, ++digits)
            value = digits < 6 ? value * 10 + static_cast<int>(body[at] - U'0') : value;
        return std::pair(value, digits);
    };
    // Dates alone before a comma are listed with the next clause's ("2月14日（周六），2月28日
    // （周六）上班").
    std::vector<Span> listed;
    while (at < body.size()) {
        std::vector<Span> clause = std::move(listed);
        listed.clear();
        std::u32string words;
        enum class Last { Other, Date, RangeEnd } last = Last::Other;
        bool rangePending = false;
        for (; at < body.size() && !isClauseEnd(body[at]); ++at) {
            const char32_t character = body[at];
            if (character == U'(') {
                std::size_t end = at + 1;
                while (end < body.size() && body[end] != U')' && body[end] != U'\n')
                    ++end;
                const std::u32string_view note = body.substr(at + 1, end - at - 1);
                if (last != Last::Other) {
                    for (WrittenDate *date : {&clause.back().first, &clause.back().last}) {
                        if (last == Last::RangeEnd && date == &clause.back().first)
                            continue;
                        date->weekday = weekdayNote(note);
                        date->lunar = lunarNote(note);
                    }
                }
                at = end < body.size() && body[end] == U')' ? end : end - 1;
                continue;
            }
            if (isBlank(character))
                continue;
            if (character == U'至') {
                rangePending = last == Last::Date;
                continue;
            }
            rangePending = rangePending && isDigit(character);
            if (!isDigit(character)) {
                words += character;
                last = Last::Other;
                continue;
            }
            const std::size_t start = at;
            WrittenDate date;
            auto [value, digits] = number();
            // Back to the last digit when no date follows, so that the loop goes on after it.
            const auto noDate = [&] {
                --at;
                last = Last::Other;
                rangePending = false;
            };
            if (at < body.size() && body[at] == U'年' && digits == 4) {
                date.year = value;
                ++at;
                if (at >= body.size() || !isDigit(body[at])) {
                    noDate();
                    continue;
                }
                std::tie(value, digits) = number();
            }
            if (at < body.size() && body[at] == U'月' && digits <= 2) {
                date.month = value;
                ++at;
                if (at >= body.size() || !isDigit(body[at])) {
                    noDate();
                    continue;
                }
                std::tie(value, digits) = number();
            }
            const bool dayOnly = date.month == 0;
            if (at >= body.size() || body[at] != U'日' || digits > 2
                || (dayOnly && (date.year || !previous))) {
                noDate();
                continue;
            }
            date.day = value;
            date.text = body.substr(start, at + 1 - start);
            if (dayOnly) {
                date.month = previous->month;
                date.year = previous->year;
            }
            if (rangePending) {
                clause.back().last = date;
                last = Last::RangeEnd;
            } else {
                clause.push_back(Span{SpanKind::DayOff, date, date});
                last = Last::Date;
            }
            previous = date;
            rangePending = false;
        }
        const bool listGoesOn = at < body.size() && body[at] == U','
            && words.find_first_not_of(U'、') == std::u32string::npos;
        ++at;
        if (const std::optional<SpanKind> kind = clauseKind(words)) {
            for (Span &span : clause) {
                span.kind = *kind;
                spans.push_back(std::move(span));
            }
        } else if (listGoesOn) {
            listed = std::move(clause);
        }
    }
    return spans;
}

// The length of the break as the item gives it: "共9天".
std::optional<int> daysStated(std::u32string_view body)
{
    for (std::size_t at = body.find(U'共'); at != std::u32string_view::npos;
         at = body.find(U'共', at + 1)) {
        std::size_t end = at + 1;
        int days = 0;
        for (; end < body.size() && end < at + 4 && isDigit(body[end]); ++end)
            days = days * 10 + static_cast<int>(body[end] - U'0');
        if (end > at + 1 && end < body.size() && body[end] == U'天')
            return days;
    }
    return std::nullopt;
}

bool isItemEnd(char32_t character)
{
    return character == U'。' || character == U';' || character == U'\n';
}

// An item begins with its number ("三、") or with a heading at the start of a line
// ("清明节："); it ends where the next begins. The text before the first is the preamble and
// names no days.
std::vector<Item> readItems(std::u32string_view text)
{
    struct Start
    {
        std::size_t at;
        std::size_t bodyAt;
        std::optional<int> number;
    };
    // A heading is short and ends at a colon.
    const auto headingEnd = [text](std::size_t from) -> std::optional<std::size_t> {
        constexpr std::size_t longestHeading = 30;
        for (std::size_t at = from; at < text.size() && at <= from + longestHeading; ++at) {
            if (text[at] == U':')
                return at;
            if (isItemEnd(text[at]))
                return std::nullopt;
        }
        return std::nullopt;
    };
    constexpr std::u32string_view numerals = U"一二三四五六七八九十";
    std::vector<Start> starts;
    bool lineStart = true;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char32_t before = at == 0 ? U'\n' : text[at - 1];
        lineStart = before == U'\n' || (lineStart && isBlank(before));
        if (isBlank(text[at]))
            continue;
        if (before == U'\n' || isItemEnd(before) || before == U':' || isBlank(before)) {
            std::size_t end = at;
            while (end < text.size() && end < at + 3
                   && numerals.find(text[end]) != std::u32string_view::npos)
                ++end;
            const std::optional<int> number
                = end > at ? chineseNumber(text.substr(at, end - at)) : std::nullopt;
            if (number && end < text.size() && (text[end] == U'、' || text[end] == U'。')) {
                starts.push_back({at, end + 1, number});
                at = end;
                continue;
            }
        }
        if (const std::optional<std::size_t> colon = headingEnd(at); lineStart && colon) {
            const std::u32string_view heading = text.substr(at, *colon - at);
            if (!festivalsNamed(heading).empty() && heading.find(U"通知") == std::u32string::npos)
                starts.push_back({at, at, std::nullopt});
        }
    }
    if (starts.empty())
        starts.push_back({0, 0, std::nullopt});

    std::vector<Item> items;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1].at : text.size();
        std::size_t bodyAt = starts[i].bodyAt;
        while (bodyAt < end && isBlank(text[bodyAt]))
            ++bodyAt;
        Item item{.number = starts[i].number.value_or(static_cast<int>(i) + 1),
                  .heading = {},
                  .festivals = {},
                  .headed = false,
                  .spans = {},
                  .daysStated = {}};
        std::u32string_view heading;
        if (const std::optional<std::size_t> colon = headingEnd(bodyAt); colon && *colon < end) {
            heading = text.substr(bodyAt, *colon - bodyAt);
            while (!heading.empty() && isBlank(heading.back()))
                heading.remove_suffix(1);
            item.festivals = festivalsNamed(heading);
            if (!item.festivals.empty()) {
                item.heading = utf8(heading);
                item.headed = true;
                bodyAt = *colon + 1;
            }
        }
        const std::u32string_view body = text.substr(bodyAt, end - bodyAt);
        if (!item.headed) {
            // "一、延长2020年春节假期至2月2日": the festival is named in the first sentence.
            const std::size_t sentenceEnd = std::min(body.find(U'。'), body.find(U'\n'));
            item.festivals = festivalsNamed(body.substr(0, sentenceEnd));
            for (const std::string &festival : item.festivals)
                item.heading += (item.heading.empty() ? "" : "、") + festival;
        }
        item.spans = readSpans(body);
        item.daysStated = daysStated(body);
        // A numbered item with days is kept whatever it names, so that one for a festival
        // unknown here ("十一：", 植树节) is refused, not dropped.
        const bool unknown = item.festivals.empty() && starts[i].number && !item.spans.empty();
        if (unknown)
            item.heading = utf8(heading);
        if (item.headed || unknown || (!item.festivals.empty() && !item.spans.empty()))
            items.push_back(std::move(item));
    }
    return items;
}

// The year of a notice's title or preamble: "关于2026年部分节假日安排", "延长2020年春节假期".
std::optional<int> yearArranged(std::u32string_view text)
{
    for (std::size_t at = 0; at + 4 < text.size(); ++at) {
        if ((at > 0 && isDigit(text[at - 1]))
            || !std::all_of(text.begin() + at, text.begin() + at + 4, isDigit))
            continue;
        const std::u32string_view after = text.substr(at + 4);
        if (after.starts_with(U"年")
            && (startsWithFestival(after.substr(1))
                || after.substr(1).starts_with(U"部分节假日"))) {
            int year = 0;
            for (std::size_t i = at; i < at + 4; ++i)
                year = year * 10 + static_cast<int>(text[i] - U'0');
            return year;
        }
    }
    return std::nullopt;
}

bool isNewYearItem(const Item &item)
{
    return item.festivals.front() == newYearsDay;
}

// Whether an item's day belongs to the arrangement of `year`: a 元旦 day may be in the December
// before.
bool isOfYear(CalendarDate day, const Item &item, int year)
{
    return day.year() == year
        || (isNewYearItem(item) && day.month() == 12 && day.year() == year - 1);
}

// A date of the notice's year: a December date of a 元旦 item is of the year before, and a
// range that runs into January ends in the year after its first day.
std::pair<std::optional<CalendarDate>, std::optional<CalendarDate>>
spanDates(const Span &span, const Item &item, int year)
{
    const auto yearOf = [&](const WrittenDate &date) {
        return date.year.value_or(date.month == 12 && isNewYearItem(item) ? year - 1 : year);
    };
    const int firstYear = yearOf(span.first);
    int lastYear = yearOf(span.last);
    if (!span.last.year && lastYear == firstYear && span.last.month < span.first.month)
        ++lastYear;
    return {CalendarDate::fromYmd(firstYear, span.first.month, span.first.day),
            CalendarDate::fromYmd(lastYear, span.last.month, span.last.day)};
}

bool lunarNoteHolds(const LunarNote &note, CalendarDate date)
{
    if (note.newYearsEve) {
        const std::optional<CalendarDate> next = date.addDays(1);
        const std::optional<LunarDate> lunar = next ? lunar::fromDate(*next) : std::nullopt;
        return lunar && lunar->month == 1 && !lunar->leap && lunar->day == 1;
    }
    const std::optional<LunarDate> lunar = lunar::fromDate(date);
    return lunar && lunar->month == note.month && !lunar->leap && lunar->day == note.day;
}

// The day a festival's break must hold, where it moves with the Chinese calendar.
std::optional<CalendarDate> anchorDay(std::string_view festival, int year)
{
    if (festival == springFestival)
        return lunar::festivalDay(lunar::Festival::SpringFestival, year);
    constexpr int qingmingTerm = 6; // 小寒, 大寒, 立春, 雨水, 惊蛰, 春分, 清明
    if (festival == qingming)
        return lunar::solarTermDay(year, qingmingTerm);
    if (festival == dragonBoat)
        return lunar::festivalDay(lunar::Festival::DragonBoat, year);
    if (festival == midAutumn)
        return lunar::festivalDay(lunar::Festival::MidAutumn, year);
    return std::nullopt;
}

// Whether every date the items write would be right in `year`: there is such a day, its
// weekday and its Chinese calendar date are those its note gives, and each break that moves
// with the Chinese calendar holds its festival's day (or is a weekend away from it).
bool fitsYear(const std::vector<Item> &items, int year)
{
    for (const Item &item : items) {
        std::optional<CalendarDate> firstOff;
        std::optional<CalendarDate> lastOff;
        for (const Span &span : item.spans) {
            const auto [first, last] = spanDates(span, item, year);
            if (!first || !last)
                return false;
            for (const auto &[date, written] :
                 {std::pair(*first, &span.first), std::pair(*last, &span.last)}) {
                if ((written->weekday && date.weekday() != *written->weekday)
                    || (written->lunar && !lunarNoteHolds(*written->lunar, date)))
                    return false;
            }
            if (span.kind == SpanKind::DayOff) {
                firstOff = std::min(firstOff.value_or(*first), *first);
                lastOff = std::max(lastOff.value_or(*last), *last);
            }
        }
        for (const std::string &festival : item.festivals) {
            const std::optional<CalendarDate> anchor = anchorDay(festival, year);
            constexpr int weekend = 2;
            if (anchor && firstOff
                && (CalendarDate::daysBetween(*firstOff, *anchor) < -weekend
                    || CalendarDate::daysBetween(*anchor, *lastOff) < -weekend))
                return false;
        }
    }
    return true;
}

// A text of the items alone may write no year at all: it is the year its dates fit, among
// those since 2008, the first whose notice had this form (清明节, 端午节 and 中秋节 among the
// festivals); the nearest to the one expected where several do. Dates that every year fits (no
// weekday, no note) say nothing of the year; dates that none fits contradict themselves, and
// are read as the year expected so that what contradicts it can be named.
std::optional<int> yearFitted(const std::vector<Item> &items, std::optional<int> yearExpected)
{
    constexpr int firstYear = 2008;
    std::vector<int> fitting;
    for (int year = firstYear; year <= lunar::lastYear; ++year) {
        if (fitsYear(items, year))
            fitting.push_back(year);
    }
    if (fitting.size() == 1)
        return fitting.front();
    if (fitting.empty())
        return yearExpected;
    const bool everyYearFits = fitting.size() == std::size_t(lunar::lastYear - firstYear + 1);
    if (everyYearFits || !yearExpected)
        return std::nullopt;
    const auto distance = [&](int year) { return std::abs(year - *yearExpected); };
    std::sort(fitting.begin(), fitting.end(),
              [&](int a, int b) { return distance(a) < distance(b); });
    if (distance(fitting[0]) == distance(fitting[1]))
        return std::nullopt;
    return fitting.front();
}

// The latest arrangement a year written with a day names: "2018年12月30日至2019年1月1日" in a
// 2019 notice, and "2011年12月31日（星期六）上班" in a 元旦 item of 2012.
std::optional<int> yearWritten(const std::vector<Item> &items)
{
    std::optional<int> latest;
    for (const Item &item : items) {
        for (const Span &span : item.spans) {
            for (const WrittenDate *date : {&span.first, &span.last}) {
                if (!date->year)
                    continue;
                const int year = *date->year + (date->month == 12 && isNewYearItem(item) ? 1 : 0);
                latest = std::max(latest.value_or(year), year);
            }
        }
    }
    return latest;
}

// Every day of a span, or its two ends where it is written backwards.
std::vector<CalendarDate> spanDays(CalendarDate first, CalendarDate last)
{
    if (last < first)
        return {first, last};
    std::vector<CalendarDate> days{first};
    while (days.back() < last)
        days.push_back(*days.back().addDays(1));
    return days;
}

struct ItemDays
{
    std::set<CalendarDate> daysOff;
    std::set<CalendarDate> makeUpDays;
    bool extension = false;
};

// A break takes in the weekends inside it and those next to it that no item names: the notices
// count "与周末连休" and a 补休 after a weekend so, and list such weekends as days off. Where
// the item gives the break's length ("共9天", which counts every day of it), a weekend joins
// only within it, so that a make-up day the text lost does not lengthen the break.
void fillWeekends(ItemDays &days, const Item &item, int year, const std::set<CalendarDate> &named)
{
    if (days.daysOff.empty() || days.extension)
        return;
    const auto free = [&](std::optional<CalendarDate> day) {
        return day && isWeekend(*day) && !named.contains(*day) && isOfYear(*day, item, year);
    };
    const CalendarDate first = *days.daysOff.begin();
    const CalendarDate last = *days.daysOff.rbegin();
    for (const CalendarDate day : spanDays(first, last)) {
        if (free(day))
            days.daysOff.insert(day);
    }
    const auto room
        = [&] { return !item.daysStated || days.daysOff.size() < std::size_t(*item.daysStated); };
    for (std::optional<CalendarDate> day = first.addDays(-1); room() && free(day);
         day = day->addDays(-1))
        days.daysOff.insert(*day);
    for (std::optional<CalendarDate> day = last.addDays(1); room() && free(day);
         day = day->addDays(1))
        days.daysOff.insert(*day);
}

// The days of one item, festival by festival. A merged item (中秋节、国庆节 in either order)
// names its days as the published years do: the day of 中秋 is 中秋节 and every other day,
// the make-up days too, 国庆节; but 中秋 on 10月1日 stays 国庆节 (2009-10-03 and 2023-09-29
// are 中秋节, 2020-10-01 国庆节). In any other item that names several festivals, the days
// are the first one's.
std::vector<NoticeFestival> itemFestivals(const Item &item, const ItemDays &days, int year)
{
    const std::set<std::string_view> named(item.festivals.begin(), item.festivals.end());
    const bool merged = named == std::set<std::string_view>{midAutumn, nationalDay};
    const std::optional<CalendarDate> midAutumnDay
        = merged ? lunar::festivalDay(lunar::Festival::MidAutumn, year) : std::nullopt;
    const auto festivalOf = [&](CalendarDate day, ListedKind kind) -> std::string_view {
        if (!merged)
            return item.festivals.front();
        const bool midAutumnItself = kind == ListedKind::DayOff && day == midAutumnDay
            && !(day.month() == 10 && day.day() == 1);
        return midAutumnItself ? midAutumn : nationalDay;
    };
    std::vector<ListedDay> listed;
    for (const CalendarDate day : days.daysOff)
        listed.push_back(
            {day, ListedKind::DayOff, std::string(festivalOf(day, ListedKind::DayOff))});
    for (const CalendarDate day : days.makeUpDays)
        listed.push_back({day, ListedKind::MakeUpWorkday,
                          std::string(festivalOf(day, ListedKind::MakeUpWorkday))});
    std::sort(listed.begin(), listed.end(),
              [](const ListedDay &a, const ListedDay &b) { return a.date < b.date; });

    std::vector<NoticeFestival> festivals;
    for (const std::string &festival : item.festivals) {
        NoticeFestival entry{.festival = festival, .days = {}, .extension = days.extension};
        std::copy_if(listed.begin(), listed.end(), std::back_inserter(entry.days),
                     [&](const ListedDay &day) { return day.festival == festival; });
        festivals.push_back(std::move(entry));
    }
    return festivals;
}

} // namespace

std::variant<Notice, NoticeProblem> readNotice(std::string_view utf8Text,
                                               std::optional<int> yearExpected)
{
    const std::u32string text = normalized(utf8Text);
    const std::vector<Item> items = readItems(text);
    if (items.empty())
        return NoticeProblem{
            .item = 0, .heading = {}, .kind = NoticeProblemKind::NoItems, .day = {}};
    // Refused before the year is sought: its days could not be placed in one.
    if (const auto unknown = std::find_if(items.begin(), items.end(),
                                          [](const Item &item) { return item.festivals.empty(); });
        unknown != items.end())
        return NoticeProblem{.item = unknown->number,
                             .heading = unknown->heading,
                             .kind = NoticeProblemKind::UnknownFestival,
                             .day = {}};
    std::optional<int> year = yearArranged(text);
    if (!year)
        year = yearWritten(items);
    const bool yearFound = year.has_value();
    if (!year)
        year = yearFitted(items, yearExpected);
    if (!year)
        return NoticeProblem{
            .item = 0, .heading = {}, .kind = NoticeProblemKind::NoYear, .day = {}};
    if (*year < lunar::firstYear || *year > lunar::lastYear)
        return NoticeProblem{.item = 0,
                             .heading = {},
                             .kind = NoticeProblemKind::YearOutOfRange,
                             .day = {},
                             .year = *year};

    const auto problem = [](const Item &item, NoticeProblemKind kind,
                            std::optional<CalendarDate> day, std::u32string_view written = {}) {
        return NoticeProblem{.item = item.number,
                             .heading = item.heading,
                             .kind = kind,
                             .day = day,
                             .written = utf8(written)};
    };
    std::map<CalendarDate, std::pair<std::size_t, ListedKind>> named;
    std::vector<ItemDays> itemDays(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item &item = items[i];
        if (std::none_of(item.spans.begin(), item.spans.end(),
                         [](const Span &span) { return span.kind != SpanKind::MakeUp; }))
            return problem(item, NoticeProblemKind::NoDaysOff, std::nullopt);
        for (const Span &span : item.spans) {
            const auto [first, last] = spanDates(span, item, *year);
            for (const auto &[date, written] :
                 {std::pair(first, &span.first), std::pair(last, &span.last)}) {
                if (!date)
                    return problem(item, NoticeProblemKind::NoSuchDate, std::nullopt,
                                   written->text);
                if (written->weekday && date->weekday() != *written->weekday)
                    return problem(item, NoticeProblemKind::WeekdayMismatch, date);
                if (!isOfYear(*date, item, *year))
                    return problem(item, NoticeProblemKind::DayOutsideYear, date);
            }
            const ListedKind kind
                = span.kind == SpanKind::MakeUp ? ListedKind::MakeUpWorkday : ListedKind::DayOff;
            ItemDays &days = itemDays[i];
            days.extension = days.extension || span.kind == SpanKind::Extension;
            for (const CalendarDate day : spanDays(*first, *last)) {
                const auto [at, added] = named.try_emplace(day, i, kind);
                // The same day given off twice in one item ("9月3日放假", "9月3日至5日调休放假")
                // says nothing new; a make-up day listed twice is a slip.
                if (at->second.second != kind)
                    return problem(item, NoticeProblemKind::WorkdayInsideBreak, day);
                if (at->second.first != i || (!added && kind == ListedKind::MakeUpWorkday))
                    return problem(item, NoticeProblemKind::DayTwice, day);
                (kind == ListedKind::DayOff ? days.daysOff : days.makeUpDays).insert(day);
            }
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (const CalendarDate day : itemDays[i].makeUpDays) {
            for (const ItemDays &other : itemDays) {
                if (!other.extension && !other.daysOff.empty() && *other.daysOff.begin() < day
                    && day < *other.daysOff.rbegin())
                    return problem(items[i], NoticeProblemKind::WorkdayInsideBreak, day);
            }
        }
    }

    // Taken as the year expected, for want of one they fit, the items contradict nothing that
    // can be named (as a note of the Chinese calendar): they still do not say their year.
    if (!yearFound && !fitsYear(items, *year))
        return NoticeProblem{
            .item = 0, .heading = {}, .kind = NoticeProblemKind::NoYear, .day = {}};

    std::set<CalendarDate> namedDays;
    for (const auto &[day, entry] : named)
        namedDays.insert(day);
    Notice notice{.year = *year, .festivals = {}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        fillWeekends(itemDays[i], items[i], *year, namedDays);
        namedDays.insert(itemDays[i].daysOff.begin(), itemDays[i].daysOff.end());
        for (NoticeFestival &festival : itemFestivals(items[i], itemDays[i], *year))
            notice.festivals.push_back(std::move(festival));
    }
    return notice;
}

std::vector<ListedDay> applyNotice(const Notice &notice, const std::vector<ListedDay> &yearDays)
{
    std::set<std::string_view> replaced;
    std::set<CalendarDate> named;
    for (const NoticeFestival &festival : notice.festivals) {
        if (!festival.extension)
            replaced.insert(festival.festival);
        for (const ListedDay &day : festival.days)
            named.insert(day.date);
    }
    std::vector<ListedDay> days;
    std::copy_if(yearDays.begin(), yearDays.end(), std::back_inserter(days),
                 [&](const ListedDay &day) {
                     return !replaced.contains(day.festival) && !named.contains(day.date);
                 });
    for (const NoticeFestival &festival : notice.festivals) {
        if (!festival.extension)
            continue;
        const auto dayOff = [&](const ListedDay &day) {
            return day.kind == ListedKind::DayOff && day.festival == festival.festival;
        };
        std::optional<CalendarDate> from;
        for (const ListedDay &day : days) {
            if (dayOff(day))
                from = std::max(from.value_or(day.date), day.date);
        }
        std::optional<CalendarDate> to;
        for (const ListedDay &day : festival.days) {
            if (dayOff(day))
                to = std::max(to.value_or(day.date), day.date);
        }
        if (!from || !to)
            continue;
        std::erase_if(days,
                      [&](const ListedDay &day) { return day.date > *from && day.date < *to; });
        for (std::optional<CalendarDate> day = from->addDays(1); day && *day < *to;
             day = day->addDays(1)) {
            if (!named.contains(*day))
                days.push_back({*day, ListedKind::DayOff, festival.festival});
        }
    }
    for (const NoticeFestival &festival : notice.festivals)
        days.insert(days.end(), festival.days.begin(), festival.days.end());
    std::stable_sort(days.begin(), days.end(),
                     [](const ListedDay &a, const ListedDay &b) { return a.date < b.date; });
    return days;
}
