#include "dates/calendardate.h"
#include "dates/clock.h"
#include "dates/dateentryrules.h"
#include "dates/lunarcalendar.h"
#include "dates/numberreading.h"
#include "tests/support/verdicttext.h"
#include "workdays/workdayschedule.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <limits>
#include <map>
#include <tuple>

namespace {

CalendarDate date(int year, int month, int day)
{
    return CalendarDate::fromYmd(year, month, day).value();
}

} // namespace

class TestDates : public QObject
{
    Q_OBJECT

private slots:
    void everyDayAgreesWithQDate();
    void fromYmdRefusesNonDates_data();
    void fromYmdRefusesNonDates();
    void addDaysStaysInRange_data();
    void addDaysStaysInRange();
    void leapYearsBeyondSixteenBits_data();
    void leapYearsBeyondSixteenBits();
    void systemClockReadsLocalDate_data();
    void systemClockReadsLocalDate();
    void systemClockFollowsTheZone();
    void readWholeNumber_data();
    void readWholeNumber();
    void readDecimalNumber_data();
    void readDecimalNumber();
    void malformedTextIsNoNumber_data();
    void malformedTextIsNoNumber();
    void singleDate_data();
    void singleDate();
    void twoDates_data();
    void twoDates();
    void readSchedule_data();
    void readSchedule();
    void shippedScheduleCoversItsYears();
    void yearArrangement();
    void yearReplaced_data();
    void yearReplaced();
    void arrangements_data();
    void arrangements();
    void workdayCountsAgreeWithAWalk();
    void userYears_data();
    void userYears();
    void computedBreakStopsAtAShippedYear();
    void statutoryRestDays_data();
    void statutoryRestDays();
    void computedYears_data();
    void computedYears();
    void everyLunarDayAgreesWithTheCheckData();
    void lunarDaysAreFoundWhereTheyAre();
    void everyTermAgreesWithTheCheckData();
    void lunarDates_data();
    void lunarDates();
    void festivals_data();
    void festivals();
    void noFestivalInALeapMonth_data();
    void noFestivalInALeapMonth();
    void everyFestivalDayIsFoundAgain();
};

// Every day of the range, against an implementation we did not write.
void TestDates::everyDayAgreesWithQDate()
{
    const QDate first(100, 1, 1);
    const QDate last(9999, 12, 31);
    const CalendarDate firstDate = date(100, 1, 1);
    CalendarDate current = firstDate;
    std::int32_t index = 0;
    for (QDate expected = first; expected <= last; expected = expected.addDays(1), ++index) {
        if (current.year() != expected.year() || current.month() != expected.month()
            || current.day() != expected.day() || current.weekday() != expected.dayOfWeek()
            || CalendarDate::daysBetween(firstDate, current) != index
            || CalendarDate::fromYmd(expected.year(), expected.month(), expected.day()) != current
            || CalendarDate::daysInMonth(expected.year(), expected.month())
                != expected.daysInMonth()
            || CalendarDate::isLeapYear(expected.year()) != QDate::isLeapYear(expected.year()))
            QFAIL(qPrintable(QStringLiteral("disagrees on ") + expected.toString(Qt::ISODate)));
        if (expected == last)
            break;
        current = current.addDays(1).value();
    }
    QCOMPARE(index, 3615899);
    QCOMPARE(date(2007, 6, 17).weekday(), 7);
    QCOMPARE(date(9999, 12, 31).weekday(), 5);
}

void TestDates::fromYmdRefusesNonDates_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::newRow("century common 1900") << 1900 << 2 << 29;
    QTest::newRow("century common 2100") << 2100 << 2 << 29;
    QTest::newRow("century common 100") << 100 << 2 << 29;
    QTest::newRow("common 2007") << 2007 << 2 << 29;
    QTest::newRow("april 31") << 2007 << 4 << 31;
    QTest::newRow("before the range") << 99 << 12 << 31;
    QTest::newRow("after the range") << 10000 << 1 << 1;
    QTest::newRow("month 0") << 2007 << 0 << 1;
    QTest::newRow("month 13") << 2007 << 13 << 1;
    QTest::newRow("day 0") << 2007 << 1 << 0;
    QTest::newRow("year 67543 is not 2007") << 67543 << 6 << 17;
    QTest::newRow("year 65636 is not 100") << 65636 << 1 << 1;
    QTest::newRow("year -63529 is not 2007") << -63529 << 6 << 17;
}

void TestDates::fromYmdRefusesNonDates()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QVERIFY(!CalendarDate::fromYmd(year, month, day));
}

void TestDates::addDaysStaysInRange_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<qint64>("days");
    QTest::addColumn<QDate>("expected"); // invalid: no date
    constexpr qint64 widest = std::numeric_limits<qint64>::max();
    QTest::newRow("first to last") << QDate(100, 1, 1) << qint64(3615899) << QDate(9999, 12, 31);
    QTest::newRow("last to first") << QDate(9999, 12, 31) << qint64(-3615899) << QDate(100, 1, 1);
    QTest::newRow("one past the end") << QDate(9999, 12, 31) << qint64(1) << QDate();
    QTest::newRow("one before the start") << QDate(100, 1, 1) << qint64(-1) << QDate();
    QTest::newRow("whole range and one") << QDate(100, 1, 1) << qint64(3615900) << QDate();
    QTest::newRow("largest count") << QDate(2007, 6, 17) << widest << QDate();
    QTest::newRow("smallest count") << QDate(2007, 6, 17) << -widest - 1 << QDate();
    QTest::newRow("leap day") << QDate(2008, 2, 28) << qint64(1) << QDate(2008, 2, 29);
}

void TestDates::addDaysStaysInRange()
{
    QFETCH(QDate, start);
    QFETCH(qint64, days);
    QFETCH(QDate, expected);
    const auto result = date(start.year(), start.month(), start.day()).addDays(days);
    QCOMPARE(isoText(result), expected.isValid() ? expected.toString(Qt::ISODate) : "none");
}

// A year wider than std::chrono::year must not wrap into the range: 67436 would be 1900,
// 67543 would be 2007.
void TestDates::leapYearsBeyondSixteenBits_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("leap");
    QTest::addColumn<int>("february");
    QTest::newRow("67436, leap, wraps to common 1900") << 67436 << true << 29;
    QTest::newRow("67543, common, wraps to 2007") << 67543 << false << 28;
    QTest::newRow("-1900, common") << -1900 << false << 28;
    QTest::newRow("-4, leap") << -4 << true << 29;
    QTest::newRow("2147483600, leap") << 2147483600 << true << 29;
}

void TestDates::leapYearsBeyondSixteenBits()
{
    QFETCH(int, year);
    QFETCH(bool, leap);
    QFETCH(int, february);
    QCOMPARE(CalendarDate::isLeapYear(year), leap);
    QCOMPARE(CalendarDate::daysInMonth(year, 2), february);
    QCOMPARE(CalendarDate::daysInMonth(year, 4), 30);
    QVERIFY(!CalendarDate::fromYmd(year, 6, 17));
}

