#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <limits>

namespace {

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

} // namespace

Language chooseLanguage(const QStringList &uiLanguages)
{
    for (const QString &language : uiLanguages) {
        const QString name = language.section(QLatin1Char('-'), 0, 0).toLower();
        if (name == QLatin1String("zh"))
            return Language::Chinese;
        if (name == QLatin1String("en"))
            return Language::English;
    }
    return Language::Chinese;
}

void installTranslations(QCoreApplication &application, Language language)
{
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
