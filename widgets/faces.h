#pragma once

#include <QFont>
#include <QStringList>

// Fonts name their faces in order; fontconfig falls back along the list, glyph by glyph. Faces
// the machine lacks are left out.

// The font with a Latin serif that goes with Song put in front, as in Chinese print, for lines
// that are mostly Latin letters (names, addresses): the Song faces of Linux draw Latin letters
// wide, like a typewriter. Its lines are taller than Song's, so only one-line labels take it.
QFont withLatinFace(QFont font);

// The faces of the window in the language installed last: its row of the language table.
QStringList windowFaces();