// The zone may change while the program runs: TZ itself, or the zone file it names, replaced
// as a package update does. The next reading is in the new zone.
void TestDates::systemClockFollowsTheZone()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString zoneFile = folder.filePath(QStringLiteral("zone"));
    const auto installZone = [&](const char *name) {
        const QString fresh = zoneFile + QStringLiteral(".new");
        QFile::remove(fresh);
        QVERIFY(QFile::copy(QStringLiteral("/usr/share/zoneinfo/") + QLatin1String(name), fresh));
        QVERIFY(std::rename(QFile::encodeName(fresh).constData(),
                            QFile::encodeName(zoneFile).constData())
                == 0);
    };
    const QByteArray previous = qgetenv("TZ");
    // 2024-01-01 00:00:00 UTC
    const SystemClock clock([] { return static_cast<std::time_t>(1704067200); });

    qputenv("TZ", "UTC0");
    const int utcHour = clock.now().hour;
    qputenv("TZ", "CST-8");
    const int beijingHour = clock.now().hour;

    installZone("UTC");
    qputenv("TZ", ":" + QFile::encodeName(zoneFile));
    const int fileUtcHour = clock.now().hour;
    installZone("Asia/Shanghai");
    const int fileBeijingHour = clock.now().hour;

    if (previous.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", previous);
    tzset();
    QCOMPARE(utcHour, 0);
    QCOMPARE(beijingHour, 8);
    QCOMPARE(fileUtcHour, 0);
    QCOMPARE(fileBeijingHour, 8);
}

void TestDates::systemClockReadsLocalDate_data()
{
    QTest::addColumn<QByteArray>("zone"); // POSIX TZ rules: no zone files needed
    QTest::addColumn<qint64>("seconds"); // since the epoch
    QTest::addColumn<QString>("local"); // yyyy-MM-dd weekday hh:mm:ss
    QTest::addColumn<QString>("date"); // what the calendar makes of it
    // 2007-06-16 20:00:00 UTC
    QTest::newRow("east of UTC, next day")
        << QByteArray("CST-8") << qint64(1182024000) << "2007-06-17 7 04:00:00"
        << "2007-06-17";
    QTest::newRow("west of UTC, same day")
        << QByteArray("BRT3") << qint64(1182024000) << "2007-06-16 6 17:00:00"
        << "2007-06-16";
    // 2007-03-11 06:59:59 and 07:00:00 UTC: New York springs from 01:59:59 to 03:00:00.
    const QByteArray newYork("EST5EDT,M3.2.0,M11.1.0");
    QTest::newRow("before daylight saving")
        << newYork << qint64(1173596399) << "2007-03-11 7 01:59:59"
        << "2007-03-11";
    QTest::newRow("after daylight saving")
        << newYork << qint64(1173596400) << "2007-03-11 7 03:00:00"
        << "2007-03-11";
    // Autumn: 2007-11-04 04:59:59 UTC is 00:59:59 EDT; the hour after it comes twice.
    QTest::newRow("autumn, an hour repeats")
        << newYork << qint64(1194152399) << "2007-11-04 7 00:59:59"
        << "2007-11-04";
    QTest::newRow("autumn, local midnight before")
        << newYork << qint64(1194148799) << "2007-11-03 6 23:59:59"
        << "2007-11-03";
    // 10000-01-02 00:00:00 UTC: the machine's clock is far off.
    QTest::newRow("beyond the range")
        << QByteArray("UTC0") << qint64(253402387200) << "10000-01-02 7 00:00:00"
        << "9999-12-31";
}

// The local date comes from the local time of one reading, in whatever zone the system is set to.
void TestDates::systemClockReadsLocalDate()
{
    QFETCH(QByteArray, zone);
    QFETCH(qint64, seconds);
    QFETCH(QString, local);
    QFETCH(QString, date);
    const QByteArray previous = qgetenv("TZ");
    qputenv("TZ", zone);
    tzset();
    const SystemClock clock([seconds] { return static_cast<std::time_t>(seconds); });
    const LocalTime reading = clock.now();
    if (previous.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", previous);
    tzset();
    QCOMPARE(QStringLiteral("%1-%2-%3 %4 ")
                     .arg(reading.year, 4, 10, QLatin1Char('0'))
                     .arg(reading.month, 2, 10, QLatin1Char('0'))
                     .arg(reading.day, 2, 10, QLatin1Char('0'))
                     .arg(reading.weekday)
                 + QString::fromStdString(reading.timeText()),
             local);
    QCOMPARE(isoText(reading.dateWithinRange()), date);
}

void TestDates::readWholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // "none": not a whole number
    QTest::newRow("plain") << "2007"
                           << "2007";
    QTest::newRow("leading zeros") << "02007"
                                   << "2007";
    QTest::newRow("zero") << "000"
                          << "0";
    QTest::newRow("minus zero") << "-0"
                                << "0";
    QTest::newRow("minus with zeros") << "-05"
                                      << "-5";
    QTest::newRow("plus") << "+7"
                          << "7";
    QTest::newRow("blanks at the ends") << " \t12\u3000"
                                        << "12";
    // Every Unicode blank, at either end.
    QTest::newRow("no-break spaces at the ends") << "\u00A012\u202F"
                                                 << "12";
    QTest::newRow("em and thin spaces at the ends") << "\u2003\u200912\u2003"
                                                    << "12";
    QTest::newRow("line breaks at the ends") << "\r\n12\u2028\v\f\u0085"
                                             << "12";
    QTest::newRow("ogham space mark, medium space") << "\u168012\u205F"
                                                    << "12";
    QTest::newRow("full-width digits") << "\uFF10\uFF12"
                                       << "2";
    QTest::newRow("full-width minus") << "\uFF0D\uFF13"
                                      << "-3";
    QTest::newRow("full-width plus") << "\uFF0B4"
                                     << "4";
    QTest::newRow("wider than 64 bits") << "0099999999999999999999"
                                        << "99999999999999999999";
    QTest::newRow("empty") << ""
                           << "none";
    QTest::newRow("blanks only") << "   "
                                 << "none";
    QTest::newRow("blank inside") << "20 07"
                                  << "none";
    QTest::newRow("sign alone") << "-"
                                << "none";
    QTest::newRow("two signs") << "--1"
                               << "none";
    QTest::newRow("letters") << "12a"
                             << "none";
    QTest::newRow("decimal point") << "1.0"
                                   << "none";
    QTest::newRow("exponent") << "1e3"
                              << "none";
    QTest::newRow("other full-width letter") << "\uFF21"
                                             << "none";
    QTest::newRow("chinese numeral") << "二"
                                     << "none";
    // Characters that look like nothing or like digits, and are refused.
    QTest::newRow("NUL inside") << QStringLiteral("1") + QChar(0) + QStringLiteral("2") << "none";
    QTest::newRow("NUL at the end") << QStringLiteral("12") + QChar(0) << "none";
    QTest::newRow("left-to-right mark") << "\u200E12"
                                        << "none";
    QTest::newRow("right-to-left mark") << "12\u200F"
                                        << "none";
    QTest::newRow("bidi embedding") << "\u202B12\u202C"
                                    << "none";
    QTest::newRow("bidi isolate") << "\u206612\u2069"
                                  << "none";
    QTest::newRow("zero-width space") << "1\u200B2"
                                      << "none";
    QTest::newRow("zero-width space at the end") << "12\u200B"
                                                 << "none";
    QTest::newRow("no-break space inside") << "1\u00A0000"
                                           << "none";
    QTest::newRow("byte order mark") << QChar(0xFEFF) + QStringLiteral("12") << "none";
    QTest::newRow("lone surrogate") << QStringLiteral("12") + QChar(0xD800) << "none";
    QTest::newRow("arabic-indic digits") << "\u0661\u0662"
                                         << "none";
    QTest::newRow("extended arabic-indic digits") << "\u06F1\u06F2"
                                                  << "none";
}

void TestDates::readWholeNumber()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const std::optional<WholeNumber> number = ::readWholeNumber(text.toStdString());
    QCOMPARE(number ? QString::fromStdString(number->text()) : QStringLiteral("none"), expected);
}

