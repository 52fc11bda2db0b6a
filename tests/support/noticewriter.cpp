/*
 * Turns the shipped days into the notices that would announce them, and renders those as Chinese
 * text in a chosen style. publishedNotices groups a year's days by festival and folds each group
 * into an item with one range off and its make-up days. noticeText then writes such a notice out,
 * while daysGiven expands the same notice back into listed days, so the two describe the same
 * dates. The items carry everything between the steps; beyond them only the shipped list is kept,
 * read once and reused.
 */
#include "tests/support/noticewriter.h"

#include "dates/lunarcalendar.h"
#include "workdays/mainland.h"
#include "workdays/mainlandfestivals.h"
#include "workdays/schedulefile.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string_view>

namespace {

constexpr std::string_view newYearsDay = festival(FestivalId::NewYearsDay).name;
constexpr std::string_view springFestival = festival(FestivalId::SpringFestival).name;
constexpr std::string_view labourDay = festival(FestivalId::LabourDay).name;
constexpr std::string_view midAutumn = festival(FestivalId::MidAutumn).name;
constexpr std::string_view nationalDay = festival(FestivalId::NationalDay).name;
constexpr std::string_view victoryDay = festival(FestivalId::VictoryDay2015).name;

// The order here is the order of items in a year's notice. 中秋 must stand before 国庆节: when the two
// are merged, the first is passed over and the joint item takes the place of the second.
constexpr std::array<std::string_view, 7> yearFestivals{festival(FestivalId::NewYearsDay).name,
                                                        springFestival,
                                                        festival(FestivalId::Qingming).name,
                                                        labourDay,
                                                        festival(FestivalId::DragonBoat).name,
                                                        midAutumn,
                                                        nationalDay};

// Days with equal dates count as equivalent, so their order among themselves after a std::sort is
// not fixed.
bool byDate(const ListedDay &a, const ListedDay &b)
{
    return a.date < b.date;
}

// The shipped days of each year's arrangement, festival by festival.
std::map<std::string, std::vector<ListedDay>> shippedFestivals(int year)
{
    // Read on the first call only; later calls filter the same list again for their year.
    static const std::vector<ListedDay> shipped = shippedDays();
    std::map<std::string, std::vector<ListedDay>> festivals;
    for (const ListedDay &day : shipped) {
        if (arrangementYear(day) == year)
            festivals[day.festival].push_back(day);
    }
    // merged and lengtheningNotice take the front and back of a festival's days as its first and
    // last, which holds only once they are in date order.
    for (auto &[festival, days] : festivals)
        std::sort(days.begin(), days.end(), byDate);
    return festivals;
}

// Folds days in whatever order into one unbroken range and a sorted list of make-up days. At least
// one day must be a day off, because both ends of the range are dereferenced. A gap between days
// off is not kept: the 1st and the 3rd alone would become 1 to 3.
WrittenItem itemOf(std::vector<std::string> festivals, const std::vector<ListedDay> &days)
{
    std::optional<CalendarDate> first;
    std::optional<CalendarDate> last;
    std::vector<CalendarDate> makeUpDays;
    for (const ListedDay &day : days) {
        if (day.kind == ListedKind::MakeUpWorkday) {
            makeUpDays.push_back(day.date);
            continue;
        }
        // On the first day off value_or supplies the day itself, so it becomes both ends. Days 3,
        // 1, 2 then move the start 3, 1, 1 and leave the end at 3.
        first = std::min(first.value_or(day.date), day.date);
        last = std::max(last.value_or(day.date), day.date);
    }
    // A merged item has the 中秋 days appended after those of 国庆节, so the dates may arrive out of
    // order. The writer drops a repeated month by looking at the date before, which reads properly
    // only in sequence.
    std::sort(makeUpDays.begin(), makeUpDays.end());
    return WrittenItem{.festivals = std::move(festivals),
                       .firstOff = *first,
                       .lastOff = *last,
                       .makeUpDays = std::move(makeUpDays)};
}

std::vector<ListedDay> daysOff(const std::vector<ListedDay> &days)
{
    std::vector<ListedDay> off;
    std::copy_if(days.begin(), days.end(), std::back_inserter(off),
                 [](const ListedDay &day) { return day.kind == ListedKind::DayOff; });
    return off;
}

// 中秋 and 国庆 are one item where their breaks meet, or where 中秋 is a day of 国庆节.
bool merged(const std::map<std::string, std::vector<ListedDay>> &festivals)
{
    const auto midAutumnDays = festivals.find(std::string(midAutumn));
    const auto nationalDays = festivals.find(std::string(nationalDay));
    if (nationalDays == festivals.end())
        return false;
    // With no 中秋 lines of its own in that year, the festival is taken to lie within 国庆节, and the
    // joint heading is still used.
    if (midAutumnDays == festivals.end())
        return true;
    const std::vector<ListedDay> a = daysOff(midAutumnDays->second);
    const std::vector<ListedDay> b = daysOff(nationalDays->second);
    // Both checks together mean that the ranges touch or overlap, whichever comes first. A break
    // ending on 30 September and one starting on 1 October are 1 day apart and merge; one ending
    // on 27 September is 4 days away and stays separate.
    return CalendarDate::daysBetween(a.back().date, b.front().date) <= 1
        && CalendarDate::daysBetween(b.back().date, a.front().date) <= 1;
}

WrittenNotice yearNotice(int year)
{
    const std::map<std::string, std::vector<ListedDay>> festivals = shippedFestivals(year);
    WrittenNotice notice{.year = year,
                         .title
                         = "国务院办公厅关于" + std::to_string(year) + "年部分节假日安排的通知",
                         .festival = {},
                         .items = {}};
    const bool mergedBreak = merged(festivals);
    for (const std::string_view festival : yearFestivals) {
        const auto days = festivals.find(std::string(festival));
        if (mergedBreak && festival == midAutumn)
            continue;
        // merged is true only where 国庆节 was found, so days can be dereferenced here without a
        // check of its own.
        if (mergedBreak && festival == nationalDay) {
            std::vector<ListedDay> both = days->second;
            const auto midAutumnDays = festivals.find(std::string(midAutumn));
            if (midAutumnDays != festivals.end())
                both.insert(both.end(), midAutumnDays->second.begin(), midAutumnDays->second.end());
            // The one whose day comes first heads the item.
            const std::optional<CalendarDate> moon
                = lunar::festivalDay(lunar::Festival::MidAutumn, year);
            // The heading starts with 中秋 and is swapped when the lunar date falls in October. In
            // 2012 it was 30 September, so 中秋 leads; in 2020 it was 1 October, so 国庆节 leads.
            std::vector<std::string> heading{std::string(midAutumn), std::string(nationalDay)};
            if (moon && moon->month() == 10)
                std::swap(heading[0], heading[1]);
            notice.items.push_back(itemOf(heading, both));
            continue;
        }
        // A festival without shipped days in this year gets no item, and the numbering closes up
        // over it.
        if (days != festivals.end())
            notice.items.push_back(itemOf({std::string(festival)}, days->second));
    }
    return notice;
}

// A change notice's one paragraph of days, from the shipped days of its festival.
WrittenNotice changeNotice(int year, std::string_view festival, std::string title)
{
    // The item is left without festivals of its own; itemText and daysGiven then fall back on the
    // notice's festival. The lookup throws if the year has no days under that name.
    WrittenItem item = itemOf({}, shippedFestivals(year).at(std::string(festival)));
    return WrittenNotice{.year = year,
                         .title = std::move(title),
                         .festival = std::string(festival),
                         .items = {std::move(item)}};
}

// 2020's 春节 ran on to its last shipped day off.
WrittenNotice lengtheningNotice(int year, std::string_view festival)
{
    // daysOff keeps the sorted order, so the last element is the latest day off. There must be at
    // least one.
    const std::vector<ListedDay> off = daysOff(shippedFestivals(year).at(std::string(festival)));
    const CalendarDate last = off.back().date;
    return WrittenNotice{.year = year,
                         .title = "国务院办公厅关于延长" + std::to_string(year) + "年"
                             + std::string(festival) + "假期的通知",
                         .festival = std::string(festival),
                         .items = {WrittenItem{.festivals = {},
                                               .firstOff = last,
                                               .lastOff = last,
                                               .makeUpDays = {},
                                               .lengthens = true}}};
}

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> characters(std::string_view text)
{
    std::vector<std::string> split;
    for (const char byte : text) {
        // In UTF-8 every byte after a character's first has the form 10xxxxxx, which the mask
        // tests. 年 is E5 B9 B4: E5 opens a new string, B9 and B4 are added to it. A continuation
        // byte at the very start has nothing to join and opens a string itself.
        if ((static_cast<unsigned char>(byte) & 0xC0) == 0x80 && !split.empty())
            split.back() += byte;
        else
            split.emplace_back(1, byte);
    }
    return split;
}

// The separator is put in only once some text has been written, so empty parts at the front bring
// none with them.
std::string joined(const std::vector<std::string> &parts, const std::string &between)
{
    std::string text;
    for (const std::string &part : parts)
        text += (text.empty() ? "" : between) + part;
    return text;
}

// Holds for 0 to 99. The blank at index 0 lets round tens end in 十 and makes 0 an empty string: 10
// gives 十, 12 gives 十二, 20 gives 二十, 23 gives 二十三.
std::string chineseNumber(int number)
{
    constexpr std::array<std::string_view, 10> digits{"",   "一", "二", "三", "四",
                                                      "五", "六", "七", "八", "九"};
    if (number < 10)
        return std::string(digits[number]);
    return (number >= 20 ? std::string(digits[number / 10]) : "") + "十"
        + std::string(digits[number % 10]);
}

// Keeps references to the notice and the style, so both must outlive it; noticeText uses it for a
// single call.
class Writer
{
public:
    Writer(const WrittenNotice &notice, const NoticeStyle &style)
        : notice(notice)
        , style(style)
    {
    }

