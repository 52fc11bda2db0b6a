// Saves one year into the user's working-day file through the store, as the window does, once a
// line on its input says go, so that a test can start several and let them go at once; it reads
// the file slowly, as from a slow disk, so that saves started together overlap.
// Arguments: the year, and the name its days carry. Exits with 0 where it saved, 1 where not.

#include "store/workdaystore.h"
#include "tests/store/savedyear.h"

#include <QCoreApplication>

#include <chrono>
#include <iostream>
#include <string>
#include <thread>

namespace {

FileContents slowRead(const QString &path, std::size_t largest)
{
    FileContents contents = readRegularFile(path, largest);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return contents;
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    if (argc != 3)
        return 2;
    const int year = std::stoi(argv[1]);
    WorkdayStore store(slowRead);
    std::string go;
    std::getline(std::cin, go);
    return store.saveYear(year, savedYear(year, argv[2]), savedOn) ? 1 : 0;
}
