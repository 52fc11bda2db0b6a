#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <limits>

namespace {

// The language of a locale or LANGUAGE entry: "en" of "en_GB.UTF-8", "zh" of "zh_CN@pinyin".
QString languageOf(const QString &entry)
{
    static const QRegularExpression separator(QStringLiteral("[_.@-]"));
    return entry.left(entry.indexOf(separator)).toLower();
}

// Chooses a sentence's plural form by the size of its count. Qt asks with a negative count as
// it is, and a translator takes every negative count for the first form ("-3 day"). A count of
// -1 stays as it is: to Qt it means a text without a count, and the first form is the form of 1.
class CountTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        // The smallest int has no positive twin; the largest takes the same form.
        if (n < -1)
            n = n == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -n;
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }
};

Language installed = Language::Chinese;

} // namespace

Language chooseLanguage(const QProcessEnvironment &environment)
{
    // The locale is the first of these that is set; unset, it is C.
    QString locale;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QString::fromLatin1(variable));
        if (!locale.isEmpty())
            break;
    }
    // LANGUAGE lists languages in the user's order, heeded only outside the C locale; the
    // locale's own language comes after them.
    QStringList languages;
    if (!locale.isEmpty() && locale != QLatin1String("C") && locale != QLatin1String("POSIX"))
        languages = environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'));
    languages << locale;
    for (const QString &language : languages) {
        const QString name = languageOf(language);
        if (name == QLatin1String("zh"))
            return Language::Chinese;
        if (name == QLatin1String("en"))
            return Language::English;
    }
    return Language::Chinese;
}

void installTranslations(QCoreApplication &application, Language language)
{
    installed = language;
    const bool english = language == Language::English;
    QLocale::setDefault(english ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                : QLocale(QLocale::Chinese, QLocale::China));
    const auto install = [&application](const QString &name, const QString &folder) {
        auto *translator = new CountTranslator(&application);
        if (translator->load(name, folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    };
    install(english ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_zh_CN"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (english)
        install(QStringLiteral("orvalen_en"), QStringLiteral(":/i18n"));
}

Language installedLanguage()
{
    return installed;
}