void TestDates::readDecimalNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("expected");
    QTest::newRow("whole") << "31" << true << 31.0;
    QTest::newRow("fraction") << "2.6" << true << 2.6;
    QTest::newRow("no whole part") << ".5" << true << 0.5;
    QTest::newRow("no fraction digits") << "3." << true << 3.0;
    QTest::newRow("negative") << "-3" << true << -3.0;
    QTest::newRow("full-width point") << "\uFF12\uFF0E\uFF15" << true << 2.5;
    QTest::newRow("blanks at the ends") << " 1.5 " << true << 1.5;
    QTest::newRow("tiny") << QStringLiteral("0.") + QString(400, QLatin1Char('0')) + "1" << true
                          << 0.0;
    QTest::newRow("huge") << QString(400, QLatin1Char('9')) << true
                          << std::numeric_limits<double>::infinity();
    QTest::newRow("point alone") << "." << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    QTest::newRow("exponent") << "1e5" << false << 0.0;
    QTest::newRow("infinity") << "inf" << false << 0.0;
    QTest::newRow("not a number") << "nan" << false << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << false << 0.0;
    QTest::newRow("blanks only") << "  " << false << 0.0;
}

void TestDates::readDecimalNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, expected);
    const std::optional<double> number = ::readDecimalNumber(text.toStdString());
    QCOMPARE(number.has_value(), isNumber);
    if (number)
        QCOMPARE(*number, expected);
}

void TestDates::malformedTextIsNoNumber_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("stray continuation byte") << QByteArray("1\x80");
    QTest::newRow("invalid byte") << QByteArray("1\xFF");
    QTest::newRow("overlong digit") << QByteArray("\xC0\xB1");
    QTest::newRow("encoded surrogate") << QByteArray("1\xED\xA0\x80");
    QTest::newRow("past U+10FFFF") << QByteArray("1\xF4\x90\x80\x80");
    QTest::newRow("cut-off ideographic space") << QByteArray("1\xE3\x80");
}

// Bytes that no box can hold, as the fuzzer feeds them: never a number, never read past.
void TestDates::malformedTextIsNoNumber()
{
    QFETCH(QByteArray, bytes);
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    QVERIFY(!::readWholeNumber(text));
    QVERIFY(!::readDecimalNumber(text));
}

void TestDates::singleDate_data()
{
    using enum Refusal;
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<bool>("rewrites");
    QTest::addColumn<Refusals>("refusals");
    QTest::addColumn<QString>("rewritten"); // "none": the boxes stay as typed
    QTest::addColumn<QString>("accepted"); // "none": refused

    QTest::newRow("rewritten and accepted") << "02007/06/017" << true << Refusals{} << "2007/6/17"
                                            << "2007-06-17";
    QTest::newRow("kept as typed and accepted") << "02007/06/017" << false << Refusals{} << "none"
                                                << "2007-06-17";
    QTest::newRow("year 99") << "99/1/1" << true << Refusals{YearOutOfRange} << "99/1/1"
                             << "none";
    QTest::newRow("year 10000") << "10000/1/1" << true << Refusals{YearOutOfRange} << "10000/1/1"
                                << "none";
    QTest::newRow("year 100") << "100/1/1" << true << Refusals{} << "100/1/1"
                              << "0100-01-01";
    QTest::newRow("year 9999 last day") << "9999/12/31" << true << Refusals{} << "9999/12/31"
                                        << "9999-12-31";
    QTest::newRow("year wider than 32 bits")
        << "0099999999999/1/1" << true << Refusals{YearOutOfRange} << "99999999999/1/1"
        << "none";
    QTest::newRow("leap 2000") << "2000/2/29" << true << Refusals{} << "2000/2/29"
                               << "2000-02-29";
    QTest::newRow("leap 2004") << "2004/2/29" << true << Refusals{} << "2004/2/29"
                               << "2004-02-29";
    QTest::newRow("leap 400") << "400/2/29" << true << Refusals{} << "400/2/29"
                              << "0400-02-29";
    QTest::newRow("century common 1900")
        << "1900/2/29" << true << Refusals{DayInvalid} << "1900/2/29"
        << "none";
    QTest::newRow("century common 2100")
        << "2100/2/29" << true << Refusals{DayInvalid} << "2100/2/29"
        << "none";
    QTest::newRow("century common 100") << "100/2/29" << true << Refusals{DayInvalid} << "100/2/29"
                                        << "none";
    QTest::newRow("common 2007") << "2007/2/29" << true << Refusals{DayInvalid} << "2007/2/29"
                                 << "none";
    QTest::newRow("april 31") << "2007/4/31" << true << Refusals{DayInvalid} << "2007/4/31"
                              << "none";
    QTest::newRow("march 31") << "2007/3/31" << true << Refusals{} << "2007/3/31"
                              << "2007-03-31";
    QTest::newRow("month 0") << "2007/0/1" << true << Refusals{MonthInvalid, DayInvalid}
                             << "2007/0/1"
                             << "none";
    QTest::newRow("month 13") << "2007/13/15" << true << Refusals{MonthInvalid, DayInvalid}
                              << "2007/13/15"
                              << "none";
    QTest::newRow("month wider than 16 bits")
        << "2007/99999/1" << true << Refusals{MonthInvalid, DayInvalid} << "2007/99999/1"
        << "none";
    QTest::newRow("bad year before bad month")
        << "50/13/1" << true << Refusals{YearOutOfRange} << "50/13/1"
        << "none";
    QTest::newRow("day 0") << "2007/1/0" << true << Refusals{DayInvalid} << "2007/1/0"
                           << "none";
    QTest::newRow("negative day") << "2007/1/-05" << true << Refusals{DayInvalid} << "2007/1/-5"
                                  << "none";
    QTest::newRow("full-width digits")
        << "\uFF12\uFF10\uFF10\uFF17/\uFF10\uFF12/1" << true << Refusals{} << "2007/2/1"
        << "2007-02-01";
    QTest::newRow("empty month") << "2007//1" << true << Refusals{EmptyDate} << "none"
                                 << "none";
    QTest::newRow("blanks are not empty") << "2007/ /1" << true << Refusals{DateNotWhole} << "none"
                                          << "none";
    QTest::newRow("letters keep every box")
        << "02007/abc/01" << true << Refusals{DateNotWhole} << "none"
        << "none";
    QTest::newRow("fraction is not whole")
        << "2007/1.5/1" << true << Refusals{DateNotWhole} << "none"
        << "none";
    QTest::newRow("empty before not whole") << "x//1" << true << Refusals{EmptyDate} << "none"
                                            << "none";
}

void TestDates::singleDate()
{
    QFETCH(QString, boxes);
    QFETCH(bool, rewrites);
    QFETCH(Refusals, refusals);
    QFETCH(QString, rewritten);
    QFETCH(QString, accepted);
    const SingleDateForm form{Refusal::EmptyDate, rewrites};
    const Verdict<CalendarDate> verdict = checkSingleDate(boxesFrom(boxes), form);
    QCOMPARE(verdict.refusals, refusals);
    QCOMPARE(rewrittenText(verdict.rewrittenBoxes), rewritten);
    QCOMPARE(isoText(verdict.answer), accepted);
}

