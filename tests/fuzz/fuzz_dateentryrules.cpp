// Feeds arbitrary bytes to both forms of the date entry rules as box texts and checks what
// must hold for every input.

#include "dates/dateentryrules.h"
#include "dates/numberreading.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Splits the input at NUL bytes into six box texts; missing ones are empty.
std::vector<std::string> boxTexts(const std::uint8_t *data, std::size_t size)
{
    std::vector<std::string> boxes(6);
    std::size_t box = 0;
    for (std::size_t at = 0; at < size && box < boxes.size(); ++at) {
        if (data[at] == 0)
            ++box;
        else
            boxes[box] += static_cast<char>(data[at]);
    }
    return boxes;
}

// An accepted date lies in range and is what the boxes say.
void requireMatches(CalendarDate date, const DateBoxes &boxes)
{
    require(date.year() >= CalendarDate::firstYear && date.year() <= CalendarDate::lastYear);
    require(readWholeNumber(boxes.year)->saturated() == date.year());
    require(readWholeNumber(boxes.month)->saturated() == date.month());
    require(readWholeNumber(boxes.day)->saturated() == date.day());
}

void checkVerdict(const SingleDateVerdict &verdict, const DateBoxes &boxes)
{
    if (verdict.date) {
        require(verdict.refusals.empty());
        requireMatches(*verdict.date, boxes);
    } else {
        require(!verdict.refusals.empty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::vector<std::string> texts = boxTexts(data, size);
    const DateBoxes first{texts[0], texts[1], texts[2]};
    const DateBoxes second{texts[3], texts[4], texts[5]};

    checkVerdict(checkSingleDate(first, rewritingDateEntry), first);
    checkVerdict(checkSingleDate(first, dateWithCountEntry, {texts[3]}), first);

    const TwoDateVerdict two = checkTwoDates(first, second);
    if (two.dates) {
        require(two.refusals.empty());
        requireMatches(two.dates->first, first);
        requireMatches(two.dates->second, second);
    } else {
        require(!two.refusals.empty());
    }
    if (two.rewrittenBoxes) {
        // Rewriting is idempotent: a rewritten box reads back as the same text.
        for (const DateBoxes &boxes : *two.rewrittenBoxes) {
            require(readWholeNumber(boxes.year)->text() == boxes.year);
            require(readWholeNumber(boxes.month)->text() == boxes.month);
            require(readWholeNumber(boxes.day)->text() == boxes.day);
        }
    }
    const auto decimal = readDecimalNumber(texts[0]);
    if (readWholeNumber(texts[0]))
        require(decimal.has_value());
    return 0;
}
