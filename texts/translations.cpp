#include "texts/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// The language of a locale or LANGUAGE entry: "en" of "en_GB.UTF-8", "zh" of "zh_CN@pinyin".
QString languageOf(const QString &entry)
{
    // Not a regular expression: compiling one took longer than a command's own answer.
    const auto end = std::find_if(entry.begin(), entry.end(), [](QChar c) {
        return c == QLatin1Char('_') || c == QLatin1Char('.') || c == QLatin1Char('@')
            || c == QLatin1Char('-');
    });
    return entry.first(end - entry.begin()).toLower();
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

Language installed = sourceLanguage;
// Parented to the application, which deletes what is left of them when it goes.
std::vector<QPointer<QTranslator>> translators;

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
        const QString code = languageOf(language);
        for (const LanguageRow &row : languageTable())
            if (row.code == code)
                return row.language;
    }
    return sourceLanguage;
}

void installTranslations(QCoreApplication &application, Language language)
{
    removeTranslations();
    const LanguageRow &row = languageRow(language);
    installed = language;
    QLocale::setDefault(row.locale);
    const auto install = [&application](const QString &name, const QString &folder) {
        auto *translator = new CountTranslator(&application);
        if (translator->load(name, folder)) {
            QCoreApplication::installTranslator(translator);
            translators.emplace_back(translator);
        } else {
            delete translator;
        }
    };
    install(row.qtTranslation, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!row.translation.isEmpty())
        install(row.translation, QStringLiteral(":/i18n"));
}

void removeTranslations()
{
    for (QTranslator *translator : translators) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    translators.clear();
    installed = sourceLanguage;
    QLocale::setDefault(languageRow(sourceLanguage).locale);
}

Language installedLanguage()
{
    return installed;
}