void TestDates::twoDates_data()
{
    using enum Refusal;
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<Refusals>("refusals");
    QTest::addColumn<QString>("rewritten"); // both dates, "none" when left as typed
    QTest::addColumn<QString>("accepted"); // both dates, "none" when refused

    QTest::newRow("accepted and rewritten") << "02007/01/09"
                                            << "2008/2/29" << Refusals{} << "2007/1/9 2008/2/29"
                                            << "2007-01-09 2008-02-29";
    QTest::newRow("each limit from its own month")
        << "2007/1/31"
        << "2007/2/1" << Refusals{} << "2007/1/31 2007/2/1"
        << "2007-01-31 2007-02-01";
    QTest::newRow("second day bad alone")
        << "2007/1/31"
        << "2007/2/29" << Refusals{SecondDayInvalid} << "2007/1/31 2007/2/29"
        << "none";
    QTest::newRow("first day bad alone")
        << "2007/2/29"
        << "2008/2/29" << Refusals{FirstDayInvalid} << "2007/2/29 2008/2/29"
        << "none";
    QTest::newRow("first month 13")
        << "2007/13/1"
        << "2007/12/31" << Refusals{FirstMonthInvalid, FirstDayInvalid} << "2007/13/1 2007/12/31"
        << "none";
    QTest::newRow("first month 13 and second year 50")
        << "2007/13/1"
        << "50/1/1" << Refusals{FirstMonthInvalid, SecondYearOutOfRange} << "2007/13/1 50/1/1"
        << "none";
    QTest::newRow("both months 13")
        << "2007/13/1"
        << "2007/13/1"
        << Refusals{FirstMonthInvalid, SecondMonthInvalid, FirstDayInvalid, SecondDayInvalid}
        << "2007/13/1 2007/13/1"
        << "none";
    QTest::newRow("both days bad")
        << "2007/1/32"
        << "2007/12/0" << Refusals{FirstDayInvalid, SecondDayInvalid} << "2007/1/32 2007/12/0"
        << "none";
    QTest::newRow("first year 99 hides the rest")
        << "99/1/1"
        << "2007/13/1" << Refusals{FirstYearOutOfRange} << "99/1/1 2007/13/1"
        << "none";
    QTest::newRow("first year 50 says nothing of the second")
        << "50/1/1"
        << "0/0/0" << Refusals{FirstYearOutOfRange} << "50/1/1 0/0/0"
        << "none";
    QTest::newRow("second year 10000")
        << "2007/1/1"
        << "10000/1/1" << Refusals{SecondYearOutOfRange} << "2007/1/1 10000/1/1"
        << "none";
    QTest::newRow("an empty box rewrites nothing") << "02007/1/1"
                                                   << "2007//31" << Refusals{EmptyDates} << "none"
                                                   << "none";
    QTest::newRow("not a number rewrites nothing")
        << "02007/1/1"
        << "2007/十二/31" << Refusals{DatesNotWhole} << "none"
        << "none";
    QTest::newRow("whole range") << "100/1/1"
                                 << "9999/12/31" << Refusals{} << "100/1/1 9999/12/31"
                                 << "0100-01-01 9999-12-31";
}

void TestDates::twoDates()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(Refusals, refusals);
    QFETCH(QString, rewritten);
    QFETCH(QString, accepted);
    const Verdict<std::pair<CalendarDate, CalendarDate>> verdict
        = checkTwoDates(boxesFrom(first), boxesFrom(second));
    QCOMPARE(verdict.refusals, refusals);
    QCOMPARE(rewrittenText(verdict.rewrittenBoxes), rewritten);
    QCOMPARE(verdict.answer ? isoText(verdict.answer->first) + " " + isoText(verdict.answer->second)
                            : "none",
             accepted);
}

namespace {

QString listedText(const std::vector<ListedDay> &days)
{
    QStringList texts;
    for (const ListedDay &day : days)
        texts << isoText(day.date) + (day.kind == ListedKind::DayOff ? " 休 " : " 班 ")
                + QString::fromStdString(day.festival);
    return texts.join(QStringLiteral("; "));
}

QString errorText(const ScheduleReading &reading)
{
    static const char *const problems[]
        = {"columns", "date", "out of range", "no such date", "kind", "repeated"};
    if (reading.fileProblem)
        return reading.fileProblem == ScheduleFileProblem::TooLarge ? "too large" : "not UTF-8";
    QStringList texts;
    for (const ScheduleLineError &error : reading.errors)
        texts << QStringLiteral("%1 %2")
                     .arg(error.line)
                     .arg(problems[static_cast<int>(error.problem)]);
    if (reading.errorCount > reading.errors.size())
        texts << QStringLiteral("%1 more").arg(reading.errorCount - reading.errors.size());
    return texts.join(QStringLiteral("; "));
}

const WorkdaySchedule &shipped()
{
    static const WorkdaySchedule schedule(readSchedule(shippedScheduleText()).days, {});
    return schedule;
}

} // namespace

void TestDates::readSchedule_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("errors");
    QTest::newRow("both kinds") << QByteArray("2027-01-01\t休\t元旦\n2027-02-06\t班\t春节\n")
                                << "2027-01-01 休 元旦; 2027-02-06 班 春节"
                                << "";
    QTest::newRow("comments, blank lines, CRLF, no last line feed")
        << QByteArray("# 2027\r\n\r\n2027-01-01\t休\t元旦\r\n2027-01-02\t休\t")
        << "2027-01-01 休 元旦; 2027-01-02 休 "
        << "";
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "2027-01-01\t休\t元旦")
                                     << "2027-01-01 休 元旦"
                                     << "";
    QTest::newRow("each broken line said, the rest kept")
        << QByteArray("2027-01-01\t休\t元旦\n2027-01-02 休 元旦\n2027-1-3\t休\t元旦\n"
                      "2027-02-30\t休\t春节\n2027-01-04\t放\t元旦\n2027-01-01\t班\t元旦\n"
                      "2027-01-05\t休\t元旦\textra\n2027-02-06\t班\t春节")
        << "2027-01-01 休 元旦; 2027-02-06 班 春节"
        << "2 columns; 3 date; 4 no such date; 5 kind; 6 repeated; 7 columns";
    QTest::newRow("a year outside the calendar")
        << QByteArray("0099-01-01\t休\tx\n0000-01-01\t休\tx\n0100-01-01\t休\tx")
        << "0100-01-01 休 x"
        << "1 out of range; 2 out of range";
    QTest::newRow("days that do not exist")
        << QByteArray("2027-02-29\t休\tx\n2027-13-01\t休\tx\n2027-04-00\t休\tx\n2028-02-29\t休\tx")
        << "2028-02-29 休 x"
        << "1 no such date; 2 no such date; 3 no such date";
    QTest::newRow("lone CR line ends, a comment first")
        << QByteArray("# 2027\r2027-01-01\t休\t元旦\r2027-02-06\t班\t春节\r")
        << "2027-01-01 休 元旦; 2027-02-06 班 春节"
        << "";
    QTest::newRow("CR, CR LF and LF each end one line")
        << QByteArray("x\r\r\n2027-1-1\t休\t元旦\n\n\r2027-01-01\t休\t元旦\tx") << ""
        << "1 columns; 3 date; 6 columns";
    QByteArray broken;
    for (int line = 0; line < 40000; ++line)
        broken += "2027-01-01 休 元旦 x\n";
    QTest::newRow("40,000 broken lines: ten kept, all counted")
        << broken << ""
        << "1 columns; 2 columns; 3 columns; 4 columns; 5 columns; 6 columns; 7 columns; 8 "
           "columns; "
           "9 columns; 10 columns; 39990 more";
    QTest::newRow("too large") << QByteArray(int(largestScheduleFile) + 1, '#') << ""
                               << "too large";
    QTest::newRow("just large enough") << QByteArray(int(largestScheduleFile), '#') << ""
                                       << "";
    QTest::newRow("Latin-1 bytes") << QByteArray("2027-01-01\t\xD0\xDD\t") << ""
                                   << "not UTF-8";
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << ""
                                    << "not UTF-8";
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << ""
                               << "not UTF-8";
    QTest::newRow("cut short") << QByteArray("2027-01-01\t\xE4\xBC") << ""
                               << "not UTF-8";
}

