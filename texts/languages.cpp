/*
 * Holds the table of languages and the lists of font faces its rows use. All are function-local
 * statics, built at the first call and shared afterwards, so the references and the span handed
 * out stay valid while the program runs. languageRow finds a row by the enum's value, which ties
 * the order of the rows to the order of the enum.
 */
#include "texts/languages.h"

#include <array>

const QStringList &songFaceNames()
{
    static const QStringList faces = {QStringLiteral("宋体"),
                                      QStringLiteral("SimSun"),
                                      QStringLiteral("NSimSun"),
                                      QStringLiteral("AR PL UMing CN"),
                                      QStringLiteral("Noto Serif CJK SC"),
                                      QStringLiteral("Noto Sans CJK SC")};
    return faces;
}

const QStringList &latinFaceNames()
{
    static const QStringList faces
        = {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")};
    return faces;
}

std::span<const LanguageRow> languageTable()
{
    // A new language needs its row at the same position as its enumerator.
    static const std::array rows = {
        LanguageRow{.language = Language::Chinese,
                    .code = QStringLiteral("zh"),
                    .locale = QLocale(QLocale::Chinese, QLocale::China),
                    .qtTranslation = QStringLiteral("qtbase_zh_CN"),
                    .translation = {},
                    .faces = songFaceNames(),
                    .writtenInChinese = true},
        // English reads best in a Latin face throughout; Song draws what is left in Chinese.
        LanguageRow{.language = Language::English,
                    .code = QStringLiteral("en"),
                    .locale = QLocale(QLocale::English, QLocale::UnitedKingdom),
                    .qtTranslation = QStringLiteral("qtbase_en"),
                    .translation = QStringLiteral("orvalen_en"),
                    .faces = latinFaceNames() + songFaceNames(),
                    .writtenInChinese = false},
    };
    return rows;
}

const LanguageRow &languageRow(Language language)
{
    const LanguageRow &row = languageTable()[static_cast<std::size_t>(language)];
    // Chinese is 0 and English 1, so the value serves as the index; in debug builds this catches a
    // row out of order.
    Q_ASSERT(row.language == language);
    return row;
}
