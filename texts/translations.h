#pragma once

#include "texts/languages.h"

#include <QProcessEnvironment>

class QCoreApplication;

// The first of the user's languages that the program has, the source language when it has none
// of them. The user's languages are those LANGUAGE lists, in their order (unless the locale is C
// or POSIX), and then the locale's own: the first set of LC_ALL, LC_MESSAGES and LANG.
Language chooseLanguage(const QProcessEnvironment &environment);

// The program's texts in that language and Qt's own (its buttons, the text boxes' menu), and the
// language's locale as the default, in place of the translations installed before.
void installTranslations(QCoreApplication &application, Language language);
// Removes the translations installed, so that the program speaks its source language again, with
// that language's locale as the default.
void removeTranslations();
// The language installed last, which the window's faces follow; the source language until one is
// installed.
Language installedLanguage();