void TestDates::readSchedule()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, days);
    QFETCH(QString, errors);
    const ScheduleReading reading = ::readSchedule(std::string_view(text.data(), text.size()));
    QCOMPARE(listedText(reading.days), days);
    QCOMPARE(errorText(reading), errors);
}

void TestDates::shippedScheduleCoversItsYears()
{
    const ScheduleReading reading = ::readSchedule(shippedScheduleText());
    QCOMPARE(errorText(reading), QString());
    QCOMPARE(shipped().firstShippedYear(), 2004);
    QCOMPARE(shipped().lastShippedYear(), 2027);
    // The years after the shipped ones are computed, to the end of the Chinese calendar.
    QCOMPARE(isoText(shipped().firstCoveredDay()), "2004-01-01");
    QCOMPARE(isoText(shipped().lastCoveredDay()), "2100-12-31");
    QVERIFY(shipped().covers(date(2004, 1, 1)));
    QVERIFY(shipped().covers(date(2100, 12, 31)));
    QVERIFY(!shipped().covers(date(2003, 12, 31)));
    QVERIFY(!shipped().covers(date(2101, 1, 1)));
    QVERIFY(shipped().source(2027) == YearSource::Shipped);
    QVERIFY(shipped().source(2028) == YearSource::Computed);
    QVERIFY(shipped().source(2100) == YearSource::Computed);
}

// A year's arrangement holds the 元旦 days of the December before and not those of its own.
void TestDates::yearArrangement()
{
    const std::vector<ListedDay> year = shipped().arrangement(2019);
    QCOMPARE(year.size(), std::size_t(37)); // 34 dated 2019 and 3 of 元旦 in December 2018
    QCOMPARE(listedText({year.front()}), "2018-12-29 班 元旦");
    QCOMPARE(listedText({year.back()}), "2019-10-12 班 国庆节");
    QVERIFY(std::is_sorted(year.begin(), year.end(),
                           [](const ListedDay &a, const ListedDay &b) { return a.date < b.date; }));
    const std::vector<ListedDay> before = shipped().arrangement(2018);
    QVERIFY(before.back().date < date(2018, 12, 29));
}

void TestDates::yearReplaced_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("written");
    const QByteArray comment = "# 2027年的放假安排，2026-12-23从国务院办公厅的通知导入";
    const QByteArray year = "2027-01-01\t休\t元旦\n2027-02-06\t班\t春节\n";
    QTest::newRow("no file yet") << QByteArray() << comment + "\n" + year;
    QTest::newRow("the year's lines replaced where they were, the rest kept")
        << QByteArray("# mine\n2026-10-08\t休\t测试\n\n2027-05-06\t休\t旧\n# note\n"
                      "2027-10-08\t休\t旧\n2028-01-03\t休\t测试\n")
        << "# mine\n2026-10-08\t休\t测试\n\n" + comment + "\n" + year
            + "# note\n2028-01-03\t休\t测试\n";
    QTest::newRow("a 元旦 day of the December before is the year's, one of its own December not")
        << QByteArray("2026-12-30\t休\t测试\n2026-12-31\t休\t元旦\n2027-12-31\t休\t元旦\n")
        << "2026-12-30\t休\t测试\n" + comment + "\n" + year + "2027-12-31\t休\t元旦\n";
    QTest::newRow("CR LF lines, the last without its end")
        << QByteArray("# a\r\n2026-01-01\t休\t元旦")
        << "# a\r\n2026-01-01\t休\t元旦\r\n" + comment + "\r\n"
            + QByteArray(year).replace("\n", "\r\n");
    QTest::newRow("lone CR lines")
        << QByteArray("2027-01-04\t休\t旧\r# b\r")
        << comment + "\r" + QByteArray(year).replace('\n', '\r') + "# b\r";
    QTest::newRow("byte order mark and broken lines kept as they are")
        << QByteArray("\xEF\xBB\xBF"
                      "2027-1-4\t休\tx\n2027-01-05 休 x\n2027-01-06\t放\tx\n")
        << "\xEF\xBB\xBF"
           "2027-1-4\t休\tx\n2027-01-05 休 x\n2027-01-06\t放\tx\n"
            + comment + "\n" + year;
}

// The imported year takes the place of its lines; every other line, comments and broken lines
// too, stays byte for byte.
void TestDates::yearReplaced()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, written);
    const std::vector<ListedDay> days{{date(2027, 2, 6), ListedKind::MakeUpWorkday, "春节"},
                                      {date(2027, 1, 1), ListedKind::DayOff, "元旦"}};
    const std::string replaced = withYearReplaced(std::string_view(text.data(), text.size()), 2027,
                                                  days, date(2026, 12, 23));
    QCOMPARE(QByteArray::fromStdString(replaced), written);
}

void TestDates::arrangements_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<bool>("workday");
    QTest::addColumn<QString>("listed"); // 休 or 班 and the festival, or nothing
    QTest::newRow("2024 Spring Festival, make-up Sunday before")
        << QDate(2024, 2, 4) << true << "班 春节";
    QTest::newRow("2024 Spring Festival, eve") << QDate(2024, 2, 9) << true << "";
    QTest::newRow("2024 Spring Festival, Saturday off") << QDate(2024, 2, 10) << false << "休 春节";
    QTest::newRow("2024 Spring Festival, Friday off") << QDate(2024, 2, 16) << false << "休 春节";
    QTest::newRow("2024 Spring Festival, make-up Sunday after")
        << QDate(2024, 2, 18) << true << "班 春节";
    QTest::newRow("2024 National Day") << QDate(2024, 10, 1) << false << "休 国庆节";
    QTest::newRow("2024 National Day, make-up Saturday")
        << QDate(2024, 10, 12) << true << "班 国庆节";
    QTest::newRow("2024 a plain Saturday") << QDate(2024, 10, 19) << false << "";
    QTest::newRow("2020 extension, Friday") << QDate(2020, 1, 31) << false << "休 春节";
    QTest::newRow("2020 extension, Saturday no longer worked")
        << QDate(2020, 2, 1) << false << "休 春节";
    QTest::newRow("2020 back to work") << QDate(2020, 2, 3) << true << "";
    QTest::newRow("2005-12-31 worked for New Year 2006")
        << QDate(2005, 12, 31) << true << "班 元旦";
    QTest::newRow("2013-10-12 worked for National Day")
        << QDate(2013, 10, 12) << true << "班 国庆节";
    QTest::newRow("2015-09-03 victory day")
        << QDate(2015, 9, 3) << false << "休 抗战胜利70周年纪念日";
}

void TestDates::arrangements()
{
    QFETCH(QDate, day);
    QFETCH(bool, workday);
    QFETCH(QString, listed);
    const CalendarDate when = date(day.year(), day.month(), day.day());
    QCOMPARE(shipped().isWorkday(when), workday);
    const ListedDay *found = shipped().listed(when);
    QCOMPARE(found ? QString(found->kind == ListedKind::DayOff ? "休 " : "班 ")
                     + QString::fromStdString(found->festival)
                   : QString(),
             listed);
    QCOMPARE(shipped().workdays(when, when), workday ? 1 : 0);
}

