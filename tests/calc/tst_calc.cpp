#include "calc/dateoffset.h"
#include "calc/daysbetween.h"
#include "calc/daystotoday.h"
#include "calc/todayoffset.h"
#include "tests/support/verdicttext.h"

#include <QDate>
#include <QTest>

namespace {

CalendarDate date(const QDate &day)
{
    return CalendarDate::fromYmd(day.year(), day.month(), day.day()).value();
}

const QString rangeMessage = "日期非法|计算结果超出了100年1月1日至9999年12月31日的范围！";

} // namespace

class TestCalc : public QObject
{
    Q_OBJECT

private slots:
    void daysToToday_data();
    void daysToToday();
    void daysBetween_data();
    void daysBetween();
    void todayOffset_data();
    void todayOffset();
    void dateOffset_data();
    void dateOffset();
};

void TestCalc::daysToToday_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("entry"); // year/month/day as typed
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("answer"); // "date days", or "none" when refused
    QTest::addColumn<QString>("rewritten"); // the boxes afterwards, "none": as typed
    QTest::addColumn<Messages>("messages");

    const QDate sunday(2007, 6, 17);
    QTest::newRow("ahead") << sunday << "2008/1/1" << false << "2008-01-01 198"
                           << "2008/1/1" << Messages{};
    QTest::newRow("ahead, ticked") << sunday << "2008/1/1" << true << "2008-01-01 199"
                                   << "2008/1/1" << Messages{};
    QTest::newRow("today") << sunday << "2007/6/17" << false << "2007-06-17 0"
                           << "2007/6/17" << Messages{};
    QTest::newRow("today, ticked") << sunday << "2007/6/17" << true << "2007-06-17 0"
                                   << "2007/6/17" << Messages{};
    QTest::newRow("past") << sunday << "2007/1/1" << false << "2007-01-01 -167"
                          << "2007/1/1" << Messages{};
    QTest::newRow("past, ticked") << sunday << "2007/1/1" << true << "2007-01-01 -168"
                                  << "2007/1/1" << Messages{};
    QTest::newRow("tomorrow, ticked") << sunday << "2007/6/18" << true << "2007-06-18 2"
                                      << "2007/6/18" << Messages{};
    QTest::newRow("yesterday, ticked") << sunday << "2007/6/16" << true << "2007-06-16 -2"
                                       << "2007/6/16" << Messages{};
    QTest::newRow("leading zeros") << sunday << "02008/01/01" << false << "2008-01-01 198"
                                   << "2008/1/1" << Messages{};
    QTest::newRow("whole range back")
        << QDate(9999, 12, 31) << "100/1/1" << false << "0100-01-01 -3615899"
        << "100/1/1" << Messages{};
    QTest::newRow("whole range ahead, ticked")
        << QDate(100, 1, 1) << "9999/12/31" << true << "9999-12-31 3615900"
        << "9999/12/31" << Messages{};
    QTest::newRow("month empty") << sunday << "02008//01" << false << "none"
                                 << "none" << Messages{"输入非法|年、月、日、有空值，请检查！"};
    QTest::newRow("year 99 rewritten") << sunday << "0099/01/09" << false << "none"
                                       << "99/1/9" << Messages{"日期非法|年份越界!"};
    QTest::newRow("month 13") << sunday << "02007/013/09" << false << "none"
                              << "2007/13/9"
                              << Messages{"日期非法|月份非法!", "日期非法|日期非法!"};
}

void TestCalc::daysToToday()
{
    QFETCH(QDate, today);
    QFETCH(QString, entry);
    QFETCH(bool, ticked);
    QFETCH(QString, answer);
    QFETCH(QString, rewritten);
    QFETCH(Messages, messages);
    const DaysToTodayVerdict verdict = countDaysToToday(boxesFrom(entry), date(today), ticked);
    QCOMPARE(verdict.answer
                 ? isoText(verdict.answer->date) + " " + QString::number(verdict.answer->days)
                 : "none",
             answer);
    QCOMPARE(verdict.rewrittenBoxes ? boxesText(*verdict.rewrittenBoxes) : "none", rewritten);
    QCOMPARE(messageList(verdict.refusals), messages);
}

