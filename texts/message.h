#pragma once

#include "dates/refusal.h"
#include "store/fileproblems.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// A modal message box to show: its text and title, whether it carries the information icon
// (refusals carry none), and the refusal it words, if it is one, by which a panel knows the values
// to fill into the words.
struct Message
{
    QString text;
    QString title;
    bool informationIcon = false;
    std::optional<Refusal> refusal{};
};

// Shows one message box and returns when the user has closed it.
using ShowMessage = std::function<void(const Message &)>;

// The words of a refusal.
Message refusalMessage(Refusal refusal);
// Shows the refusals one after another.
void showRefusals(const ShowMessage &show, const std::vector<Refusal> &refusals);

// What could not be used of the user's working-day file, in one message: why it went unread, or
// the lines its reading skipped and the years of its days outside the covered years; none when
// all of it counts.
std::optional<Message> workdayFileMessage(const WorkdayFileReading &file);

// That the year was not saved into the file, and why.
Message unsavedFileMessage(const SaveFailure &failure);
// That an exported file was not written, and why.
Message unwrittenExportMessage(const SaveFailure &failure);
