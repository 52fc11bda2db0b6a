#include "workdays/noticetext.h"

#include "dates/utf8.h"

#include <optional>

namespace noticeReading {

namespace {

char32_t plainCharacter(char32_t character)
{
    if (character >= U'０' && character <= U'９')
        return U'0' + (character - U'０');
    switch (character) {
    case U'：':
        return U':';
    case U'，':
        return U',';
    case U'；':
        return U';';
    case U'（':
        return U'(';
    case U'）':
        return U')';
    case U'.':
    case U'．':
        return U'。';
    case U'-':
    case U'－':
    case U'–':
    case U'—':
    case U'―':
    case U'~':
    case U'～':
        return U'至';
    case U'\r':
        return U'\n';
    case U'\t':
    case U'\u00A0':
    case U'\u3000':
        return U' ';
    default:
        return character;
    }
}

} // namespace

std::u32string plainText(std::string_view utf8Text)
{
    std::u32string characters;
    characters.reserve(utf8Text.size());
    while (!utf8Text.empty()) {
        if (const std::optional<char32_t> taken = takeCharacter(utf8Text)) {
            characters += plainCharacter(*taken);
        } else {
            utf8Text.remove_prefix(1);
            characters += U' ';
        }
    }
    return characters;
}

} // namespace noticeReading
