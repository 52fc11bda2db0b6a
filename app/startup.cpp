#include "app/startup.h"

#include <QFontMetrics>

#include <fontconfig/fontconfig.h>

#include <fcntl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// What Qt says while it starts (see makeApplication).
struct Remark
{
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<Remark> heldRemarks;
WindowOptions startingOptions;

[[noreturn]] void endCannotStart();

void holdRemark(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Qt's only fatal message while it starts: no platform could be started.
    if (type == QtFatalMsg)
        endCannotStart();
    heldRemarks.push_back({type, context.category, text});
}

// Whether Qt said, while it started, that it has no plugin for the platform.
bool lacksPlugin(QLatin1StringView platform)
{
    const QString missing
        = QStringLiteral("Could not find the Qt platform plugin \"%1\"").arg(platform);
    return std::ranges::any_of(heldRemarks, [&missing](const Remark &remark) {
        return remark.category == "qt.qpa.plugin" && remark.text.startsWith(missing);
    });
}

// A value Qt goes by, and the option or environment variable that gave it.
struct Setting
{
    std::string value;
    std::string_view source;
};

std::optional<Setting> environmentSetting(const char *variable)
{
    const char *value = std::getenv(variable);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return Setting{value, variable};
}

// An option given overrides the environment, as with Qt.
std::optional<Setting> setting(const std::optional<std::string> &option, std::string_view name,
                               const char *variable)
{
    return option ? Setting{*option, name} : environmentSetting(variable);
}

// The platform asked for by name, or else the display that Qt was to use.
std::string cannotStart(const WindowOptions &options)
{
    const auto named = [](std::string_view what, const Setting &setting) {
        return std::string(what) + " '" + setting.value + "' (" + std::string(setting.source) + ")";
    };
    const auto cannotUse = [&named](std::string_view what, const Setting &setting) {
        return "orvalen: the " + named(what, setting) + " cannot be used.\n";
    };
    const auto platform = setting(options.platform, "-platform", "QT_QPA_PLATFORM");
    if (platform && platform->value != "xcb")
        return cannotUse("platform", *platform);
    if (const auto display = setting(options.display, "-display", "DISPLAY"))
        return cannotUse("X display", *display);
    const auto cannotUseWayland = [&](std::string_view what, const Setting &setting) {
        if (!lacksPlugin(QLatin1StringView("wayland")))
            return cannotUse(what, setting);
        return "orvalen: no X display (DISPLAY) is set, and the " + named(what, setting)
            + " needs Qt's Wayland platform plugin, which is not installed; install the package "
              "qt6-wayland.\n";
    };
    // A connection handed down goes before a display named.
    if (const auto socket = environmentSetting("WAYLAND_SOCKET"))
        return cannotUseWayland("Wayland connection", *socket);
    if (const auto display = environmentSetting("WAYLAND_DISPLAY"))
        return cannotUseWayland("Wayland display", *display);
    return "orvalen: no graphical session: neither an X display (DISPLAY) nor a Wayland display "
           "(WAYLAND_DISPLAY) is set; start orvalen on a desktop.\n";
}

void endCannotStart()
{
    std::fputs(cannotStart(startingOptions).c_str(), stderr);
    std::_Exit(1);
}

} // namespace

std::unique_ptr<QApplication> makeApplication(int &argc, char *argv[])
{
    // A standard stream that was closed would take the number of the first file or connection
    // opened, the X server's perhaps, and what is written to the stream would go into that.
    for (int stream = 0; stream <= 2; ++stream) {
        if (fcntl(stream, F_GETFD) == -1)
            open("/dev/null", O_RDWR);
    }
    startingOptions = readWindowOptions(argc, argv);
    std::thread fontConfiguration([] { FcInit(); });
    const QtMessageHandler passOn = qInstallMessageHandler(holdRemark);
    auto application = std::make_unique<QApplication>(argc, argv);
    // A platform can start without a screen (linuxfb without a framebuffer); Qt would abort at
    // the first window.
    if (QGuiApplication::primaryScreen() == nullptr)
        endCannotStart();
    qInstallMessageHandler(passOn);
    fontConfiguration.join();
    for (const Remark &remark : heldRemarks) {
        const char *category = remark.category.isNull() ? nullptr : remark.category.constData();
        passOn(remark.type, QMessageLogContext(nullptr, 0, nullptr, category), remark.text);
    }
    heldRemarks.clear();
    return application;
}

bool drawsChinese(const QFont &font)
{
    return QFontMetrics(font).inFontUcs4(U'日');
}
