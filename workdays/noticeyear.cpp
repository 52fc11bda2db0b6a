/*
 * Finds the year a notice arranges and gives its items' dates their place in a year. arrangedYear
 * asks its sources in turn: the title, a year written with a date, and last the years in which the
 * dates hold together; a title that is there but cannot be read ends the search. That last step
 * tries candidate years through itemFitsYear, which dates the spans with spanDates and then tests
 * weekdays, lunar notes and festival days. Nothing is kept between calls, so the same items can be
 * tried against one year after another.
 */
#include "workdays/noticeyear.h"

#include "dates/lunarcalendar.h"
#include "workdays/listedday.h"
#include "workdays/mainlandfestivals.h"
#include "workdays/noticefestivals.h"
#include "workdays/noticetext.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace noticeReading {

namespace {

// The digit's value, also written in Chinese ("二〇二二年", "二零二二年").
std::optional<int> yearDigit(char32_t character)
{
    if (isDigit(character))
        return static_cast<int>(character - U'0');
    // A character's position in this string is its value, so the order matters: 二 is found at 2.
    constexpr std::u32string_view chinese = U"〇一二三四五六七八九";
    if (const std::size_t value = chinese.find(character); value != std::u32string_view::npos)
        return static_cast<int>(value);
    // The second way to write zero; it has no position of its own in the string above.
    if (character == U'零')
        return 0;
    return std::nullopt;
}

bool isBlankOrLineEnd(char32_t character)
{
    return character == U' ' || character == U'\n';
}

// The result is at most text.size(), so callers may pass it to substr even where nothing follows.
std::size_t afterBlanksAndLineEnds(std::u32string_view text, std::size_t from)
{
    while (from < text.size() && isBlankOrLineEnd(text[from]))
        ++from;
    return from;
}

// The year of a title or preamble beginning at `at`: four digits and 年, then a festival or
// 部分节假日, blanks and line ends between them read as nothing ("关于 2022\n年").
std::optional<int> yearAt(std::u32string_view text, std::size_t at)
{
    int year = 0;
    for (int digits = 0; digits < 4; ++digits) {
        // Blanks are skipped between digits but not before the first, so a year is found from its
        // first digit alone and not also from the blanks ahead of it.
        if (digits > 0)
            at = afterBlanksAndLineEnds(text, at);
        const std::optional<int> digit = at < text.size() ? yearDigit(text[at]) : std::nullopt;
        if (!digit)
            return std::nullopt;
        // For 2026 the value grows as 2, 20, 202, 2026.
        year = year * 10 + *digit;
        ++at;
    }
    at = afterBlanksAndLineEnds(text, at);
    if (at >= text.size() || text[at] != U'年')
        return std::nullopt;
    // `at` is on 年 here, so at + 1 is at most the text's size; where 年 ends the text, `after` is
    // empty and names no festival.
    const std::u32string_view after = text.substr(afterBlanksAndLineEnds(text, at + 1));
    if (startsWithFestival(after) || after.starts_with(U"部分节假日"))
        return year;
    return std::nullopt;
}

// A page's links above a notice name a year after a label or in a trail ("上一篇：…关于2021年…",
// "首页 > 专题 > 2021年春节"), which a title does not; a chat's quote marks before a line
// ("> 国务院办公厅关于…") are no trail.
bool afterPageLabel(std::u32string_view preamble, std::size_t at)
{
    // `at` must not be on a line end, or the prefix removed below would be longer than `before`.
    // The callers pass the place of a digit or of 部.
    const std::size_t lineEnd = preamble.rfind(U'\n', at);
    std::u32string_view before = preamble.substr(0, at);
    before.remove_prefix(lineEnd == std::u32string_view::npos ? 0 : lineEnd + 1);
    // Where the line holds nothing but blanks and quote marks before `at`, find_first_not_of gives
    // npos; the minimum turns that into the whole length and leaves an empty text, which has no
    // label.
    before.remove_prefix(std::min(before.find_first_not_of(U" >"), before.size()));
    return before.find_first_of(U":>") != std::u32string_view::npos;
}

// "关于2026年部分节假日安排", "延长2020年春节假期": the last before the items, that of the
// notice's own title or preamble.
std::optional<int> yearOfTitle(std::u32string_view preamble)
{
    std::optional<int> last;
    for (std::size_t at = 0; at < preamble.size(); ++at) {
        // Looks back over the same blanks and line ends that yearAt reads across, so that the tail
        // of a longer number is not taken for a year: in "12026年春节" the reading from 1 fails at
        // the 6, and the one from 2 is skipped because a digit stands before it.
        std::size_t before = at;
        while (before > 0 && isBlankOrLineEnd(preamble[before - 1]))
            --before;
        if (before > 0 && yearDigit(preamble[before - 1]))
            continue;
        if (const std::optional<int> year = yearAt(preamble, at);
            year && !afterPageLabel(preamble, at))
            last = year;
    }
    return last;
}

// A title whose year cannot be read ("关于2O22年部分节假日安排"): the items then must not choose
// one.
bool hasTitle(std::u32string_view preamble)
{
    for (std::size_t at = preamble.find(U"部分节假日安排"); at != std::u32string_view::npos;
         at = preamble.find(U"部分节假日安排", at + 1)) {
        // A mention in a link does not settle it: the search goes on to the next one, as the
        // notice's own title may stand below.
        if (!afterPageLabel(preamble, at))
            return true;
    }
    return false;
}

// Looks at the first festival alone, so an item that names 元旦 after another festival is not one.
// The item must name at least one festival.
bool isNewYearItem(const Item &item)
{
    return item.festivals.front() == festival(FestivalId::NewYearsDay).name;
}

// The latest arrangement a year written with a day names: "2011年12月31日（星期六）上班" in a
// 元旦 item is of 2012.
std::optional<int> yearOfDates(const std::vector<Item> &items)
{
    std::optional<int> latest;
    for (const Item &item : items) {
        for (const Span &span : item.spans) {
            for (const WrittenDate *date : {&span.first, &span.last}) {
                if (!date->year)
                    continue;
                // Both ends of a range lead to the same arrangement: in a 元旦 item, 2018年12月30日
                // gives 2018 + 1 and 2019年1月1日 gives 2019.
                const int year = *date->year + (date->month == 12 && isNewYearItem(item) ? 1 : 0);
                latest = std::max(latest.value_or(year), year);
            }
        }
    }
    return latest;
}

// With no items this holds for any year, which yearFitted then takes as saying nothing.
bool fitsYear(const std::vector<Item> &items, int year)
{
    return std::all_of(items.begin(), items.end(),
                       [year](const Item &item) { return itemFitsYear(item, year); });
}

// The year the most items fit, the nearest to the one expected (or the earliest) among equals;
// none where no item fits any year.
std::optional<int> yearMostFit(const std::vector<Item> &items, int firstYear,
                               std::optional<int> yearExpected)
{
    std::optional<int> best;
    // Starting from 0 with a strict comparison below keeps a year that no item fits from being
    // chosen.
    std::ptrdiff_t bestCount = 0;
    for (int year = firstYear; year <= lunar::lastYear; ++year) {
        const std::ptrdiff_t count
            = std::count_if(items.begin(), items.end(),
                            [year](const Item &item) { return itemFitsYear(item, year); });
        // Strictly nearer, so of two years at the same distance the earlier stays. With 2020
        // expected and 2018 and 2021 equal in count, 2021 wins, at distance 1 against 2.
        const bool nearer = yearExpected && best
            && std::abs(year - *yearExpected) < std::abs(*best - *yearExpected);
        if (count > bestCount || (count == bestCount && count > 0 && nearer)) {
            best = year;
            bestCount = count;
        }
    }
    return best;
}

// A single fitting year is the answer whatever was expected. With several, the expected year must
// decide, and without one, or with a tie for the nearest, there is no answer.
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
        return yearMostFit(items, firstYear, yearExpected);
    // Dates without weekday, lunar note or festival day to contradict them fit the whole range;
    // picking the expected year then would pass a guess off as a finding.
    const bool everyYearFits = fitting.size() == std::size_t(lunar::lastYear - firstYear + 1);
    if (everyYearFits || !yearExpected)
        return std::nullopt;
    const auto distance = [&](int year) { return std::abs(year - *yearExpected); };
    std::sort(fitting.begin(), fitting.end(),
              [&](int a, int b) { return distance(a) < distance(b); });
    // At least two years are left here, so fitting[1] exists. With 2020 expected, 2018 and 2022
    // are both 2 away and neither is taken; 2015 and 2021 give 2021.
    if (distance(fitting[0]) == distance(fitting[1]))
        return std::nullopt;
    return fitting.front();
}

