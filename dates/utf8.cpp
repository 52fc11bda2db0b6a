/*
 * Reads and writes UTF-8 one character at a time. takeCharacter decodes strictly and shortens the
 * caller's view as it goes, isUtf8 repeats it until the text is used up or refused, and toUtf8
 * encodes the other way, choosing the byte count by the character's size.
 */
#include "dates/utf8.h"

#include <cstddef>

// On failure the view is left as it was, so a caller must stop rather than try again.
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
    // C0 and C1 could only begin overlong forms, and leads above F4 only characters past 10FFFF.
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
    // Each further byte adds six bits: E5 8D 81 gives 5, then 0x14D, then 0x5341.
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        character = (character << 6) | (next & 0x3F);
    }
    // Indexed by length, the smallest character that needs that many bytes. E0 80 80 decodes to 0,
    // below 0x800, and is refused as overlong.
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

std::string toUtf8(std::u32string_view characters)
{
    std::string bytes;
    for (const char32_t character : characters) {
        if (character < 0x80) {
            bytes += static_cast<char>(character);
        } else if (character < 0x800) {
            bytes += static_cast<char>(0xC0 | (character >> 6));
            bytes += static_cast<char>(0x80 | (character & 0x3F));
        } else if (character < 0x10000) {
            bytes += static_cast<char>(0xE0 | (character >> 12));
            bytes += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (character & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (character >> 18));
            bytes += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (character & 0x3F));
        }
    }
    return bytes;
}
