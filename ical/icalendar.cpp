/*
 * Turns a list of all-day events into the text of an iCalendar file. calendarText() sends each
 * property through one local helper, which joins name and value and hands the line to
 * foldedLine(), so folding and the closing CRLF are added in a single place. Free text has to pass
 * escapedText() before that, because folding counts the octets as written, backslashes included.
 * No state is kept between calls: the same events and stamp give the same bytes.
 */
#include "ical/icalendar.h"

#include <cstdio>

namespace {

constexpr std::size_t longestLine = 75;

// Bytes after the first of a UTF-8 character have the form 10xxxxxx: 0xB8 & 0xC0 is 0x80, while
// the lead byte 0xE4 gives 0xC0.
bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string dateValue(CalendarDate date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year(), date.month(), date.day());
    return text;
}

std::string stampValue(std::chrono::sys_seconds stamp)
{
    // Rounding down rather than towards zero keeps the time of day from 0 to 86399 seconds even
    // for a stamp before 1970.
    const auto day = std::chrono::floor<std::chrono::days>(stamp);
    const std::chrono::year_month_day ymd(day);
    const std::chrono::hh_mm_ss time(stamp - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

} // namespace

std::string escapedText(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' || c == ';' || c == ',') {
            escaped += '\\';
            escaped += c;
        } else if (c == '\r' || c == '\n') {
            // CR, LF and the pair CRLF each become one escape; without skipping the LF of a pair,
            // one line end would read as two.
            escaped += "\\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if ((c >= '\0' && c < ' ' && c != '\t') || c == '\x7f') {
            // RFC 5545 allows no other control character in a TEXT value.
            continue;
        } else {
            // UTF-8 bytes from 0x80 up arrive here too: where char is signed they are negative,
            // and the test for c >= '\0' keeps them from being dropped as control characters.
            escaped += c;
        }
    }
    return escaped;
}

std::string foldedLine(std::string_view line)
{
    std::string folded;
    folded.reserve(line.size() + line.size() / 32 + 2);
    // A continuation line starts with a space, which counts towards its 75 octets.
    std::size_t room = longestLine;
    while (line.size() > room) {
        // line[cut] is the first byte of the next line, so the cut moves back until that byte
        // starts a character. 200 ASCII octets give pieces of 75, 74 and 51.
        std::size_t cut = room;
        while (cut > 0 && continuesCharacter(line[cut]))
            --cut;
        folded.append(line.substr(0, cut));
        folded += "\r\n ";
        line.remove_prefix(cut);
        room = longestLine - 1;
    }
    folded.append(line);
    folded += "\r\n";
    return folded;
}

std::string calendarText(std::string_view name, std::span<const CalendarEvent> events,
                         std::chrono::sys_seconds stamp)
{
    std::string text;
    text.reserve(512 + events.size() * 400);
    const auto add = [&text](std::string_view property, std::string_view value) {
        std::string line;
        line.reserve(property.size() + 1 + value.size());
        line.append(property);
        line += ':';
        line.append(value);
        text += foldedLine(line);
    };
    add("BEGIN", "VCALENDAR");
    add("VERSION", "2.0");
    add("PRODID", "-//Orvalen//Orvalen " ORVALEN_VERSION "//ZH");
    add("CALSCALE", "GREGORIAN");
    add("METHOD", "PUBLISH");
    add("X-WR-CALNAME", escapedText(name));
    const std::string stamped = stampValue(stamp);
    for (const CalendarEvent &event : events) {
        add("BEGIN", "VEVENT");
        // Written without escaping, as the special day is, so the caller must give values free of
        // line ends.
        add("UID", event.uid);
        add("DTSTAMP", stamped);
        add("DTSTART;VALUE=DATE", dateValue(event.date));
        // All-day events end, exclusively, on the next day; the calendar's last day has none.
        if (const std::optional<CalendarDate> next = event.date.addDays(1))
            add("DTEND;VALUE=DATE", dateValue(*next));
        add("SUMMARY", escapedText(event.summary));
        if (!event.description.empty())
            add("DESCRIPTION", escapedText(event.description));
        // Escaping matters here because a bare comma would separate two categories.
        if (!event.category.empty())
            add("CATEGORIES", escapedText(event.category));
        add("TRANSP", "TRANSPARENT");
        if (!event.specialDay.empty())
            add("X-APPLE-SPECIAL-DAY", event.specialDay);
        add("END", "VEVENT");
    }
    add("END", "VCALENDAR");
    return text;
}
