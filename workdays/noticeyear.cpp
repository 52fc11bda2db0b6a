#include "workdays/noticeyear.h"

#include "dates/lunarcalendar.h"
#include "workdays/listedday.h"
#include "workdays/mainlandfestivals.h"
#include "workdays/noticefestivals.h"
#include "workdays/noticetext.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>

namespace noticeReading {

namespace {

// "关于2026年部分节假日安排", "延长2020年春节假期".
std::optional<int> yearOfTitle(std::u32string_view text)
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
                const int year = *date->year + (date->month == 12 && isNewYearItem(item) ? 1 : 0);
                latest = std::max(latest.value_or(year), year);
            }
        }
    }
    return latest;
}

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
    std::ptrdiff_t bestCount = 0;
    for (int year = firstYear; year <= lunar::lastYear; ++year) {
        const std::ptrdiff_t count
            = std::count_if(items.begin(), items.end(),
                            [year](const Item &item) { return itemFitsYear(item, year); });
        const bool nearer = yearExpected && best
            && std::abs(year - *yearExpected) < std::abs(*best - *yearExpected);
        if (count > bestCount || (count == bestCount && count > 0 && nearer)) {
            best = year;
            bestCount = count;
        }
    }
    return best;
}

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

bool notesHold(const WrittenDate &written, CalendarDate date)
{
    return (!written.weekday || date.weekday() == *written.weekday)
        && (!written.lunar || lunarNoteHolds(*written.lunar, date));
}

} // namespace

bool itemFitsYear(const Item &item, int year)
{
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
    if (!firstOff)
        return true;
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
                           const std::optional<CalendarDate> anchor = anchorDay(festival, year);
                           return !anchor || (*firstOff <= *anchor && *anchor <= *lastOff);
                       });
}

std::optional<ArrangedYear> arrangedYear(std::u32string_view plainText,
                                         const std::vector<Item> &items,
                                         std::optional<int> yearExpected)
{
    if (const std::optional<int> year = yearOfTitle(plainText))
        return ArrangedYear{*year, true};
    if (const std::optional<int> year = yearOfDates(items))
        return ArrangedYear{*year, true};
    if (const std::optional<int> year = yearFitted(items, yearExpected))
        return ArrangedYear{*year, false};
    return std::nullopt;
}

bool isOfYear(CalendarDate day, const Item &item, int year)
{
    return day.year() == year
        || (isNewYearItem(item) && day.month() == 12 && day.year() == year - 1);
}

std::pair<std::optional<CalendarDate>, std::optional<CalendarDate>>
spanDates(const Span &span, const Item &item, int year)
{
    const auto yearOf = [&](const WrittenDate &date) {
        return date.year.value_or(date.month == 12 && isNewYearItem(item) ? year - 1 : year);
    };
    const int firstYear = yearOf(span.first);
    int lastYear = yearOf(span.last);
    if (!span.last.year && lastYear == firstYear && span.first.month == 12 && span.last.month == 1)
        ++lastYear;
    return {CalendarDate::fromYmd(firstYear, span.first.month, span.first.day),
            CalendarDate::fromYmd(lastYear, span.last.month, span.last.day)};
}

} // namespace noticeReading
