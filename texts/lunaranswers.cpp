#include "texts/lunaranswers.h"

#include "texts/countedsentence.h"
#include "texts/datetexts.h"
#include "texts/lunartexts.h"

#include <QCoreApplication>

namespace {

// The panel's words, in the panel's context.
QString translated(const char *text)
{
    return QCoreApplication::translate("LunarDatePanel", text);
}

} // namespace

QString lunarConversionText(const LunarConversion &answer)
{
    return translated(QT_TRANSLATE_NOOP("LunarDatePanel", "%1是%2，%3。"))
        .arg(lunarDateText(answer.lunarDate), dateText(answer.date),
             weekdayText(answer.date.weekday()));
}

QString nextLunarDayText(int month, bool leap, int day, const NextLunarDay &answer)
{
    const QString asked = inSentence(lunarMonthDayText(month, leap, day));
    const QString date = dateText(answer.date);
    const QString weekday = weekdayText(answer.date.weekday());
    return answer.days == 0
        ? translated(QT_TRANSLATE_NOOP("LunarDatePanel", "%1下一次是%2，%3，就是今天。"))
              .arg(asked, date, weekday)
        : countedSentence("LunarDatePanel",
                          QT_TRANSLATE_N_NOOP("LunarDatePanel", "%1下一次是%2，%3，还有%n天。"),
                          answer.days, {asked, date, weekday});
}

QString ageText(const Age &answer)
{
    const QString birth = dateText(answer.birth);
    return answer.nominalYears
        ? countedSentence(
            "LunarDatePanel",
            QT_TRANSLATE_N_NOOP("LunarDatePanel", "%1出生（%2），今天周岁%n岁，虚岁%3岁。"),
            answer.years,
            {birth, inSentence(lunarDateText(answer.birth)), QString::number(*answer.nominalYears)})
        : countedSentence("LunarDatePanel",
                          QT_TRANSLATE_N_NOOP("LunarDatePanel", "%1出生，今天周岁%n岁。"),
                          answer.years, {birth});
}