bool lunarNoteHolds(const LunarNote &note, CalendarDate date)
{
    // The last day of the lunar year has no fixed number, as its last month has 29 or 30 days. It
    // is known by the day after it, the first of the first month.
    if (note.newYearsEve) {
        const std::optional<CalendarDate> next = date.addDays(1);
        const std::optional<LunarDate> lunar = next ? lunar::fromDate(*next) : std::nullopt;
        return lunar && lunar->month == 1 && !lunar->leap && lunar->day == 1;
    }
    const std::optional<LunarDate> lunar = lunar::fromDate(date);
    // A leap month bears the number of the month before it, so without the leap test a date could
    // match a month later. A date the lunar calendar cannot give does not hold.
    return lunar && lunar->month == note.month && !lunar->leap && lunar->day == note.day;
}

// A note that was not written passes; a written one must agree.
bool notesHold(const WrittenDate &written, CalendarDate date)
{
    return (!written.weekday || date.weekday() == *written.weekday)
        && (!written.lunar || lunarNoteHolds(*written.lunar, date));
}

} // namespace

bool itemFitsYear(const Item &item, int year)
{
    // The earliest and the latest day off over all the item's spans, whatever their order. Make-up
    // working days are checked like the others but do not widen the break.
    std::optional<CalendarDate> firstOff;
    std::optional<CalendarDate> lastOff;
    for (const Span &span : item.spans) {
        const auto [first, last] = spanDates(span, item, year);
        if (!first || !last || !notesHold(span.first, *first) || !notesHold(span.last, *last))
            return false;
        if (span.kind == SpanKind::DayOff) {
            firstOff = std::min(firstOff.value_or(*first), *first);
            lastOff = std::max(lastOff.value_or(*last), *last);
        }
    }
    // Both ends are set together, so this test covers lastOff too.
    if (!firstOff)
        return true;
    // Steps outwards until the first day that is no weekend: a break ending on a Friday is taken
    // to Sunday, and one beginning on a Monday is taken back to Saturday.
    if (item.joinsWeekend) {
        for (std::optional<CalendarDate> day = firstOff->addDays(-1); day && isWeekend(*day);
             day = day->addDays(-1))
            firstOff = day;
        for (std::optional<CalendarDate> day = lastOff->addDays(1); day && isWeekend(*day);
             day = day->addDays(1))
            lastOff = day;
    }
    return std::all_of(item.festivals.begin(), item.festivals.end(),
                       [&](const std::string &festival) {
                           // A festival without an anchor day in this year cannot speak against
                           // it. The others must all fall inside the one break, also when an item
                           // joins two festivals.
                           const std::optional<CalendarDate> anchor = anchorDay(festival, year);
                           return !anchor || (*firstOff <= *anchor && *anchor <= *lastOff);
                       });
}

