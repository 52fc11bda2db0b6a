#pragma once

#include "texts/message.h"
#include "workdays/workdayschedule.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The working-day arrangements the panel counts on, as the window put them together, and what
// the panel says about the user's own file.
struct WorkdayArrangements
{
    WorkdaySchedule schedule;
    QString userFile; // where the user's own arrangements go, as the system writes the name
    std::optional<Message> fileMessage; // what could not be used of the file that was read
};

// Where the panels get the arrangements and keep a year of the user's.
struct WorkdaySource
{
    // Reads the arrangements the first time it is asked and answers the same from then on, until
    // a year is saved.
    std::function<const WorkdayArrangements &()> arrangements;
    // Writes the year's days, imported from a notice on the given day, into the user's file and
    // puts the arrangements together anew; or says why it could not, changing nothing.
    std::function<std::optional<Message>(int year, const std::vector<ListedDay> &days,
                                         CalendarDate imported)>
        saveYear;
};
