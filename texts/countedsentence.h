#pragma once

#include <QCoreApplication>
#include <QString>

#include <initializer_list>

// A translated sentence with the values of its %1, %2 ... put in one by one, since QString::arg
// would read a placeholder followed by a value's digits as a placeholder of its own, and would
// put a value into the next placeholder where a translation leaves one out (English words a
// count that the Chinese writes in figures, and the other way round).
inline QString filledSentence(QString text, std::initializer_list<QString> values)
{
    int number = 0;
    for (const QString &value : values)
        text.replace(QStringLiteral("%%1").arg(++number), value);
    return text;
}

// A translated sentence with a count (%n) and the values of its %1, %2 ... Qt writes a count
// into %n only from 0 up, so a negative one is written here, with its sign; the translation's
// plural form follows the count's size.
inline QString countedSentence(const char *context, const char *sentence, int count,
                               std::initializer_list<QString> values = {},
                               const char *disambiguation = nullptr)
{
    QString text = QCoreApplication::translate(context, sentence, disambiguation, count);
    if (count < 0)
        text.replace(QStringLiteral("%n"), QString::number(count));
    return filledSentence(text, values);
}