// The counts take weekdays by arithmetic and correct them by the listed days; a walk day by
// day over everything covered must agree with them, from the first day and up to the last.
void TestDates::workdayCountsAgreeWithAWalk()
{
    const WorkdaySchedule &schedule = shipped();
    const CalendarDate first = schedule.firstCoveredDay();
    const CalendarDate last = schedule.lastCoveredDay();
    const std::int32_t total = schedule.workdays(first, last);
    std::int32_t walked = 0;
    for (CalendarDate day = first;; day = *day.addDays(1)) {
        walked += schedule.isWorkday(day) ? 1 : 0;
        if (schedule.workdays(first, day) != walked
            || schedule.workdays(day, last) != total - walked + (schedule.isWorkday(day) ? 1 : 0))
            QFAIL(qPrintable("disagrees on " + isoText(day)));
        if (day == last)
            break;
    }
    QCOMPARE(walked, total);
}

void TestDates::userYears_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QString>("covered");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<bool>("workday");
    QTest::addColumn<int>("yearWorkdays"); // in the day's year
    QTest::addColumn<QString>("source"); // of the day's year
    QTest::addColumn<int>("unused"); // the user's days that count for nothing
    const QString everything = "2004-01-01 2100-12-31";
    // 248 working days in 2026 as shipped, 248 in computed 2100.
    QTest::newRow("nothing of the user's")
        << QByteArray() << everything << QDate(2026, 2, 17) << false << 248 << "shipped" << 0;
    QTest::newRow("one day of a shipped year corrected")
        << QByteArray("2026-12-30\t休\t测试") << everything << QDate(2026, 12, 30) << false << 247
        << "shipped" << 0;
    QTest::newRow("one day corrected, the year's others stay")
        << QByteArray("2026-12-30\t休\t测试") << everything << QDate(2026, 2, 17) << false << 247
        << "shipped" << 0;
    QTest::newRow("a December 元旦 day corrects its day only")
        << QByteArray("2026-12-31\t休\t元旦") << everything << QDate(2026, 2, 17) << false << 247
        << "shipped" << 0;
    // README's example with that day: 2027 is the user's alone, 2026 keeps its holidays.
    const QByteArray newYear("2026-12-31\t休\t元旦\n2027-01-01\t休\t元旦\n2027-02-06\t班\t春节");
    QTest::newRow("a December 元旦 day of a whole year, its day")
        << newYear << everything << QDate(2026, 12, 31) << false << 247 << "shipped" << 0;
    QTest::newRow("a December 元旦 day of a whole year, the year before stays")
        << newYear << everything << QDate(2026, 2, 17) << false << 247 << "shipped" << 0;
    QTest::newRow("a whole year replaces a shipped one")
        << newYear << everything << QDate(2027, 2, 8) << true << 261 << "user" << 0;
    QTest::newRow("a whole year takes its December 元旦 days with it")
        << QByteArray("2006-01-01\t休\t元旦\n2006-01-29\t休\t春节") << everything
        << QDate(2005, 12, 31) << false << 250 << "shipped" << 0;
    QTest::newRow("a whole year replaces a computed one")
        << QByteArray("2028-01-01\t休\t元旦\n2028-01-26\t休\t春节") << everything
        << QDate(2028, 10, 2) << true << 259 << "user" << 0;
    QTest::newRow("a computed year corrected")
        << QByteArray("2028-10-09\t休\t国庆节") << everything << QDate(2028, 10, 2) << false << 246
        << "computed" << 0;
    QTest::newRow("a computed break stops at a whole year of the user's")
        << QByteArray("2029-02-13\t休\t春节") << everything << QDate(2029, 12, 31) << true << 260
        << "user" << 0;
    QTest::newRow("a whole year before")
        << QByteArray("2003-01-01\t休\t元旦\n2003-02-01\t休\t春节") << "2003-01-01 2100-12-31"
        << QDate(2003, 1, 2) << true << 260 << "user" << 0;
    QTest::newRow("two whole years before in a row")
        << QByteArray("2002-02-12\t休\t春节\n2003-02-01\t休\t春节") << "2002-01-01 2100-12-31"
        << QDate(2002, 2, 12) << false << 260 << "user" << 0;
    QTest::newRow("two whole years after the last in a row")
        << QByteArray("2101-01-29\t休\t春节\n2102-02-17\t休\t春节") << "2004-01-01 2102-12-31"
        << QDate(2102, 2, 17) << false << 259 << "user" << 0;
    QTest::newRow("a year before without its 春节")
        << QByteArray("2003-01-01\t休\t元旦") << everything << QDate(2004, 1, 1) << false << 252
        << "shipped" << 1;
    QTest::newRow("a gap leaves the year out")
        << QByteArray("2102-02-17\t休\t春节") << everything << QDate(2100, 12, 31) << true << 248
        << "computed" << 1;
    QTest::newRow("a December 元旦 day of the year after the last")
        << QByteArray("2100-12-31\t休\t元旦") << everything << QDate(2100, 12, 31) << false << 247
        << "computed" << 0;
}

void TestDates::userYears()
{
    QFETCH(QByteArray, user);
    QFETCH(QString, covered);
    QFETCH(QDate, day);
    QFETCH(bool, workday);
    QFETCH(int, yearWorkdays);
    QFETCH(QString, source);
    QFETCH(int, unused);
    const WorkdaySchedule schedule(::readSchedule(shippedScheduleText()).days,
                                   ::readSchedule(std::string_view(user.data(), user.size())).days);
    QCOMPARE(isoText(schedule.firstCoveredDay()) + " " + isoText(schedule.lastCoveredDay()),
             covered);
    QCOMPARE(schedule.isWorkday(date(day.year(), day.month(), day.day())), workday);
    QCOMPARE(schedule.workdays(date(day.year(), 1, 1), date(day.year(), 12, 31)), yearWorkdays);
    static const char *const sources[] = {"shipped", "computed", "user"};
    QCOMPARE(sources[static_cast<int>(schedule.source(day.year()))], source);
    QCOMPARE(schedule.unusedUserDays().size(), std::size_t(unused));
}

// A computed break that reaches back across the year end (元旦 2030, from 2029-12-30 with
// 2029-12-29 worked) stops at a year that is not computed.
void TestDates::computedBreakStopsAtAShippedYear()
{
    const QByteArray shipped2029("2029-01-01\t休\t元旦\n2029-02-13\t休\t春节");
    const WorkdaySchedule schedule(::readSchedule(shipped2029.toStdString()).days, {});
    QCOMPARE(isoText(schedule.firstCoveredDay()) + " " + isoText(schedule.lastCoveredDay()),
             "2029-01-01 2100-12-31");
    QVERIFY(schedule.isWorkday(date(2029, 12, 31)));
    QVERIFY(!schedule.isWorkday(date(2029, 12, 29)));
    QVERIFY(!schedule.isWorkday(date(2030, 1, 1)));
    QVERIFY(schedule.computedYears(date(2029, 1, 1), date(2029, 12, 31)).empty());
    QCOMPARE(schedule.computedYears(date(2029, 12, 31), date(2031, 1, 1)),
             (std::vector{2030, 2031}));
}