    std::string text() const
    {
        std::string text;
        // Years other than the notice's own, for the surrounding page text: a 2026 notice is
        // framed by lines about 2020 and 2015.
        const std::string before = std::to_string(notice.year - 6);
        const std::string after = std::to_string(notice.year - 11);
        if (style.pageAround)
            text += "首页 > 专题 > " + before + "年春节\n上一篇：国务院办公厅关于" + before
                + "年部分节假日安排的通知\n";
        if (style.title) {
            // The year is replaced before the title is split into characters, so the style's
            // separator also lands between the year's digits and whatever surrounds them. Only the
            // first occurrence is replaced.
            std::string title = notice.title;
            const std::string year = std::to_string(notice.year);
            // Not every change notice's title names its year.
            if (const std::size_t at = title.find(year); at != std::string::npos)
                title.replace(at, year.size(), titleYear());
            text += joined(characters(title), style.inTitle) + "\n";
            text += "各省、自治区、直辖市人民政府，国务院各部委、各直属机构：\n";
            text += notice.festival.empty() ? "经国务院批准，现将" + titleYear()
                    + "年元旦、春节、清明节、劳动节、端午节、中秋节和国庆节放假调休日期的具体安排"
                      "通知如下：\n"
                                            : std::string("经国务院批准，现将有关事项通知如下：\n");
        }
        // One count runs through the items and the closing paragraphs of a change notice: with a
        // single item, those paragraphs are numbered 2 and 3.
        int number = 0;
        for (const WrittenItem &item : notice.items)
            text += numbered(++number) + itemText(item) + "\n";
        if (!notice.festival.empty()) {
            // Paragraphs without days, one of them naming the festival.
            const std::string name
                = notice.festival == victoryDay ? std::string("纪念日") : notice.festival;
            text += numbered(++number) + "各地区、各部门要抓紧做好相关工作安排。\n";
            text += numbered(++number) + name + "期间，要妥善安排好值班和安全、保卫等工作。\n";
        } else if (style.title) {
            text += "节假日期间，各地区、各部门要妥善安排好值班和安全、保卫等工作，遇有重大突发"
                    "事件，要按规定及时报告并妥善处置，确保人民群众祥和平安度过节日假期。\n";
        }
        // The dates in this block come from no item, so daysGiven has nothing to match them.
        if (style.closing)
            text += "国务院办公厅\n" + std::to_string(notice.year - 1)
                + "年11月4日\n延伸阅读：节假日安排是怎样定下来的？\n相关新闻：假期后2月24日起恢复"
                  "上班\n";
        if (style.pageAround)
            text += "相关新闻\n国务院办公厅关于" + after + "年部分节假日安排的通知\n" + after
                + "年国庆假期结束 明起上班\n";
        return text;
    }

private:
    std::string titleYear() const
    {
        std::string digits;
        for (const char digit : std::to_string(notice.year)) {
            using Digits = NoticeStyle::YearDigits;
            if (style.titleYearDigits == Digits::Arabic) {
                digits += digit;
                continue;
            }
            // Split into characters because each Chinese digit takes several bytes; only then does
            // the digit's value work as an index. 2026 becomes 二〇二六 with the ring and 二零二六
            // otherwise.
            const std::vector<std::string> chinese
                = characters(style.titleYearDigits == Digits::ChineseRing ? "〇一二三四五六七八九"
                                                                          : "零一二三四五六七八九");
            digits += chinese[static_cast<std::size_t>(digit - '0')];
        }
        return style.aroundTitleYear + digits + style.aroundTitleYear;
    }

