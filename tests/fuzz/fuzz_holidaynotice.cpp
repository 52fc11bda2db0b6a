// Feeds arbitrary bytes to the reader of pasted holiday notices, and what it reads to the
// function that applies a notice to its year, and checks what must hold for every text: a
// notice's year and days lie where a year's arrangement can hold them, no day is named twice, a
// refusal names what the window needs to word it, and applying the notice to the year the
// program has changes the festivals it names and nothing else.

#include "dates/lunarcalendar.h"
#include "dates/utf8.h"
#include "tests/fuzz/fuzzinput.h"
#include "workdays/holidaynotice.h"
#include "workdays/mainland.h"
#include "workdays/mainlandrules.h"
#include "workdays/noticereview.h"
#include "workdays/schedulefile.h"
#include "workdays/workdayschedule.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace {

const std::set<std::string_view> festivalNames{
    "元旦", "春节", "清明节", "劳动节", "端午节", "中秋节", "国庆节", "抗战胜利70周年纪念日",
};

bool isOfYear(const ListedDay &day, int year)
{
    return day.date.year() == year
        || (day.date.year() == year - 1 && day.date.month() == 12 && day.festival == "元旦");
}

// The arrangement the program has for a year without the user's file.
std::vector<ListedDay> yearDays(int year)
{
    static const std::vector<ListedDay> shipped = shippedDays();
    std::vector<ListedDay> days;
    for (const ListedDay &day : shipped) {
        if (isOfYear(day, year))
            days.push_back(day);
    }
    if (days.empty())
        days = provisionalArrangement(year).value_or(std::vector<ListedDay>{});
    return days;
}

bool byDate(const ListedDay &a, const ListedDay &b)
{
    return a.date < b.date;
}

void checkNotice(const Notice &notice)
{
    require(notice.year >= lunar::firstYear && notice.year <= lunar::lastYear);
    require(!notice.festivals.empty());
    std::set<CalendarDate> named;
    std::set<std::string_view> replaced;
    bool anyDayOff = false;
    for (const NoticeFestival &festival : notice.festivals) {
        require(festivalNames.contains(festival.festival));
        require(std::is_sorted(festival.days.begin(), festival.days.end(), byDate));
        if (!festival.extension)
            replaced.insert(festival.festival);
        for (const ListedDay &day : festival.days) {
            require(day.festival == festival.festival);
            require(isOfYear(day, notice.year));
            require(named.insert(day.date).second);
            anyDayOff = anyDayOff || day.kind == ListedKind::DayOff;
        }
    }
    require(anyDayOff);

    const std::vector<ListedDay> before = yearDays(notice.year);
    const std::vector<ListedDay> after = applyNotice(notice, before);
    require(std::is_sorted(after.begin(), after.end(), byDate));
    require(
        std::adjacent_find(after.begin(), after.end(),
                           [](const ListedDay &a, const ListedDay &b) { return a.date == b.date; })
        == after.end());
    const auto findDay = [&after](CalendarDate date) {
        return std::find_if(after.begin(), after.end(),
                            [date](const ListedDay &day) { return day.date == date; });
    };
    std::set<std::string_view> lengthened;
    for (const NoticeFestival &festival : notice.festivals) {
        if (festival.extension)
            lengthened.insert(festival.festival);
    }
    // Each of its days is there.
    for (const NoticeFestival &festival : notice.festivals) {
        for (const ListedDay &day : festival.days) {
            const auto found = findDay(day.date);
            require(found != after.end() && found->kind == day.kind
                    && found->festival == day.festival);
        }
    }
    const auto lengthenedOver = [&](std::vector<ListedDay>::const_iterator found) {
        return found->kind == ListedKind::DayOff && lengthened.contains(found->festival);
    };
    // What the notice does not name stays, unless a lengthened break now runs over it.
    for (const ListedDay &day : before) {
        if (named.contains(day.date) || replaced.contains(day.festival)
            || lengthened.contains(day.festival))
            continue;
        const auto found = findDay(day.date);
        require(found != after.end());
        require((found->kind == day.kind && found->festival == day.festival)
                || lengthenedOver(found));
    }
    // The festivals it gives whole have only the notice's days.
    for (const ListedDay &day : after) {
        require(isOfYear(day, notice.year));
        if (replaced.contains(day.festival) && !lengthened.contains(day.festival))
            require(named.contains(day.date));
    }
}

void checkProblem(const NoticeProblem &problem)
{
    require(problem.item >= 0);
    require(isUtf8(problem.heading) && isUtf8(problem.written));
    switch (problem.kind) {
    case NoticeProblemKind::NoYear:
    case NoticeProblemKind::NoItems:
        require(problem.item == 0 && !problem.day);
        break;
    case NoticeProblemKind::YearOutOfRange:
        require(problem.item == 0
                && (problem.year < lunar::firstYear || problem.year > lunar::lastYear));
        break;
    case NoticeProblemKind::UnknownFestival:
        // Item 0: days before the first item, which no festival heads.
        require(!problem.day);
        break;
    case NoticeProblemKind::NoDaysOff:
    case NoticeProblemKind::FestivalTwice:
        require(problem.item > 0 && !problem.heading.empty() && !problem.day);
        break;
    case NoticeProblemKind::NoSuchDate:
        require(problem.item > 0 && !problem.written.empty() && !problem.day);
        break;
    case NoticeProblemKind::WeekdayMismatch:
    case NoticeProblemKind::DayOutsideYear:
    case NoticeProblemKind::WorkdayInsideBreak:
    case NoticeProblemKind::DayTwice:
    case NoticeProblemKind::DaysOffApart:
        require(problem.item > 0 && !problem.heading.empty() && problem.day.has_value());
        break;
    case NoticeProblemKind::ReversedRange:
        require(problem.item > 0 && !problem.heading.empty() && problem.day.has_value()
                && problem.lastDay.has_value() && *problem.lastDay < *problem.day
                && !problem.written.empty());
        break;
    case NoticeProblemKind::DaysStatedMismatch:
        require(problem.item > 0 && !problem.heading.empty()
                && problem.daysStated != problem.daysRead);
        break;
    case NoticeProblemKind::FestivalOutsideTitle:
    case NoticeProblemKind::DaysStatedUnreadable:
    case NoticeProblemKind::DaysAfterItem:
        require(problem.item > 0 && !problem.written.empty() && !problem.day);
        break;
    case NoticeProblemKind::NoYearFits:
        require(problem.item > 0 && !problem.heading.empty() && problem.year >= 2008
                && problem.year <= lunar::lastYear);
        break;
    case NoticeProblemKind::UnknownCharacter:
        // Any character, NUL too.
        require(problem.item > 0 && problem.character <= 0x10FFFF && !problem.day);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::variant<Notice, NoticeProblem> read = readNotice(text);
    if (const Notice *notice = std::get_if<Notice>(&read)) {
        checkNotice(*notice);
        // An expected year only chooses among the years a text without one fits.
        const std::variant<Notice, NoticeProblem> expected = readNotice(text, 2026);
        require(std::holds_alternative<Notice>(expected)
                && std::get<Notice>(expected).year == notice->year);
    } else {
        checkProblem(std::get<NoticeProblem>(read));
    }
    return 0;
}
