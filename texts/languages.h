#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <span>

// The languages the program speaks, one row of the table each.
enum class Language { Chinese, English };

// What speaking one language takes.
struct LanguageRow
{
    Language language;
    // As LANGUAGE and the locale name the language: "en" of en_GB.UTF-8.
    QString code;
    // The default locale while the language is installed.
    QLocale locale;
    // Qt's own texts (its buttons, the text boxes' menu), from Qt's translations folder.
    QString qtTranslation;
    // The program's texts, compiled into the texts library; none for the language of the sources.
    QString translation;
    // The window's faces, first choice first; fontconfig falls back along them, glyph by glyph.
    QStringList faces;
    // Its texts are Chinese characters: without a face that draws them the window is empty boxes.
    bool writtenInChinese;
};

// The language the sources are written in, spoken where the user's are none of the table's.
inline constexpr Language sourceLanguage = Language::Chinese;

// Every language, one row each, in the order of the enum.
std::span<const LanguageRow> languageTable();
const LanguageRow &languageRow(Language language);

// The Song faces the layout was drawn with come first, then the Song and CJK faces Linux has.
const QStringList &songFaceNames();
// The Latin serifs that go with Song, as in Chinese print.
const QStringList &latinFaceNames();
