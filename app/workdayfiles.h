#pragma once

#include "panels/workdayarrangements.h"
#include "texts/message.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Puts the bytes into a new file beside `path`, creating the folder where it is missing, and
// renames it into place, so that the old file stays as it was until the new one is whole: 0, or
// the errno of what failed.
int replaceFile(const QString &path, std::string_view bytes);

// Finds the user's file, reads it and puts the arrangements together the first time they are
// asked for, and answers the same from then on, until a year is saved into the file.
class WorkdayFiles
{
public:
    using ReadFile = FileContents (*)(const QString &path, std::size_t largest);
    using WriteFile = int (*)(const QString &path, std::string_view bytes);

    // Tests hand in a reader or a writer of their own, to make it fail.
    explicit WorkdayFiles(ReadFile readFile = readRegularFile, WriteFile writeFile = replaceFile);

    const WorkdayArrangements &arrangements();
    // Writes the year's arrangement, imported on `imported`, into the user's own file in place of
    // the lines it had, starting from the file in effect now (a system copy when the user has
    // none), and puts the arrangements together anew; or says why it could not, leaving the file
    // as it was.
    std::optional<Message> saveYear(int year, const std::vector<ListedDay> &days,
                                    CalendarDate imported);

private:
    const ReadFile readFile;
    const WriteFile writeFile;
    std::optional<WorkdayArrangements> loaded;
};
