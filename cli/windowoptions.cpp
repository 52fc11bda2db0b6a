/*
 * Sorts the window's arguments into the program's own options, those left for Qt, and mistakes,
 * without changing argv. Each argument is matched against a table that also tells whether a value
 * follows, so that a value is not mistaken for an argument of its own. The result holds the first
 * refusal and the first request side by side; the caller decides which goes first, and asks for
 * the refusal's words once a language is installed.
 */
#include "cli/windowoptions.h"

#include "cli/reply.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

enum class OptionValue { None, Next, NextOrJoined };

struct QtOption
{
    // Written with a single dash, the form arguments are brought to before the lookup.
    std::string_view name;
    OptionValue value; // NextOrJoined: "-name value" or "-name=value"
};

// The options Qt 6 documents, in the forms QGuiApplication, QApplication and the X11 platform
// read them; Qt reads an option starting with "--" as if it started with "-".
constexpr std::array qtOptions{
    QtOption{.name = "-platform", .value = OptionValue::Next},
    QtOption{.name = "-platformpluginpath", .value = OptionValue::Next},
    QtOption{.name = "-platformtheme", .value = OptionValue::Next},
    QtOption{.name = "-plugin", .value = OptionValue::Next},
    QtOption{.name = "-qwindowgeometry", .value = OptionValue::Next},
    QtOption{.name = "-qwindowicon", .value = OptionValue::Next},
    QtOption{.name = "-qwindowtitle", .value = OptionValue::Next},
    QtOption{.name = "-reverse", .value = OptionValue::None},
    QtOption{.name = "-session", .value = OptionValue::Next},
    QtOption{.name = "-style", .value = OptionValue::NextOrJoined},
    QtOption{.name = "-stylesheet", .value = OptionValue::NextOrJoined},
    QtOption{.name = "-widgetcount", .value = OptionValue::None},
    QtOption{.name = "-display", .value = OptionValue::Next},
    QtOption{.name = "-geometry", .value = OptionValue::Next},
};

} // namespace

// Reads on to the end even after a refusal or a request for help, so "--help --bogus" yields both.
WindowOptions readWindowOptions(int argc, char *argv[])
{
    WindowOptions options;
    std::optional<WindowOptions::Request> ours;
    // Later problems are dropped, so the message names the first one.
    const auto refuse = [&options](WindowRefusal::Problem problem, const std::string &argument) {
        if (!options.refusal)
            options.refusal = WindowRefusal{problem, argument};
    };
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            ours = ours.value_or(WindowOptions::Request::Help);
            continue;
        }
        if (argument == "-v" || argument == "--version") {
            ours = ours.value_or(WindowOptions::Request::Version);
            continue;
        }
        // The size test also catches an empty argument, for which front() would be undefined, and
        // a lone "-".
        if (argument.size() < 2 || argument.front() != '-') {
            refuse(WindowRefusal::Problem::UnexpectedArgument, argument);
            continue;
        }
        // Drops one of two dashes, so "--style=fusion" is looked up as "-style". A bare "--"
        // becomes "-", which is not in the table and is refused.
        const std::string_view option
            = std::string_view(argument).substr(argument.starts_with("--") ? 1 : 0);
        const std::size_t equals = option.find('=');
        const bool joined = equals != std::string_view::npos;
        // Without an equals sign the position is npos, and substr then takes the whole option.
        const auto qt = std::ranges::find(qtOptions, option.substr(0, equals), &QtOption::name);
        // A joined value is taken only where the table allows it: "-style=fusion" passes,
        // "-platform=xcb" is refused as unknown.
        if (qt == qtOptions.end() || (joined && qt->value != OptionValue::NextOrJoined)) {
            refuse(WindowRefusal::Problem::UnknownOption, argument);
            continue;
        }
        if (qt->value == OptionValue::None || joined)
            continue;
        if (i + 1 == argc) {
            refuse(WindowRefusal::Problem::NoValue, argument);
            continue;
        }
        // The next argument is the value whatever it looks like, so in "-platform --help" no help
        // is asked for. Moving i on keeps it from being read again.
        const std::string value = argv[++i];
        if (qt->name == "-platform")
            options.platform = value;
        else if (qt->name == "-display")
            options.display = value;
    }
    options.request = ours.value_or(WindowOptions::Request::Window);
    return options;
}

QString windowRefusalText(const WindowRefusal &refusal)
{
    // Escaped before it goes into the sentence, so a line break in the argument cannot split the
    // message.
    const QString argument = shownArgument(refusal.argument);
    switch (refusal.problem) {
    case WindowRefusal::Problem::UnexpectedArgument:
        return QCoreApplication::translate("Commands", "多余的参数“%1”").arg(argument);
    case WindowRefusal::Problem::UnknownOption:
        return QCoreApplication::translate("Commands", "没有“%1”这个选项").arg(argument);
    case WindowRefusal::Problem::NoValue:
        return QCoreApplication::translate("Commands", "选项“%1”后面要有一个值").arg(argument);
    }
    Q_UNREACHABLE();
}