    std::string numbered(int number) const
    {
        switch (style.numbering) {
        case NoticeStyle::Numbering::Chinese:
            return chineseNumber(number) + "、";
        case NoticeStyle::Numbering::Bracketed:
            return "（" + chineseNumber(number) + "）";
        case NoticeStyle::Numbering::Digits:
            return std::to_string(number) + "、";
        case NoticeStyle::Numbering::None:
            break;
        }
        return {};
    }

    std::string weekday(CalendarDate day) const
    {
        // Index 0 is blank so that weekdays counted from 1 for Monday to 7 for Sunday can be used
        // directly.
        constexpr std::array<std::string_view, 8> names{"",   "一", "二", "三",
                                                        "四", "五", "六", "日"};
        return (notice.year <= 2016 ? "星期" : "周") + std::string(names[day.weekday()]);
    }

    // A date as the item writes it: its month left out where the date before it in the same
    // range or list has it, its year written where the item's year would not give it.
    std::string date(CalendarDate day, std::optional<CalendarDate> before, const WrittenItem &item,
                     const std::string &inside = {}, bool opensItem = false) const
    {
        // A December day in a 元旦 item is understood as the year before. In the 2008 notice 30
        // December 2007 therefore needs no written year, while the same day under another festival
        // would get one.
        const bool newYear = !item.festivals.empty() && item.festivals.front() == newYearsDay;
        const int yearGiven = newYear && day.month() == 12 ? notice.year - 1 : notice.year;
        // A change notice's paragraph opens with the year ("2019年5月1日至4日").
        const bool changeNoticeStart = !notice.festival.empty() && opensItem;
        // Each digit is a part of its own, so the style's separator can fall between any two
        // characters of the date.
        std::vector<std::string> parts;
        if (day.year() != yearGiven || changeNoticeStart) {
            for (const char digit : std::to_string(day.year()))
                parts.emplace_back(1, digit);
            parts.emplace_back("年");
        }
        // A written year forces the month as well, even if the date before shares it. Without one,
        // 28 February after 14 February shortens to 28日, while 4 January after 31 December keeps
        // its month.
        if (!before || before->month() != day.month() || !parts.empty()) {
            for (const char digit : std::to_string(day.month()))
                parts.emplace_back(1, digit);
            parts.emplace_back("月");
            // Added to the 月 part itself, so it sits right behind that character, ahead of the
            // usual separator. It appears only if the month is written.
            if (!inside.empty())
                parts.back() += inside;
        }
        for (const char digit : std::to_string(day.day()))
            parts.emplace_back(1, digit);
        parts.emplace_back("日");
        return style.aroundDates + joined(parts, style.insideDates) + style.aroundDates;
    }

