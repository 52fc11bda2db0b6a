#pragma once

#include <QCoreApplication>
#include <QString>

#include <initializer_list>

// A translated sentence with a count (%n) and the values of its %1, %2 ... Qt writes a count
// into %n only from 0 up, so a negative one is written here, with its sign; the translation's
// plural form follows the count's size. The values go in one by one, since QString::arg would
// read a placeholder followed by the count's digits as a placeholder of its own.
inline QString countedSentence(const char *context, const char *sentence, int count,
                               std::initializer_list<QString> values = {})
{
    QString text = QCoreApplication::translate(context, sentence, nullptr, count);
    if (count < 0)
        text.replace(QStringLiteral("%n"), QString::number(count));
    int number = 0;
    for (const QString &value : values)
        text.replace(QStringLiteral("%%1").arg(++number), value);
    return text;
}
