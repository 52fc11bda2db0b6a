/*
 * Words the answers about the days between two dates and the date a number of days leads to. Each
 * function picks a pair of sentences by the sign or direction of the answer; counted() then takes
 * one of the pair by the caller's flag, and countedSentence fills in the count and the values. The
 * flag changes only the wording, never the number, so the count must already include the extra day
 * where it applies.
 */
#include "texts/dayanswers.h"

#include "texts/countedsentence.h"
#include "texts/datetexts.h"

#include <QCoreApplication>

#include <cstdlib>
#include <initializer_list>

namespace {

// A sentence's source and, where the Chinese sentence is said of a count that another language
// words otherwise, the comment that tells the two apart.
struct Sentence
{
    // The two fields stand in the order of the braces that QT_TRANSLATE_N_NOOP3 expands to, which
    // initialize a Sentence directly.
    const char *source;
    // Null for the plain sentence. Otherwise it is part of the lookup key and has to equal the
    // comment in the translation file.
    const char *comment;
};

// With both ends counted, or the first day counted as one of the days, a count is no longer how
// far one day lies from the other: English says so in a sentence of its own, Chinese in the same.
QString counted(const char *context, const Sentence &plain, const Sentence &counting,
                bool countsBothEnds, int count, std::initializer_list<QString> values)
{
    const Sentence &sentence = countsBothEnds ? counting : plain;
    return countedSentence(context, sentence.source, count, values, sentence.comment);
}

} // namespace

QString daysToTodayText(const DaysToToday &answer, bool countsTheDate)
{
    const QString date = dateText(answer.date);
    if (answer.days > 0)
        return counted(
            "DaysToTodayPanel",
            {QT_TRANSLATE_N_NOOP("DaysToTodayPanel", "今天距离%1还有%n天"), nullptr},
            QT_TRANSLATE_N_NOOP3("DaysToTodayPanel", "今天距离%1还有%n天", "counting both days"),
            countsTheDate, answer.days, {date});
    // Today has a sentence without a count, so countsTheDate plays no part in it.
    if (answer.days == 0)
        return QCoreApplication::translate("DaysToTodayPanel", "%1就是今天").arg(date);
    // Only negative days are left. The sentence itself says that the date has passed, so -5 is
    // shown as 5.
    return counted(
        "DaysToTodayPanel",
        {QT_TRANSLATE_N_NOOP("DaysToTodayPanel", "今天已经超过%1%n天"), nullptr},
        QT_TRANSLATE_N_NOOP3("DaysToTodayPanel", "今天已经超过%1%n天", "counting both days"),
        countsTheDate, std::abs(answer.days), {date});
}

QString daysBetweenText(const DaysBetween &answer, bool countsEndDay)
{
    const QString first = dateText(answer.first);
    const QString second = dateText(answer.second);
    // The sign of span chooses between 之后 and 之前 and only its size is shown: a span of -3 says
    // that the first date is 3 days before the second.
    const int days = std::abs(answer.span);
    if (answer.span > 0)
        return counted(
            "DaysBetweenPanel",
            {QT_TRANSLATE_N_NOOP("DaysBetweenPanel", "%1在%2之后%n天"), nullptr},
            QT_TRANSLATE_N_NOOP3("DaysBetweenPanel", "%1在%2之后%n天", "counting both days"),
            countsEndDay, days, {first, second});
    if (answer.span == 0)
        return QCoreApplication::translate("DaysBetweenPanel", "您输入的两个日期是同一天！");
    return counted("DaysBetweenPanel",
                   {QT_TRANSLATE_N_NOOP("DaysBetweenPanel", "%1在%2之前%n天"), nullptr},
                   QT_TRANSLATE_N_NOOP3("DaysBetweenPanel", "%1在%2之前%n天", "counting both days"),
                   countsEndDay, days, {first, second});
}

QString dateOffsetText(const DateOffset &answer, Direction direction, bool countsStartDay)
{
    // An initializer_list only refers to its elements. Held in a named variable, they live until
    // the function returns, and so through the call of counted().
    const std::initializer_list<QString> values
        = {dateText(answer.start), dateText(answer.result), weekdayText(answer.result.weekday())};
    // The direction alone chooses the sentence. shownCount is passed on with its sign, and
    // countedSentence writes a negative one out as it is.
    return direction == Direction::Before
        ? counted("DateOffsetPanel",
                  {QT_TRANSLATE_N_NOOP("DateOffsetPanel", "%1  之前%n天是\n%2  %3"), nullptr},
                  QT_TRANSLATE_N_NOOP3("DateOffsetPanel", "%1  之前%n天是\n%2  %3",
                                       "counting the date as the first day"),
                  countsStartDay, answer.shownCount, values)
        : counted("DateOffsetPanel",
                  {QT_TRANSLATE_N_NOOP("DateOffsetPanel", "%1  之后%n天是\n%2  %3"), nullptr},
                  QT_TRANSLATE_N_NOOP3("DateOffsetPanel", "%1  之后%n天是\n%2  %3",
                                       "counting the date as the first day"),
                  countsStartDay, answer.shownCount, values);
}

QString todayOffsetText(const TodayOffset &answer, Direction direction, bool countsToday)
{
    // Today is named in words, so %1 is the resulting date here and %2 its weekday, one place
    // earlier than in dateOffsetText.
    const std::initializer_list<QString> values
        = {dateText(answer.result), weekdayText(answer.result.weekday())};
    return direction == Direction::Before
        ? counted("TodayOffsetPanel",
                  {QT_TRANSLATE_N_NOOP("TodayOffsetPanel", "今天之前%n天是%1  %2"), nullptr},
                  QT_TRANSLATE_N_NOOP3("TodayOffsetPanel", "今天之前%n天是%1  %2",
                                       "counting today as the first day"),
                  countsToday, answer.count, values)
        : counted("TodayOffsetPanel",
                  {QT_TRANSLATE_N_NOOP("TodayOffsetPanel", "今天之后%n天是%1  %2"), nullptr},
                  QT_TRANSLATE_N_NOOP3("TodayOffsetPanel", "今天之后%n天是%1  %2",
                                       "counting today as the first day"),
                  countsToday, answer.count, values);
}
