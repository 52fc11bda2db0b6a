/*
 * Brings UTF-8 text into one spelling, so that later matching has a single form to look for: one
 * kind of digit, colon, comma, range mark, blank and line end. One pass over the bytes tries a
 * leftover of HTML first, then decodes a character, drops it if it is invisible and maps it to its
 * plain form. Bytes that do not decode become blanks, so damaged input does not stop the reading.
 */
#include "workdays/noticetext.h"

#include "dates/utf8.h"

#include <algorithm>
#include <array>
#include <optional>

namespace noticeReading {

namespace {

// The marks a page shows as nothing: zero-width, soft hyphen, direction.
bool isInvisible(char32_t character)
{
    return (character >= 0x200B && character <= 0x200F) || character == 0x2060
        || character == 0xFEFF || character == 0x00AD
        || (character >= 0x202A && character <= 0x202E)
        || (character >= 0x2066 && character <= 0x2069);
}

char32_t plainCharacter(char32_t character)
{
    // The full-width digits run in order, so the offset carries over: ５ is five past ０ and becomes
    // 5.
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
    // A dot between digits is changed as well: 10.1 comes out as 10。1, and readers have to expect
    // it so.
    case U'.':
    case U'．':
        return U'。';
    // The dashes and 到 become the one range mark wherever they stand: 1-3 and 1到3 both give 1至3,
    // but 2020-01-01 also becomes 2020至01至01.
    case U'到':
    case U'-':
    case U'－':
    case U'\u2010':
    case U'\u2011':
    case U'\u2012':
    case U'–':
    case U'—':
    case U'―':
    case U'\u2212':
    case U'\u2053':
    case U'\u301C':
    case U'\uFE58':
    case U'\uFE63':
    case U'~':
    case U'～':
        return U'至';
    case U'\r':
    case U'\v':
    case U'\f':
    case U'\u0085':
    case U'\u2028':
    case U'\u2029':
        return U'\n';
    case U'\t':
    case U'\u00A0':
    case U'\u1680':
    case U'\u202F':
    case U'\u205F':
    case U'\u3000':
        return U' ';
    default:
        // The range ends just before U+200B, which counts as invisible and is dropped instead of
        // becoming a blank.
        return character >= 0x2000 && character <= 0x200A ? U' ' : character;
    }
}

struct HtmlLeftover
{
    std::string_view written; // in lower case
    char32_t plain;
};

// What a page's source leaves in a text copied from it: blanks written as entities, line breaks
// as tags.
constexpr std::array<HtmlLeftover, 11> htmlLeftovers{{{"&nbsp;", U' '},
                                                      {"&ensp;", U' '},
                                                      {"&emsp;", U' '},
                                                      {"&thinsp;", U' '},
                                                      {"&#160;", U' '},
                                                      {"&#12288;", U' '},
                                                      {"<br>", U'\n'},
                                                      {"<br/>", U'\n'},
                                                      {"<br />", U'\n'},
                                                      {"<p>", U'\n'},
                                                      {"</p>", U'\n'}}};

const HtmlLeftover *htmlLeftoverAt(std::string_view text)
{
    // Only the text is lowered, and only its ASCII letters, so a table entry with a capital would
    // never match. A tag with attributes does not match either and stays in the text.
    const auto startsWith = [text](std::string_view written) {
        return text.size() >= written.size()
            && std::equal(written.begin(), written.end(), text.begin(), [](char a, char b) {
                   return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
               });
    };
    const auto found = std::find_if(htmlLeftovers.begin(), htmlLeftovers.end(),
                                    [&](const HtmlLeftover &l) { return startsWith(l.written); });
    return found == htmlLeftovers.end() ? nullptr : &*found;
}

} // namespace

std::u32string plainText(std::string_view utf8Text)
{
    std::u32string characters;
    // Each step takes at least one byte and adds at most one character, so the byte count is
    // enough room.
    characters.reserve(utf8Text.size());
    while (!utf8Text.empty()) {
        if (utf8Text.front() == '&' || utf8Text.front() == '<') {
            if (const HtmlLeftover *leftover = htmlLeftoverAt(utf8Text)) {
                characters += leftover->plain;
                utf8Text.remove_prefix(leftover->written.size());
                continue;
            }
        }
        if (const std::optional<char32_t> taken = takeCharacter(utf8Text)) {
            // A carriage return and the line feed after it are one line end.
            const bool crBeforeLf = *taken == U'\r' && utf8Text.starts_with('\n');
            // The carriage return of a pair is dropped and the line feed gives the line end; one
            // standing alone becomes a line end itself.
            if (!isInvisible(*taken) && !crBeforeLf)
                characters += plainCharacter(*taken);
        } else {
            // Giving up a byte keeps the loop moving, and the blank keeps the text on either side
            // apart.
            utf8Text.remove_prefix(1);
            characters += U' ';
        }
    }
    return characters;
}

} // namespace noticeReading
