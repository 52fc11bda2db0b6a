#include "cli/commands.h"
#include "cli/reply.h"
#include "cli/windowoptions.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <string>

namespace {

// The window's library, which the build and the installation both put at the same place from
// this program.
std::string windowLibrary()
{
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self);
    if (length <= 0 || length == sizeof self)
        return ORVALEN_WINDOW_LIBRARY;
    std::string path(self, static_cast<std::size_t>(length));
    path.erase(path.rfind('/') + 1);
    return path + ORVALEN_WINDOW_LIBRARY;
}

} // namespace

// The commands answer in a program that loads no GUI library; the window is a library of its own,
// loaded with the toolkit's GUI libraries only once the arguments are seen to be the window's.
int main(int argc, char *argv[])
{
    // A reader of either stream that has gone is told by the write's error, not by a signal that
    // would end the program without its status.
    std::signal(SIGPIPE, SIG_IGN);
    if (namesCommand(argc, argv)) {
        // A closed standard stream would take the number of the first file opened. Taken by
        // /dev/null read-only instead, so that an answer written into a closed standard output
        // still fails.
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
            if (fcntl(stream, F_GETFD) == -1)
                open("/dev/null", stream == STDERR_FILENO ? O_WRONLY : O_RDONLY);
        }
        return runCommand(argc, argv);
    }
    // The window's arguments are read before Qt sees them: help and the version need no window,
    // and no display either, and a bad argument is refused before Qt would act on the others.
    const WindowOptions options = readWindowOptions(argc, argv);
    if (options.refusal) {
        const UserLanguage language(argc, argv);
        return usageError({}, windowRefusalText(*options.refusal));
    }
    switch (options.request) {
    case WindowOptions::Request::Help: {
        const UserLanguage language(argc, argv);
        return writeHelp(usageText());
    }
    case WindowOptions::Request::Version:
        return writeOut("orvalen " ORVALEN_VERSION "\n");
    case WindowOptions::Request::Window:
        break;
    }
    std::signal(SIGPIPE, SIG_DFL);
    const std::string library = windowLibrary();
    void *window = dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL);
    const auto openWindow = window
        ? reinterpret_cast<int (*)(int, char *[])>(dlsym(window, "orvalen_window"))
        : nullptr;
    if (!openWindow) {
        std::fprintf(stderr, "orvalen: the window cannot be opened: %s\n", dlerror());
        return 1;
    }
    return openWindow(argc, argv);
}
