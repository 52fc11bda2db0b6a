// Feeds arbitrary bytes to both forms of the date entry rules as box texts and compares every
// verdict, refusals in their order, rewritten boxes and the date, with what an independent
// reading of the rules expects: the numbers read by readWholeNumber, whose table of cases pins
// them, and the calendar asked of std::chrono.

#include "dates/dateentryrules.h"
#include "dates/numberreading.h"
#include "tests/fuzz/fuzzinput.h"

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono;

// What the boxes of one date read as, before any rule is applied.
struct Reading
{
    bool anyEmpty = false;
    std::optional<WholeNumber> year, month, day; // none: not a whole number

    explicit Reading(const DateBoxes &boxes)
        : anyEmpty(boxes.year.empty() || boxes.month.empty() || boxes.day.empty())
        , year(readWholeNumber(boxes.year))
        , month(readWholeNumber(boxes.month))
        , day(readWholeNumber(boxes.day))
    {
    }

    bool allWhole() const { return year && month && day; }
    bool yearInRange() const { return year->isWithin(100, 9999); }
    bool monthValid() const { return month->isWithin(1, 12); }
    // The whole date, as the calendar of the standard library has it.
    std::optional<year_month_day> date() const
    {
        if (!yearInRange() || !monthValid() || !day->isWithin(1, 31))
            return std::nullopt;
        const year_month_day date{std::chrono::year(static_cast<int>(year->saturated())),
                                  std::chrono::month(static_cast<unsigned>(month->saturated())),
                                  std::chrono::day(static_cast<unsigned>(day->saturated()))};
        return date.ok() ? std::optional(date) : std::nullopt;
    }
    DateBoxes plainTexts() const { return {year->text(), month->text(), day->text()}; }
};

bool sameDay(CalendarDate date, year_month_day expected)
{
    return date.year() == static_cast<int>(expected.year())
        && date.month() == static_cast<int>(static_cast<unsigned>(expected.month()))
        && date.day() == static_cast<int>(static_cast<unsigned>(expected.day()));
}

// The single-date forms: empty test (with the further required boxes), then whole numbers, then
// the year alone, then month and day, both said when both are wrong.
void checkSingle(const DateBoxes &boxes, const SingleDateForm &form, bool countEmpty)
{
    const Verdict<CalendarDate> verdict = countEmpty
        ? checkSingleDate(boxes, form, {std::string_view()})
        : checkSingleDate(boxes, form, {std::string_view("1")});
    const Reading reading(boxes);
    std::vector<Refusal> expected;
    std::vector<DateBoxes> rewritten;
    std::optional<year_month_day> date;
    if (reading.anyEmpty || countEmpty) {
        expected = {form.whenEmpty};
    } else if (!reading.allWhole()) {
        expected = {Refusal::DateNotWhole};
    } else {
        if (form.rewritesBoxes)
            rewritten = {reading.plainTexts()};
        date = reading.date();
        if (!reading.yearInRange()) {
            expected = {Refusal::YearOutOfRange};
        } else if (!date) {
            if (!reading.monthValid())
                expected.push_back(Refusal::MonthInvalid);
            expected.push_back(Refusal::DayInvalid);
        }
    }
    require(verdict.refusals == expected);
    require(verdict.rewrittenBoxes == rewritten);
    require(verdict.answer.has_value() == date.has_value());
    if (date)
        require(sameDay(*verdict.answer, *date));
}

// Two dates: the same steps over both entries, the first date's year and month before the
// second's, both days at the end.
void checkTwo(const DateBoxes &first, const DateBoxes &second)
{
    const Verdict<std::pair<CalendarDate, CalendarDate>> verdict = checkTwoDates(first, second);
    const Reading one(first);
    const Reading two(second);
    std::vector<Refusal> expected;
    std::vector<DateBoxes> rewritten;
    std::optional<year_month_day> firstDate, secondDate;
    if (one.anyEmpty || two.anyEmpty) {
        expected = {Refusal::EmptyDates};
    } else if (!one.allWhole() || !two.allWhole()) {
        expected = {Refusal::DatesNotWhole};
    } else {
        rewritten = {one.plainTexts(), two.plainTexts()};
        firstDate = one.date();
        secondDate = two.date();
        if (!one.yearInRange()) {
            expected = {Refusal::FirstYearOutOfRange};
        } else {
            if (!one.monthValid())
                expected.push_back(Refusal::FirstMonthInvalid);
            if (!two.yearInRange()) {
                expected.push_back(Refusal::SecondYearOutOfRange);
            } else {
                if (!two.monthValid())
                    expected.push_back(Refusal::SecondMonthInvalid);
                if (!firstDate)
                    expected.push_back(Refusal::FirstDayInvalid);
                if (!secondDate)
                    expected.push_back(Refusal::SecondDayInvalid);
            }
        }
    }
    require(verdict.refusals == expected);
    require(verdict.rewrittenBoxes == rewritten);
    const bool accepted = expected.empty() && firstDate && secondDate;
    require(verdict.answer.has_value() == accepted);
    if (accepted) {
        require(sameDay(verdict.answer->first, *firstDate));
        require(sameDay(verdict.answer->second, *secondDate));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::vector<std::string> texts = boxTexts(data, size, 6);
    const DateBoxes first{texts[0], texts[1], texts[2]};
    const DateBoxes second{texts[3], texts[4], texts[5]};

    checkSingle(first, rewritingDateEntry, false);
    checkSingle(first, dateWithCountEntry, false);
    checkSingle(first, dateWithCountEntry, true);
    checkTwo(first, second);

    // A rewritten box reads back as the same text.
    for (const std::string &text : texts) {
        if (const std::optional<WholeNumber> number = readWholeNumber(text)) {
            require(readWholeNumber(number->text())->text() == number->text());
            require(readDecimalNumber(text).has_value());
        }
    }
    return 0;
}
