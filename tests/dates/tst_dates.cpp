/*
 * Checks the date arithmetic, the local clock, the number and date-entry readers and the lunar
 * calendar against known answers. Small cases are tables: a slot ending in _data names columns and
 * adds rows, and the slot of the same name without the ending fetches them by column name, once
 * per row. Whole ranges are walked day by day and compared with QDate, with tab-separated check
 * files or with the calendar's own inverse function. Many results that may be missing are compared
 * as text, with the word none for no value. The clock tests change the process's TZ and put it
 * back before they compare.
 */
#include "dates/calendardate.h"
#include "dates/clock.h"
#include "dates/dateentryrules.h"
#include "dates/lunarcalendar.h"
#include "dates/numberreading.h"
#include "tests/support/verdicttext.h"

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

// It holds no fields, so the tests hand each other nothing through it; what a test could leave
// changed for the next is the process's time zone. A slot that shares its name with a free
// function, such as readWholeNumber, hides that function inside the class, hence the leading :: in
// those calls.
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
    // Two calendars walk side by side: current moves by addDays alone and index counts the steps,
    // so an error in addDays or daysBetween shows on the first day it touches.
    for (QDate expected = first; expected <= last; expected = expected.addDays(1), ++index) {
        if (current.year() != expected.year() || current.month() != expected.month()
            || current.day() != expected.day() || current.weekday() != expected.dayOfWeek()
            || CalendarDate::daysBetween(firstDate, current) != index
            || CalendarDate::fromYmd(expected.year(), expected.month(), expected.day()) != current
            || CalendarDate::daysInMonth(expected.year(), expected.month())
                != expected.daysInMonth()
            || CalendarDate::isLeapYear(expected.year()) != QDate::isLeapYear(expected.year()))
            QFAIL(qPrintable(QStringLiteral("disagrees on ") + expected.toString(Qt::ISODate)));
        // Leaves before the step, because the day after 9999-12-31 is outside the range and
        // value() would have nothing to give. The last ++index is skipped too, so index ends as
        // the distance between the two ends, one less than the days visited.
        if (expected == last)
            break;
        current = current.addDays(1).value();
    }
    QCOMPARE(index, 3615899);
    // Weekdays count from Monday as 1 to Sunday as 7; these two are fixed here without asking
    // QDate.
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
    // These years differ from a year in the range by 65536: 67543 - 65536 = 2007, 65636 - 65536 =
    // 100 and -63529 + 65536 = 2007. The days named are real in those years, so a year cut to 16
    // bits would be accepted.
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
    // The count is 64 bits wide and may exceed the range by far; the largest one would overflow if
    // it were simply added to a positive day number.
    QTest::addColumn<qint64>("days");
    QTest::addColumn<QDate>("expected"); // invalid: no date
    constexpr qint64 widest = std::numeric_limits<qint64>::max();
    QTest::newRow("first to last") << QDate(100, 1, 1) << qint64(3615899) << QDate(9999, 12, 31);
    QTest::newRow("last to first") << QDate(9999, 12, 31) << qint64(-3615899) << QDate(100, 1, 1);
    QTest::newRow("one past the end") << QDate(9999, 12, 31) << qint64(1) << QDate();
    QTest::newRow("one before the start") << QDate(100, 1, 1) << qint64(-1) << QDate();
    QTest::newRow("whole range and one") << QDate(100, 1, 1) << qint64(3615900) << QDate();
    QTest::newRow("largest count") << QDate(2007, 6, 17) << widest << QDate();
    // The smallest 64-bit value is one beyond -widest and has no positive counterpart, so code
    // that negates the count would overflow here.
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
    // Negative years follow the same rule: -1900 divides by 100 and not by 400, -4 divides by 4
    // and not by 100. The sign does not matter, since a remainder of zero is zero either way.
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
    // The leap rule and the month lengths answer for these years, a date does not. 17 June exists
    // in every year, so the year alone causes the refusal.
    QVERIFY(!CalendarDate::fromYmd(year, 6, 17));
}

