#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The user's own working-day arrangements live in a file, workdays.tsv, in the folder orvalen of
// the data folders: the user's ($XDG_DATA_HOME, or ~/.local/share), then the system's
// ($XDG_DATA_DIRS, or /usr/local/share and /usr/share). The first place where anything is found
// is the file, and it hides those after it, so that the user's own copy always wins.

// Where the file is looked for, the user's own place first.
QStringList workdayFilePlaces();

// The first of the places where anything stands, a dangling link too; none where all are empty.
std::optional<QString> fileInEffect(const QStringList &places);
