#include "widgets/faces.h"

#include "texts/translations.h"

#include <QFontDatabase>

namespace {

// Only the faces this machine has: every face named but missing costs fontconfig a full sort of
// the installed fonts when the first text is drawn.
QStringList installedOf(const QStringList &faces)
{
    const QStringList families = QFontDatabase::families();
    QStringList found;
    for (const QString &face : faces)
        if (families.contains(face, Qt::CaseInsensitive))
            found << face;
    return found;
}

QStringList songFaces()
{
    static const QStringList faces = installedOf(songFaceNames());
    return faces;
}

} // namespace

QFont withLatinFace(QFont font)
{
    static const QStringList latinFaces = installedOf(latinFaceNames());
    font.setFamilies(latinFaces + songFaces());
    return font;
}

QStringList windowFaces()
{
    return installedOf(languageRow(installedLanguage()).faces);
}
