#pragma once

#include "dates/workdayschedule.h"
#include "widgets/message.h"

#include <QString>

#include <functional>
#include <optional>

// The working-day arrangements the panel counts on, as the window put them together, and what
// the panel says about the user's own file.
struct WorkdayArrangements
{
    WorkdaySchedule schedule;
    QString userFile; // where the user's own arrangements go, as the system writes the name
    std::optional<Message> fileMessage; // what could not be used of the file that was read
};

// Reads the arrangements the first time it is asked and answers the same from then on.
using WorkdaySource = std::function<const WorkdayArrangements &()>;
