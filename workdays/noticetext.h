#pragma once

#include <string>
#include <string_view>

// The first stage of reading a notice: the text made plain.
namespace noticeReading {

// The text as characters, with the signs that come in two widths written one way: the ASCII
// digits, ':' ',' ';' '(' ')', '。' for a full stop, '至' for every mark of a range, '\n' for a
// carriage return and every other line or paragraph end too, and a blank for every blank. The marks
// that a page shows as nothing (zero-width, soft hyphen, direction) are dropped. A byte that is not
// UTF-8 counts as a blank. What a page's source leaves in it (&nbsp;, <br>, <p>) is the blank
// or the line end it stands for.
std::u32string plainText(std::string_view utf8Text);

inline bool isDigit(char32_t character)
{
    return character >= U'0' && character <= U'9';
}

inline bool isBlank(char32_t character)
{
    return character == U' ';
}

} // namespace noticeReading
