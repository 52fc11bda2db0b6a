#include "store/regularfile.h"

#include <QFile>

#include <cerrno>
#include <utility>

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
