#include "app/workdayfiles.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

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

// Whatever stands in a place hides the places after it as a file would: a dangling link, and a
// place that cannot be looked into (a folder the user may not enter may hold the file).
std::optional<QString> fileInEffect(const QStringList &places)
{
    const auto found = std::find_if(places.begin(), places.end(), [](const QString &place) {
        struct stat status;
        return ::lstat(QFile::encodeName(place).constData(), &status) == 0
            || (errno != ENOENT && errno != ENOTDIR);
    });
    if (found == places.end())
        return std::nullopt;
    return *found;
}

namespace fs = std::filesystem;

QString pathText(const fs::path &path)
{
    return QDir::toNativeSeparators(QFile::decodeName(path.c_str()));
}

// The file a write to `path` puts its bytes in: where `path` is a link, the file it names, there
// or not, so that the link stays a link.
fs::path writtenFile(const QString &path)
{
    fs::path file(QFile::encodeName(path).toStdString());
    std::error_code error;
    if (!fs::is_symlink(file, error))
        return file;
    // As many links in a row as the system follows.
    for (int links = 0; links < 40 && fs::is_symlink(file, error); ++links) {
        const fs::path named = fs::read_symlink(file, error);
        if (error)
            break;
        file = file.parent_path() / named;
    }
    const fs::path resolved = fs::weakly_canonical(file, error);
    return error ? file : resolved;
}

// The nearest of the file's folders that is there, where it is not a folder.
std::optional<fs::path> nonFolderOnTheWay(const fs::path &file)
{
    for (fs::path folder = file.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        std::error_code error;
        const fs::file_status status = fs::status(folder, error);
        if (fs::exists(status))
            return fs::is_directory(status) ? std::nullopt : std::optional(folder);
        if (folder == folder.root_path())
            break;
    }
    return std::nullopt;
}

SaveProblem saveProblem(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return SaveProblem::NoPermission;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return SaveProblem::NoRoom;
    case EISDIR:
        return SaveProblem::NotAFile;
    default:
        return SaveProblem::Failed;
    }
}

// Why the write to `path` failed with `error`; where a folder of the file's is no folder, or is
// missing, it is that folder the message names.
Message unsavedMessage(const QString &path, int error)
{
    const fs::path file = writtenFile(path);
    if (const std::optional<fs::path> folder = nonFolderOnTheWay(file))
        return unsavedFileMessage(pathText(*folder), SaveProblem::NotAFolder);
    // The user's own folder is made where it is missing; only a link leads into one that is not.
    if (error == ENOENT)
        return unsavedFileMessage(pathText(file.parent_path()), SaveProblem::NoFolder);
    return unsavedFileMessage(path, saveProblem(error));
}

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

int replaceFile(const QString &path, std::string_view bytes)
{
    const fs::path target = writtenFile(path);
    // The folder a link leads into is the user's to make: it may be a drive not yet mounted.
    if (target == fs::path(QFile::encodeName(path).toStdString())) {
        std::error_code folderError;
        fs::create_directories(target.parent_path(), folderError);
        if (folderError)
            return folderError.value();
    }
    std::string written = target.string() + ".XXXXXX";
    const int fd = ::mkostemp(written.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = 0;
    for (std::size_t done = 0; done < bytes.size() && error == 0;) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put >= 0)
            done += static_cast<std::size_t>(put);
        else if (errno != EINTR)
            error = errno;
    }
    // The new file keeps the old one's permissions; a first one is readable as files usually
    // are, not only by its owner as mkostemp made it.
    struct stat old;
    const mode_t mode = ::stat(target.c_str(), &old) == 0 ? old.st_mode & 07777 : 0644;
    if (error == 0 && (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0))
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(written.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(written.c_str());
    return error;
}

WorkdayFiles::WorkdayFiles(ReadFile readFile, WriteFile writeFile)
    : readFile(readFile)
    , writeFile(writeFile)
{
}

const WorkdayArrangements &WorkdayFiles::arrangements()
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
    WorkdaySchedule schedule(mainland(), reading.days);
    std::optional<Message> fileMessage;
    if (found)
        fileMessage
            = workdayFileMessage(*found, contents.problem, reading, schedule.unusedUserDays());
    loaded.emplace(
        WorkdayArrangements{std::move(schedule), places.value(0), std::move(fileMessage)});
    return *loaded;
}

std::optional<Message> WorkdayFiles::saveYear(int year, const std::vector<ListedDay> &days,
                                              CalendarDate imported)
{
    const QStringList places = workdayFilePlaces();
    std::string text;
    // The file is read afresh, as it may have changed since; what cannot be read whole cannot be
    // kept, and a link to nothing holds nothing to keep.
    if (const std::optional<QString> found = fileInEffect(places)) {
        FileContents contents = readFile(*found, largestScheduleFile);
        if (contents.problem == FileProblem::NotRegularFile)
            return unsavedFileMessage(*found, SaveProblem::NotAFile);
        if (contents.problem != FileProblem::BrokenLink) {
            if (contents.problem || readSchedule(contents.bytes).fileProblem)
                return unsavedFileMessage(*found, SaveProblem::Unread);
            text = std::move(contents.bytes);
        }
    }
    const QString &userFile = places.front();
    const std::string written = withYearReplaced(text, year, days, imported);
    // A file the program would no longer read would take all of the user's arrangements with it.
    if (written.size() > largestScheduleFile)
        return unsavedFileMessage(userFile, SaveProblem::TooLarge);
    if (const int error = writeFile(userFile, written))
        return unsavedMessage(userFile, error);
    loaded.reset();
    return std::nullopt;
}
