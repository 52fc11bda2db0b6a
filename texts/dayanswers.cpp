#include "texts/dayanswers.h"

#include "texts/countedsentence.h"
#include "texts/datetexts.h"

#include <QCoreApplication>

#include <cstdlib>
#include <initializer_list>

QString daysToTodayText(const DaysToToday &answer)
{
    const QString date = dateText(answer.date);
    if (answer.days > 0)
        return countedSentence("DaysToTodayPanel",
                               QT_TRANSLATE_N_NOOP("DaysToTodayPanel", "今天距离%1还有%n天"),
                               answer.days, {date});
    if (answer.days == 0)
        return QCoreApplication::translate("DaysToTodayPanel", "%1就是今天").arg(date);
    return countedSentence("DaysToTodayPanel",
                           QT_TRANSLATE_N_NOOP("DaysToTodayPanel", "今天已经超过%1%n天"),
                           std::abs(answer.days), {date});
}

QString daysBetweenText(const DaysBetween &answer)
{
    const QString first = dateText(answer.first);
    const QString second = dateText(answer.second);
    const int days = std::abs(answer.span);
    if (answer.span > 0)
        return countedSentence("DaysBetweenPanel",
                               QT_TRANSLATE_N_NOOP("DaysBetweenPanel", "%1在%2之后%n天"), days,
                               {first, second});
    if (answer.span == 0)
        return QCoreApplication::translate("DaysBetweenPanel", "您输入的两个日期是同一天！");
    return countedSentence("DaysBetweenPanel",
                           QT_TRANSLATE_N_NOOP("DaysBetweenPanel", "%1在%2之前%n天"), days,
                           {first, second});
}

QString dateOffsetText(const DateOffset &answer, Direction direction)
{
    const std::initializer_list<QString> values
        = {dateText(answer.start), dateText(answer.result), weekdayText(answer.result.weekday())};
    return direction == Direction::Before
        ? countedSentence("DateOffsetPanel",
                          QT_TRANSLATE_N_NOOP("DateOffsetPanel", "%1  之前%n天是\n%2  %3"),
                          answer.shownCount, values)
        : countedSentence("DateOffsetPanel",
                          QT_TRANSLATE_N_NOOP("DateOffsetPanel", "%1  之后%n天是\n%2  %3"),
                          answer.shownCount, values);
}

QString todayOffsetText(const TodayOffset &answer, Direction direction)
{
    const std::initializer_list<QString> values
        = {dateText(answer.result), weekdayText(answer.result.weekday())};
    return direction == Direction::Before
        ? countedSentence("TodayOffsetPanel",
                          QT_TRANSLATE_N_NOOP("TodayOffsetPanel", "今天之前%n天是%1  %2"),
                          answer.count, values)
        : countedSentence("TodayOffsetPanel",
                          QT_TRANSLATE_N_NOOP("TodayOffsetPanel", "今天之后%n天是%1  %2"),
                          answer.count, values);
}
