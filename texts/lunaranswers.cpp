/*
 * Words the lunar panel's answers: the conversion of a date, the next occurrence of a lunar day,
 * and an age. substitutionText is shared with the calendar files: it compares the day asked for
 * with the day found and picks from the words it is given, so each caller keeps its own wording
 * and translation context. Sentences with a count go through countedSentence, which lets the
 * translation choose a plural form.
 */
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

// The panel's notes, with a leap month's own words for its lacking 三十.
SubstitutionWords panelWords()
{
    return {
        .noLeapMonth = translated(QT_TRANSLATE_NOOP("LunarDatePanel", "这年没有闰%1，按%1")),
        .noLeapMonthNorThirtieth
        = translated(QT_TRANSLATE_NOOP("LunarDatePanel", "这年没有闰%1，%1也没有三十，按廿九")),
        .noThirtieth =
            [](int month, bool leap) {
                // The sentence itself carries the 闰, so the name put in comes from lunarMonthName,
                // which is not told of the leap.
                return (leap ? translated(
                            QT_TRANSLATE_NOOP("LunarDatePanel", "这年闰%1没有三十，按廿九"))
                             : translated(
                                 QT_TRANSLATE_NOOP("LunarDatePanel", "这年%1没有三十，按廿九")))
                    .arg(lunarMonthName(month));
            },
    };
}

// A date, and after it in brackets what was put in the place of what was asked, if anything.
QString dateWithNote(CalendarDate date, const QString &note)
{
    return note.isEmpty()
        ? dateText(date)
        : translated(QT_TRANSLATE_NOOP("LunarDatePanel", "%1（%2）")).arg(dateText(date), note);
}

} // namespace

QString substitutionText(const SubstitutionWords &words, int month, bool leap, int day,
                         const LunarDate &found)
{
    const QString name = lunarMonthName(month);
    // Only a leap month asked for and an ordinary one found counts as a replaced month.
    const bool noLeapMonth = leap && !found.leap;
    // With the day kept, the month is all that can have been replaced. An empty text means that
    // nothing was, and dateWithNote then leaves out the brackets.
    if (found.day == day)
        return noLeapMonth ? words.noLeapMonth.arg(name) : QString();
    // From here on the day differs, which the sentences word as the 30th giving way to the 29th.
    // Leap month 6, day 30, answered by ordinary month 6, day 29, takes this sentence; answered by
    // leap month 6, day 29, it takes the one below.
    if (noLeapMonth)
        return words.noLeapMonthNorThirtieth.arg(name);
    return words.noThirtieth(month, found.leap);
}

QString lunarConversionText(const LunarConversion &answer)
{
    return translated(QT_TRANSLATE_NOOP("LunarDatePanel", "%1是%2，%3。"))
        .arg(lunarDateText(answer.lunarDate), dateText(answer.date),
             weekdayText(answer.date.weekday()));
}

QString nextLunarDayText(int month, bool leap, int day, const NextLunarDay &answer)
{
    // The sentence starts with it.
    const QString asked = lunarMonthDayText(month, leap, day);
    const QString date = dateWithNote(
        answer.date, substitutionText(panelWords(), month, leap, day, answer.lunarDate));
    const QString weekday = weekdayText(answer.date.weekday());
    // A day that falls today has a sentence without a count; otherwise the days go into %n.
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
    const QString lunarBirth = inSentence(lunarDateText(answer.birth));
    // There are four sentences, with or without the note on 1 March and with or without the
    // nominal age. The note takes %3 and moves the nominal age to %4, so each list of values has
    // to follow the numbering of its own sentence.
    if (answer.birthdayOnFirstOfMarch) {
        const QString note
            = translated(QT_TRANSLATE_NOOP("LunarDatePanel", "这年没有2月29日，生日按3月1日算"));
        return answer.nominalYears
            ? countedSentence("LunarDatePanel",
                              QT_TRANSLATE_N_NOOP("LunarDatePanel",
                                                  "%1出生（%2），今天周岁%n岁（%3），虚岁%4岁。"),
                              answer.years,
                              {birth, lunarBirth, note, QString::number(*answer.nominalYears)})
            : countedSentence("LunarDatePanel",
                              QT_TRANSLATE_N_NOOP("LunarDatePanel", "%1出生，今天周岁%n岁（%2）。"),
                              answer.years, {birth, note});
    }
    // nominalYears is read only where it holds a value, and the lunar date of birth is shown only
    // together with it.
    return answer.nominalYears
        ? countedSentence(
            "LunarDatePanel",
            QT_TRANSLATE_N_NOOP("LunarDatePanel", "%1出生（%2），今天周岁%n岁，虚岁%3岁。"),
            answer.years, {birth, lunarBirth, QString::number(*answer.nominalYears)})
        : countedSentence("LunarDatePanel",
                          QT_TRANSLATE_N_NOOP("LunarDatePanel", "%1出生，今天周岁%n岁。"),
                          answer.years, {birth});
}
