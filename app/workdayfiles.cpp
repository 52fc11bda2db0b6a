#include "app/workdayfiles.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes its descriptor when it goes.
struct Descriptor
{
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

QStringList workdayFilePlaces()
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // Qt takes a relative XDG_DATA_HOME as it stands; a data folder must be absolute, so it goes
    // unheeded here, as Qt already leaves out the relative entries of XDG_DATA_DIRS.
    if (!folders.isEmpty() && QDir::isRelativePath(folders.front()))
        folders.front() = QDir::homePath() + QStringLiteral("/.local/share");
    QStringList places;
    for (const QString &folder : folders)
        places << QDir::toNativeSeparators(folder + QStringLiteral("/orvalen/workdays.tsv"));
    return places;
}

FileContents readRegularFile(const QString &path, std::size_t largest)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer, and reading some files of /proc
    // waits for what they have yet to say.
    const Descriptor file{
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0)
        return {errno == ENOENT ? FileProblem::BrokenLink : FileProblem::Unreadable, {}};
    struct stat status;
    if (::fstat(file.fd, &status) != 0)
        return {FileProblem::Unreadable, {}};
    if (!S_ISREG(status.st_mode))
        return {FileProblem::NotRegularFile, {}};
    std::string bytes(largest + 1, '\0');
    std::size_t length = 0;
    while (length < bytes.size()) {
        const ssize_t got = ::read(file.fd, bytes.data() + length, bytes.size() - length);
        if (got == 0)
            break;
        if (got < 0 && errno != EINTR)
            return {FileProblem::Unreadable, {}};
        if (got > 0)
            length += static_cast<std::size_t>(got);
    }
    bytes.resize(length);
    return {std::nullopt, std::move(bytes)};
}

WorkdayFiles::WorkdayFiles(ReadFile readFile)
    : readFile(readFile)
{
}

const WorkdayArrangements &WorkdayFiles::arrangements()
{
    if (loaded)
        return *loaded;
    const QStringList places = workdayFilePlaces();
    // Whatever stands in a place hides the places after it as a file would: a dangling link, and
    // a place that cannot be looked into (a folder the user may not enter may hold the file).
    const auto found = std::find_if(places.begin(), places.end(), [](const QString &place) {
        struct stat status;
        return ::lstat(QFile::encodeName(place).constData(), &status) == 0
            || (errno != ENOENT && errno != ENOTDIR);
    });
    FileContents contents;
    ScheduleReading reading;
    if (found != places.end()) {
        contents = readFile(*found, largestScheduleFile);
        if (!contents.problem)
            reading = readSchedule(contents.bytes);
    }
    WorkdaySchedule schedule(readSchedule(shippedScheduleText()).days, reading.days);
    std::optional<Message> fileMessage;
    if (found != places.end())
        fileMessage
            = workdayFileMessage(*found, contents.problem, reading, schedule.unusedUserDays());
    loaded.emplace(
        WorkdayArrangements{std::move(schedule), places.value(0), std::move(fileMessage)});
    return *loaded;
}
