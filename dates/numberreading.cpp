#include "dates/numberreading.h"

#include <charconv>
#include <limits>

namespace {

// The text with its blanks trimmed and its full-width forms turned into ASCII, or no text
// when it holds a character that cannot be part of a number.
std::optional<std::string> asciiForm(std::string_view text)
{
    std::string ascii;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c < 0x80) {
            ascii += static_cast<char>(c);
            ++at;
            continue;
        }
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("\xE3\x80\x80")) { // U+3000 ideographic space
            ascii += ' ';
        } else if (rest.size() >= 3 && rest[0] == '\xEF' && rest[1] == '\xBC') {
            // U+FF0B ＋, U+FF0D －, U+FF0E ．, U+FF10..U+FF19 ０..９
            const auto low = static_cast<unsigned char>(rest[2]);
            if (low == 0x8B)
                ascii += '+';
            else if (low == 0x8D)
                ascii += '-';
            else if (low == 0x8E)
                ascii += '.';
            else if (low >= 0x90 && low <= 0x99)
                ascii += static_cast<char>('0' + (low - 0x90));
            else
                return std::nullopt;
        } else {
            return std::nullopt;
        }
        at += 3;
    }
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t begin = 0;
    std::size_t end = ascii.size();
    while (begin < end && isBlank(ascii[begin]))
        ++begin;
    while (end > begin && isBlank(ascii[end - 1]))
        --end;
    return ascii.substr(begin, end - begin);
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
