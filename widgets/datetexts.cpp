/*
 * Puts dates, weekdays and the rules of the date boxes into words: each pattern is marked for
 * translation under the context "DateTexts", and the local translate looks it up under that same
 * context at every call.
 */
#include "widgets/datetexts.h"

#include <QCoreApplication>

namespace {

QString translate(const char *text)
{
    return QCoreApplication::translate("DateTexts", text);
}

} // namespace

QString dateText(int year, int month, int day)
{
    return translate(QT_TRANSLATE_NOOP("DateTexts", "%1年%2月%3日")).arg(year).arg(month).arg(day);
}

QString dateText(CalendarDate date)
{
    return dateText(date.year(), date.month(), date.day());
}

QString monthDayText(CalendarDate date)
{
    return translate(QT_TRANSLATE_NOOP("DateTexts", "%1月%2日")).arg(date.month()).arg(date.day());
}

QString weekdayText(int weekday)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("DateTexts", "星期一"), QT_TRANSLATE_NOOP("DateTexts", "星期二"),
        QT_TRANSLATE_NOOP("DateTexts", "星期三"), QT_TRANSLATE_NOOP("DateTexts", "星期四"),
        QT_TRANSLATE_NOOP("DateTexts", "星期五"), QT_TRANSLATE_NOOP("DateTexts", "星期六"),
        QT_TRANSLATE_NOOP("DateTexts", "星期日"),
    };
    // Release builds drop the assertion, so the caller must keep to 1 to 7; 7 reads names[6], 星期日.
    Q_ASSERT(weekday >= 1 && weekday <= 7);
    return translate(names[weekday - 1]);
}

QString clockWeekdayText(int weekday)
{
    return weekdayText(weekday) + QLatin1Char(' ');
}

QString rulesText()
{
    // The limits are spelled out in the sentence, so a change to the accepted range must be
    // repeated here and in the translations.
    return translate(QT_TRANSLATE_NOOP(
        "DateTexts",
        "年份须在100至9999之间，月份须在1至12之间；日在1、3、5、7、8、10、12月不超过31，"
        "在4、6、9、11月不超过30，在2月闰年不超过29、平年不超过28。"));
}
