/*
 * Runs the date calculations on tables of typed input and compares what comes back with expected
 * text. A slot ending in _data adds columns and rows, and Qt Test then calls its partner once per
 * row; the partner turns the row into boxes and dates, calls one function and flattens the
 * returned Verdict to text, "none" standing for an absent answer. Where a calculation depends on
 * today, that day is a column, so results don't move with the clock. The working-day tests share
 * one schedule built on first use. The moving holidays are walked in plain loops instead of rows,
 * with a label in each failure message.
 */
#include "calc/dateoffset.h"
#include "calc/daysbetween.h"
#include "calc/daystotoday.h"
#include "calc/lunardays.h"
#include "calc/movingholidays.h"
#include "calc/span.h"
#include "calc/todayoffset.h"
#include "calc/workdays.h"
#include "dates/lunarcalendar.h"
#include "tests/support/verdicttext.h"
#include "workdays/mainland.h"

#include <QDate>
#include <QTest>

#include <map>
#include <string>

namespace {

// Bridges the QDate columns of the tables to the type the calculations take. The value() call
// throws on a date that fromYmd refuses, so a bad row stops the test instead of feeding it an
// empty date.
CalendarDate date(const QDate &day)
{
    return CalendarDate::fromYmd(day.year(), day.month(), day.day()).value();
}

// Joins with single blanks, so {2028, 2029} becomes "2028 2029". An empty list gives an empty
// string, which is what rows without computed years expect.
QString yearsText(const std::vector<int> &years)
{
    QStringList texts;
    for (const int year : years)
        texts << QString::number(year);
    return texts.join(' ');
}

// The static local is built at the first call and handed out by reference afterwards, so the rows
// of three tests read the same const object and the schedule is built once per run.
const WorkdaySchedule &shippedSchedule()
{
    static const WorkdaySchedule schedule(mainland(), {});
    return schedule;
}

} // namespace

// Qt Test finds the private slots through the meta-object and pairs them by name: ages_data fills
// the table for ages. A renamed slot needs its partner renamed too, or the test runs without its
// rows.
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
    void workdayCount_data();
    void workdayCount();
    void workdayCountDetails_data();
    void workdayCountDetails();
    void workdaySearch_data();
    void workdaySearch();
    void spans_data();
    void spans();
    void everyMovingHolidayFallsOnItsDay();
    void lunarConversion_data();
    void lunarConversion();
    void nextLunarDay_data();
    void nextLunarDay();
    void ages_data();
    void ages();
};

void TestCalc::daysToToday_data()
{
    using enum Refusal;
    // The column names and types must match the QFETCH lines of the partner slot, and a row
    // streams its values in the order of these calls. A mismatch shows up at run time, not when
    // compiling.
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("entry"); // year/month/day as typed
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("answer"); // "date days", or "none" when refused
    QTest::addColumn<QString>("rewritten"); // the boxes afterwards, "none": as typed
    QTest::addColumn<Refusals>("refusals");

    // From this day to 1 January 2008 there are 13 days left in June, 184 from July to December
    // and one more, which makes the 198 of the first row.
    const QDate sunday(2007, 6, 17);
    QTest::newRow("ahead") << sunday << "2008/1/1" << false << "2008-01-01 198"
                           << "2008/1/1" << Refusals{};
    // The tick counts both end days, so the number moves one away from zero: 198 becomes 199, and
    // further down -167 becomes -168.
    QTest::newRow("ahead, ticked") << sunday << "2008/1/1" << true << "2008-01-01 199"
                                   << "2008/1/1" << Refusals{};
    QTest::newRow("today") << sunday << "2007/6/17" << false << "2007-06-17 0"
                           << "2007/6/17" << Refusals{};
    // Zero has no side to move to, so a ticked count from today to today stays 0 instead of
    // becoming 1.
    QTest::newRow("today, ticked") << sunday << "2007/6/17" << true << "2007-06-17 0"
                                   << "2007/6/17" << Refusals{};
    QTest::newRow("past") << sunday << "2007/1/1" << false << "2007-01-01 -167"
                          << "2007/1/1" << Refusals{};
    QTest::newRow("past, ticked") << sunday << "2007/1/1" << true << "2007-01-01 -168"
                                  << "2007/1/1" << Refusals{};
    QTest::newRow("tomorrow, ticked") << sunday << "2007/6/18" << true << "2007-06-18 2"
                                      << "2007/6/18" << Refusals{};
    QTest::newRow("yesterday, ticked") << sunday << "2007/6/16" << true << "2007-06-16 -2"
                                       << "2007/6/16" << Refusals{};
    // The zeros are dropped both for the calculation and in the boxes handed back, while the
    // answer is the same 198 as for the plain entry.
    QTest::newRow("leading zeros") << sunday << "02008/01/01" << false << "2008-01-01 198"
                                   << "2008/1/1" << Refusals{};
    // Years 100 to 9999 are 9900 years with 2400 leap days, 3615900 days in all. The distance from
    // the first to the last is one less, and the ticked row below gets the full number.
    QTest::newRow("whole range back")
        << QDate(9999, 12, 31) << "100/1/1" << false << "0100-01-01 -3615899"
        << "100/1/1" << Refusals{};
    QTest::newRow("whole range ahead, ticked")
        << QDate(100, 1, 1) << "9999/12/31" << true << "9999-12-31 3615900"
        << "9999/12/31" << Refusals{};
    // An empty box ends the matter before anything is rewritten: the year keeps its leading zero,
    // and one refusal covers the whole date.
    QTest::newRow("month empty") << sunday << "02008//01" << false << "none"
                                 << "none" << Refusals{EmptyDate};
    // A refused date can still be rewritten. The zeros go first, then the year 99 is refused for
    // lying below 100.
    QTest::newRow("year 99 rewritten") << sunday << "0099/01/09" << false << "none"
                                       << "99/1/9" << Refusals{YearOutOfRange};
    // With no valid month there is no month length to hold the day against, so the day is refused
    // along with it although 9 would fit a real month. The order counts, since the refusals are
    // compared as a list.
    QTest::newRow("month 13") << sunday << "02007/013/09" << false << "none"
                              << "2007/13/9" << Refusals{MonthInvalid, DayInvalid};
}

void TestCalc::daysToToday()
{
    QFETCH(QDate, today);
    QFETCH(QString, entry);
    QFETCH(bool, ticked);
    QFETCH(QString, answer);
    QFETCH(QString, rewritten);
    QFETCH(Refusals, refusals);
    const Verdict<DaysToToday> verdict = countDaysToToday(boxesFrom(entry), date(today), ticked);
    // Date and number are put in one string so that a single comparison covers both, and a failing
    // row prints them together. QCOMPARE leaves the slot on failure, so the later checks of that
    // row are not reached.
    QCOMPARE(verdict.answer
                 ? isoText(verdict.answer->date) + " " + QString::number(verdict.answer->days)
                 : "none",
             answer);
    QCOMPARE(rewrittenText(verdict.rewrittenBoxes), rewritten);
    QCOMPARE(verdict.refusals, refusals);
}

