#pragma once

#include <QApplication>

#include <memory>

class QFont;

// Makes the application object. Reading the font configuration, a fifth of the start-up, needs
// nothing of Qt: it runs on a thread of its own beside the making of the object, which connects
// to the display and loads the platform plugin, and Qt finds it read when it first asks for a
// font. argc must outlive the object.
std::unique_ptr<QApplication> makeApplication(int &argc, char *argv[]);

// Whether Qt can open a window at all: a platform chosen explicitly (QT_QPA_PLATFORM, or the
// -platform option among the arguments), or an X or a Wayland display that accepts a connection.
// Asked before the application object is made, which would abort without one.
bool graphicalSessionReachable(int argc, char *argv[]);

// Whether the font, with the faces the system falls back on, draws Chinese.
bool drawsChinese(const QFont &font);
