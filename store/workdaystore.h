#pragma once

#include "dates/calendardate.h"
#include "store/fileproblems.h"
#include "store/regularfile.h"
#include "store/replacefile.h"
#include "workdays/workdayschedule.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The working-day arrangements in effect: the shipped years, the computed ones and the user's
// file, and what could not be used of that file.
struct WorkdayArrangements
{
    WorkdaySchedule schedule;
    QString userFile; // where the user's own arrangements go, as the system writes the name
    std::optional<WorkdayFileReading> fileReading; // the file in effect; none where none is
};

// Finds the user's file, reads it and puts the arrangements together the first time they are
// asked for, and answers the same from then on, until a year is saved into the file.
class WorkdayStore
{
public:
    using ReadFile = FileContents (*)(const QString &path, std::size_t largest);
    using WriteFile = int (*)(const QString &path, std::string_view bytes);

    // Tests hand in a reader or a writer of their own, to make it fail.
    explicit WorkdayStore(ReadFile readFile = readRegularFile, WriteFile writeFile = replaceFile);
    // The arrangements handed out stay the store's own.
    WorkdayStore(const WorkdayStore &) = delete;
    WorkdayStore &operator=(const WorkdayStore &) = delete;

    const WorkdayArrangements &arrangements();
    // Writes the year's arrangement, imported on `imported`, into the user's own file in place of
    // the lines it had, starting from the file in effect now (a system copy when the user has
    // none), and puts the arrangements together anew; or says why it could not, leaving the file
    // as it was. Where another program is saving into the file, it waits for it (a few seconds at
    // most) and starts from the file as that one left it. The days of `festivalsComputed` are
    // written as the rules' estimate, so that the year stays computed for them.
    std::optional<SaveFailure> saveYear(int year, const std::vector<ListedDay> &days,
                                        CalendarDate imported,
                                        const std::vector<std::string> &festivalsComputed = {});

private:
    const ReadFile readFile;
    const WriteFile writeFile;
    std::optional<WorkdayArrangements> loaded;
};
