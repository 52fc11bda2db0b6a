#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The commands that write calendar files: `ics`, `lunar-ics` and `lunar-dates`. Their options
// take values (--from YEAR, -o FILE …), so they read their arguments themselves.

bool isCalendarCommand(std::string_view name);

// Answers the calendar command the arguments name and returns the status to end with.
int runCalendarCommand(int argc, char *argv[]);

// Their entries in the list of commands in `orvalen --help`: each one's usage and summary, in the
// user's language.
std::vector<std::pair<QString, QString>> calendarCommandsList();
