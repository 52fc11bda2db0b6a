#pragma once

#include <QString>

#include <chrono>

// While it lives, no other program that takes it replaces the same file: an exclusive flock on a
// lock file, .workdays.tsv.lock for workdays.tsv, beside the file replaced (links followed, its
// folder made where replacedFile() makes it). Whoever reads a file to write it anew holds it from
// the read to the rename, so that no one writes over what another wrote meanwhile.
class ReplaceLock
{
public:
    // How long it waits for another program's replace to end: it waits on the window's thread.
    static constexpr std::chrono::seconds patience{3};

    explicit ReplaceLock(const QString &path);
    ~ReplaceLock();
    ReplaceLock(const ReplaceLock &) = delete;
    ReplaceLock &operator=(const ReplaceLock &) = delete;

    // 0 while it is held; else EWOULDBLOCK where another held it all the while, or the errno of
    // what failed.
    int error() const { return failure; }

private:
    int fd = -1;
    int failure = 0;
};