std::optional<ArrangedYear> arrangedYear(std::u32string_view preamble,
                                         const std::vector<Item> &items,
                                         std::optional<int> yearExpected)
{
    // A year read in the title is taken as it is, without testing the items against it; a caller
    // that wants that must ask itemFitsYear.
    if (const std::optional<int> year = yearOfTitle(preamble))
        return ArrangedYear{*year, true};
    if (hasTitle(preamble))
        return std::nullopt;
    if (const std::optional<int> year = yearOfDates(items))
        return ArrangedYear{*year, true};
    if (const std::optional<int> year = yearFitted(items, yearExpected))
        return ArrangedYear{*year, false};
    return std::nullopt;
}

// With a 元旦 item, 2011-12-31 is of 2012, while the same date in an item of another festival is
// not.
bool isOfYear(CalendarDate day, const Item &item, int year)
{
    return day.year() == year
        || (isNewYearItem(item) && day.month() == 12 && day.year() == year - 1);
}

std::pair<std::optional<CalendarDate>, std::optional<CalendarDate>>
spanDates(const Span &span, const Item &item, int year)
{
    // A year written with the date wins over both the notice's year and the 元旦 rule.
    const auto yearOf = [&](const WrittenDate &date) {
        return date.year.value_or(date.month == 12 && isNewYearItem(item) ? year - 1 : year);
    };
    const int firstYear = yearOf(span.first);
    int lastYear = yearOf(span.last);
    // In a 元旦 item of 2019, 12月30日至1月1日 already gets 2018 and 2019 and is left alone. In another
    // item both ends start as 2019, and the end moves to 2020.
    if (!span.last.year && lastYear == firstYear && span.first.month == 12 && span.last.month == 1)
        ++lastYear;
    return {CalendarDate::fromYmd(firstYear, span.first.month, span.first.day),
            CalendarDate::fromYmd(lastYear, span.last.month, span.last.day)};
}

} // namespace noticeReading
