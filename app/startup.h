#pragma once

#include "cli/windowoptions.h"

#include <QApplication>

#include <memory>

class QFont;

// Makes the application object. Reading the font configuration, a fifth of the start-up, needs
// nothing of Qt: it runs on a thread of its own beside the making of the object, which connects
// to the display and loads the platform plugin, and Qt finds it read when it first asks for a
// font. argc must outlive the object.
// Where Qt can start no platform, or starts one without a screen, it would abort; instead the
// program says in one line on standard error which platform or display cannot be used (or that
// Qt's Wayland platform plugin, which the Wayland display needed, is missing) and ends with
// status 1. What Qt says while it starts is held back until it has started, so that this line is
// the only one. A standard stream that is closed is first opened on /dev/null.
std::unique_ptr<QApplication> makeApplication(int &argc, char *argv[]);

// Whether the font, with the faces the system falls back on, draws Chinese.
bool drawsChinese(const QFont &font);
