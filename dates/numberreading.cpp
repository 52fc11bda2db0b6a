#include "dates/numberreading.h"

#include "dates/utf8.h"

#include <charconv>
#include <limits>

namespace {

// The characters Unicode counts as blank (White_Space): the ASCII controls tab to carriage
// return, the spaces of every width, the no-break spaces, the line and paragraph separators.
bool isBlank(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680
        || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F
        || c == 0x3000;
}

// The text with its blanks trimmed, the blanks within it as ASCII spaces, and its full-width
// forms turned into ASCII; or no text when it holds a character that cannot be part of a number.
std::optional<std::string> asciiForm(std::string_view text)
{
    std::string ascii;
    while (!text.empty()) {
        const std::optional<char32_t> c = takeCharacter(text);
        if (!c)
            return std::nullopt;
        if (isBlank(*c))
            ascii += ' ';
        else if (*c < 0x80)
            ascii += static_cast<char>(*c);
        else if (*c == U'\uFF0B') // ＋
            ascii += '+';
        else if (*c == U'\uFF0D') // －
            ascii += '-';
        else if (*c == U'\uFF0E') // ．
            ascii += '.';
        else if (*c >= U'\uFF10' && *c <= U'\uFF19') // ０..９
            ascii += static_cast<char>('0' + (*c - U'\uFF10'));
        else
            return std::nullopt;
    }
    const std::size_t begin = ascii.find_first_not_of(' ');
    if (begin == std::string::npos)
        return std::string();
    return ascii.substr(begin, ascii.find_last_not_of(' ') - begin + 1);
}

bool allDigits(std::string_view text)
{
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Splits off a leading sign; answers whether it was a minus.
bool takeSign(std::string_view &text)
{
    if (text.empty() || (text.front() != '+' && text.front() != '-'))
        return false;
    const bool minus = text.front() == '-';
    text.remove_prefix(1);
    return minus;
}

} // namespace

std::string WholeNumber::text() const
{
    return negative ? "-" + digits : digits;
}

std::int64_t WholeNumber::saturated() const
{
    constexpr auto highest = std::numeric_limits<std::int64_t>::max();
    std::uint64_t magnitude = 0;
    const auto [end, error]
        = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (error != std::errc() || magnitude > static_cast<std::uint64_t>(highest))
        return negative ? std::numeric_limits<std::int64_t>::min() : highest;
    const auto value = static_cast<std::int64_t>(magnitude);
    return negative ? -value : value;
}

bool WholeNumber::isWithin(std::int64_t lowest, std::int64_t highest) const
{
    const std::int64_t value = saturated();
    return value >= lowest && value <= highest;
}

std::optional<WholeNumber> readWholeNumber(std::string_view text)
{
    const std::optional<std::string> ascii = asciiForm(text);
    if (!ascii)
        return std::nullopt;
    std::string_view rest = *ascii;
    const bool minus = takeSign(rest);
    if (rest.empty() || !allDigits(rest))
        return std::nullopt;
    const std::size_t firstSignificant = rest.find_first_not_of('0');
    if (firstSignificant == std::string_view::npos)
        return WholeNumber{false, "0"};
    return WholeNumber{minus, std::string(rest.substr(firstSignificant))};
}

std::optional<double> readDecimalNumber(std::string_view text)
{
    const std::optional<std::string> ascii = asciiForm(text);
    if (!ascii)
        return std::nullopt;
    std::string_view rest = *ascii;
    const bool minus = takeSign(rest);
    const std::size_t point = rest.find('.');
    const std::string_view whole = rest.substr(0, point);
    const std::string_view fraction
        = point == std::string_view::npos ? std::string_view() : rest.substr(point + 1);
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    if (!allDigits(whole) || !allDigits(fraction))
        return std::nullopt;
    double value = 0;
    const auto [end, error]
        = std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Only digits and one point: too small rounds to zero, too large to infinity.
        value = whole.find_first_not_of('0') == std::string_view::npos
            ? 0.0
            : std::numeric_limits<double>::infinity();
    }
    return minus ? -value : value;
}
