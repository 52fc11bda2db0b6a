#pragma once

#include "dates/refusal.h"

#include <QString>

#include <functional>
#include <vector>

// A modal message box to show: its text and title, and whether it carries the information
// icon. Refusals carry none.
struct Message
{
    QString text;
    QString title;
    bool informationIcon = false;
};

// Shows one message box and returns when the user has closed it.
using ShowMessage = std::function<void(const Message &)>;

// The words of a refusal.
Message refusalMessage(Refusal refusal);
// Shows the refusals one after another.
void showRefusals(const ShowMessage &show, const std::vector<Refusal> &refusals);