void TestCalc::daysBetween_data()
{
    using enum Refusal;
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("span"); // from the second to the first, "none" when refused
    QTest::addColumn<Refusals>("refusals");

    // The sign tells where the first date lies seen from the second: 1 January is 364 days before
    // 31 December, hence -364. Swapping the two dates flips the sign and keeps the size.
    QTest::newRow("first earlier") << "2007/1/1"
                                   << "2007/12/31" << false << "-364" << Refusals{};
    QTest::newRow("first earlier, ticked") << "2007/1/1"
                                           << "2007/12/31" << true << "-365" << Refusals{};
    QTest::newRow("first later") << "2007/12/31"
                                 << "2007/1/1" << false << "364" << Refusals{};
    QTest::newRow("first later, ticked") << "2007/12/31"
                                         << "2007/1/1" << true << "365" << Refusals{};
    // As with the count to today, a tick leaves a distance of zero at 0.
    QTest::newRow("same day, ticked") << "2008/2/29"
                                      << "2008/2/29" << true << "0" << Refusals{};
    // The day 31 is held against January, the month of its own date, and not against the February
    // of the other one.
    QTest::newRow("own month limits") << "2007/1/31"
                                      << "2007/2/1" << false << "-1" << Refusals{};
    QTest::newRow("whole range") << "100/1/1"
                                 << "9999/12/31" << false << "-3615899" << Refusals{};
    QTest::newRow("whole range, ticked") << "9999/12/31"
                                         << "100/1/1" << true << "3615900" << Refusals{};
    // The refusals say which of the two dates they concern, and both dates are examined even if
    // the first is bad. A first month of 13 gives one refusal in this calculation, not the pair
    // seen in daysToToday_data.
    QTest::newRow("first month 13, second year 50")
        << "2007/13/1"
        << "50/12/31" << false << "none" << Refusals{FirstMonthInvalid, SecondYearOutOfRange};
    QTest::newRow("second february 29 of a common year")
        << "2007/1/1"
        << "2007/2/29" << false << "none" << Refusals{SecondDayInvalid};
}

void TestCalc::daysBetween()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, ticked);
    QFETCH(QString, span);
    QFETCH(Refusals, refusals);
    const Verdict<DaysBetween> verdict
        = countDaysBetween(boxesFrom(first), boxesFrom(second), ticked);
    QCOMPARE(verdict.answer ? QString::number(verdict.answer->span) : "none", span);
    QCOMPARE(verdict.refusals, refusals);
    // Rows with an answer must type the first date without leading zeros, because the boxes that
    // come back are compared with the typed text itself. Refused rows skip this, as rewrittenBoxes
    // need not hold a first entry then.
    if (verdict.answer)
        QCOMPARE(boxesText(verdict.rewrittenBoxes.at(0)), first);
}

void TestCalc::todayOffset_data()
{
    using enum Refusal;
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("after");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("answer"); // "count date", or "none"
    QTest::addColumn<Refusals>("refusals");

    const QDate sunday(2007, 6, 17);
    QTest::newRow("1 before") << sunday << "1" << false << false << "1 2007-06-16" << Refusals{};
    QTest::newRow("0 before") << sunday << "0" << false << false << "0 2007-06-17" << Refusals{};
    QTest::newRow("0 after") << sunday << "0" << true << false << "0 2007-06-17" << Refusals{};
    // The tick makes today the first counted day, so the step is one shorter than the count: 1
    // before and 1 after both land on today.
    QTest::newRow("1 before, ticked")
        << sunday << "1" << false << true << "1 2007-06-17" << Refusals{};
    QTest::newRow("1 after, ticked")
        << sunday << "1" << true << true << "1 2007-06-17" << Refusals{};
    // The shortened step is 0 - 1 = -1, and it is still taken in the chosen direction. One day
    // less than none before today is tomorrow, the 18th, and in the row below one less than none
    // after it is yesterday, the 16th.
    QTest::newRow("0 before, ticked")
        << sunday << "0" << false << true << "0 2007-06-18" << Refusals{};
    QTest::newRow("0 after, ticked")
        << sunday << "0" << true << true << "0 2007-06-16" << Refusals{};
    QTest::newRow("leap day 2008")
        << QDate(2008, 3, 1) << "1" << false << false << "1 2008-02-29" << Refusals{};
    // 2100 divides by 100 but not by 400, so it has no 29 February and the day before 1 March is
    // the 28th.
    QTest::newRow("common 2100") << QDate(2100, 3, 1) << "1" << false << false << "1 2100-02-28"
                                 << Refusals{};
    QTest::newRow("leading zeros")
        << sunday << "007" << true << false << "7 2007-06-24" << Refusals{};
    // Blanks around the count are ignored and full-width digits read as 31. Thirteen of those days
    // finish June, and the other 18 lead to 18 July.
    QTest::newRow("blanks and full-width")
        << sunday << " \uFF13\uFF11 " << true << false << "31 2007-07-18" << Refusals{};
    QTest::newRow("to the last day")
        << QDate(100, 1, 1) << "3615899" << true << false << "3615899 9999-12-31" << Refusals{};
    // An empty count has a refusal of its own. Blanks alone, further down, count as something
    // typed that is no whole number.
    QTest::newRow("empty") << sunday << "" << false << false << "none" << Refusals{CountEmpty};
    QTest::newRow("negative") << sunday << "-1" << false << false << "none"
                              << Refusals{CountNegative};
    // The sign decides before the size: a number too large for 32 bits but negative is refused as
    // negative, not as out of range.
    QTest::newRow("negative beyond 32 bits")
        << sunday << "-99999999999" << true << false << "none" << Refusals{CountNegative};
    QTest::newRow("letters") << sunday << "abc" << false << false << "none"
                             << Refusals{CountNotWhole};
    QTest::newRow("blanks only") << sunday << "  " << false << false << "none"
                                 << Refusals{CountNotWhole};
    QTest::newRow("fraction") << sunday << "1.5" << false << false << "none"
                              << Refusals{CountNotWhole};
    QTest::newRow("after the last day")
        << QDate(9999, 12, 31) << "1" << true << false << "none" << Refusals{ResultOutOfRange};
    QTest::newRow("before the first day")
        << QDate(100, 1, 1) << "1" << false << false << "none" << Refusals{ResultOutOfRange};
    // A count too large for a 32-bit integer must not wrap round to a small one. It is refused for
    // its result, the same way as a single step past the last day.
    QTest::newRow("beyond 32 bits")
        << sunday << "99999999999" << false << false << "none" << Refusals{ResultOutOfRange};
}

void TestCalc::todayOffset()
{
    QFETCH(QDate, today);
    QFETCH(QString, count);
    QFETCH(bool, after);
    QFETCH(bool, ticked);
    QFETCH(QString, answer);
    QFETCH(Refusals, refusals);
    // The count crosses over as UTF-8, which is what toStdString gives, so full-width digits
    // arrive as several bytes each. Today is passed in, so the row alone fixes the result.
    const Verdict<TodayOffset> verdict = offsetToday(
        count.toStdString(), date(today), after ? Direction::After : Direction::Before, ticked);
    QCOMPARE(verdict.answer
                 ? QString::number(verdict.answer->count) + " " + isoText(verdict.answer->result)
                 : "none",
             answer);
    QCOMPARE(verdict.refusals, refusals);
}