// The zone may change while the program runs: TZ itself, or the zone file it names, replaced
// as a package update does. The next reading is in the new zone.
void TestDates::systemClockFollowsTheZone()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString zoneFile = folder.filePath(QStringLiteral("zone"));
    // Puts a zone file under the fixed name by renaming a finished copy over it, so the name never
    // points to a half-written file. QVERIFY returns from the lambda only: after a failure the
    // test goes on and still restores TZ.
    const auto installZone = [&](const char *name) {
        const QString fresh = zoneFile + QStringLiteral(".new");
        QFile::remove(fresh);
        QVERIFY(QFile::copy(QStringLiteral("/usr/share/zoneinfo/") + QLatin1String(name), fresh));
        // std::rename replaces an existing file on Unix, where QFile::rename would refuse; the
        // second installation finds the first zone's file in place.
        QVERIFY(std::rename(QFile::encodeName(fresh).constData(),
                            QFile::encodeName(zoneFile).constData())
                == 0);
    };
    // A null array means that TZ was not set, an empty one that it was set to nothing; the two are
    // put back differently below.
    const QByteArray previous = qgetenv("TZ");
    // 2024-01-01 00:00:00 UTC
    const SystemClock clock([] { return static_cast<std::time_t>(1704067200); });

    // No tzset follows the change here: now() itself has to take up the new zone.
    qputenv("TZ", "UTC0");
    const int utcHour = clock.now().hour;
    // In a POSIX zone string the offset is what must be added to local time to reach UTC, so CST-8
    // lies eight hours east and midnight UTC reads as hour 8.
    qputenv("TZ", "CST-8");
    const int beijingHour = clock.now().hour;

    installZone("UTC");
    qputenv("TZ", ":" + QFile::encodeName(zoneFile));
    const int fileUtcHour = clock.now().hour;
    // TZ keeps the same text for this reading and only the file behind it changes, so comparing TZ
    // with its earlier value would not reveal the new zone.
    installZone("Asia/Shanghai");
    const int fileBeijingHour = clock.now().hour;

    if (previous.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", previous);
    tzset();
    // Compared after the restoring: a failed QCOMPARE returns at once and would otherwise leave TZ
    // changed for the tests that follow.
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
    // The zone string puts the clocks forward on the second Sunday of March. The two rows lie one
    // second apart: 06:59:59 UTC less five hours is 01:59:59, 07:00:00 UTC less four hours is
    // 03:00:00.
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
    // One hour earlier than the row before and still four hours behind UTC: 03:59:59 UTC on the
    // 4th is 23:59:59 on Saturday the 3rd.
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
    // From here on date is this row's text and hides the helper function of that name.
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
    // A reading past the range keeps its own year in the fields but gives the last day as its
    // date: 10000-01-02 becomes 9999-12-31.
    QCOMPARE(isoText(reading.dateWithinRange()), date);
}

