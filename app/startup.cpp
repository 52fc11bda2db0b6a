#include "app/startup.h"

#include <QFontMetrics>

#include <fontconfig/fontconfig.h>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>

namespace {

// Whether a local socket at the path answers; an abstract one (the X server's other address on
// Linux) is named with a leading NUL.
bool localSocketAnswers(std::string_view path)
{
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
    const bool answers = ::connect(socket, reinterpret_cast<sockaddr *>(&address), length) == 0;
    ::close(socket);
    return answers;
}

// Whether the host accepts a connection on the port within two seconds.
bool tcpPortAnswers(const std::string &host, int port)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return false;
    bool answers = false;
    for (const addrinfo *each = found; each != nullptr && !answers; each = each->ai_next) {
        const int socket
            = ::socket(each->ai_family, each->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (socket < 0)
            continue;
        if (::connect(socket, each->ai_addr, each->ai_addrlen) == 0) {
            answers = true;
        } else if (errno == EINPROGRESS) {
            pollfd waiting{socket, POLLOUT, 0};
            int error = 0;
            socklen_t size = sizeof error;
            answers = poll(&waiting, 1, 2000) == 1
                && getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
        }
        ::close(socket);
    }
    freeaddrinfo(found);
    return answers;
}

// DISPLAY is [host]:number[.screen]; no host (or "unix") is the local server's socket.
bool xDisplayAnswers(const char *display)
{
    if (display == nullptr || *display == '\0')
        return false;
    const std::string_view name = display;
    const std::size_t colon = name.rfind(':');
    if (colon == std::string_view::npos)
        return false;
    const std::string host(name.substr(0, colon));
    const std::string_view rest = name.substr(colon + 1);
    const std::string number(rest.substr(0, rest.find('.')));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
        return false;
    if (host.empty() || host == "unix") {
        const std::string path = "/tmp/.X11-unix/X" + number;
        return localSocketAnswers(std::string(1, '\0') + path) || localSocketAnswers(path);
    }
    return tcpPortAnswers(host, 6000 + std::atoi(number.c_str()));
}

// WAYLAND_DISPLAY names a socket in XDG_RUNTIME_DIR, or gives its whole path.
bool waylandDisplayAnswers()
{
    const char *socket = std::getenv("WAYLAND_SOCKET"); // a connection handed down already
    if (socket != nullptr && *socket != '\0')
        return true;
    const char *display = std::getenv("WAYLAND_DISPLAY");
    if (display == nullptr || *display == '\0')
        return false;
    if (*display == '/')
        return localSocketAnswers(display);
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime != nullptr && localSocketAnswers(std::string(runtime) + '/' + display);
}

bool platformChosen(int argc, char *argv[])
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0')
        return true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform")
            return true;
    }
    return false;
}

} // namespace

std::unique_ptr<QApplication> makeApplication(int &argc, char *argv[])
{
    std::thread fontConfiguration([] { FcInit(); });
    auto application = std::make_unique<QApplication>(argc, argv);
    fontConfiguration.join();
    return application;
}

bool graphicalSessionReachable(int argc, char *argv[])
{
    return platformChosen(argc, argv) || xDisplayAnswers(std::getenv("DISPLAY"))
        || waylandDisplayAnswers();
}

bool drawsChinese(const QFont &font)
{
    return QFontMetrics(font).inFontUcs4(U'日');
}