void TestCalc::dateOffset_data()
{
    using enum Refusal;
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("after");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("answer"); // "start shown-count result", or "none"
    QTest::addColumn<Refusals>("refusals");

    QTest::newRow("1 before") << "2007/1/1"
                              << "1" << false << false << "2007-01-01 1 2006-12-31" << Refusals{};
    QTest::newRow("0 after") << "2007/1/1"
                             << "0" << true << false << "2007-01-01 0 2007-01-01" << Refusals{};
    // The tick shortens the step by one as it does for offsets from today, so 1 before stays on
    // the start day, and 0 before moves on to 2 January in the next row.
    QTest::newRow("1 before, ticked")
        << "2007/1/1"
        << "1" << false << true << "2007-01-01 1 2007-01-01" << Refusals{};
    QTest::newRow("0 before, ticked")
        << "2007/1/1"
        << "0" << false << true << "2007-01-01 0 2007-01-02" << Refusals{};
    QTest::newRow("0 after, ticked")
        << "2007/1/1"
        << "0" << true << true << "2007-01-01 0 2006-12-31" << Refusals{};
    // Unlike the offset from today, this count may be negative, and the sign turns the direction
    // round: -3 days before 1 January is 4 January.
    QTest::newRow("negative before")
        << "2007/1/1"
        << "-3" << false << false << "2007-01-01 -3 2007-01-04" << Refusals{};
    // Fractions are accepted and rounded to whole days. 2.6 is shown as 3 and leads to 4 January.
    QTest::newRow("fraction after")
        << "2007/1/1"
        << "2.6" << true << false << "2007-01-01 3 2007-01-04" << Refusals{};
    QTest::newRow("fraction after, ticked")
        << "2007/1/1"
        << "2.6" << true << true << "2007-01-01 3 2007-01-03" << Refusals{};
    // A half goes to the even neighbour, so 2.5 becomes 2 and not 3.
    QTest::newRow("half to even") << "2007/1/1"
                                  << "2.5" << true << false << "2007-01-01 2 2007-01-03"
                                  << Refusals{};
    // The day for the tick comes off before rounding: 2.5 - 1 = 1.5 rounds to 2, which gives 3
    // January. Rounding first would give 2 - 1 = 1 and 2 January. The shown count is rounded on
    // its own and stays 2.
    QTest::newRow("half to even, ticked")
        << "2007/1/1"
        << "2.5" << true << true << "2007-01-01 2 2007-01-03" << Refusals{};
    QTest::newRow("leap day") << "2008/2/28"
                              << "1" << true << false << "2008-02-28 1 2008-02-29" << Refusals{};
    QTest::newRow("common year") << "2007/2/28"
                                 << "1" << true << false << "2007-02-28 1 2007-03-01" << Refusals{};
    QTest::newRow("typed zeros") << "2007/01/1"
                                 << "0031" << true << false << "2007-01-01 31 2007-02-01"
                                 << Refusals{};
    QTest::newRow("to the first day")
        << "9999/12/31"
        << "3615899" << false << false << "9999-12-31 3615899 0100-01-01" << Refusals{};
    QTest::newRow("count empty") << "2007/1/1"
                                 << "" << false << false << "none" << Refusals{EmptyDateOrCount};
    // An empty box outranks everything else: the year 99 is out of range as well, yet the empty
    // count is the one refusal given.
    QTest::newRow("count empty, year bad")
        << "99/1/1"
        << "" << false << false << "none" << Refusals{EmptyDateOrCount};
    // Once the date is refused the count is not reported on, so the "x" adds no CountNotNumber.
    QTest::newRow("year bad, count bad")
        << "10000/1/1"
        << "x" << false << false << "none" << Refusals{YearOutOfRange};
    QTest::newRow("count letters") << "2007/1/1"
                                   << "abc" << false << false << "none" << Refusals{CountNotNumber};
    // Digits with a sign or a decimal point are read as a number in these rows, but the exponent
    // form is not, although it would mean 1000.
    QTest::newRow("count exponent")
        << "2007/1/1"
        << "1e3" << false << false << "none" << Refusals{CountNotNumber};
    QTest::newRow("after the last day")
        << "9999/12/31"
        << "1" << true << false << "none" << Refusals{ResultOutOfRange};
    QTest::newRow("before the first day")
        << "100/1/1"
        << "1" << false << false << "none" << Refusals{ResultOutOfRange};
    // The negative count before the date runs forward. 5000000 days are more than 13000 years,
    // which from 2007 goes far past the end of 9999.
    QTest::newRow("several million days")
        << "2007/1/1"
        << "-5000000" << false << false << "none" << Refusals{ResultOutOfRange};
    QTest::newRow("beyond 32 bits")
        << "2007/1/1"
        << "99999999999.5" << true << false << "none" << Refusals{ResultOutOfRange};
}

void TestCalc::dateOffset()
{
    QFETCH(QString, entry);
    QFETCH(QString, count);
    QFETCH(bool, after);
    QFETCH(bool, ticked);
    QFETCH(QString, answer);
    QFETCH(Refusals, refusals);
    const Verdict<DateOffset> verdict
        = offsetDate(boxesFrom(entry), count.toStdString(),
                     after ? Direction::After : Direction::Before, ticked);
    // The count in the text is the rounded one the answer carries, not the typed string, so these
    // rows pin the rounding as well as the resulting date.
    QCOMPARE(verdict.answer ? isoText(verdict.answer->start) + " "
                     + QString::number(verdict.answer->shownCount) + " "
                     + isoText(verdict.answer->result)
                            : "none",
             answer);
    QCOMPARE(verdict.refusals, refusals);
}

void TestCalc::workdayCount_data()
{
    using enum Refusal;
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("answer"); // "first last days workdays", or "none"
    QTest::addColumn<Refusals>("refusals");
    // Both end days are counted. The range has 9 days, of which 1 to 7 October are days off,
    // leaving 30 September and 8 October as the 2 working days.
    QTest::newRow("2024 National Day") << "2024/9/30"
                                       << "2024/10/8"
                                       << "2024-09-30 2024-10-08 9 2" << Refusals{};
    // The order of the two dates does not matter: the answer puts the earlier one first and gives
    // the same figures as the row above.
    QTest::newRow("typed the other way round") << "2024/10/8"
                                               << "2024/9/30"
                                               << "2024-09-30 2024-10-08 9 2" << Refusals{};
    // The 7 working days are Monday 5 to Friday 9 February and the two Sundays at the ends, the
    // 4th and the 18th, which are make-up working days.
    QTest::newRow("2024 Spring Festival") << "2024/2/4"
                                          << "2024/2/18"
                                          << "2024-02-04 2024-02-18 15 7" << Refusals{};
    // Two full weeks hold 10 weekdays, and 1 January, a Monday, is taken off. The count has to
    // join the arrangements of two years.
    QTest::newRow("across the year end") << "2023/12/25"
                                         << "2024/1/7"
                                         << "2023-12-25 2024-01-07 14 9" << Refusals{};
    // The holiday ran on to 2 February, so what remains is 20 to 23 January, 4 days, and 3 to 7
    // February, 5 days.
    QTest::newRow("2020 extension") << "2020/1/20"
                                    << "2020/2/9"
                                    << "2020-01-20 2020-02-09 21 9" << Refusals{};
    QTest::newRow("one day") << "2024/10/12"
                             << "2024/10/12"
                             << "2024-10-12 2024-10-12 1 1" << Refusals{};
    // 24 years with 6 leap days among them, from 2004 to 2024, make 24 * 365 + 6 = 8766 days.
    QTest::newRow("everything covered") << "2004/1/1"
                                        << "2027/12/31"
                                        << "2004-01-01 2027-12-31 8766 5993" << Refusals{};
    // A month of 13 alone yields this pair in daysToToday_data and ages_data too. The DayInvalid
    // of the end date is not added as a third, so the end is not reported while the start is
    // refused.
    QTest::newRow("start refused first") << "2024/13/1"
                                         << "2024/2/30"
                                         << "none" << Refusals{MonthInvalid, DayInvalid};
    QTest::newRow("end refused") << "2024/1/1"
                                 << "2024/2/30"
                                 << "none" << Refusals{DayInvalid};
    QTest::newRow("end empty") << "2024/1/1"
                               << "2024//1"
                               << "none" << Refusals{EmptyDate};
    // One day outside the covered days is enough to refuse the whole range. No partial count is
    // given for the days from 1 January 2004 on.
    QTest::newRow("a day before the first covered") << "2003/12/31"
                                                    << "2004/1/5"
                                                    << "none" << Refusals{OutsideSchedule};
    QTest::newRow("a day after the last covered") << "2100/12/31"
                                                  << "2101/1/1"
                                                  << "none" << Refusals{OutsideSchedule};
}

void TestCalc::workdayCount()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, answer);
    QFETCH(Refusals, refusals);
    const Verdict<WorkdayCount> verdict
        = countWorkdays(boxesFrom(start), boxesFrom(end), shippedSchedule());
    // The two dates are filled in by one call and the numbers by the next two. QString::arg
    // replaces the lowest numbered markers left, so the order of the calls must follow the order
    // in the text.
    QCOMPARE(verdict.answer
                 ? QStringLiteral("%1 %2 %3 %4")
                       .arg(isoText(verdict.answer->first), isoText(verdict.answer->last))
                       .arg(verdict.answer->days)
                       .arg(verdict.answer->workdays)
                 : "none",
             answer);
    QCOMPARE(verdict.refusals, refusals);
}