void TestDates::readWholeNumber_data()
{
    QTest::addColumn<QString>("text");
    // The expected text is the number in its shortest form: no leading zeros, no plus, no minus
    // before zero, and ASCII digits whatever the input used.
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
    // U+FF10 and U+FF12 are the wide forms of 0 and 2, so this is 02 and loses its leading zero.
    // The next two rows do the same for wide signs.
    QTest::newRow("full-width digits") << "\uFF10\uFF12"
                                       << "2";
    QTest::newRow("full-width minus") << "\uFF0D\uFF13"
                                      << "-3";
    QTest::newRow("full-width plus") << "\uFF0B4"
                                     << "4";
    // Twenty nines exceed the largest unsigned 64-bit value, 18446744073709551615, yet every digit
    // comes back: the number is neither refused nor wrapped for its size.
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
    // Added as a QChar, since a row converts a plain char pointer only up to its first NUL;
    // toStdString goes by length and passes the NUL on.
    QTest::newRow("NUL at the end") << QStringLiteral("12") + QChar(0) << "none";
    // Direction marks and zero-width characters show nothing on screen but do not count as blanks,
    // so they are refused even at the ends.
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
    // A lone surrogate has no UTF-8 form, so toStdString puts a substitute character in its place
    // and the reader meets 12 followed by something that is no digit.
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
    // 1e-401 is far below the smallest double and rounds to 0; the 400 nines of the next row are
    // beyond the largest and give infinity. Both are still numbers: a value's size is no reason to
    // refuse its text.
    QTest::newRow("tiny") << QStringLiteral("0.") + QString(400, QLatin1Char('0')) + "1" << true
                          << 0.0;
    QTest::newRow("huge") << QString(400, QLatin1Char('9')) << true
                          << std::numeric_limits<double>::infinity();
    QTest::newRow("point alone") << "." << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    // 1e5, inf, nan and 0x10 are spellings that strtod accepts and this reader refuses.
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
    // Only a number is compared with expected, so the 0.0 in the refused rows plays no part.
    if (number)
        QCOMPARE(*number, expected);
}

void TestDates::malformedTextIsNoNumber_data()
{
    // Every row but the overlong one begins with a good digit 1, so the refusal has to come from
    // the bytes after it and not from a lack of digits.
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("stray continuation byte") << QByteArray("1\x80");
    QTest::newRow("invalid byte") << QByteArray("1\xFF");
    QTest::newRow("overlong digit") << QByteArray("\xC0\xB1");
    QTest::newRow("encoded surrogate") << QByteArray("1\xED\xA0\x80");
    QTest::newRow("past U+10FFFF") << QByteArray("1\xF4\x90\x80\x80");
    // The text ends where U+3000, otherwise an accepted blank, still needs its third byte; the
    // reader must stop at the end of the view instead of fetching it.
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
    // The boxes are year, month and day, separated by slashes. An empty box is refused first, then
    // text that is not a whole number, then the year, then month and day. The first two leave all
    // boxes as typed; the others go with rewritten boxes, so a refused date may still lose its
    // leading zeros.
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
    // The number is judged at full width: 99999999999 does not fit 32 bits, is refused as a year
    // and is still rewritten without its zeros.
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
    // Without a valid month there is no limit for the day, so the day is refused along with it,
    // even the 15 of the next row, which would fit every month.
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
    // -05 is a whole number, rewritten as -5, so it fails as a day and not as text.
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
    // The unreadable year stands before the empty month, yet the empty box decides the refusal.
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
    // The form names the refusal to give for an empty box and says whether the boxes are
    // rewritten.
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
    // Empty boxes and unreadable text are looked for in both dates first. Then comes the first
    // year, which hides everything after it, then the first month together with the second year
    // and month, and the days last.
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
    // Month 13 brings a day refusal with it in the row above; here the second year is out of
    // range, which ends the check before the days, so FirstDayInvalid is absent.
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
    // The empty box is in the second date, yet 02007 in the first also stays as typed: both dates
    // are rewritten or neither.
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

// The lines of a check file of data/lunar/, split at tabs; comments left out.
QList<QStringList> checkData(const char *name)
{
    QFile file(QStringLiteral(ORVALEN_DATA_DIR "/lunar/") + QString::fromLatin1(name));
    // A function with a result cannot use QVERIFY, which returns without one, so an unreadable
    // file ends the whole run through qFatal.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", name);
    QList<QStringList> rows;
    // Splitting at line ends leaves an empty piece after a final newline, skipped like the comment
    // lines. Empty fields within a row are kept, because the callers find their columns by
    // position.
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.isEmpty() && !line.startsWith('#'))
            rows << QString::fromUtf8(line).split(QLatin1Char('\t'));
    }
    return rows;
}

