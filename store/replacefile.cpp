#include "store/replacefile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include <fcntl.h>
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

} // namespace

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

SaveFailure replaceFailure(const QString &path, int error)
{
    const fs::path file = writtenFile(path);
    if (const std::optional<fs::path> folder = nonFolderOnTheWay(file))
        return {SaveProblem::NotAFolder, pathText(*folder)};
    // The user's own folder is made where it is missing; only a link leads into one that is not.
    if (error == ENOENT)
        return {SaveProblem::NoFolder, pathText(file.parent_path())};
    return {saveProblem(error), path};
}
