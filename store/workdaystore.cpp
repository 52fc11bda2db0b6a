#include "store/workdaystore.h"
#include "workdays/mainland.h"

#include "store/replacelock.h"
#include "store/workdayfileplaces.h"

#include <QStringList>

#include <string>
#include <utility>

WorkdayStore::WorkdayStore(ReadFile readFile, WriteFile writeFile)
    : readFile(readFile)
    , writeFile(writeFile)
{
}

const WorkdayArrangements &WorkdayStore::arrangements()
{
    if (loaded)
        return *loaded;
    const QStringList places = workdayFilePlaces();
    const std::optional<QString> found = fileInEffect(places);
    FileContents contents;
    ScheduleReading reading;
    if (found) {
        contents = readFile(*found, largestScheduleFile);
        if (!contents.problem)
            reading = readSchedule(contents.bytes);
    }
    WorkdaySchedule schedule(mainland(), reading.days, reading.estimates);
    std::optional<WorkdayFileReading> fileReading;
    if (found)
        fileReading.emplace(WorkdayFileReading{*found, contents.problem, std::move(reading),
                                               schedule.unusedUserDays()});
    loaded.emplace(
        WorkdayArrangements{std::move(schedule), places.value(0), std::move(fileReading)});
    return *loaded;
}

std::optional<SaveFailure> WorkdayStore::saveYear(int year, const std::vector<ListedDay> &days,
                                                  CalendarDate imported,
                                                  const std::vector<std::string> &festivalsComputed)
{
    const QStringList places = workdayFilePlaces();
    const QString &userFile = places.front();
    // Another program saving meanwhile would write over this year, or this one over its year.
    const ReplaceLock lock(userFile);
    if (lock.error() != 0)
        return replaceFailure(userFile, lock.error());
    std::string text;
    // The file is read afresh, as it may have changed since; what cannot be read whole cannot be
    // kept, and a link to nothing holds nothing to keep.
    if (const std::optional<QString> found = fileInEffect(places)) {
        FileContents contents = readFile(*found, largestScheduleFile);
        if (contents.problem == FileProblem::NotRegularFile)
            return SaveFailure{SaveProblem::NotAFile, *found};
        if (contents.problem != FileProblem::BrokenLink) {
            if (contents.problem || readSchedule(contents.bytes).fileProblem)
                return SaveFailure{SaveProblem::Unread, *found};
            text = std::move(contents.bytes);
        }
    }
    const std::string written = withYearReplaced(text, year, days, imported, festivalsComputed);
    // A file the program would no longer read would take all of the user's arrangements with it.
    if (written.size() > largestScheduleFile)
        return SaveFailure{SaveProblem::TooLarge, userFile};
    if (const int error = writeFile(userFile, written))
        return replaceFailure(userFile, error);
    loaded.reset();
    return std::nullopt;
}
