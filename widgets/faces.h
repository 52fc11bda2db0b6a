#pragma once

#include <QFont>
#include <QStringList>

// The Song faces the layout was drawn with come first, then the Song and CJK faces Linux has;
// fontconfig falls back along the list, glyph by glyph. Faces the machine lacks are left out.
QStringList songFaces();

// The font with a Latin serif that goes with Song put in front, as in Chinese print, for lines
// that are mostly Latin letters (names, addresses): the Song faces of Linux draw Latin letters
// wide, like a typewriter. Its lines are taller than Song's, so only one-line labels take it.
QFont withLatinFace(QFont font);
