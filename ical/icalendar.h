#pragma once

#include "dates/calendardate.h"

#include <chrono>
#include <span>
#include <string>
#include <string_view>

// An iCalendar file (RFC 5545) of all-day events, as calendar programs import or subscribe to it.

struct CalendarEvent
{
    CalendarDate date;
    std::string uid; // the same for the same day in every export, so that a new one updates it
    std::string summary;
    std::string description;
    std::string category{}; // none where empty
    // X-APPLE-SPECIAL-DAY, by which some calendars draw a day off or a make-up day; none where
    // empty.
    std::string specialDay{};
};

// A TEXT value with its backslashes, semicolons, commas and line ends escaped, and without the
// other control characters but the tab.
std::string escapedText(std::string_view text);

// A content line, folded so that no line is longer than 75 octets without its CRLF, never within
// a UTF-8 character; each line ends in CRLF.
std::string foldedLine(std::string_view line);

// The whole file: the calendar's name (X-WR-CALNAME), one transparent all-day event per entry, each
// ending the next day, and `stamp` as every event's DTSTAMP, in UTC.
std::string calendarText(std::string_view name, std::span<const CalendarEvent> events,
                         std::chrono::sys_seconds stamp);
