#pragma once

#include <QString>

#include <string_view>

// The commands of the command line: the window's answers for scripts, cron jobs and terminals,
// on the same arrangements, rules and words. `orvalen COMMAND ARGUMENTS...`; the options
// (-q/--quiet, --json, --published-only, --leap, --help) may stand anywhere, `--` ends them, and
// a signed number is an argument, never an option.

// Whether the arguments name a command: the first of them that is not one of the commands' own
// options (or --help) is a word, not an option, or follows `--`. Anything else is for the window.
bool namesCommand(int argc, char *argv[]);

// Answers the command and returns the status to end with.
int runCommand(int argc, char *argv[]);

// What `orvalen --help` says, in the user's language: the window's options and the commands.
QString usageText();

// Says on standard error what is wrong with the arguments of a command (none: of the window), in
// the user's language, and where its usage is explained; returns the status of bad usage.
int usageError(std::string_view command, const QString &problem);
