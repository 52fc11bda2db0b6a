#pragma once

#include <optional>
#include <string>

// The arguments of the window, read as Qt reads its own options. The options Qt documents for
// QGuiApplication and QApplication (and, on X11, -display and -geometry), in the forms Qt takes
// them ("-style fusion", "-style=fusion", "--style fusion"), are Qt's and stay in argv for it;
// only -h/--help and -v/--version are the program's; anything else is refused.
struct WindowOptions
{
    enum class Request { Window, Help, Version };
    Request request = Request::Window; // the first of ours given
    std::string refusal; // what is wrong with the arguments; empty when nothing is
    std::optional<std::string> platform; // the last -platform given, the one Qt takes
    std::optional<std::string> display; // the last -display given
};
WindowOptions readWindowOptions(int argc, char *argv[]);
