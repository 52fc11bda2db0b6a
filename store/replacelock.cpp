#include "store/replacelock.h"

#include "store/replacefile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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
    const QByteArray lockName = QFile::encodeName(lockFile);
    // flock has no time limit of its own: it is asked again and again until the patience ends.
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // Without O_NONBLOCK, a FIFO in its place would keep the save waiting for a writer forever.
        fd = ::open(lockName.constData(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                    0644);
        if (fd < 0) {
            failure = errno;
            return;
        }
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
        // Where the lock file was removed while this one waited, the next save makes and locks a
        // new one by its name: only the file the name leads to now keeps the others out.
        struct stat held;
        struct stat named;
        const bool looked = ::fstat(fd, &held) == 0 && ::stat(lockName.constData(), &named) == 0;
        if (looked && held.st_dev == named.st_dev && held.st_ino == named.st_ino)
            return;
        const int error = looked ? 0 : errno;
        ::close(fd);
        fd = -1;
        if (error != 0 && error != ENOENT) {
            failure = error;
            return;
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            failure = EWOULDBLOCK;
            return;
        }
    }
}

ReplaceLock::~ReplaceLock()
{
    if (fd >= 0)
        ::close(fd);
}
