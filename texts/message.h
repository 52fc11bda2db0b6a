#pragma once

#include "dates/refusal.h"
#include "workdays/workdayschedule.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// A modal message box to show: its text and title, and whether it carries the information
// icon. Refusals carry none.
struct Message
{
    QString text;
    QString title;
    bool informationIcon = false;
};

// Shows one message box and returns when the user has closed it.
using ShowMessage = std::function<void(const Message &)>;

// The words of a refusal.
Message refusalMessage(Refusal refusal);
// Shows the refusals one after another.
void showRefusals(const ShowMessage &show, const std::vector<Refusal> &refusals);

// Why a file was left unread.
enum class FileProblem {
    BrokenLink, // a link to nothing
    NotRegularFile, // a folder, a FIFO, a device
    Unreadable,
};

// What could not be used of the user's working-day file at `path`, in one message: why it went
// unread, or the lines its reading skipped and the years of its days outside the covered years;
// none when all of it counts.
std::optional<Message> workdayFileMessage(const QString &path, std::optional<FileProblem> unread,
                                          const ScheduleReading &reading,
                                          const std::vector<ListedDay> &unusedDays);

// Why a year could not be saved into the user's working-day file.
enum class SaveProblem {
    Unread, // the file in effect could not be read whole, so its lines could not be kept
    NoPermission,
    NoRoom,
    NotAFile, // a folder or something else that is no file stands in its place
    NotAFolder, // a file or something else that is no folder stands in the place of one on its way
    NoFolder, // the file is a link into a folder that is not there
    TooLarge, // the file would grow past what the program reads
    Failed,
};

// That the year was not saved into the file at `path`, and why.
Message unsavedFileMessage(const QString &path, SaveProblem problem);