    std::string breakNote(CalendarDate day) const
    {
        return notice.year >= 2025 ? "（" + weekday(day) + "）" : std::string();
    }

    std::string itemText(const WrittenItem &item) const
    {
        const std::string festival
            = item.festivals.empty() ? notice.festival : joined(item.festivals, "、");
        if (item.lengthens) {
            // The sentence names both the last day off and the first working day, but only the
            // former is a day off in daysGiven. The day after must exist, since the result is
            // dereferenced.
            const CalendarDate next = *item.lastOff.addDays(1);
            return "延长" + std::to_string(notice.year) + "年" + festival + "假期至"
                + date(item.lastOff, std::nullopt, item) + "（" + weekday(item.lastOff) + "），"
                + date(next, item.lastOff, item) + "（" + weekday(next) + "）起正常上班。";
        }
        // The break is counted in characters, not bytes, and is left out when it would fall at or
        // past the end: 春节 is split by 1 but not by 2.
        std::vector<std::string> heading = characters(festival);
        if (style.headingBreak > 0 && heading.size() > style.headingBreak)
            heading.insert(heading.begin() + static_cast<std::ptrdiff_t>(style.headingBreak), "\n");
        std::string text = item.festivals.empty() ? std::string() : joined(heading, "") + "：";
        // Both ends count, so 1 to 3 January is a difference of 2 and 3 days.
        const int days = CalendarDate::daysBetween(item.firstOff, item.lastOff) + 1;
        if (days == 1) {
            text += date(item.firstOff, std::nullopt, item, item.insideFirstDate, true)
                + breakNote(item.firstOff);
        } else {
            // Backwards swaps only the order in which the ends are written; the day count above
            // and daysGiven still use the range as it stands.
            const auto [from, to] = item.backwards ? std::pair(item.lastOff, item.firstOff)
                                                   : std::pair(item.firstOff, item.lastOff);
            text += date(from, std::nullopt, item, item.insideFirstDate, true) + breakNote(from)
                + style.rangeMark + date(to, from, item) + breakNote(to);
        }
        text += item.makeUpDays.empty() ? "放假" : "放假调休";
        // The item may state a total that differs from its range. daysGiven does not look at it
        // and follows the range.
        const std::string stated = "共" + std::to_string(item.daysStated.value_or(days)) + "天";
        text += "，" + joined(characters(stated), style.insideDaysStated);
        if (item.makeUpDays.empty())
            return text + "。";
        std::vector<std::string> listed;
        std::optional<CalendarDate> before;
        // When the whole list is put in brackets, the weekday stands bare behind its date; the
        // variant with notes keeps brackets around each weekday inside the outer pair.
        const bool weekdayInline = style.makeUpDays == NoticeStyle::MakeUpDays::InBrackets;
        for (const CalendarDate day : item.makeUpDays) {
            listed.push_back(date(day, before, item)
                             + (weekdayInline ? weekday(day) : "（" + weekday(day) + "）"));
            before = day;
        }
        const std::string makeUp = joined(listed, style.listMark) + "上班";
        switch (style.makeUpDays) {
        case NoticeStyle::MakeUpDays::Sentence:
            return text + "。" + makeUp + "。";
        case NoticeStyle::MakeUpDays::AfterComma:
            return text + "，" + makeUp + "。";
        case NoticeStyle::MakeUpDays::InBrackets:
        case NoticeStyle::MakeUpDays::InBracketsWithNotes:
            return text + "（" + makeUp + "）。";
        }
        return text;
    }