// Writes a leap month with 闰 before its number, such as 2023 闰2 1, the form the tables of expected
// dates use.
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
    // A guard against a short or empty file: 201 lunar years of at least twelve months make 2412
    // rows or more.
    QVERIFY(months.size() > 2400);
    const CalendarDate last = date(2100, 12, 31);
    int checked = 0;
    for (qsizetype i = 0; i < months.size(); ++i) {
        const QDate start = QDate::fromString(months[i][0], Qt::ISODate);
        // A month lasts until the day before the next row's start; the last row runs to the end of
        // 2100.
        const QDate next = i + 1 < months.size() ? QDate::fromString(months[i + 1][0], Qt::ISODate)
                                                 : QDate(2101, 1, 1);
        for (QDate day = start; day < next; day = day.addDays(1)) {
            const CalendarDate when = date(day.year(), day.month(), day.day());
            if (day < QDate(1900, 1, 31) || when > last)
                continue;
            // The columns are start day, lunar year, month and leap mark. The start day itself is
            // day 1, hence the distance plus one.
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
    // Each day of the range must have been visited once: a gap or an overlap between rows would
    // change the count.
    QCOMPARE(checked, int(QDate(1900, 1, 31).daysTo(QDate(2100, 12, 31))) + 1);
    QVERIFY(!lunar::fromDate(date(1900, 1, 30)));
    QVERIFY(!lunar::fromDate(date(2101, 1, 1)));
}

// The round trip through the tables: each year, month, leap flag and day that toDate may be
// asked, an impossible one too, finds the one day of the range that fromDate names so, or no day
// at all; the month's length and the year's leap month agree with the days found.
void TestDates::lunarDaysAreFoundWhereTheyAre()
{
    // The expected answers, built from fromDate alone. A lunar name that no day of the range bears
    // is missing from the map, and toDate must return nothing for it.
    std::map<std::tuple<int, int, bool, int>, CalendarDate> named;
    for (CalendarDate day = date(1900, 1, 31); day <= date(2100, 12, 31); day = *day.addDays(1)) {
        const LunarDate found = *lunar::fromDate(day);
        named.emplace(std::tuple(found.year, found.month, found.leap, found.day), day);
    }
    // One year too many on each side, months 0 and 13 and days 0 and 31 are asked on purpose: no
    // lunar date has them, and toDate must not take them for a neighbouring day.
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
                // leapMonth gives the number of the ordinary month that is repeated, so 2023 with
                // its 闰2 gives 2.
                if (leap && days > 0)
                    QCOMPARE(lunar::leapMonth(year), month);
                leapMonths += leap && days > 0 ? 1 : 0;
            }
        }
        // A year has at most one leap month, and leapMonth is 0 where there is none, also for the
        // years asked outside the range.
        QCOMPARE(leapMonths, lunar::leapMonth(year) != 0 ? 1 : 0);
    }
    QCOMPARE(lunar::monthDays(2101, 1, false), std::optional<int>());
    QCOMPARE(lunar::monthDays(2023, 3, true), std::optional<int>());
}

