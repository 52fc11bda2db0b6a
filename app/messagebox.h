#pragma once

#include "texts/message.h"

class QWidget;

// Every message of the program goes through here: a modal box with one OK button, in the font
// of the window it stands over.
void showMessageBox(QWidget *parent, const Message &message);
