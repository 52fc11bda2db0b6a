/*
 * Decodes UTF-8 one character at a time, and checks a whole text by running that decoder until
 * nothing is left.
 */
#include "dates/utf8.h"

#include <cstddef>

std::optional<char32_t> takeCharacter(std::string_view &text)
{
    if (text.empty())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = 0;
    char32_t character = 0;
    if (lead < 0x80) {
        text.remove_prefix(1);
        return lead;
    }
    // C0 and C1 could only begin overlong two-byte forms and F5 upwards would pass U+10FFFF, so
    // these leads fall through to the refusal.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        character = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        character = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        character = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (text.size() < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        character = (character << 6) | (next & 0x3F);
    }
    // Indexed by length: E0 80 80 has the shape of three bytes but decodes to 0, below 0x800, and
    // is refused.
    constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (character < shortest[length] || character > 0x10FFFF
        || (character >= 0xD800 && character <= 0xDFFF))
        return std::nullopt;
    text.remove_prefix(length);
    return character;
}

bool isUtf8(std::string_view text)
{
    while (!text.empty()) {
        if (!takeCharacter(text))
            return false;
    }
    return true;
}
