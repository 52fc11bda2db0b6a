#pragma once

#include "workdays/schedulefile.h"
#include "workdays/workdayschedule.h"

#include <QString>

#include <optional>
#include <vector>

// Why a file was left unread.
enum class FileProblem {
    BrokenLink, // a link to nothing
    NotRegularFile, // a folder, a FIFO, a device
    Unreadable,
};

// The user's working-day file in effect, and what of it could not be used.
struct WorkdayFileReading
{
    QString path; // as the system writes the name
    std::optional<FileProblem> unread; // why the file went unread, where it did
    ScheduleReading reading; // as read: its days, the lines it skipped, or why it was refused
    std::vector<ListedDay> unusedDays; // outside the covered years, in the file's order
};

// Why a year could not be saved into the user's working-day file.
enum class SaveProblem {
    Unread, // the file in effect could not be read whole, so its lines could not be kept
    NoPermission,
    ReadOnly, // the file's mode forbids writing it
    Busy, // another program was saving into the file for all the time the save waited
    NoRoom,
    NotAFile, // a folder or something else that is no file stands in its place
    NotAFolder, // a file or something else that is no folder stands in the place of one on its way
    NoFolder, // the file is a link into a folder that is not there
    TooLarge, // the file would grow past what the program reads
    Failed,
};

// A year that was not saved: why, and the place that names it (the file, or the folder in its
// way), as the system writes the name.
struct SaveFailure
{
    SaveProblem problem;
    QString path;
};
