#include "widgets/faces.h"

QStringList songFaces()
{
    return {QStringLiteral("宋体"),
            QStringLiteral("SimSun"),
            QStringLiteral("NSimSun"),
            QStringLiteral("AR PL UMing CN"),
            QStringLiteral("Noto Serif CJK SC"),
            QStringLiteral("Noto Sans CJK SC")};
}

QFont withLatinFace(QFont font)
{
    font.setFamilies(
        QStringList{QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")}
        + songFaces());
    return font;
}
