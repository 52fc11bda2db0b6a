#pragma once

class QFont;

// Whether Qt can open a window at all: a platform chosen explicitly (QT_QPA_PLATFORM, or the
// -platform option among the arguments), or an X or a Wayland display that accepts a connection.
// Asked before the application object is made, which would abort without one.
bool graphicalSessionReachable(int argc, char *argv[]);

// Whether the font, with the faces the system falls back on, draws Chinese.
bool drawsChinese(const QFont &font);