void TestCalc::daysBetween_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("span"); // from the second to the first, "none" when refused
    QTest::addColumn<Messages>("messages");

    const auto rule = [](const char *text) { return QStringLiteral("日期非法|") + text; };
    QTest::newRow("first earlier") << "2007/1/1"
                                   << "2007/12/31" << false << "-364" << Messages{};
    QTest::newRow("first earlier, ticked") << "2007/1/1"
                                           << "2007/12/31" << true << "-365" << Messages{};
    QTest::newRow("first later") << "2007/12/31"
                                 << "2007/1/1" << false << "364" << Messages{};
    QTest::newRow("first later, ticked") << "2007/12/31"
                                         << "2007/1/1" << true << "365" << Messages{};
    QTest::newRow("same day, ticked") << "2008/2/29"
                                      << "2008/2/29" << true << "0" << Messages{};
    QTest::newRow("own month limits") << "2007/1/31"
                                      << "2007/2/1" << false << "-1" << Messages{};
    QTest::newRow("whole range") << "100/1/1"
                                 << "9999/12/31" << false << "-3615899" << Messages{};
    QTest::newRow("whole range, ticked") << "9999/12/31"
                                         << "100/1/1" << true << "3615900" << Messages{};
    QTest::newRow("first month 13, second year 50")
        << "2007/13/1"
        << "50/12/31" << false << "none"
        << Messages{rule("第一个日期月份非法!"), rule("第二个日期年份越界!")};
    QTest::newRow("second february 29 of a common year")
        << "2007/1/1"
        << "2007/2/29" << false << "none" << Messages{rule("第二个日期的日非法!")};
}

void TestCalc::daysBetween()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, ticked);
    QFETCH(QString, span);
    QFETCH(Messages, messages);
    const DaysBetweenVerdict verdict
        = countDaysBetween(boxesFrom(first), boxesFrom(second), ticked);
    QCOMPARE(verdict.answer ? QString::number(verdict.answer->span) : "none", span);
    QCOMPARE(messageList(verdict.refusals), messages);
    if (verdict.answer)
        QCOMPARE(boxesText(verdict.rewrittenBoxes->at(0)), first);
}

void TestCalc::todayOffset_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("after");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("answer"); // "count date", or "none"
    QTest::addColumn<Messages>("messages");

    const QDate sunday(2007, 6, 17);
    QTest::newRow("1 before") << sunday << "1" << false << false << "1 2007-06-16" << Messages{};
    QTest::newRow("0 before") << sunday << "0" << false << false << "0 2007-06-17" << Messages{};
    QTest::newRow("0 after") << sunday << "0" << true << false << "0 2007-06-17" << Messages{};
    QTest::newRow("1 before, ticked")
        << sunday << "1" << false << true << "1 2007-06-17" << Messages{};
    QTest::newRow("1 after, ticked")
        << sunday << "1" << true << true << "1 2007-06-17" << Messages{};
    QTest::newRow("0 before, ticked")
        << sunday << "0" << false << true << "0 2007-06-18" << Messages{};
    QTest::newRow("0 after, ticked")
        << sunday << "0" << true << true << "0 2007-06-16" << Messages{};
    QTest::newRow("leap day 2008")
        << QDate(2008, 3, 1) << "1" << false << false << "1 2008-02-29" << Messages{};
    QTest::newRow("common 2100") << QDate(2100, 3, 1) << "1" << false << false << "1 2100-02-28"
                                 << Messages{};
    QTest::newRow("leading zeros")
        << sunday << "007" << true << false << "7 2007-06-24" << Messages{};
    QTest::newRow("blanks and full-width")
        << sunday << " \uFF13\uFF11 " << true << false << "31 2007-07-18" << Messages{};
    QTest::newRow("to the last day")
        << QDate(100, 1, 1) << "3615899" << true << false << "3615899 9999-12-31" << Messages{};
    QTest::newRow("empty") << sunday << "" << false << false << "none"
                           << Messages{"输入非法|输入的天数为空，请输入一个天数！"};
    QTest::newRow("negative") << sunday << "-1" << false << false << "none"
                              << Messages{"输入非法|输入的天数为负，请检查！"};
    QTest::newRow("negative beyond 32 bits") << sunday << "-99999999999" << true << false << "none"
                                             << Messages{"输入非法|输入的天数为负，请检查！"};
    QTest::newRow("letters") << sunday << "abc" << false << false << "none"
                             << Messages{"输入非法|输入的天数必须是整数，请检查！"};
    QTest::newRow("blanks only") << sunday << "  " << false << false << "none"
                                 << Messages{"输入非法|输入的天数必须是整数，请检查！"};
    QTest::newRow("fraction") << sunday << "1.5" << false << false << "none"
                              << Messages{"输入非法|输入的天数必须是整数，请检查！"};
    QTest::newRow("after the last day")
        << QDate(9999, 12, 31) << "1" << true << false << "none" << Messages{rangeMessage};
    QTest::newRow("before the first day")
        << QDate(100, 1, 1) << "1" << false << false << "none" << Messages{rangeMessage};
    QTest::newRow("beyond 32 bits")
        << sunday << "99999999999" << false << false << "none" << Messages{rangeMessage};
}

