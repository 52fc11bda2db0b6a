#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reading the numbers users type into the boxes. Blanks at either end (every character Unicode
// counts as blank: space, tab, the no-break and the full-width spaces, ...) are ignored, and the
// full-width digits, signs and decimal point that Chinese input methods produce count as their
// ASCII forms. Text that is not well-formed UTF-8 is no number.

// A whole number of any width, as typed: its sign and its digits without leading zeros.
struct WholeNumber
{
    bool negative = false;
    std::string digits; // "0" for zero, which is never negative

    // The plain decimal text: sign when negative, no leading zeros.
    std::string text() const;
    // The value, or the nearest end of the 64-bit range when it is wider.
    std::int64_t saturated() const;
    bool isWithin(std::int64_t lowest, std::int64_t highest) const;
};

// An optional sign followed by one or more decimal digits.
std::optional<WholeNumber> readWholeNumber(std::string_view text);

// An optional sign, digits and an optional decimal fraction ("2.6", ".5", "3."); no exponent.
// A number too large for a double reads as infinity with its sign.
std::optional<double> readDecimalNumber(std::string_view text);
