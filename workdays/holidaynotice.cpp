/*
 * Turns a notice's text into its year and festivals, or into the first problem met. The text is
 * made plain and split into items; the items pass the checks that need no year, then the year is
 * found, the named days are placed in it, and the festivals are built from both. Each stage relies
 * on the ones before it having passed. Where a text has several problems, the order of the checks
 * decides which is reported: an unknown festival in item 3 comes before an unknown character in
 * item 1.
 */
#include "workdays/holidaynotice.h"

#include "dates/lunarcalendar.h"
#include "workdays/noticedays.h"
#include "workdays/noticeitems.h"
#include "workdays/noticetext.h"
#include "workdays/noticeyear.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

std::variant<Notice, NoticeProblem> readNotice(std::string_view utf8Text,
                                               std::optional<int> yearExpected)
{
    using namespace noticeReading;
    const std::u32string text = plainText(utf8Text);
    const std::vector<Item> items = readItems(text);
    if (items.empty())
        return NoticeProblem{
            .item = 0, .heading = {}, .kind = NoticeProblemKind::NoItems, .day = {}};
    // Refused before the year is sought: its days could not be placed in one.
    if (const auto unknown = std::find_if(items.begin(), items.end(),
                                          [](const Item &item) { return item.festivals.empty(); });
        unknown != items.end())
        return itemProblem(*unknown, NoticeProblemKind::UnknownFestival);
    if (const auto unknown = std::find_if(items.begin(), items.end(),
                                          [](const Item &item) { return item.unknownCharacter; });
        unknown != items.end()) {
        // The helper describes the item; the character is added here. Reading the optional is
        // sound only because the search stopped at an item that has one.
        NoticeProblem problem = itemProblem(*unknown, NoticeProblemKind::UnknownCharacter);
        problem.character = *unknown->unknownCharacter;
        return problem;
    }
    if (const auto unreadable
        = std::find_if(items.begin(), items.end(),
                       [](const Item &item) { return !item.daysStatedUnreadable.empty(); });
        unreadable != items.end())
        return itemProblem(*unreadable, NoticeProblemKind::DaysStatedUnreadable, std::nullopt,
                           unreadable->daysStatedUnreadable);
    if (const auto after = std::find_if(items.begin(), items.end(),
                                        [](const Item &item) { return !item.daysAfter.empty(); });
        after != items.end())
        return itemProblem(*after, NoticeProblemKind::DaysAfterItem, std::nullopt,
                           after->daysAfter);
    if (const auto outside
        = std::find_if(items.begin(), items.end(),
                       [](const Item &item) { return !item.outsideTitle.empty(); });
        outside != items.end()) {
        NoticeProblem problem = itemProblem(*outside, NoticeProblemKind::FestivalOutsideTitle);
        problem.written = outside->outsideTitle;
        return problem;
    }
    // A second item for a festival (news after the items, "春节：2月3日至9日放假") would add its
    // days to the first's.
    std::set<std::string_view> given;
    // The set holds views of the items' own strings, so the items must not change while it is in
    // use. A name repeated inside one merged item is refused as well.
    for (const Item &item : items) {
        for (const std::string &festival : item.festivals) {
            if (!given.insert(festival).second)
                return itemProblem(item, NoticeProblemKind::FestivalTwice);
        }
    }
    const std::optional<ArrangedYear> year = arrangedYear(preambleOf(text), items, yearExpected);
    if (!year)
        return NoticeProblem{
            .item = 0, .heading = {}, .kind = NoticeProblemKind::NoYear, .day = {}};
    // Both end years are accepted. The year goes into the problem, since the text may not write it
    // and the message can then still name it.
    if (year->year < lunar::firstYear || year->year > lunar::lastYear)
        return NoticeProblem{.item = 0,
                             .heading = {},
                             .kind = NoticeProblemKind::YearOutOfRange,
                             .day = {},
                             .year = year->year};
    // Problems of single days come out here, ahead of the check of the whole year below, so the
    // more exact one is reported.
    std::variant<std::vector<ItemDays>, NoticeProblem> days = namedDays(items, year->year);
    if (const auto *problem = std::get_if<NoticeProblem>(&days))
        return *problem;
    // Taken as the year most items fit, for want of one they all fit, an item contradicts it in
    // what the checks above do not see (a note of the Chinese calendar, a festival's day).
    if (!year->written) {
        // A written year skips this check. Otherwise the first misfit in the text's order is
        // named, together with the year that was taken.
        if (const auto misfit
            = std::find_if(items.begin(), items.end(),
                           [&](const Item &item) { return !itemFitsYear(item, year->year); });
            misfit != items.end()) {
            NoticeProblem noYear = itemProblem(*misfit, NoticeProblemKind::NoYearFits);
            noYear.year = year->year;
            return noYear;
        }
    }
    // The days are moved out, so `days` must not be read after this. The return above makes sure
    // that it holds days and not a problem, for which std::get would throw.
    std::variant<std::vector<NoticeFestival>, NoticeProblem> festivals
        = noticeFestivals(items, std::get<std::vector<ItemDays>>(std::move(days)), year->year);
    if (const auto *problem = std::get_if<NoticeProblem>(&festivals))
        return *problem;
    return Notice{.year = year->year,
                  .festivals = std::get<std::vector<NoticeFestival>>(std::move(festivals))};
}
