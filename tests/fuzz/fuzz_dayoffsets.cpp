// Feeds arbitrary bytes to the two day-count questions, n days from today and n days from a
// typed date, and compares each verdict with std::chrono's arithmetic: how the count is read
// (for plain ASCII counts by a reader of its own), how it is rounded, where the range ends, and
// which date is found.

#include "calc/dateoffset.h"
#include "calc/todayoffset.h"
#include "dates/dateentryrules.h"
#include "dates/numberreading.h"
#include "tests/fuzz/fuzzinput.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace std::chrono;

// The text without ASCII blanks at its ends, when it is all ASCII; the other blanks and the
// full-width forms are the number reader's table's business.
std::optional<std::string_view> trimmedAscii(std::string_view text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return std::nullopt;
    }
    const std::string_view blanks = " \t\n\v\f\r";
    const std::size_t begin = text.find_first_not_of(blanks);
    if (begin == std::string_view::npos)
        return std::string_view();
    return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}

std::string_view withoutSign(std::string_view text)
{
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    return text;
}

bool allDigits(std::string_view text)
{
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Halves go to the even neighbour.
double roundHalfEven(double value)
{
    const double down = std::floor(value);
    const double rest = value - down;
    if (rest < 0.5)
        return down;
    if (rest > 0.5)
        return down + 1;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

// n days before or after today: n is a whole number from 0 to 2^31 - 1.
void checkTodayOffset(std::string_view countText, CalendarDate workDate, bool after,
                      bool countsToday)
{
    const Verdict<TodayOffset> verdict = offsetToday(
        countText, workDate, after ? Direction::After : Direction::Before, countsToday);
    const sys_days today = dayOf(workDate);
    const std::optional<WholeNumber> number = readWholeNumber(countText);
    if (const std::optional<std::string_view> ascii = trimmedAscii(countText)) {
        // An ASCII count is a sign and digits, nothing else.
        const std::string_view digits = withoutSign(*ascii);
        require(number.has_value() == (!digits.empty() && allDigits(digits)));
    }
    if (countText.empty()) {
        require(verdict.refusals == std::vector{Refusal::CountEmpty});
        return;
    }
    if (!number) {
        require(verdict.refusals == std::vector{Refusal::CountNotWhole});
        return;
    }
    if (number->negative) {
        require(verdict.refusals == std::vector{Refusal::CountNegative});
        return;
    }
    const std::int64_t count = number->saturated();
    if (count > std::numeric_limits<std::int32_t>::max()) {
        require(verdict.refusals == std::vector{Refusal::ResultOutOfRange});
        return;
    }
    std::int64_t offset = after ? count : -count;
    if (countsToday)
        offset += after ? -1 : 1;
    const sys_days found = today + days(offset);
    if (found < firstDay || found > lastDay) {
        require(verdict.refusals == std::vector{Refusal::ResultOutOfRange});
        require(!verdict.answer);
        return;
    }
    require(verdict.refusals.empty());
    require(verdict.answer->count == count);
    require(dayOf(verdict.answer->result) == found);
}

// n days before or after a typed date: n may be negative and have a fraction.
void checkDateOffset(const DateBoxes &entry, std::string_view countText, bool after,
                     bool countsStartDay)
{
    const Direction direction = after ? Direction::After : Direction::Before;
    const Verdict<DateOffset> verdict = offsetDate(entry, countText, direction, countsStartDay);
    const Verdict<CalendarDate> date = checkSingleDate(entry, dateWithCountEntry, {countText});
    if (!date.answer) {
        require(verdict.refusals == date.refusals);
        return;
    }
    const std::optional<double> count = readDecimalNumber(countText);
    if (const std::optional<std::string_view> ascii = trimmedAscii(countText)) {
        // An ASCII count is a sign, digits and at most one point, with a digit somewhere.
        const std::string_view number = withoutSign(*ascii);
        const std::size_t point = number.find('.');
        const std::string_view whole = number.substr(0, point);
        const std::string_view fraction
            = point == std::string_view::npos ? std::string_view() : number.substr(point + 1);
        const bool wellFormed
            = allDigits(whole) && allDigits(fraction) && (!whole.empty() || !fraction.empty());
        require(count.has_value() == wellFormed);
        if (wellFormed && number.size() < 300) {
            double expected = 0;
            std::from_chars(number.data(), number.data() + number.size(), expected,
                            std::chars_format::fixed);
            if (ascii->front() == '-')
                expected = -expected;
            require(*count == expected);
        }
    }
    if (!count) {
        require(verdict.refusals == std::vector{Refusal::CountNotNumber});
        return;
    }
    const double shown = roundHalfEven(*count);
    double offset = after ? *count : -*count;
    if (countsStartDay)
        offset += after ? -1 : 1;
    const double days = roundHalfEven(offset);
    const sys_days start = dayOf(*date.answer);
    const bool shownFits = shown >= std::numeric_limits<std::int32_t>::min()
        && shown <= std::numeric_limits<std::int32_t>::max();
    if (!shownFits) {
        require(verdict.refusals == std::vector{Refusal::ResultOutOfRange});
        return;
    }
    // Within a 32-bit count the found day cannot overflow the calendar's arithmetic.
    const sys_days found = start + std::chrono::days(static_cast<std::int64_t>(days));
    if (found < firstDay || found > lastDay) {
        require(verdict.refusals == std::vector{Refusal::ResultOutOfRange});
        require(!verdict.answer);
        return;
    }
    require(verdict.refusals.empty());
    require(dayOf(verdict.answer->start) == start);
    require(verdict.answer->shownCount == static_cast<std::int32_t>(shown));
    require(dayOf(verdict.answer->result) == found);
}

} // namespace

// The first byte chooses the direction and the include boxes, the next two a day of the range
// as today; the rest holds a count, and a date and a count, as box texts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::uint8_t options = data[0];
    const CalendarDate today = dayFromBytes(data[1], data[2]);
    const std::vector<std::string> texts = boxTexts(data + 3, size - 3, 5);
    checkTodayOffset(texts[0], today, options & 1, options & 2);
    checkDateOffset({texts[1], texts[2], texts[3]}, texts[4], options & 4, options & 8);
    return 0;
}