// Statutory holidays count where they are rest days, on whatever source says so.
void TestDates::statutoryRestDays_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QString>("statutory"); // each date once: each festival's
    QTest::addColumn<bool>("complete");
    QTest::newRow("as shipped") << QByteArray() << QDate(2024, 9, 18) << QDate(2024, 10, 31)
                                << "3: 国庆节3" << true;
    QTest::newRow("a statutory day worked")
        << QByteArray("2024-10-02\t班\t测试") << QDate(2024, 9, 18) << QDate(2024, 10, 31)
        << "2: 国庆节2" << true;
    QTest::newRow("a day off of the user's is not statutory")
        << QByteArray("2024-10-08\t休\t测试") << QDate(2024, 9, 18) << QDate(2024, 10, 31)
        << "3: 国庆节3" << true;
    QTest::newRow("the last year of the law's tables")
        << QByteArray("2101-01-29\t休\t春节") << QDate(2100, 9, 1) << QDate(2100, 12, 31)
        << "4: 中秋节1 国庆节3" << true;
    QTest::newRow("a whole year after them")
        << QByteArray("2101-01-29\t休\t春节") << QDate(2100, 9, 1) << QDate(2101, 12, 31)
        << "4: 中秋节1 国庆节3" << false;
}

void TestDates::statutoryRestDays()
{
    QFETCH(QByteArray, user);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QString, statutory);
    QFETCH(bool, complete);
    const WorkdaySchedule schedule(::readSchedule(shippedScheduleText()).days,
                                   ::readSchedule(std::string_view(user.data(), user.size())).days);
    const StatutoryRestDays rest
        = schedule.statutoryRestDays(date(first.year(), first.month(), first.day()),
                                     date(last.year(), last.month(), last.day()));
    QStringList festivals{QString::number(rest.days) + ":"};
    for (const FestivalDays &festival : rest.festivals)
        festivals << QString::fromStdString(festival.festival) + QString::number(festival.days);
    QCOMPARE(festivals.join(' '), statutory);
    QCOMPARE(rest.complete, complete);
}

void TestDates::computedYears_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QString>("years");
    QTest::newRow("shipped only") << QByteArray() << QDate(2004, 1, 1) << QDate(2027, 12, 31) << "";
    QTest::newRow("the first computed day")
        << QByteArray() << QDate(2027, 12, 31) << QDate(2028, 1, 1) << "2028";
    QTest::newRow("several") << QByteArray() << QDate(2027, 6, 1) << QDate(2031, 1, 1)
                             << "2028 2029 2030 2031";
    QTest::newRow("a whole year of the user's is not computed")
        << QByteArray("2029-02-13\t休\t春节") << QDate(2027, 6, 1) << QDate(2031, 1, 1)
        << "2028 2030 2031";
    QTest::newRow("a corrected year still is")
        << QByteArray("2029-02-13\t休\t测试") << QDate(2029, 1, 1) << QDate(2029, 1, 1) << "2029";
    QTest::newRow("the last") << QByteArray() << QDate(2100, 12, 31) << QDate(2100, 12, 31)
                              << "2100";
    QTest::newRow("whole years after it are not")
        << QByteArray("2101-01-29\t休\t春节") << QDate(2100, 12, 31) << QDate(2101, 1, 1) << "2100";
}

void TestDates::computedYears()
{
    QFETCH(QByteArray, user);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QString, years);
    const WorkdaySchedule schedule(::readSchedule(shippedScheduleText()).days,
                                   ::readSchedule(std::string_view(user.data(), user.size())).days);
    QStringList found;
    for (const int year : schedule.computedYears(date(first.year(), first.month(), first.day()),
                                                 date(last.year(), last.month(), last.day())))
        found << QString::number(year);
    QCOMPARE(found.join(' '), years);
}

namespace {

// The lines of a check file of data/lunar/, split at tabs; comments left out.
QList<QStringList> checkData(const char *name)
{
    QFile file(QStringLiteral(ORVALEN_DATA_DIR "/lunar/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", name);
    QList<QStringList> rows;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.isEmpty() && !line.startsWith('#'))
            rows << QString::fromUtf8(line).split(QLatin1Char('\t'));
    }
    return rows;
}

QString lunarText(const std::optional<LunarDate> &date)
{
    if (!date)
        return QStringLiteral("none");
    return QStringLiteral("%1 %2%3 %4")
        .arg(date->year)
        .arg(date->leap ? "闰" : "")
        .arg(date->month)
        .arg(date->day);
}

} // namespace

// Every day of the range, counted on from the first day of each month the check data lists.
void TestDates::everyLunarDayAgreesWithTheCheckData()
{
    const QList<QStringList> months = checkData("months.tsv");
    QVERIFY(months.size() > 2400);
    const CalendarDate last = date(2100, 12, 31);
    int checked = 0;
    for (qsizetype i = 0; i < months.size(); ++i) {
        const QDate start = QDate::fromString(months[i][0], Qt::ISODate);
        const QDate next = i + 1 < months.size() ? QDate::fromString(months[i + 1][0], Qt::ISODate)
                                                 : QDate(2101, 1, 1);
        for (QDate day = start; day < next; day = day.addDays(1)) {
            const CalendarDate when = date(day.year(), day.month(), day.day());
            if (day < QDate(1900, 1, 31) || when > last)
                continue;
            const LunarDate expected{months[i][1].toInt(), months[i][2].toInt(),
                                     months[i][3] == "闰", int(start.daysTo(day)) + 1};
            if (lunar::fromDate(when) != expected)
                QFAIL(qPrintable(day.toString(Qt::ISODate) + ": " + lunarText(lunar::fromDate(when))
                                 + " not " + lunarText(expected)));
            if (lunar::toDate(expected) != when)
                QFAIL(qPrintable("back from " + lunarText(expected)));
            ++checked;
        }
    }
    QCOMPARE(checked, int(QDate(1900, 1, 31).daysTo(QDate(2100, 12, 31))) + 1);
    QVERIFY(!lunar::fromDate(date(1900, 1, 30)));
    QVERIFY(!lunar::fromDate(date(2101, 1, 1)));
}

// The round trip through the tables: each year, month, leap flag and day that toDate may be
// asked, an impossible one too, finds the one day of the range that fromDate names so, or no day
// at all; the month's length and the year's leap month agree with the days found.
void TestDates::lunarDaysAreFoundWhereTheyAre()
{
    std::map<std::tuple<int, int, bool, int>, CalendarDate> named;
    for (CalendarDate day = date(1900, 1, 31); day <= date(2100, 12, 31); day = *day.addDays(1)) {
        const LunarDate found = *lunar::fromDate(day);
        named.emplace(std::tuple(found.year, found.month, found.leap, found.day), day);
    }
    for (int year = lunar::firstYear - 1; year <= lunar::lastYear + 1; ++year) {
        int leapMonths = 0;
        for (int month = 0; month <= 13; ++month) {
            for (const bool leap : {false, true}) {
                int days = 0;
                for (int day = 0; day <= 31; ++day) {
                    const auto found = named.find(std::tuple(year, month, leap, day));
                    const std::optional<CalendarDate> expected
                        = found != named.end() ? std::optional(found->second) : std::nullopt;
                    const LunarDate asked{year, month, leap, day};
                    if (lunar::toDate(asked) != expected)
                        QFAIL(qPrintable(lunarText(asked) + ": " + isoText(lunar::toDate(asked))
                                         + " not " + isoText(expected)));
                    days += expected ? 1 : 0;
                }
                // The last year runs on past the range: its months' lengths are known all the same.
                if (days > 0 && year < lunar::lastYear)
                    QCOMPARE(lunar::monthDays(year, month, leap), days);
                if (leap && days > 0)
                    QCOMPARE(lunar::leapMonth(year), month);
                leapMonths += leap && days > 0 ? 1 : 0;
            }
        }
        QCOMPARE(leapMonths, lunar::leapMonth(year) != 0 ? 1 : 0);
    }
    QCOMPARE(lunar::monthDays(2101, 1, false), std::optional<int>());
    QCOMPARE(lunar::monthDays(2023, 3, true), std::optional<int>());
}

