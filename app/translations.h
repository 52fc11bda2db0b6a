#pragma once

#include <QProcessEnvironment>

class QCoreApplication;

// The program speaks Chinese, its own language, or English.
enum class Language { Chinese, English };

// The first of the user's languages that the program has, Chinese when it has none of them. The
// user's languages are those LANGUAGE lists, in their order (unless the locale is C or POSIX),
// and then the locale's own: the first set of LC_ALL, LC_MESSAGES and LANG.
Language chooseLanguage(const QProcessEnvironment &environment);

// The program's texts in that language and Qt's own (its buttons, the text boxes' menu), and the
// language as the default locale.
void installTranslations(QCoreApplication &application, Language language);
// The language installed last, which the window's faces follow; Chinese until one is installed.
Language installedLanguage();
