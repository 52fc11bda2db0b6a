#include "dates/dateentryrules.h"

#include "dates/numberreading.h"

#include <algorithm>

const SingleDateVariant rewritingDateEntry{"年、月、日、有空值，请检查！", "输入非法", true};
const SingleDateVariant dateWithCountEntry{"年、月、日或天数为空，请检查！", "输入非法", false};

namespace {

const std::string dateRuleTitle = "日期非法";
const std::string notWholeMessage = "年、月、日必须是整数，请检查！";

struct NumberTriple
{
    WholeNumber year;
    WholeNumber month;
    WholeNumber day;

    DateBoxes texts() const { return {year.text(), month.text(), day.text()}; }
    bool yearInRange() const
    {
        return year.isWithin(CalendarDate::firstYear, CalendarDate::lastYear);
    }
    bool monthInRange() const { return month.isWithin(1, 12); }
    // Only asked once the year is in range; a bad month allows no day at all.
    int dayLimit() const
    {
        if (!monthInRange())
            return 0;
        return CalendarDate::daysInMonth(static_cast<int>(year.saturated()),
                                         static_cast<int>(month.saturated()));
    }
    bool dayInRange() const { return day.isWithin(1, dayLimit()); }
    CalendarDate date() const
    {
        return *CalendarDate::fromYmd(static_cast<int>(year.saturated()),
                                      static_cast<int>(month.saturated()),
                                      static_cast<int>(day.saturated()));
    }
};

bool anyEmpty(const DateBoxes &boxes)
{
    return boxes.year.empty() || boxes.month.empty() || boxes.day.empty();
}

std::optional<NumberTriple> readTriple(const DateBoxes &boxes)
{
    const auto year = readWholeNumber(boxes.year);
    const auto month = readWholeNumber(boxes.month);
    const auto day = readWholeNumber(boxes.day);
    if (!year || !month || !day)
        return std::nullopt;
    return NumberTriple{*year, *month, *day};
}

Message dateRule(const char *text)
{
    return {text, dateRuleTitle};
}

} // namespace

SingleDateVerdict checkSingleDate(const DateBoxes &boxes, const SingleDateVariant &variant,
                                  std::initializer_list<std::string_view> alsoRequired)
{
    SingleDateVerdict verdict;
    if (anyEmpty(boxes)
        || std::ranges::any_of(alsoRequired, [](std::string_view box) { return box.empty(); })) {
        verdict.messages.push_back({variant.emptyMessage, variant.title});
        return verdict;
    }
    const std::optional<NumberTriple> numbers = readTriple(boxes);
    if (!numbers) {
        verdict.messages.push_back({notWholeMessage, variant.title});
        return verdict;
    }
    if (variant.rewritesBoxes)
        verdict.rewrittenBoxes = numbers->texts();
    if (!numbers->yearInRange()) {
        verdict.messages.push_back(dateRule("年份越界!"));
        return verdict;
    }
    if (!numbers->monthInRange())
        verdict.messages.push_back(dateRule("月份非法!"));
    if (!numbers->dayInRange()) {
        verdict.messages.push_back(dateRule("日期非法!"));
        return verdict;
    }
    verdict.date = numbers->date();
    return verdict;
}

TwoDateVerdict checkTwoDates(const DateBoxes &first, const DateBoxes &second)
{
    TwoDateVerdict verdict;
    if (anyEmpty(first) || anyEmpty(second)) {
        verdict.messages.push_back(dateRule("年、月、日有空值，请检查！"));
        return verdict;
    }
    const std::optional<NumberTriple> one = readTriple(first);
    const std::optional<NumberTriple> two = readTriple(second);
    if (!one || !two) {
        verdict.messages.push_back({notWholeMessage, dateRuleTitle});
        return verdict;
    }
    verdict.rewrittenBoxes = {one->texts(), two->texts()};
    if (!one->yearInRange()) {
        verdict.messages.push_back(dateRule("第一个日期年份越界!"));
        return verdict;
    }
    if (!one->monthInRange())
        verdict.messages.push_back(dateRule("第一个日期月份非法!"));
    if (!two->yearInRange()) {
        verdict.messages.push_back(dateRule("第二个日期年份越界!"));
        return verdict;
    }
    if (!two->monthInRange())
        verdict.messages.push_back(dateRule("第二个日期月份非法!"));
    const bool firstDayBad = !one->dayInRange();
    const bool secondDayBad = !two->dayInRange();
    if (firstDayBad)
        verdict.messages.push_back(dateRule("第一个日期的日非法!"));
    if (secondDayBad)
        verdict.messages.push_back(dateRule("第二个日期的日非法!"));
    if (firstDayBad || secondDayBad)
        return verdict;
    verdict.dates = {one->date(), two->date()};
    return verdict;
}