void TestDates::everyTermAgreesWithTheCheckData()
{
    const QList<QStringList> terms = checkData("terms.tsv");
    QCOMPARE(terms.size(), 201 * 24);
    for (qsizetype i = 0; i < terms.size(); ++i) {
        const QDate day = QDate::fromString(terms[i][0], Qt::ISODate);
        const int term = int(i % 24);
        const CalendarDate when = date(day.year(), day.month(), day.day());
        QCOMPARE(lunar::solarTermDay(day.year(), term), when);
        QCOMPARE(lunar::solarTermOn(when), term);
        QCOMPARE(lunar::solarTermOn(*when.addDays(1)), std::optional<int>());
    }
    QVERIFY(!lunar::solarTermDay(1899, 23));
    QVERIFY(!lunar::solarTermDay(2101, 0));
}

void TestDates::lunarDates_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("lunar"); // year, 闰 and month, day
    QTest::newRow("first day of the range") << QDate(1900, 1, 31) << "1900 1 1";
    QTest::newRow("last day of the range") << QDate(2100, 12, 31) << "2100 12 1";
    QTest::newRow("2024 Spring Festival") << QDate(2024, 2, 10) << "2024 1 1";
    QTest::newRow("the eve before, still 2023") << QDate(2024, 2, 9) << "2023 12 30";
    QTest::newRow("leap second month 2023") << QDate(2023, 3, 22) << "2023 闰2 1";
    QTest::newRow("leap fourth month 2020") << QDate(2020, 5, 23) << "2020 闰4 1";
    QTest::newRow("leap sixth month 2025") << QDate(2025, 7, 25) << "2025 闰6 1";
    QTest::newRow("the month after a leap month") << QDate(2025, 8, 23) << "2025 7 1";
    QTest::newRow("2057, ten seconds before midnight") << QDate(2057, 9, 28) << "2057 9 1";
    QTest::newRow("1933, a table copied around errs") << QDate(1933, 7, 23) << "1933 6 1";
}

void TestDates::lunarDates()
{
    QFETCH(QDate, day);
    QFETCH(QString, lunar);
    QCOMPARE(lunarText(lunar::fromDate(date(day.year(), day.month(), day.day()))), lunar);
}

void TestDates::festivals_data()
{
    QTest::addColumn<int>("festival");
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("day");
    using lunar::Festival;
    QTest::newRow("Spring Festival 2024")
        << int(Festival::SpringFestival) << 2024 << QDate(2024, 2, 10);
    QTest::newRow("Lantern 2024") << int(Festival::Lantern) << 2024 << QDate(2024, 2, 24);
    QTest::newRow("Dragon raises its head 2024")
        << int(Festival::DragonRaisesHead) << 2024 << QDate(2024, 3, 11);
    QTest::newRow("Dragon Boat 2024") << int(Festival::DragonBoat) << 2024 << QDate(2024, 6, 10);
    QTest::newRow("Qixi 2024") << int(Festival::Qixi) << 2024 << QDate(2024, 8, 10);
    QTest::newRow("Ghost Festival 2024") << int(Festival::Ghost) << 2024 << QDate(2024, 8, 18);
    QTest::newRow("Mid-Autumn 2024") << int(Festival::MidAutumn) << 2024 << QDate(2024, 9, 17);
    QTest::newRow("Double Ninth 2024") << int(Festival::DoubleNinth) << 2024 << QDate(2024, 10, 11);
    QTest::newRow("eve 2024, a 腊月 of 30 days")
        << int(Festival::NewYearsEve) << 2024 << QDate(2024, 2, 9);
    QTest::newRow("eve 2025, a 腊月 of 29 days")
        << int(Festival::NewYearsEve) << 2025 << QDate(2025, 1, 28);
    QTest::newRow("Mid-Autumn 2023") << int(Festival::MidAutumn) << 2023 << QDate(2023, 9, 29);
    QTest::newRow("Dragon Boat 2020, after the leap month")
        << int(Festival::DragonBoat) << 2020 << QDate(2020, 6, 25);
    QTest::newRow("Spring Festival 1900")
        << int(Festival::SpringFestival) << 1900 << QDate(1900, 1, 31);
    QTest::newRow("eve 1900, before the range")
        << int(Festival::NewYearsEve) << 1900 << QDate(1900, 1, 30);
    QTest::newRow("Double Ninth 2100") << int(Festival::DoubleNinth) << 2100 << QDate(2100, 10, 12);
    QTest::newRow("none in 1899") << int(Festival::MidAutumn) << 1899 << QDate();
    QTest::newRow("none in 2101") << int(Festival::SpringFestival) << 2101 << QDate();
}

void TestDates::festivals()
{
    QFETCH(int, festival);
    QFETCH(int, year);
    QFETCH(QDate, day);
    const auto found = lunar::festivalDay(static_cast<lunar::Festival>(festival), year);
    QCOMPARE(isoText(found), day.isValid() ? day.toString(Qt::ISODate) : "none");
    if (found && lunar::fromDate(*found))
        QCOMPARE(lunar::festivalOn(*found), static_cast<lunar::Festival>(festival));
}

// A festival is the day of its month in the year's ordinary month: the leap month that repeats
// that month has the same day number, and no festival.
void TestDates::noFestivalInALeapMonth_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("lunar");
    QTest::newRow("闰二月初二 2023") << QDate(2023, 3, 23) << "2023 闰2 2";
    QTest::newRow("闰五月初五 2028") << QDate(2028, 6, 27) << "2028 闰5 5";
    QTest::newRow("闰七月初七 2006") << QDate(2006, 8, 30) << "2006 闰7 7";
    QTest::newRow("闰七月十五 2006") << QDate(2006, 9, 7) << "2006 闰7 15";
    QTest::newRow("闰八月十五 1995") << QDate(1995, 10, 9) << "1995 闰8 15";
    QTest::newRow("闰九月初九 2014") << QDate(2014, 11, 1) << "2014 闰9 9";
}

void TestDates::noFestivalInALeapMonth()
{
    QFETCH(QDate, day);
    QFETCH(QString, lunar);
    const CalendarDate when = date(day.year(), day.month(), day.day());
    QCOMPARE(lunarText(lunar::fromDate(when)), lunar);
    QCOMPARE(lunar::festivalOn(when), std::optional<lunar::Festival>());
}

// The menu finds a festival's day by its year, the lunar line names the festival of a day: over
// the whole range each day is named for the festival found on it, and every other day for none.
void TestDates::everyFestivalDayIsFoundAgain()
{
    int named = 0;
    for (CalendarDate day = date(1900, 1, 31); day <= date(2100, 12, 31); day = *day.addDays(1)) {
        std::optional<lunar::Festival> expected;
        for (int i = 0; i < lunar::festivalCount; ++i) {
            const auto festival = static_cast<lunar::Festival>(i);
            if (lunar::festivalDay(festival, day.year()) == day)
                expected = festival;
        }
        if (lunar::festivalOn(day) != expected)
            QFAIL(qPrintable(isoText(day) + ": " + lunarText(lunar::fromDate(day))));
        named += expected ? 1 : 0;
    }
    // Every festival of every year, but the eve of 1900, which lies before the range.
    QCOMPARE(named, 201 * lunar::festivalCount - 1);
}

QTEST_APPLESS_MAIN(TestDates)
#include "tst_dates.moc"