    const WrittenNotice &notice;
    const NoticeStyle &style;
};

} // namespace

std::vector<WrittenNotice> publishedNotices()
{
    std::vector<WrittenNotice> notices;
    // A change notice comes directly after the notice of its year, so both appear in the result.
    // For 2019 they draw on the same shipped labour days; the extra 2015 festival is not among the
    // yearly ones and appears only in its change notice.
    for (int year = 2008; year <= 2027; ++year) {
        notices.push_back(yearNotice(year));
        if (year == 2015)
            notices.push_back(changeNotice(
                year, victoryDay,
                "国务院关于中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日调休放假的通知"));
        if (year == 2019)
            notices.push_back(
                changeNotice(year, labourDay, "国务院办公厅关于调整2019年劳动节假期安排的通知"));
        if (year == 2020)
            notices.push_back(lengtheningNotice(year, springFestival));
    }
    return notices;
}

std::vector<ListedDay> daysGiven(const WrittenNotice &notice)
{
    std::vector<ListedDay> days;
    for (const WrittenItem &item : notice.items) {
        const std::string festival
            = item.festivals.empty() ? notice.festival : item.festivals.front();
        if (item.lengthens) {
            days.push_back({item.lastOff, ListedKind::DayOff, festival});
            continue;
        }
        // Compared as sets, because the heading may name the two festivals in either order.
        const bool mergedBreak = std::set<std::string>(item.festivals.begin(), item.festivals.end())
            == std::set<std::string>{std::string(midAutumn), std::string(nationalDay)};
        const std::optional<CalendarDate> moon
            = lunar::festivalDay(lunar::Festival::MidAutumn, notice.year);
        for (std::optional<CalendarDate> day = item.firstOff; day && *day <= item.lastOff;
             day = day->addDays(1)) {
            // In a merged break the lunar day is listed as 中秋 and the rest as 国庆节, except that 1
            // October stays 国庆节 even when both coincide, as in 2020. An empty lunar date equals no
            // day, which leaves the whole break to 国庆节.
            const bool moonDay = *day == moon && !(day->month() == 10 && day->day() == 1);
            days.push_back({*day, ListedKind::DayOff,
                            !mergedBreak  ? festival
                                : moonDay ? std::string(midAutumn)
                                          : std::string(nationalDay)});
        }
        // A merged item does not record which festival a make-up day came from, so all of them go
        // to 国庆节.
        for (const CalendarDate day : item.makeUpDays)
            days.push_back({day, ListedKind::MakeUpWorkday,
                            mergedBreak ? std::string(nationalDay) : festival});
    }
    std::sort(days.begin(), days.end(), byDate);
    return days;
}

std::string noticeText(const WrittenNotice &notice, const NoticeStyle &style)
{
    return Writer(notice, style).text();
}