void TestCalc::todayOffset()
{
    QFETCH(QDate, today);
    QFETCH(QString, count);
    QFETCH(bool, after);
    QFETCH(bool, ticked);
    QFETCH(QString, answer);
    QFETCH(Messages, messages);
    const TodayOffsetVerdict verdict = offsetToday(
        count.toStdString(), date(today), after ? Direction::After : Direction::Before, ticked);
    QCOMPARE(verdict.answer ? QString::fromStdString(verdict.answer->count) + " "
                     + isoText(verdict.answer->result)
                            : "none",
             answer);
    QCOMPARE(messageList(verdict.refusals), messages);
}

void TestCalc::dateOffset_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("after");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("answer"); // "start shown-count result", or "none"
    QTest::addColumn<Messages>("messages");

    const QString empty = "输入非法|年、月、日或天数为空，请检查！";
    const QString notNumber = "输入非法|输入的天数必须是数字，请检查！";
    QTest::newRow("1 before") << "2007/1/1"
                              << "1" << false << false << "2007-01-01 1 2006-12-31" << Messages{};
    QTest::newRow("0 after") << "2007/1/1"
                             << "0" << true << false << "2007-01-01 0 2007-01-01" << Messages{};
    QTest::newRow("1 before, ticked")
        << "2007/1/1"
        << "1" << false << true << "2007-01-01 1 2007-01-01" << Messages{};
    QTest::newRow("0 before, ticked")
        << "2007/1/1"
        << "0" << false << true << "2007-01-01 0 2007-01-02" << Messages{};
    QTest::newRow("0 after, ticked")
        << "2007/1/1"
        << "0" << true << true << "2007-01-01 0 2006-12-31" << Messages{};
    QTest::newRow("negative before")
        << "2007/1/1"
        << "-3" << false << false << "2007-01-01 -3 2007-01-04" << Messages{};
    QTest::newRow("fraction after")
        << "2007/1/1"
        << "2.6" << true << false << "2007-01-01 3 2007-01-04" << Messages{};
    QTest::newRow("fraction after, ticked")
        << "2007/1/1"
        << "2.6" << true << true << "2007-01-01 3 2007-01-03" << Messages{};
    QTest::newRow("half to even") << "2007/1/1"
                                  << "2.5" << true << false << "2007-01-01 2 2007-01-03"
                                  << Messages{};
    QTest::newRow("half to even, ticked")
        << "2007/1/1"
        << "2.5" << true << true << "2007-01-01 2 2007-01-03" << Messages{};
    QTest::newRow("leap day") << "2008/2/28"
                              << "1" << true << false << "2008-02-28 1 2008-02-29" << Messages{};
    QTest::newRow("common year") << "2007/2/28"
                                 << "1" << true << false << "2007-02-28 1 2007-03-01" << Messages{};
    QTest::newRow("typed zeros") << "2007/01/1"
                                 << "0031" << true << false << "2007-01-01 31 2007-02-01"
                                 << Messages{};
    QTest::newRow("to the first day")
        << "9999/12/31"
        << "3615899" << false << false << "9999-12-31 3615899 0100-01-01" << Messages{};
    QTest::newRow("count empty") << "2007/1/1"
                                 << "" << false << false << "none" << Messages{empty};
    QTest::newRow("count empty, year bad") << "99/1/1"
                                           << "" << false << false << "none" << Messages{empty};
    QTest::newRow("year bad, count bad")
        << "10000/1/1"
        << "x" << false << false << "none" << Messages{"日期非法|年份越界!"};
    QTest::newRow("count letters") << "2007/1/1"
                                   << "abc" << false << false << "none" << Messages{notNumber};
    QTest::newRow("count exponent") << "2007/1/1"
                                    << "1e3" << false << false << "none" << Messages{notNumber};
    QTest::newRow("after the last day") << "9999/12/31"
                                        << "1" << true << false << "none" << Messages{rangeMessage};
    QTest::newRow("before the first day")
        << "100/1/1"
        << "1" << false << false << "none" << Messages{rangeMessage};
    QTest::newRow("several million days")
        << "2007/1/1"
        << "-5000000" << false << false << "none" << Messages{rangeMessage};
    QTest::newRow("beyond 32 bits")
        << "2007/1/1"
        << "99999999999.5" << true << false << "none" << Messages{rangeMessage};
}

void TestCalc::dateOffset()
{
    QFETCH(QString, entry);
    QFETCH(QString, count);
    QFETCH(bool, after);
    QFETCH(bool, ticked);
    QFETCH(QString, answer);
    QFETCH(Messages, messages);
    const DateOffsetVerdict verdict
        = offsetDate(boxesFrom(entry), count.toStdString(),
                     after ? Direction::After : Direction::Before, ticked);
    QCOMPARE(verdict.answer ? isoText(verdict.answer->start) + " "
                     + QString::number(verdict.answer->shownCount) + " "
                     + isoText(verdict.answer->result)
                            : "none",
             answer);
    QCOMPARE(messageList(verdict.refusals), messages);
}

QTEST_APPLESS_MAIN(TestCalc)
#include "tst_calc.moc"
