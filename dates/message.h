#pragma once

#include <functional>
#include <string>

// A modal message box to show: its text and title (UTF-8), and whether it carries the
// information icon. Refusals carry none.
struct Message
{
    std::string text;
    std::string title;
    bool informationIcon = false;

    friend bool operator==(const Message &, const Message &) = default;
};

// Shows one message box and returns when the user has closed it.
using ShowMessage = std::function<void(const Message &)>;
