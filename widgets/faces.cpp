#include "widgets/faces.h"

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

} // namespace

QStringList songFaces()
{
    static const QStringList faces
        = installedOf({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
                       QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC"),
                       QStringLiteral("Noto Sans CJK SC")});
    return faces;
}

QFont withLatinFace(QFont font)
{
    static const QStringList latinFaces
        = installedOf({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    font.setFamilies(latinFaces + songFaces());
    return font;
}