void TestCalc::workdayCountDetails_data()
{
    // Each row gives the whole breakdown of a range as text. The columns mirror the strings the
    // test slot builds, so blanks, colons and the order of the festivals count in the comparison.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("figures"); // days, working days, rest days
    // The statutory holidays among the rest days, each date once, and each festival's.
    QTest::addColumn<QString>("statutory");
    QTest::addColumn<QString>("computed"); // the computed years of the range
    QTest::addColumn<QString>("day"); // of one day: working or rest day, 休 or 班, festival
    QTest::newRow("2027 as published") << "2027/1/1"
                                       << "2027/12/31"
                                       << "365 248 117"
                                       << "13: 元旦1 春节4 清明节1 劳动节2 端午节1 中秋节1 国庆节3"
                                       << ""
                                       << "";
    // The festivals add up to 13 but the dates to 12, because 3 October 2028 is both 中秋节 and the
    // third day of 国庆节. 国庆节 comes first in this list, having begun on the 1st, before 中秋节.
    QTest::newRow("2028 computed") << "2028/1/1"
                                   << "2028/12/31"
                                   << "366 247 119"
                                   << "12: 元旦1 春节4 清明节1 劳动节2 端午节1 国庆节3 中秋节1"
                                   << "2028"
                                   << "";
    QTest::newRow("2024 National Day") << "2024/10/1"
                                       << "2024/10/7"
                                       << "7 0 7"
                                       << "3: 国庆节3"
                                       << ""
                                       << "";
    // Three dates carry four festival days, since 1 October belongs to both. The total is
    // therefore not the sum of the numbers behind the names.
    QTest::newRow("中秋 on 10月1日 counts once") << "2020/10/1"
                                                 << "2020/10/8"
                                                 << "8 0 8"
                                                 << "3: 中秋节1 国庆节3"
                                                 << ""
                                                 << "";
    // The 5 rest days are ordinary weekend days: Sunday the 13th, then the 19th, 20th, 26th and
    // 27th. Saturday the 12th is a make-up day and counts as working, giving 18 weekdays + 1 = 19.
    QTest::newRow("none among the rest days") << "2024/10/8"
                                              << "2024/10/31"
                                              << "24 19 5"
                                              << "0:"
                                              << ""
                                              << "";
    // The four versions of the law: 春节 from 初一 until 2007, from 除夕 (two days then) from
    // 2008, from 初一 again from 2014, four days from 除夕 from 2025; 劳动节 three days until
    // 2007, one until 2024, two from 2025.
    QTest::newRow("until 2007") << "2006/1/28"
                                << "2006/5/7"
                                << "100 64 36"
                                << "6: 春节3 劳动节3"
                                << ""
                                << "";
    // The range opens on 初一, so of the three statutory days the 除夕 before it is cut off and 2
    // remain. If 春节 still ran from 初一, this row would show 3.
    QTest::newRow("from 2008") << "2010/2/14"
                               << "2010/5/3"
                               << "79 51 28"
                               << "4: 春节2 清明节1 劳动节1"
                               << ""
                               << "";
    // It opens on 初一 again, but under this version no day lies before it, so the 3 days are in the
    // range.
    QTest::newRow("from 2014") << "2014/1/31"
                               << "2014/5/3"
                               << "93 59 34"
                               << "5: 春节3 清明节1 劳动节1"
                               << ""
                               << "";
    // This range opens on 除夕, 28 January, which takes in the 4 days of 春节 and shows the second day
    // of 劳动节 as well.
    QTest::newRow("from 2025") << "2025/1/28"
                               << "2025/5/5"
                               << "98 62 36"
                               << "7: 春节4 清明节1 劳动节2"
                               << ""
                               << "";
    // A holiday of a single year, which no yearly rule would bring up. A range of one day also
    // fills the last column, which stays empty for longer ranges.
    QTest::newRow("2015-09-03") << "2015/9/3"
                                << "2015/9/3"
                                << "1 0 1"
                                << "1: 抗战胜利70周年纪念日1"
                                << ""
                                << "rest 休 抗战胜利70周年纪念日";
    QTest::newRow("a statutory day") << "2024/10/1"
                                     << "2024/10/1"
                                     << "1 0 1"
                                     << "1: 国庆节1"
                                     << ""
                                     << "rest 休 国庆节";
    // The breakdown names both festivals of the date, while the description of the single day
    // carries one name, that of the longer holiday.
    QTest::newRow("a day of two festivals") << "2028/10/3"
                                            << "2028/10/3"
                                            << "1 0 1"
                                            << "1: 中秋节1 国庆节1"
                                            << "2028"
                                            << "rest 休 国庆节";
    // 4 October is a day off under the holiday arrangement but not one of the three statutory
    // days, so it has a festival name and yet a statutory count of 0.
    QTest::newRow("a day off that is not statutory") << "2024/10/4"
                                                     << "2024/10/4"
                                                     << "1 0 1"
                                                     << "0:"
                                                     << ""
                                                     << "rest 休 国庆节";
    // A make-up day is listed under the festival whose holiday it pays for. A name in the last
    // column therefore does not mean a day off: the 班 and "work" do.
    QTest::newRow("a make-up working day") << "2024/10/12"
                                           << "2024/10/12"
                                           << "1 1 0"
                                           << "0:"
                                           << ""
                                           << "work 班 国庆节";
    // Saturdays and weekdays without an arrangement are not listed, so the text has neither 休 or 班
    // nor a festival name behind the first word.
    QTest::newRow("a plain weekend day") << "2024/10/19"
                                         << "2024/10/19"
                                         << "1 0 1"
                                         << "0:"
                                         << ""
                                         << "rest";
    QTest::newRow("a plain weekday") << "2024/10/8"
                                     << "2024/10/8"
                                     << "1 1 0"
                                     << "0:"
                                     << ""
                                     << "work";
    QTest::newRow("the last day that counts") << "2100/12/31"
                                              << "2100/12/31"
                                              << "1 1 0"
                                              << "0:"
                                              << "2100"
                                              << "work";
}

void TestCalc::workdayCountDetails()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, figures);
    QFETCH(QString, statutory);
    QFETCH(QString, computed);
    QFETCH(QString, day);
    const Verdict<WorkdayCount> verdict
        = countWorkdays(boxesFrom(start), boxesFrom(end), shippedSchedule());
    // Guards the dereference on the next line: QVERIFY returns from the slot when there is no
    // answer. The table therefore can't hold rows that expect a refusal.
    QVERIFY(verdict.answer);
    const WorkdayCount &answer = *verdict.answer;
    QCOMPARE(QStringLiteral("%1 %2 %3").arg(answer.days).arg(answer.workdays).arg(answer.restDays),
             figures);
    // The total is the first item, so a range without statutory days gives "0:" with nothing
    // behind it after the join.
    QStringList festivals{QString::number(answer.statutory.days) + ":"};
    for (const FestivalDays &festival : answer.statutory.festivals)
        festivals << QString::fromStdString(festival.festival) + QString::number(festival.days);
    QCOMPARE(festivals.join(' '), statutory);
    // Expected for each row, the computed years included, which is why it has no column.
    QVERIFY(answer.statutory.complete);
    QCOMPARE(yearsText(answer.computedYears), computed);
    QString dayText;
    // The answer describes a day when the range is one day long. Otherwise the text stays empty
    // and must match the empty last column.
    if (answer.day) {
        QStringList parts{answer.day->workday ? "work" : "rest"};
        // The kind is optional: without it the day follows the ordinary week and has no festival
        // to show.
        if (answer.day->listed)
            parts << (*answer.day->listed == ListedKind::DayOff ? "休" : "班")
                  << QString::fromStdString(answer.day->festival);
        dayText = parts.join(' ');
    }
    QCOMPARE(dayText, day);
}

