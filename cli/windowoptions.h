#pragma once

#include <QString>

#include <optional>
#include <string>

// The arguments of the window, read as Qt reads its own options. The options Qt documents for
// QGuiApplication and QApplication (and, on X11, -display and -geometry), in the forms Qt takes
// them ("-style fusion", "-style=fusion", "--style fusion"), are Qt's and stay in argv for it;
// only -h/--help and -v/--version are the program's; anything else is refused.
struct WindowRefusal
{
    enum class Problem { UnexpectedArgument, UnknownOption, NoValue };
    Problem problem;
    std::string argument;
};

struct WindowOptions
{
    enum class Request { Window, Help, Version };
    Request request = Request::Window; // the first of ours given
    std::optional<WindowRefusal> refusal; // the first thing wrong with the arguments
    std::optional<std::string> platform; // the last -platform given, the one Qt takes
    std::optional<std::string> display; // the last -display given
};
WindowOptions readWindowOptions(int argc, char *argv[]);

// The refusal in the language installed: said once that language is known, as the window's
// arguments are read before anything is made to hold a translation.
QString windowRefusalText(const WindowRefusal &refusal);
