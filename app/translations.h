#pragma once

#include <QStringList>

class QCoreApplication;

// The program speaks Chinese, its own language, or English.
enum class Language { Chinese, English };

// The first of the user's languages, in their order, that the program has; Chinese when it has
// none of them (C, POSIX, French, ...).
Language chooseLanguage(const QStringList &uiLanguages);

// The program's texts in that language and Qt's own (its buttons, the text boxes' menu), and the
// language as the default locale, which the window's faces follow.
void installTranslations(QCoreApplication &application, Language language);