void TestCalc::workdaySearch_data()
{
    using enum Refusal;
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("before");
    QTest::addColumn<QString>("result"); // or "none"
    QTest::addColumn<Refusals>("refusals");
    QTest::addColumn<QString>("computed"); // the computed years counted on the way
    // Zero, negative, fractional, unreadable and empty counts share one refusal in the search,
    // where the offset from today has separate ones.
    const Refusals countInvalid{WorkdayCountInvalid};
    // 1 to 7 October are off, so the five days are Tuesday 8 to Friday 11 October and Saturday the
    // 12th, a make-up day. A search by weekdays alone would end on Monday the 14th.
    QTest::newRow("onto a make-up Saturday") << "2024/9/30"
                                             << "5" << false << "2024-10-12" << Refusals{} << "";
    // The start is a working day itself but is not counted, so a count of 1 gives the next one.
    QTest::newRow("the start day never counts") << "2024/10/8"
                                                << "1" << false << "2024-10-09" << Refusals{} << "";
    QTest::newRow("back over National Day") << "2024/10/8"
                                            << "1" << true << "2024-09-30" << Refusals{} << "";
    QTest::newRow("back onto a make-up Sunday") << "2024/10/8"
                                                << "2" << true << "2024-09-29" << Refusals{} << "";
    QTest::newRow("over the 2020 extension") << "2020/1/23"
                                             << "1" << false << "2020-02-03" << Refusals{} << "";
    QTest::newRow("typed count") << "2024/9/30"
                                 << " \uFF10\uFF15 " << false << "2024-10-12" << Refusals{} << "";
    QTest::newRow("the 5000th") << "2004/1/1"
                                << "5000" << false << "2024-01-03" << Refusals{} << "";
    // 24, 25 and 28 to 31 December are six days. New Year's Day 2027 is a Friday with a weekend
    // after it, so 4 to 7 January make up the other four.
    QTest::newRow("into the first year without a notice")
        << "2026/12/23"
        << "10" << false << "2027-01-07" << Refusals{} << "";
    // 1 January 2028 is a Saturday, and the Monday after it is off too, so the next working day is
    // Tuesday the 4th. The year is named as computed because days of 2028 were looked at.
    QTest::newRow("from the last shipped day")
        << "2027/12/31"
        << "1" << false << "2028-01-04" << Refusals{} << "2028";
    // The result lies in 2027, but the way back crosses the first three days of 2028, so that
    // computed year is still named.
    QTest::newRow("back out of a computed year")
        << "2028/1/4"
        << "1" << true << "2027-12-31" << Refusals{} << "2028";
    QTest::newRow("over several computed years")
        << "2027/12/31"
        << "1000" << false << "2032-01-14" << Refusals{} << "2028 2029 2030 2031 2032";
    QTest::newRow("onto the last covered day")
        << "2100/12/30"
        << "1" << false << "2100-12-31" << Refusals{} << "2100";
    // One step further than the row above has no day to land on. The refused search names no
    // computed years, even though it started in one.
    QTest::newRow("beyond the last covered day")
        << "2100/12/30"
        << "2" << false << "none" << Refusals{OutsideSchedule} << "";
    QTest::newRow("from the last covered day")
        << "2100/12/31"
        << "1" << false << "none" << Refusals{OutsideSchedule} << "";
    QTest::newRow("from the first covered day, back")
        << "2004/1/1"
        << "1" << true << "none" << Refusals{OutsideSchedule} << "";
    // A start well before the covered days is refused, even though the search would run into them.
    // The day just before, 31 December 2003, is accepted below, because the first day counted from
    // it is already covered.
    QTest::newRow("from before the covered days")
        << "2003/6/1"
        << "1" << false << "none" << Refusals{OutsideSchedule} << "";
    // Every covered working day, found without counting to the far end first.
    QString everyComputedYear;
    // 2028 to 2100 in the format yearsText gives, without a blank at either end. The two
    // full-length searches cross the computed years, so both expect the whole list.
    for (int year = 2028; year <= 2100; ++year)
        everyComputedYear += (year == 2028 ? "" : " ") + QString::number(year);
    QTest::newRow("every covered working day")
        << "2003/12/31"
        << "24089" << false << "2100-12-31" << Refusals{} << everyComputedYear;
    // Starts on the day just after the covered ones and ends on 2 January 2004, not on the 1st,
    // which is a holiday. The same 24089 days must fit in both directions.
    QTest::newRow("every covered working day, back")
        << "2101/1/1"
        << "24089" << true << "2004-01-02" << Refusals{} << everyComputedYear;
    // One more than exist. Together with the row that finds the last one, this fixes the total
    // number of covered working days at exactly 24089.
    QTest::newRow("one more than the covered working days")
        << "2003/12/31"
        << "24090" << false << "none" << Refusals{OutsideSchedule} << "";
    QTest::newRow("one more than the covered working days, back")
        << "2101/1/1"
        << "24090" << true << "none" << Refusals{OutsideSchedule} << "";
    // It is a proper whole number, so it is refused for reaching too far and not as an invalid
    // count. It must not be cut down to 32 bits on the way.
    QTest::newRow("a count wider than 32 bits")
        << "2024/1/1"
        << "99999999999" << false << "none" << Refusals{OutsideSchedule} << "";
    QTest::newRow("zero") << "2024/1/1"
                          << "0" << false << "none" << countInvalid << "";
    QTest::newRow("negative") << "2024/1/1"
                              << "-3" << false << "none" << countInvalid << "";
    QTest::newRow("fraction") << "2024/1/1"
                              << "1.5" << false << "none" << countInvalid << "";
    QTest::newRow("letters") << "2024/1/1"
                             << "ten" << false << "none" << countInvalid << "";
    QTest::newRow("empty") << "2024/1/1"
                           << "" << false << "none" << countInvalid << "";
    // The count is bad too, but the date is judged first and its refusal is the one given.
    QTest::newRow("date refused before the count")
        << "2024/2/30"
        << "x" << false << "none" << Refusals{DayInvalid} << "";
}

void TestCalc::workdaySearch()
{
    QFETCH(QString, start);
    QFETCH(QString, count);
    QFETCH(bool, before);
    QFETCH(QString, result);
    QFETCH(Refusals, refusals);
    QFETCH(QString, computed);
    const Verdict<WorkdaySearch> verdict
        = findWorkday(boxesFrom(start), count.toStdString(),
                      before ? Direction::Before : Direction::After, shippedSchedule());
    QCOMPARE(verdict.answer ? isoText(verdict.answer->result) : "none", result);
    QCOMPARE(verdict.refusals, refusals);
    // A refused search has no list of years, so an empty one takes its place and matches the empty
    // column of those rows.
    QCOMPARE(yearsText(verdict.answer ? verdict.answer->computedYears : std::vector<int>()),
             computed);
    if (verdict.answer) {
        // n working days from the day after the start to the result, the result one of them.
        const CalendarDate from = verdict.answer->start;
        // From here on the result is tested against the schedule itself, so a wrong expectation in
        // a row can't hide a wrong search.
        const CalendarDate to = verdict.answer->result;
        const WorkdaySchedule &schedule = shippedSchedule();
        // The count below can't catch this alone: from 30 September 2024, Sunday 13 October also
        // has five working days up to it, just like the right answer, Saturday the 12th.
        QVERIFY(schedule.isWorkday(to));
        // The range leaves the start out and takes the result in. The earlier day goes first, so
        // for a search backwards the result is the left end and the day before the start the right
        // one.
        QCOMPARE(before ? schedule.workdays(to, *from.addDays(-1))
                        : schedule.workdays(*from.addDays(1), to),
                 verdict.answer->count);
    }
}

