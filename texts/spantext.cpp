#include "texts/spantext.h"

#include "texts/countedsentence.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("SpanText", text);
}

QString counted(const char *text, int count)
{
    return countedSentence("SpanText", text, count);
}

} // namespace

QString spanText(const std::optional<Span> &span)
{
    if (!span)
        return {};
    // Only the parts that are not 0, and the weeks only where there is a whole one.
    QStringList parts;
    if (span->years != 0)
        parts << counted(QT_TRANSLATE_N_NOOP("SpanText", "%n年"), span->years);
    if (span->months != 0)
        parts << counted(QT_TRANSLATE_N_NOOP("SpanText", "%n个月"), span->months);
    if (span->days != 0)
        parts << counted(QT_TRANSLATE_N_NOOP("SpanText", "%n天"), span->days);
    QString weeks;
    if (span->weeks != 0) {
        const QString whole = counted(QT_TRANSLATE_N_NOOP("SpanText", "%n周"), span->weeks);
        weeks = span->weekDays == 0
            ? translated(QT_TRANSLATE_NOOP("SpanText", "（共%1）")).arg(whole)
            : translated(QT_TRANSLATE_NOOP("SpanText", "（共%1%2）"))
                  .arg(whole, counted(QT_TRANSLATE_N_NOOP("SpanText", "%n天"), span->weekDays));
    }
    // One sentence for each number of parts, so that a language can put words between them.
    if (parts.size() == 1)
        return translated(QT_TRANSLATE_NOOP("SpanText", "相差%1%2")).arg(parts[0], weeks);
    if (parts.size() == 2)
        return translated(QT_TRANSLATE_NOOP("SpanText", "相差%1%2%3"))
            .arg(parts[0], parts[1], weeks);
    return translated(QT_TRANSLATE_NOOP("SpanText", "相差%1%2%3%4"))
        .arg(parts[0], parts[1], parts[2], weeks);
}
