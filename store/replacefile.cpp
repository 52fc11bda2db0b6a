#include "store/replacefile.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

// Root may write any file, but one whose mode lets no one write it is meant to stay as it is.
bool isReadOnly(const fs::path &file, const struct stat &status)
{
    return (status.st_mode & 0222) == 0
        || (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES);
}

// The start of the name of a replace's new file: hidden, and no name a user's file has.
std::string leftoverPrefix(const fs::path &file)
{
    return (file.parent_path() / ("." + file.filename().string() + ".orvalen-")).string();
}

bool sameFile(const struct stat &one, const struct stat &other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// A replace holds an exclusive flock on its new file from when it has its name to the rename, so
// that one no lock holds is a leftover of a replace killed midway.
void removeIfLeftover(const std::string &name)
{
    const int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return;
    struct stat held;
    struct stat named;
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
        && ::lstat(name.c_str(), &named) == 0 && sameFile(held, named))
        ::unlink(name.c_str());
    ::close(fd);
}

// Removes the new files that replaces of `file` killed midway left beside it, and no running
// replace's. Only names of the form mkostemp gives.
void removeLeftovers(const fs::path &file)
{
    const std::string prefix = leftoverPrefix(file);
    std::error_code error;
    for (const fs::directory_entry &entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().string();
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix)
            && std::all_of(name.begin() + std::ptrdiff_t(prefix.size()), name.end(),
                           [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
            removeIfLeftover(name);
    }
}

// A new file beside `target`, locked as a running replace's: its name in `written`, and its
// descriptor, or -1 and errno set. Another replace may have taken it for a leftover between its
// making and its lock; then another is made.
int lockedNewFile(const fs::path &target, std::string &written)
{
    for (;;) {
        written = leftoverPrefix(target) + "XXXXXX";
        const int fd = ::mkostemp(written.data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        struct stat held;
        struct stat named;
        if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &held) != 0) {
            const int error = errno;
            ::close(fd);
            ::unlink(written.c_str());
            errno = error;
            return -1;
        }
        if (::lstat(written.c_str(), &named) == 0 && sameFile(held, named))
            return fd;
        ::close(fd);
    }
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
    case EWOULDBLOCK:
        return SaveProblem::Busy;
    default:
        return SaveProblem::Failed;
    }
}

} // namespace

ReplacedFile replacedFile(const QString &path)
{
    const fs::path target = writtenFile(path);
    std::error_code folderError;
    // A bare name's folder is the current one, which is there.
    if (target == fs::path(QFile::encodeName(path).toStdString()) && target.has_parent_path())
        fs::create_directories(target.parent_path(), folderError);
    return {QFile::decodeName(target.c_str()), folderError.value()};
}

int replaceFile(const QString &path, std::string_view bytes)
{
    const ReplacedFile replaced = replacedFile(path);
    if (replaced.error != 0)
        return replaced.error;
    const fs::path target(QFile::encodeName(replaced.path).toStdString());
    struct stat old;
    const bool hadFile = ::stat(target.c_str(), &old) == 0;
    if (hadFile && isReadOnly(target, old))
        return EACCES;
    removeLeftovers(target);
    std::string written;
    const int fd = lockedNewFile(target, written);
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
    // The new file keeps the old one's owner and group where the process may give them (the
    // group alone, to a user who is not root), and its permissions, set after them as a change of
    // owner may drop some; a first one is readable as files usually are, not only by its owner as
    // mkostemp made it.
    if (hadFile)
        static_cast<void>(::fchown(fd, old.st_uid, old.st_gid) == 0
                          || ::fchown(fd, uid_t(-1), old.st_gid) == 0);
    const mode_t mode = hadFile ? old.st_mode & 07777 : 0644;
    if (error == 0 && (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0))
        error = errno;
    // Renamed, or removed, while still locked: closing lets the lock go.
    if (error == 0 && ::rename(written.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(written.c_str());
    ::close(fd); // fsync has said whether the bytes are kept
    return error;
}

SaveFailure replaceFailure(const QString &path, int error)
{
    const fs::path file = writtenFile(path);
    if (const std::optional<fs::path> folder = nonFolderOnTheWay(file))
        return {SaveProblem::NotAFolder, pathText(*folder)};
    // The user's own folder is made where it is missing; only a link leads into one that is not.
    // A folder that is there may still take no new file (/proc).
    std::error_code folderError;
    if (error == ENOENT && !fs::is_directory(file.parent_path(), folderError))
        return {SaveProblem::NoFolder, pathText(file.parent_path())};
    struct stat status;
    if ((error == EACCES || error == EPERM) && ::stat(file.c_str(), &status) == 0
        && isReadOnly(file, status))
        return {SaveProblem::ReadOnly, path};
    return {saveProblem(error), path};
}
