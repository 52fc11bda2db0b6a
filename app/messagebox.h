#pragma once

#include "dates/message.h"

class QCoreApplication;
class QWidget;

// Every message of the program goes through here: a modal box with one OK button.
void showMessageBox(QWidget *parent, const Message &message);

// Qt's own Chinese texts for its standard buttons and the text-box context menu.
void installQtTranslation(QCoreApplication &application);
