#include "store/replacelock.h"

#include "store/replacefile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

ReplaceLock::ReplaceLock(const QString &path)
{
    const ReplacedFile replaced = replacedFile(path);
    if (replaced.error != 0) {
        failure = replaced.error;
        return;
    }
    const QFileInfo file(replaced.path);
    // Never removed: one who opened it to wait would lock a file that a third no longer finds.
    const QString lockFile
        = file.path() + QStringLiteral("/.") + file.fileName() + QStringLiteral(".lock");
    // Without O_NONBLOCK, a FIFO in its place would keep the save waiting for a writer forever.
    fd = ::open(QFile::encodeName(lockFile).constData(),
                O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        failure = errno;
        return;
    }
    // flock has no time limit of its own: it is asked again and again until the patience ends.
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        const bool held = error == EWOULDBLOCK || error == EINTR;
        if (!held || std::chrono::steady_clock::now() >= giveUp) {
            failure = held ? EWOULDBLOCK : error;
            ::close(fd);
            fd = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

ReplaceLock::~ReplaceLock()
{
    if (fd >= 0)
        ::close(fd);
}
