#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reading UTF-8 text as it comes from a box or a file: strictly, so that no malformed byte is
// ever taken for a character; and writing characters as UTF-8.

// The next character of the text, taken off its front; none when the text is empty or does not
// start with a well-formed character (a stray byte, an overlong form, a surrogate, past U+10FFFF),
// and then the text is left as it was.
std::optional<char32_t> takeCharacter(std::string_view &text);

// Whether the whole text is well-formed UTF-8.
bool isUtf8(std::string_view text);

// Each of the characters is one (below U+110000, no surrogate), as takeCharacter gives them.
std::string toUtf8(std::u32string_view characters);
