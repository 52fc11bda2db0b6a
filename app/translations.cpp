#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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
        auto *translator = new QTranslator(&application);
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
