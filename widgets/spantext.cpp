/*
 * Words a span as a Chinese phrase that the program's translations can replace. Each piece passes
 * through one helper, and the pieces are joined at the end.
 */
#include "widgets/spantext.h"

#include <QCoreApplication>

namespace {

QString translate(const char *text)
{
    // The literals are marked where they are written, as lupdate cannot extract a variable; their
    // context must match this one.
    return QCoreApplication::translate("SpanText", text);
}

} // namespace

QString spanText(const std::optional<Span> &span)
{
    if (!span)
        return {};
    // Only the parts that are not 0, and the weeks only where there is a whole one.
    QString parts;
    if (span->years != 0)
        parts += translate(QT_TRANSLATE_NOOP("SpanText", "%1年")).arg(span->years);
    if (span->months != 0)
        parts += translate(QT_TRANSLATE_NOOP("SpanText", "%1个月")).arg(span->months);
    if (span->days != 0)
        parts += translate(QT_TRANSLATE_NOOP("SpanText", "%1天")).arg(span->days);
    QString weeks;
    // 1 week and 3 days give "（共1周3天）", 2 weeks and 0 days "（共2周）".
    if (span->weeks != 0 && span->weekDays != 0)
        weeks = translate(QT_TRANSLATE_NOOP("SpanText", "（共%1周%2天）"))
                    .arg(span->weeks)
                    .arg(span->weekDays);
    else if (span->weeks != 0)
        weeks = translate(QT_TRANSLATE_NOOP("SpanText", "（共%1周）")).arg(span->weeks);
    return translate(QT_TRANSLATE_NOOP("SpanText", "相差%1%2")).arg(parts, weeks);
}