// The rows agree with python3-dateutil's relativedelta.
void TestCalc::spans_data()
{
    QTest::addColumn<QDate>("one");
    QTest::addColumn<QDate>("other");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("span"); // years months days, weeks days; "none" for no span
    // Five years lead to 15 March 2024, nine months to 15 December, and seven days remain. The
    // weeks are a second reading of the same distance: 301 * 7 + 2 = 2109 days.
    QTest::newRow("years, months and days")
        << QDate(2019, 3, 15) << QDate(2024, 12, 22) << false << "5 9 7, 301 2";
    QTest::newRow("a year less a day")
        << QDate(2007, 1, 1) << QDate(2007, 12, 31) << false << "0 11 30, 52 0";
    // The tick moves the later end on by one day before the span is split, to 1 January 2008. That
    // makes a full year, and 365 days are 52 weeks and 1 day.
    QTest::newRow("a year less a day, ticked")
        << QDate(2007, 1, 1) << QDate(2007, 12, 31) << true << "1 0 0, 52 1";
    QTest::newRow("the other order")
        << QDate(2007, 12, 31) << QDate(2007, 1, 1) << false << "0 11 30, 52 0";
    QTest::newRow("days only") << QDate(2007, 1, 1) << QDate(2007, 1, 4) << false << "0 0 3, 0 3";
    // A month added to the 31st stops at the last day of a shorter month, so 31 January to 28
    // February is one whole month and not 28 days.
    QTest::newRow("month end to a shorter month's end")
        << QDate(2007, 1, 31) << QDate(2007, 2, 28) << false << "0 1 0, 4 0";
    // The month ends on 28 February as above, and 1 March is one day on. In weeks it is 29 days, 4
    // * 7 + 1.
    QTest::newRow("month end and a day")
        << QDate(2007, 1, 31) << QDate(2007, 3, 1) << false << "0 1 1, 4 1";
    QTest::newRow("31st to the 30th")
        << QDate(2007, 3, 31) << QDate(2007, 4, 30) << false << "0 1 0, 4 2";
    // A year after 29 February is taken to 28 February where the year has no 29th, so the year is
    // complete on that day.
    QTest::newRow("29 February to 28 February")
        << QDate(2008, 2, 29) << QDate(2009, 2, 28) << false << "1 0 0, 52 1";
    QTest::newRow("29 February to 1 March")
        << QDate(2008, 2, 29) << QDate(2009, 3, 1) << false << "1 0 1, 52 2";
    QTest::newRow("leap day to leap day")
        << QDate(2008, 2, 29) << QDate(2012, 2, 29) << false << "4 0 0, 208 5";
    // The end becomes 1 July with the tick. One month from 31 May stops at 30 June, and one day is
    // left over.
    QTest::newRow("ticked past a month end")
        << QDate(2024, 5, 31) << QDate(2024, 6, 30) << true << "0 1 1, 4 3";
    QTest::newRow("the whole range")
        << QDate(100, 1, 1) << QDate(9999, 12, 31) << false << "9899 11 30, 516557 0";
    // The day added for the tick lies past 31 December 9999, the last date of the calendar. The
    // span must still come out, as 9900 full years.
    QTest::newRow("the whole range, ticked")
        << QDate(9999, 12, 31) << QDate(100, 1, 1) << true << "9900 0 0, 516557 1";
    // No distance means no span at all instead of a row of zeros, and in the next row the tick
    // does not turn it into one day.
    QTest::newRow("the same day") << QDate(2008, 2, 29) << QDate(2008, 2, 29) << false << "none";
    QTest::newRow("the same day, ticked")
        << QDate(2008, 2, 29) << QDate(2008, 2, 29) << true << "none";
}

void TestCalc::spans()
{
    QFETCH(QDate, one);
    QFETCH(QDate, other);
    QFETCH(bool, ticked);
    QFETCH(QString, span);
    const std::optional<Span> found = spanBetween(date(one), date(other), ticked);
    QCOMPARE(found ? QStringLiteral("%1 %2 %3, %4 %5")
                         .arg(found->years)
                         .arg(found->months)
                         .arg(found->days)
                         .arg(found->weeks)
                         .arg(found->weekDays)
                   : "none",
             span);
}

// Every holiday of the insert menu in every year, typed as the year box holds it: a festival falls
// on its day of that 农历 year, found again by converting the answer back, and a solar term on
// its own day, in its month of that year; a year the tables do not hold is refused.
void TestCalc::everyMovingHolidayFallsOnItsDay()
{
    struct LunarDay
    {
        int month;
        int day;
    };
    // In the order of lunar::Festival; the eve is the day before 正月初一.
    const LunarDay festivalDays[] = {{1, 1},  {1, 15}, {2, 2},  {5, 5},   {7, 7}, {7, 15},
                                     {8, 15}, {9, 9},  {12, 8}, {12, 23}, {1, 1}};
    // Goes one year past the tables at both ends, so the refusals are tried along with the years
    // that are held.
    for (int year = lunar::firstYear - 1; year <= lunar::lastYear + 1; ++year) {
        const std::string typed = std::to_string(year);
        const bool held = year >= lunar::firstYear && year <= lunar::lastYear;
        // Each festival's first day in the year, day by day.
        std::map<int, CalendarDate> firstDays;
        // held is tested in the condition, so for a year outside the tables the walk ends before
        // its first step and the map stays empty.
        for (CalendarDate day = *CalendarDate::fromYmd(year, 1, 1); held && day.year() == year;
             day = *day.addDays(1)) {
            // A festival can fall twice in one solar year, and try_emplace keeps the earlier day.
            // In 2022, 腊八 fell on 10 January and again on 30 December, and 10 January is the day
            // expected.
            if (const std::optional<lunar::Festival> festival = lunar::festivalOn(day))
                firstDays.try_emplace(static_cast<int>(*festival), day);
        }
        for (int index = 0; index < lunar::festivalCount; ++index) {
            // The cast picks the overload for festivals. A plain int, as in the loop over the
            // terms below, asks for a solar term.
            const Verdict<CalendarDate> verdict
                = movingHolidayDay(typed, static_cast<lunar::Festival>(index));
            // These loops have no data rows, so year and index go into the failure message by
            // hand. The array must stay alive as long as its constData is used.
            const QByteArray where
                = QByteArray::number(year) + " festival " + QByteArray::number(index);
            if (!held) {
                QVERIFY2(verdict.refusals == std::vector{Refusal::LunarYearOutOfRange}
                             && !verdict.answer,
                         where.constData());
                continue;
            }
            // 腊八 has none in a year whose 腊月初八 fall in the December before it and the
            // January after it; those of 1900, 腊八 and 小年, lie before the calendar's tables,
            // which is said as for any year outside them.
            const auto first = firstDays.find(index);
            if (first == firstDays.end()) {
                const Refusal refusal = year == lunar::firstYear ? Refusal::LunarYearOutOfRange
                                                                 : Refusal::FestivalNotInYear;
                QVERIFY2(verdict.refusals == std::vector{refusal} && !verdict.answer,
                         where.constData());
                continue;
            }
            // The walk over the days and the direct calculation must agree. An empty answer
            // compares unequal to a day, so it needs no check of its own in this line.
            QVERIFY2(verdict.refusals.empty() && verdict.answer == first->second,
                     where.constData());
            // The last lunar month has 29 or 30 days, so the eve has no fixed day number. It is
            // tested by the day after it, which must be the first of the first month.
            const bool eve = index == static_cast<int>(lunar::Festival::NewYearsEve);
            const std::optional<LunarDate> found
                = lunar::fromDate(eve ? *verdict.answer->addDays(1) : *verdict.answer);
            // A leap month repeats the number of the month before it, so the test for leap
            // matters: 闰二月初二 has the month and day of a festival but is not that festival.
            QVERIFY2(found && !found->leap && found->month == festivalDays[index].month
                         && found->day == festivalDays[index].day,
                     where.constData());
        }
        for (int term = 0; term < lunar::termCount; ++term) {
            const Verdict<CalendarDate> verdict = movingHolidayDay(typed, term);
            const QByteArray where = QByteArray::number(year) + " term " + QByteArray::number(term);
            if (!held) {
                QVERIFY2(verdict.refusals == std::vector{Refusal::TermYearOutOfRange}
                             && !verdict.answer,
                         where.constData());
                continue;
            }
            QVERIFY2(verdict.refusals.empty() && verdict.answer, where.constData());
            // Two terms belong to each month, in order: 0 and 1 must fall in January, 2 and 3 in
            // February. The last part converts the day back and expects the same term.
            QVERIFY2(verdict.answer->year() == year && verdict.answer->month() == term / 2 + 1
                         && lunar::solarTermOn(*verdict.answer) == term,
                     where.constData());
        }
    }
}