void TestDates::everyTermAgreesWithTheCheckData()
{
    const QList<QStringList> terms = checkData("terms.tsv");
    // 201 years with 24 terms each are 4824 rows. A term's number is taken from its place, row 24
    // being term 0 of the second year, so the count and the order of the rows matter.
    QCOMPARE(terms.size(), 201 * 24);
    for (qsizetype i = 0; i < terms.size(); ++i) {
        const QDate day = QDate::fromString(terms[i][0], Qt::ISODate);
        const int term = int(i % 24);
        const CalendarDate when = date(day.year(), day.month(), day.day());
        QCOMPARE(lunar::solarTermDay(day.year(), term), when);
        QCOMPARE(lunar::solarTermOn(when), term);
        // Terms lie about two weeks apart, so the day after one is never another; a lookup that
        // answers for more than the exact day fails here.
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
    // The local string lunar does not get in the way: a name before :: is looked up among
    // namespaces and types only, so lunar::fromDate still finds the calendar.
    QCOMPARE(lunarText(lunar::fromDate(date(day.year(), day.month(), day.day()))), lunar);
}

void TestDates::festivals_data()
{
    QTest::addColumn<int>("festival");
    // The year is the one whose Spring Festival the day is counted with. 腊八, 小年 and the eve fall
    // in the twelfth month that ends just before it and carry the new year's number: the eve of
    // 2024 is 2024-02-09, day 30 of the last month of lunar 2023.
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
    QTest::newRow("Laba 2024") << int(Festival::Laba) << 2024 << QDate(2024, 1, 18);
    QTest::newRow("Laba of 2023, in the December before")
        << int(Festival::Laba) << 2023 << QDate(2022, 12, 30);
    QTest::newRow("Little New Year 2025")
        << int(Festival::LittleNewYear) << 2025 << QDate(2025, 1, 22);
    // 小年 is day 23 in this row and the one before, whatever the month's length, while the eve is
    // the last day: 30 in 2024, 29 in 2025.
    QTest::newRow("Little New Year 2026, a 腊月 of 29 days")
        << int(Festival::LittleNewYear) << 2026 << QDate(2026, 2, 10);
    QTest::newRow("Laba of 1900, before the range") << int(Festival::Laba) << 1900 << QDate();
    QTest::newRow("eve 2024, a 腊月 of 30 days")
        << int(Festival::NewYearsEve) << 2024 << QDate(2024, 2, 9);
    QTest::newRow("eve 2025, a 腊月 of 29 days")
        << int(Festival::NewYearsEve) << 2025 << QDate(2025, 1, 28);
    QTest::newRow("Mid-Autumn 2023") << int(Festival::MidAutumn) << 2023 << QDate(2023, 9, 29);
    QTest::newRow("Dragon Boat 2020, after the leap month")
        << int(Festival::DragonBoat) << 2020 << QDate(2020, 6, 25);
    QTest::newRow("Spring Festival 1900")
        << int(Festival::SpringFestival) << 1900 << QDate(1900, 1, 31);
    // This eve has a day although fromDate cannot name it: the lunar range opens on the day after,
    // with Spring Festival 1900.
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
    // The way back needs a lunar date for the day found; the eve of 1900 has none and is left out.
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
    // First makes sure that the day is the leap month's day meant; otherwise the missing festival
    // could come from a wrong day in the table.
    QCOMPARE(lunarText(lunar::fromDate(when)), lunar);
    QCOMPARE(lunar::festivalOn(when), std::optional<lunar::Festival>());
}

// The menu finds a festival's day by its year, the lunar line names the festival of a day: over
// the whole range each day is named for the festival found on it, by its year or, for 腊八 in
// December, the next, and every other day for none.
void TestDates::everyFestivalDayIsFoundAgain()
{
    int named = 0;
    for (CalendarDate day = date(1900, 1, 31); day <= date(2100, 12, 31); day = *day.addDays(1)) {
        std::optional<lunar::Festival> expected;
        for (int i = 0; i < lunar::festivalCount; ++i) {
            const auto festival = static_cast<lunar::Festival>(i);
            // 2022-12-30 is found through the second call, as the 腊八 of 2023; the one of 2022 lies
            // elsewhere.
            if (lunar::festivalDay(festival, day.year()) == day
                || lunar::festivalDay(festival, day.year() + 1) == day)
                expected = festival;
        }
        // Empty is compared with empty as well, so a day wrongly named for a festival fails just
        // as a missed one does.
        if (lunar::festivalOn(day) != expected)
            QFAIL(qPrintable(isoText(day) + ": " + lunarText(lunar::fromDate(day))));
        named += expected ? 1 : 0;
    }
    // Every festival of every year, but the eve, 腊八 and 小年 of 1900, which lie before the range.
    QCOMPARE(named, 201 * lunar::festivalCount - 3);
}

// QTEST_APPLESS_MAIN creates no application object, so a test added here cannot rely on an event
// loop.
QTEST_APPLESS_MAIN(TestDates)
#include "tst_dates.moc"
