#pragma once

#include "dates/lunarcalendar.h"
#include "dates/refusal.h"
#include "store/fileproblems.h"
#include "store/workdaystore.h"

#include <QString>

#include <functional>
#include <optional>
#include <string_view>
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
// The refusal of a working-day question outside the covered years, worded with them and with the
// file a new year goes into; any other message as it is.
Message withScheduleRange(Message message, const WorkdayArrangements &arrangements);
// The refusals that name a lunar date, worded with the year typed or the ends of the calendar;
// any other message as it is.
Message withLunarDate(Message message, std::string_view yearText, int month, bool leap);
// The refusal to give the lunar date of a day the lunar calendar does not reach, worded with its
// ends.
QString dateOutsideLunarCalendarText();
// The refusal of a lunar festival the year typed has no day of, worded with the year and the
// festival; any other message as it is.
Message withFestival(Message message, std::string_view yearText, lunar::Festival festival);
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