void TestCalc::lunarConversion_data()
{
    using enum Refusal;
    QTest::addColumn<QString>("year"); // as typed
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("leap");
    QTest::addColumn<int>("day");
    QTest::addColumn<QDate>("date"); // none when refused
    QTest::addColumn<Refusals>("refusals");
    QTest::newRow("三月初八 2027") << "2027" << 3 << false << 8 << QDate(2027, 4, 14) << Refusals{};
    QTest::newRow("full-width digits and blanks")
        << " ２０２７ " << 3 << false << 8 << QDate(2027, 4, 14) << Refusals{};
    // The leap month follows the ordinary one of the same number: 二月 begins on 20 February and has
    // 30 days, so 闰二月 begins on 22 March. The flag alone tells the two apart.
    QTest::newRow("闰二月初一 2023")
        << "2023" << 2 << true << 1 << QDate(2023, 3, 22) << Refusals{};
    QTest::newRow("二月初一 2023, before its leap month")
        << "2023" << 2 << false << 1 << QDate(2023, 2, 20) << Refusals{};
    QTest::newRow("闰六月廿九 2025")
        << "2025" << 6 << true << 29 << QDate(2025, 8, 22) << Refusals{};
    // 闰六月 ends on 22 August, so 七月 begins the day after. Months behind a leap month come one lunar
    // month later than their number suggests.
    QTest::newRow("七月初一 2025, after its leap month")
        << "2025" << 7 << false << 1 << QDate(2025, 8, 23) << Refusals{};
    QTest::newRow("二月三十 2023, a month of 30 days")
        << "2023" << 2 << false << 30 << QDate(2023, 3, 21) << Refusals{};
    // A 30th that the month lacks is refused instead of being moved to the 29th or into the next
    // month. The search in nextLunarDay_data treats the same wish differently.
    QTest::newRow("三月三十 2027, a month of 29 days")
        << "2027" << 3 << false << 30 << QDate() << Refusals{NoThirtiethDay};
    QTest::newRow("闰二月三十 2023, a leap month of 29 days")
        << "2023" << 2 << true << 30 << QDate() << Refusals{NoThirtiethDay};
    QTest::newRow("闰三月 2027, a year without")
        << "2027" << 3 << true << 8 << QDate() << Refusals{NoSuchLeapMonth};
    // Having a leap month is not enough. 2023 has one after 二月, so the third month still has none.
    QTest::newRow("闰三月 2023, a year with another")
        << "2023" << 3 << true << 1 << QDate() << Refusals{NoSuchLeapMonth};
    QTest::newRow("first day of the calendar")
        << "1900" << 1 << false << 1 << QDate(1900, 1, 31) << Refusals{};
    // The calendar stops at the end of the solar year 2100, which is the first day of the twelfth
    // lunar month. The rest of that month is out of reach.
    QTest::newRow("last day of the calendar")
        << "2100" << 12 << false << 1 << QDate(2100, 12, 31) << Refusals{};
    QTest::newRow("past the last day")
        << "2100" << 12 << false << 2 << QDate() << Refusals{LunarDateOutOfRange};
    // The range refusal comes before the question whether this month has 30 days at all.
    QTest::newRow("三十 of the last month, past the last day")
        << "2100" << 12 << false << 30 << QDate() << Refusals{LunarDateOutOfRange};
    QTest::newRow("1899") << "1899" << 12 << false << 30 << QDate()
                          << Refusals{LunarDateOutOfRange};
    QTest::newRow("2101") << "2101" << 1 << false << 1 << QDate() << Refusals{LunarDateOutOfRange};
    // Digits that fit no 64-bit integer are still a whole number, so the year is out of range, not
    // unreadable.
    QTest::newRow("beyond 64 bits")
        << "99999999999999999999" << 1 << false << 1 << QDate() << Refusals{LunarDateOutOfRange};
    QTest::newRow("empty") << "" << 1 << false << 1 << QDate() << Refusals{LunarYearEmpty};
    // As with the counts, blanks are not the same as an empty box: they are refused as no whole
    // number.
    QTest::newRow("blanks only") << " " << 1 << false << 1 << QDate()
                                 << Refusals{LunarYearNotWhole};
    QTest::newRow("fraction") << "2027.5" << 1 << false << 1 << QDate()
                              << Refusals{LunarYearNotWhole};
}

void TestCalc::lunarConversion()
{
    QFETCH(QString, year);
    QFETCH(int, month);
    QFETCH(bool, leap);
    QFETCH(int, day);
    // This local hides the helper date() inside the slot, so the helper can't be called here.
    QFETCH(QDate, date);
    QFETCH(Refusals, refusals);
    const Verdict<LunarConversion> verdict = convertLunarDate(year.toStdString(), month, leap, day);
    QCOMPARE(verdict.refusals, refusals);
    // This conversion hands back no rewritten boxes, whether it succeeds or refuses.
    QCOMPARE(verdict.rewrittenBoxes.size(), std::size_t(0));
    // The answer's date is wrapped in an optional so that a refusal turns into "none". On the
    // other side an invalid QDate, the mark for a refused row, is given the same word.
    QCOMPARE(isoText(verdict.answer ? std::optional(verdict.answer->date) : std::nullopt),
             date.isValid() ? date.toString(Qt::ISODate) : "none");
    // The date asked, its year as a number.
    if (verdict.answer)
        QCOMPARE(lunar::fromDate(verdict.answer->date), verdict.answer->lunarDate);
}

void TestCalc::nextLunarDay_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("leap");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("answer"); // "date days", or "none" when refused
    const QDate winter(2026, 12, 23); // 冬月十五
    // 8 days are left in December, then 31, 28 and 31 for the months up to March and 14 in April:
    // 112.
    QTest::newRow("ahead") << winter << 3 << false << 8 << "2027-04-14 112";
    // Today itself is a hit, with 0 days to wait. The search moves on to the next lunar year from
    // the day after.
    QTest::newRow("on the day itself") << winter << 11 << false << 15 << "2026-12-23 0";
    QTest::newRow("the day before") << QDate(2026, 12, 22) << 11 << false << 15 << "2026-12-23 1";
    QTest::newRow("the day after, a year on")
        << QDate(2026, 12, 24) << 11 << false << 15 << "2027-12-12 353";
    // In January the lunar year is still the old one, so the first day of the first month has to
    // be looked for in the next.
    QTest::newRow("across the Spring Festival")
        << QDate(2027, 1, 20) << 1 << false << 1 << "2027-02-06 17";
    QTest::newRow("the day after the Spring Festival")
        << QDate(2027, 2, 7) << 1 << false << 1 << "2028-01-26 353";
    // The start is the day after the Spring Festival of 1925, so almost a whole lunar year of 13
    // months lies ahead: 365 + 19 = 384 days.
    QTest::newRow("the longest wait, over a year of 13 months")
        << QDate(1925, 1, 25) << 1 << false << 1 << "1926-02-13 384";
    // Where the month is a day short, its last day stands in for the 30th, instead of the refusal
    // that convertLunarDate gives.
    QTest::newRow("三十 in a month of 29 days falls on its 廿九")
        << QDate(2027, 3, 1) << 3 << false << 30 << "2027-05-05 65";
    QTest::newRow("三十 in a month of 30 days")
        << QDate(2023, 3, 1) << 2 << false << 30 << "2023-03-21 20";
    QTest::newRow("闰六月 in the year that has it")
        << QDate(2025, 7, 1) << 6 << true << 10 << "2025-08-03 33";
    // Without the leap flag the ordinary month is meant, which comes first in the year: 4 July and
    // not 3 August.
    QTest::newRow("六月 in that year is the ordinary month")
        << QDate(2025, 7, 1) << 6 << false << 10 << "2025-07-04 3";
    // 3 August 2025, the day in the leap month, has just passed. The next lunar year has no 闰六月,
    // so the ordinary sixth month is used rather than waiting years for another leap one.
    QTest::newRow("闰六月 in a year without it falls in 六月")
        << QDate(2025, 8, 4) << 6 << true << 10 << "2026-07-23 353";
    QTest::newRow("闰二月三十 in a leap month of 29 days")
        << QDate(2023, 3, 22) << 2 << true << 30 << "2023-04-19 28";
    QTest::newRow("the last day of the calendar")
        << QDate(2100, 12, 31) << 12 << false << 1 << "2100-12-31 0";
    QTest::newRow("past the last day of the calendar")
        << QDate(2100, 12, 31) << 12 << false << 2 << "none";
    QTest::newRow("today after the calendar") << QDate(2101, 1, 1) << 1 << false << 1 << "none";
    // A today before the tables is accepted as long as the day found lies inside them. After the
    // last day, as in the row above, nothing is left to find.
    QTest::newRow("today before the calendar")
        << QDate(1900, 1, 30) << 1 << false << 1 << "1900-01-31 1";
    QTest::newRow("today a year before the calendar")
        << QDate(1899, 1, 1) << 1 << false << 1 << "1900-01-31 395";
    QTest::newRow("the first day of the calendar")
        << QDate(1900, 1, 31) << 1 << false << 1 << "1900-01-31 0";
}

