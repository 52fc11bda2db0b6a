#pragma once

#include "panels/workdayarrangements.h"
#include "widgets/message.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

// The user's own working-day arrangements live in a file, workdays.tsv, in the folder orvalen of
// the data folders: the user's ($XDG_DATA_HOME, or ~/.local/share), then the system's
// ($XDG_DATA_DIRS, or /usr/local/share and /usr/share). The first place where anything is found
// is the file, and it hides those after it, so that the user's own copy always wins.

// Where the file is looked for, the user's own place first.
QStringList workdayFilePlaces();

// A file's bytes, or why it was left unread.
struct FileContents
{
    std::optional<FileProblem> problem;
    std::string bytes;
};

// Reads a regular file, at most one byte more than `largest` so that a larger one shows itself,
// without waiting on anything: what is not a regular file is left unread.
FileContents readRegularFile(const QString &path, std::size_t largest);

// Finds the user's file, reads it and puts the arrangements together the first time they are
// asked for, and answers the same from then on.
class WorkdayFiles
{
public:
    using ReadFile = FileContents (*)(const QString &path, std::size_t largest);

    // Tests hand in a reader of their own, to make it fail.
    explicit WorkdayFiles(ReadFile readFile = readRegularFile);

    const WorkdayArrangements &arrangements();

private:
    const ReadFile readFile;
    std::optional<WorkdayArrangements> loaded;
};