void TestCalc::nextLunarDay()
{
    QFETCH(QDate, today);
    QFETCH(int, month);
    QFETCH(bool, leap);
    QFETCH(int, day);
    QFETCH(QString, answer);
    // The leading colons are needed: inside the class the plain name means this test slot, not the
    // function under test.
    const Verdict<NextLunarDay> verdict = ::nextLunarDay(month, leap, day, date(today));
    // The one possible refusal is derived from the answer, so the table needs no column for it. An
    // answer missing by mistake passes this line and is caught by the text comparison below.
    QCOMPARE(verdict.refusals,
             verdict.answer ? Refusals{} : Refusals{Refusal::LunarDateOutOfRange});
    QCOMPARE(verdict.answer
                 ? isoText(verdict.answer->date) + " " + QString::number(verdict.answer->days)
                 : "none",
             answer);
    // The lunar date found is the day's, the month and day the custom put in the place of those
    // asked where the year lacks them.
    if (verdict.answer)
        QCOMPARE(lunar::fromDate(verdict.answer->date), verdict.answer->lunarDate);
}

void TestCalc::ages_data()
{
    using enum Refusal;
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("birth"); // year/month/day as typed
    // 周岁 and 虚岁 ("-" for none), "on 1 March" where a 29 February birthday taken so decides,
    // or "none" when refused
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("rewritten"); // the boxes afterwards, "none": as typed
    QTest::addColumn<Refusals>("refusals");
    const QDate winter(2026, 12, 23);
    // 周岁 is 2026 - 1990 = 36, as the birthday has passed. 虚岁 starts at 1 at birth and gains one
    // with each lunar new year, which gives 2026 - 1990 + 1 = 37.
    QTest::newRow("1990") << winter << "1990/5/17"
                          << "36 37"
                          << "1990/5/17" << Refusals{};
    // 虚岁 needs the lunar year of the birth, which the tables lack before 1900, so it is left out
    // while 周岁 is still given.
    QTest::newRow("before the calendar") << winter << "1890/5/17"
                                         << "136 -"
                                         << "1890/5/17" << Refusals{};
    QTest::newRow("on the birthday") << QDate(2026, 5, 17) << "1990/5/17"
                                     << "36 37"
                                     << "1990/5/17" << Refusals{};
    // The day before the birthday takes one off 周岁, while 虚岁 stays at 37 because it does not
    // depend on the birthday.
    QTest::newRow("the day before the birthday") << QDate(2026, 5, 16) << "1990/5/17"
                                                 << "35 37"
                                                 << "1990/5/17" << Refusals{};
    // In a common year the birthday is taken to be 1 March, so on 28 February the person is still
    // 26. The note is set on the day when that choice decides the age, and is gone a day later.
    QTest::newRow("29 February, 28 February of a common year") << QDate(2027, 2, 28) << "2000/2/29"
                                                               << "26 28 on 1 March"
                                                               << "2000/2/29" << Refusals{};
    QTest::newRow("29 February, 1 March of a common year") << QDate(2027, 3, 1) << "2000/2/29"
                                                           << "27 28"
                                                           << "2000/2/29" << Refusals{};
    // 2028 has a 29 February of its own, so 27 on the 28th is the plain rule and carries no note.
    QTest::newRow("29 February, 28 February of a leap year") << QDate(2028, 2, 28) << "2000/2/29"
                                                             << "27 29"
                                                             << "2000/2/29" << Refusals{};
    QTest::newRow("29 February, on the day in a leap year") << QDate(2028, 2, 29) << "2000/2/29"
                                                            << "28 29"
                                                            << "2000/2/29" << Refusals{};
    // 1 January 2026 still belongs to the lunar year 2025. By 5 February 2027 one lunar new year
    // has passed, which gives 2, and the one on the 6th makes it 3 in the next row.
    QTest::newRow("虚岁 the day before the Spring Festival") << QDate(2027, 2, 5) << "2026/1/1"
                                                             << "1 2"
                                                             << "2026/1/1" << Refusals{};
    QTest::newRow("虚岁 on the Spring Festival") << QDate(2027, 2, 6) << "2026/1/1"
                                                 << "1 3"
                                                 << "2026/1/1" << Refusals{};
    QTest::newRow("born today") << winter << "2026/12/23"
                                << "0 1"
                                << "2026/12/23" << Refusals{};
    QTest::newRow("born on the first day of the calendar") << QDate(2100, 12, 31) << "1900/1/31"
                                                           << "200 201"
                                                           << "1900/1/31" << Refusals{};
    // Today is past the tables, so 虚岁 is missing here for the other end: both days must have a
    // lunar year.
    QTest::newRow("today after the calendar") << QDate(2101, 1, 1) << "2000/1/1"
                                              << "101 -"
                                              << "2000/1/1" << Refusals{};
    QTest::newRow("the oldest") << QDate(9999, 12, 31) << "100/1/1"
                                << "9899 -"
                                << "100/1/1" << Refusals{};
    QTest::newRow("born tomorrow") << winter << "2026/12/24"
                                   << "none"
                                   << "2026/12/24" << Refusals{BirthAfterToday};
    // The boxes lose their zeros even though the birth is refused for lying after today, so
    // tidying does not depend on an answer.
    QTest::newRow("rewritten, then refused") << winter << "02027/01/01"
                                             << "none"
                                             << "2027/1/1" << Refusals{BirthAfterToday};
    QTest::newRow("bad month") << winter << "1990/13/1"
                               << "none"
                               << "1990/13/1" << Refusals{MonthInvalid, DayInvalid};
    QTest::newRow("empty") << winter << "1990//1"
                           << "none"
                           << "none" << Refusals{EmptyDate};
}

void TestCalc::ages()
{
    QFETCH(QDate, today);
    QFETCH(QString, birth);
    QFETCH(QString, answer);
    QFETCH(QString, rewritten);
    QFETCH(Refusals, refusals);
    const Verdict<Age> verdict = ageOn(boxesFrom(birth), date(today));
    QCOMPARE(verdict.refusals, refusals);
    QCOMPARE(rewrittenText(verdict.rewrittenBoxes), rewritten);
    // Builds the form of the answer column: "36 37", "136 -" where 虚岁 is absent, or with the note
    // on 1 March behind it. The refusals are compared first, so a wrong one is reported before the
    // text.
    QCOMPARE(verdict.answer ? QString::number(verdict.answer->years) + " "
                     + (verdict.answer->nominalYears
                            ? QString::number(*verdict.answer->nominalYears)
                            : "-")
                     + (verdict.answer->birthdayOnFirstOfMarch ? " on 1 March" : "")
                            : "none",
             answer);
}

// Supplies a main without an application object, which these calculations don't need. The moc
// include after it is required because the class with Q_OBJECT is defined in a source file, not in
// a header.
QTEST_APPLESS_MAIN(TestCalc)
#include "tst_calc.moc"
