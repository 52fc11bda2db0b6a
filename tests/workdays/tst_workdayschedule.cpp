/*
 * Checks what a workday schedule answers: whether a day is worked or listed, how many working days
 * and statutory rest days a span holds, and whether a year is shipped, computed, the user's or
 * partly given. The user's days are written as file text and pass through readSchedule into the
 * constructor, so these tests rely on the reader as well. Helpers turn the answers into one line
 * of text for comparison. Computed years are worked out when first needed, so one test asks the
 * same questions in several orders and expects the same answers.
 */
#include "tests/support/listeddays.h"
#include "workdays/mainland.h"
#include "workdays/schedulefile.h"
#include "workdays/workdayschedule.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <map>
#include <random>

namespace {

// Takes the value without a check, so it is for dates that exist.
CalendarDate date(int year, int month, int day)
{
    return CalendarDate::fromYmd(year, month, day).value();
}

// Built on the first call and shared by several tests, so the years it has worked out so far
// depend on which tests ran before.
const WorkdaySchedule &shipped()
{
    static const WorkdaySchedule schedule(mainland(), {});
    return schedule;
}

// "12: 元旦1 … 国庆节3 中秋节1 | 中秋节+国庆节1": the dates, each festival's, and the dates of
// more than one festival.
QString statutoryRestDaysText(const StatutoryRestDays &rest)
{
    // A date of two festivals is in the number of each but once in rest.days. For 2028 the
    // festivals add up to 1+4+1+2+1+3+1 = 13, and less the one shared date that is 12.
    QStringList statutory{QString::number(rest.days) + ":"};
    for (const FestivalDays &festival : rest.festivals)
        statutory << QString::fromStdString(festival.festival) + QString::number(festival.days);
    // The bar appears just when there are shared dates, so expected texts without any end after
    // the festivals.
    if (!rest.shared.empty())
        statutory << "|";
    for (const SharedDays &shared : rest.shared) {
        QStringList festivals;
        for (const std::string &festival : shared.festivals)
            festivals << QString::fromStdString(festival);
        statutory << festivals.join('+') + QString::number(shared.days);
    }
    return statutory.join(' ');
}

QString statutoryText(const WorkdaySchedule &schedule, CalendarDate first, CalendarDate last)
{
    return statutoryRestDaysText(schedule.statutoryRestDays(first, last));
}

// Everything the schedule says of one covered year: each day it lists, the year's arrangement,
// its working days and the statutory holidays among its rest days.
QString yearText(const WorkdaySchedule &schedule, int year)
{
    const CalendarDate first = date(year, 1, 1);
    const CalendarDate last = date(year, 12, 31);
    std::vector<ListedDay> listed;
    // The end is tested after the day is handled, so December 31 is included and the day after it
    // is never asked for.
    for (CalendarDate day = first;; day = *day.addDays(1)) {
        if (const ListedDay *found = schedule.listed(day))
            listed.push_back(*found);
        if (day == last)
            break;
    }
    // The two lists differ around the year end: the first goes by the date, the second by the year
    // a day belongs to. 2018-12-29 班 元旦 is in the first for 2018 and in the second for 2019.
    return listedText(listed) + " | " + listedText(schedule.arrangement(year)) + " | "
        + QString::number(schedule.workdays(first, last)) + " | "
        + statutoryText(schedule, first, last);
}

} // namespace

class TestWorkdaySchedule : public QObject
{
    Q_OBJECT

private slots:
    void shippedScheduleCoversItsYears();
    void yearArrangement();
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
    void answersDoNotDependOnTheOrderAsked_data();
    void answersDoNotDependOnTheOrderAsked();
    void partlyGivenYear_data();
    void partlyGivenYear();
};

void TestWorkdaySchedule::shippedScheduleCoversItsYears()
{
    // The days compiled in are the data file's as the user's file is read, in its order.
    QFile file(QStringLiteral(ORVALEN_DATA_DIR "/workdays/workdays.tsv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const ScheduleReading reading = ::readSchedule(file.readAll().toStdString());
    // Reading goes on past a broken line, so without this check such a line would show up below
    // merely as a missing day.
    QCOMPARE(reading.errorCount, std::size_t(0));
    QVERIFY(!reading.fileProblem);
    const std::vector<ListedDay> compiled = shippedDays();
    // Must come before the loop, which uses one index for both lists.
    QCOMPARE(compiled.size(), reading.days.size());
    for (std::size_t i = 0; i < compiled.size(); ++i) {
        const ListedDay &day = compiled[i];
        const ListedDay &read = reading.days[i];
        QVERIFY2(day.date == read.date && day.kind == read.kind && day.festival == read.festival,
                 isoText(day.date).toUtf8());
    }
    // The last shipped year is written out here, and expected values in the tables below rest on
    // 2028 being the first computed one. Data for a further year changes them too.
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
void TestWorkdaySchedule::yearArrangement()
{
    const std::vector<ListedDay> year = shipped().arrangement(2019);
    QCOMPARE(year.size(), std::size_t(37)); // 34 dated 2019 and 3 of 元旦 in December 2018
    QCOMPARE(listedText({year.front()}), "2018-12-29 班 元旦");
    QCOMPARE(listedText({year.back()}), "2019-10-12 班 国庆节");
    QVERIFY(std::is_sorted(year.begin(), year.end(),
                           [](const ListedDay &a, const ListedDay &b) { return a.date < b.date; }));
    // The three 元旦 days of December 2018 must not be in 2018's arrangement as well: its last day
    // lies before the first of them.
    const std::vector<ListedDay> before = shipped().arrangement(2018);
    QVERIFY(before.back().date < date(2018, 12, 29));
}

// Worked and listed are separate answers. A day that is not listed follows its weekday:
// 2024-02-09, a Friday, is worked and 2024-10-19, a Saturday, is not.
void TestWorkdaySchedule::arrangements_data()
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
    // A Saturday would be a rest day unlisted too; the expected festival shows that an entry for a
    // day off stands here and not a make-up workday.
    QTest::newRow("2020 extension, Saturday no longer worked")
        << QDate(2020, 2, 1) << false << "休 春节";
    QTest::newRow("2020 back to work") << QDate(2020, 2, 3) << true << "";
    // A make-up day belongs to the next year's 元旦 but decides the date it falls on: this Saturday
    // of 2005 is worked.
    QTest::newRow("2005-12-31 worked for New Year 2006")
        << QDate(2005, 12, 31) << true << "班 元旦";
    QTest::newRow("2013-10-12 worked for National Day")
        << QDate(2013, 10, 12) << true << "班 国庆节";
    QTest::newRow("2015-09-03 victory day")
        << QDate(2015, 9, 3) << false << "休 抗战胜利70周年纪念日";
}

void TestWorkdaySchedule::arrangements()
{
    QFETCH(QDate, day);
    QFETCH(bool, workday);
    QFETCH(QString, listed);
    const CalendarDate when = date(day.year(), day.month(), day.day());
    QCOMPARE(shipped().isWorkday(when), workday);
    const ListedDay *found = shipped().listed(when);
    // A day that is not listed gives a null pointer and is compared as an empty text.
    QCOMPARE(found ? QString(found->kind == ListedKind::DayOff ? "休 " : "班 ")
                     + QString::fromStdString(found->festival)
                   : QString(),
             listed);
    // Both ends of a span count, so a span of one day holds one working day or none.
    QCOMPARE(shipped().workdays(when, when), workday ? 1 : 0);
}

// The counts take weekdays by arithmetic and correct them by the listed days; a walk day by
// day over everything covered must agree with them, from the first day and up to the last.
void TestWorkdaySchedule::workdayCountsAgreeWithAWalk()
{
    const WorkdaySchedule &schedule = shipped();
    const CalendarDate first = schedule.firstCoveredDay();
    const CalendarDate last = schedule.lastCoveredDay();
    // Asked before the walk, so the years still to be computed are worked out here.
    const std::int32_t total = schedule.workdays(first, last);
    std::int32_t walked = 0;
    for (CalendarDate day = first;; day = *day.addDays(1)) {
        walked += schedule.isWorkday(day) ? 1 : 0;
        // The day itself is in both spans, so it is taken off with walked and has to be added back
        // if worked. With a total of 10 and 4 walked up to a working day, the rest from that day
        // on is 10 - 4 + 1 = 7.
        if (schedule.workdays(first, day) != walked
            || schedule.workdays(day, last) != total - walked + (schedule.isWorkday(day) ? 1 : 0))
            QFAIL(qPrintable("disagrees on " + isoText(day)));
        if (day == last)
            break;
    }
    QCOMPARE(walked, total);
}

// A year in which the user's lines name 春节 is wholly the user's, and the shipped or computed days
// of that year no longer count. Without 春节, a line changes just its own day. Years outside the
// shipped and computed ones are covered when they are whole and join on without a gap; lines that
// cannot be used are counted as unused.
void TestWorkdaySchedule::userYears_data()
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
    // 2026-12-30 is a Wednesday and was worked, so the year loses one day: 248 - 1 = 247.
    QTest::newRow("one day of a shipped year corrected")
        << QByteArray("2026-12-30\t休\t测试") << everything << QDate(2026, 12, 30) << false << 247
        << "shipped" << 0;
    QTest::newRow("one day corrected, the year's others stay")
        << QByteArray("2026-12-30\t休\t测试") << everything << QDate(2026, 2, 17) << false << 247
        << "shipped" << 0;
    // By its festival the line belongs to 2027, but with no 春节 it replaces neither year: 2026
    // keeps its 春节 days and 2027 its shipped ones.
    QTest::newRow("a December 元旦 day corrects its day only")
        << QByteArray("2026-12-31\t休\t元旦") << everything << QDate(2026, 2, 17) << false << 247
        << "shipped" << 0;
    // README's example with that day: 2027 is the user's alone, 2026 keeps its holidays.
    const QByteArray newYear("2026-12-31\t休\t元旦\n2027-01-01\t休\t元旦\n2027-02-06\t班\t春节");
    // The 春节 line makes 2027 whole. Its 元旦 day falls in 2026 and takes one working day there, 248
    // - 1 = 247, while 2026 stays shipped.
    QTest::newRow("a December 元旦 day of a whole year, its day")
        << newYear << everything << QDate(2026, 12, 31) << false << 247 << "shipped" << 0;
    QTest::newRow("a December 元旦 day of a whole year, the year before stays")
        << newYear << everything << QDate(2026, 2, 17) << false << 247 << "shipped" << 0;
    // 2027 has 261 weekdays. 2027-01-01, a Friday, goes and 2027-02-06, a Saturday, is added, so
    // 261 remain. 2027-02-08 is a plain Monday now, as no shipped day of the year counts.
    QTest::newRow("a whole year replaces a shipped one")
        << newYear << everything << QDate(2027, 2, 8) << true << 261 << "user" << 0;
    // The user's 2006 has no day in December 2005, so the shipped make-up day of 2005-12-31 goes
    // too, and that Saturday is a rest day again. 2005 itself stays shipped.
    QTest::newRow("a whole year takes its December 元旦 days with it")
        << QByteArray("2006-01-01\t休\t元旦\n2006-01-29\t休\t春节") << everything
        << QDate(2005, 12, 31) << false << 250 << "shipped" << 0;
    // 2028 starts on a Saturday and has 260 weekdays. 2028-01-01 takes none of them and
    // 2028-01-26, a Wednesday, takes one: 259. The computed 国庆节 is gone, so Monday 2028-10-02 is
    // worked.
    QTest::newRow("a whole year replaces a computed one")
        << QByteArray("2028-01-01\t休\t元旦\n2028-01-26\t休\t春节") << everything
        << QDate(2028, 10, 2) << true << 259 << "user" << 0;
    // Naming 国庆节 does not replace the computed break: 2028-10-02 stays off, and 2028-10-09 is one
    // more day off.
    QTest::newRow("a computed year corrected")
        << QByteArray("2028-10-09\t休\t国庆节") << everything << QDate(2028, 10, 2) << false << 246
        << "computed" << 0;
    // 2029 has 261 weekdays and loses Tuesday 2029-02-13, which leaves 260. The computed 元旦 break
    // of 2030 may not take 2029-12-31 from a year that is the user's.
    QTest::newRow("a computed break stops at a whole year of the user's")
        << QByteArray("2029-02-13\t休\t春节") << everything << QDate(2029, 12, 31) << true << 260
        << "user" << 0;
    // 2003 has 261 weekdays. 2003-01-01, a Wednesday, takes one and 2003-02-01, a Saturday, none:
    // 260.
    QTest::newRow("a whole year before")
        << QByteArray("2003-01-01\t休\t元旦\n2003-02-01\t休\t春节") << "2003-01-01 2100-12-31"
        << QDate(2003, 1, 2) << true << 260 << "user" << 0;
    // 2003 joins on to the shipped 2004 and 2002 to 2003, so the covered span grows by both.
    QTest::newRow("two whole years before in a row")
        << QByteArray("2002-02-12\t休\t春节\n2003-02-01\t休\t春节") << "2002-01-01 2100-12-31"
        << QDate(2002, 2, 12) << false << 260 << "user" << 0;
    // 2102 starts on a Sunday and has 260 weekdays; 2102-02-17, a Friday, takes one.
    QTest::newRow("two whole years after the last in a row")
        << QByteArray("2101-01-29\t休\t春节\n2102-02-17\t休\t春节") << "2004-01-01 2102-12-31"
        << QDate(2102, 2, 17) << false << 259 << "user" << 0;
    // 2003 is not whole without 春节, so it is not covered, and its one line is unused.
    QTest::newRow("a year before without its 春节")
        << QByteArray("2003-01-01\t休\t元旦") << everything << QDate(2004, 1, 1) << false << 252
        << "shipped" << 1;
    // 2102 is whole, but 2101 is missing between it and 2100. The covered span has no holes, so
    // the line is unused.
    QTest::newRow("a gap leaves the year out")
        << QByteArray("2102-02-17\t休\t春节") << everything << QDate(2100, 12, 31) << true << 248
        << "computed" << 1;
    // The line belongs to 2101, which is not covered, but its date lies in 2100 and is changed
    // there: 248 - 1 = 247, and nothing is unused.
    QTest::newRow("a December 元旦 day of the year after the last")
        << QByteArray("2100-12-31\t休\t元旦") << everything << QDate(2100, 12, 31) << false << 247
        << "computed" << 0;
}

void TestWorkdaySchedule::userYears()
{
    QFETCH(QByteArray, user);
    QFETCH(QString, covered);
    QFETCH(QDate, day);
    QFETCH(bool, workday);
    QFETCH(int, yearWorkdays);
    QFETCH(QString, source);
    QFETCH(int, unused);
    const WorkdaySchedule schedule(mainland(),
                                   ::readSchedule(std::string_view(user.data(), user.size())).days);
    QCOMPARE(isoText(schedule.firstCoveredDay()) + " " + isoText(schedule.lastCoveredDay()),
             covered);
    QCOMPARE(schedule.isWorkday(date(day.year(), day.month(), day.day())), workday);
    QCOMPARE(schedule.workdays(date(day.year(), 1, 1), date(day.year(), 12, 31)), yearWorkdays);
    // The words follow the numeric order of YearSource. PartlyGiven has no word here and does not
    // come up, since just the days are passed on and not the estimates.
    static const char *const sources[] = {"shipped", "computed", "user"};
    QCOMPARE(sources[static_cast<int>(schedule.source(day.year()))], source);
    QCOMPARE(schedule.unusedUserDays().size(), std::size_t(unused));
}

// A computed break that reaches back across the year end (元旦 2030, from 2029-12-30 with
// 2029-12-29 worked) stops at a year that is not computed.
void TestWorkdaySchedule::computedBreakStopsAtAShippedYear()
{
    Region region = mainland();
    // The region hands out its published days through a function. Replacing it makes 2029 the one
    // shipped year and leaves the region's rules for computed years as they are.
    region.publishedDays
        = [] { return ::readSchedule("2029-01-01\t休\t元旦\n2029-02-13\t休\t春节").days; };
    const WorkdaySchedule schedule(region, {});
    QCOMPARE(isoText(schedule.firstCoveredDay()) + " " + isoText(schedule.lastCoveredDay()),
             "2029-01-01 2100-12-31");
    // Neither half of the break reaches into 2029: Monday the 31st stays worked and Saturday the
    // 29th is not made a workday. The break's days in 2030 still hold.
    QVERIFY(schedule.isWorkday(date(2029, 12, 31)));
    QVERIFY(!schedule.isWorkday(date(2029, 12, 29)));
    QVERIFY(!schedule.isWorkday(date(2030, 1, 1)));
    QVERIFY(schedule.computedYears(date(2029, 1, 1), date(2029, 12, 31)).empty());
    // A year is named as soon as the span touches it: one day of 2031 is enough. 2029 is touched
    // too but is shipped here.
    QCOMPARE(schedule.computedYears(date(2029, 12, 31), date(2031, 1, 1)),
             (std::vector{2030, 2031}));
}

// Statutory holidays count where they are rest days, on whatever source says so.
void TestWorkdaySchedule::statutoryRestDays_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QString>("statutory"); // each date once: each festival's | the shared dates'
    QTest::addColumn<bool>("complete");
    // The span starts the day after 中秋 2024, so the first three days of October are all it holds.
    QTest::newRow("as shipped") << QByteArray() << QDate(2024, 9, 18) << QDate(2024, 10, 31)
                                << "3: 国庆节3" << true;
    // A statutory holiday that the user marks as worked is no rest day, so it drops out of the
    // total and of its festival.
    QTest::newRow("a statutory day worked")
        << QByteArray("2024-10-02\t班\t测试") << QDate(2024, 9, 18) << QDate(2024, 10, 31)
        << "2: 国庆节2" << true;
    QTest::newRow("a day off of the user's is not statutory")
        << QByteArray("2024-10-08\t休\t测试") << QDate(2024, 9, 18) << QDate(2024, 10, 31)
        << "3: 国庆节3" << true;
    // The user's 2101 takes the covered span beyond 2100, but the span asked for ends within the
    // tables, so the count is complete.
    QTest::newRow("the last year of the law's tables")
        << QByteArray("2101-01-29\t休\t春节") << QDate(2100, 9, 1) << QDate(2100, 12, 31)
        << "4: 中秋节1 国庆节3" << true;
    // For 2101 there are no statutory dates to count. The numbers stay those of the row before,
    // and complete turns false to say that days may be missing.
    QTest::newRow("a whole year after them")
        << QByteArray("2101-01-29\t休\t春节") << QDate(2100, 9, 1) << QDate(2101, 12, 31)
        << "4: 中秋节1 国庆节3" << false;
    // A date of two festivals is one of each festival's and one of the shared ones, in every path
    // of the count: within one year, over two, and over the years between, summed or walked.
    QTest::newRow("中秋 on 国庆's first day, a published year")
        << QByteArray() << QDate(2020, 10, 1) << QDate(2020, 10, 8)
        << "3: 中秋节1 国庆节3 | 中秋节+国庆节1" << true;
    QTest::newRow("中秋 on 国庆's third day, a computed year")
        << QByteArray() << QDate(2028, 1, 1) << QDate(2028, 12, 31)
        << "12: 元旦1 春节4 清明节1 劳动节2 端午节1 国庆节3 中秋节1 | 中秋节+国庆节1" << true;
    // 2027 gives 1 + 3 = 4 from September on and 2028 gives 12, together 16. Festivals stand in
    // the order they first occur in the span, so 中秋节 and 国庆节 come before 元旦 here.
    QTest::newRow("the shared date in the last year of two")
        << QByteArray() << QDate(2027, 9, 1) << QDate(2028, 10, 3)
        << "16: 中秋节2 国庆节6 元旦1 春节4 清明节1 劳动节2 端午节1 | 中秋节+国庆节1" << true;
    // All 12 of 2028 and 2029-01-01 make 13; December 2027 adds none.
    QTest::newRow("the shared date's year between")
        << QByteArray() << QDate(2027, 12, 1) << QDate(2029, 1, 1)
        << "13: 元旦2 春节4 清明节1 劳动节2 端午节1 国庆节3 中秋节1 | 中秋节+国庆节1" << true;
    // Working on 2028-10-03 takes the date from both festivals: 中秋节 disappears, 国庆节 falls to 2,
    // and with no shared date left the bar goes as well.
    QTest::newRow("a shared date worked") << QByteArray("2028-10-03\t班\t测试") << QDate(2028, 9, 1)
                                          << QDate(2028, 10, 31) << "2: 国庆节2" << true;
    // The festivals add up to 1216, and less the 9 shared dates that is 1207. 97 years give 97
    // days of 元旦 and 291 of 国庆节. The order is again that of first occurrence, so 清明节 comes after
    // 国庆节.
    QTest::newRow("every year")
        << QByteArray() << QDate(2004, 1, 1) << QDate(2100, 12, 31)
        << "1207: 元旦97 春节367 劳动节181 国庆节291 清明节93 端午节93 中秋节93 "
           "抗战胜利70周年纪念日1 | 中秋节+国庆节9"
        << true;
}

void TestWorkdaySchedule::statutoryRestDays()
{
    QFETCH(QByteArray, user);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QString, statutory);
    QFETCH(bool, complete);
    const WorkdaySchedule schedule(mainland(),
                                   ::readSchedule(std::string_view(user.data(), user.size())).days);
    const StatutoryRestDays rest
        = schedule.statutoryRestDays(date(first.year(), first.month(), first.day()),
                                     date(last.year(), last.month(), last.day()));
    QCOMPARE(statutoryRestDaysText(rest), statutory);
    // Compared apart from the text, since the text looks the same whether or not the count is
    // complete.
    QCOMPARE(rest.complete, complete);
}

void TestWorkdaySchedule::computedYears_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QString>("years");
    QTest::newRow("shipped only") << QByteArray() << QDate(2004, 1, 1) << QDate(2027, 12, 31) << "";
    // The span takes in one day on each side of the border between shipped and computed years.
    QTest::newRow("the first computed day")
        << QByteArray() << QDate(2027, 12, 31) << QDate(2028, 1, 1) << "2028";
    QTest::newRow("several") << QByteArray() << QDate(2027, 6, 1) << QDate(2031, 1, 1)
                             << "2028 2029 2030 2031";
    QTest::newRow("a whole year of the user's is not computed")
        << QByteArray("2029-02-13\t休\t春节") << QDate(2027, 6, 1) << QDate(2031, 1, 1)
        << "2028 2030 2031";
    // The same date as in the row before, but another festival: without 春节 the year is just
    // corrected and remains computed.
    QTest::newRow("a corrected year still is")
        << QByteArray("2029-02-13\t休\t测试") << QDate(2029, 1, 1) << QDate(2029, 1, 1) << "2029";
    QTest::newRow("the last") << QByteArray() << QDate(2100, 12, 31) << QDate(2100, 12, 31)
                              << "2100";
    QTest::newRow("whole years after it are not")
        << QByteArray("2101-01-29\t休\t春节") << QDate(2100, 12, 31) << QDate(2101, 1, 1) << "2100";
}

void TestWorkdaySchedule::computedYears()
{
    QFETCH(QByteArray, user);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QString, years);
    const WorkdaySchedule schedule(mainland(),
                                   ::readSchedule(std::string_view(user.data(), user.size())).days);
    QStringList found;
    for (const int year : schedule.computedYears(date(first.year(), first.month(), first.day()),
                                                 date(last.year(), last.month(), last.day())))
        found << QString::number(year);
    QCOMPARE(found.join(' '), years);
}

void TestWorkdaySchedule::answersDoNotDependOnTheOrderAsked_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::newRow("nothing of the user's") << QByteArray();
    // A whole year of the user's between computed ones: 2030's 元旦 break stops at 2029's end.
    QTest::newRow("a whole computed year, a corrected one")
        << QByteArray("2029-02-13\t休\t春节\n2031-10-09\t休\t国庆节\n2027-12-31\t休\t测试");
}

// A computed year is worked out when a question first needs it: whichever year is asked first,
// every answer is the same, and a listed day once handed out stays where it is.
void TestWorkdaySchedule::answersDoNotDependOnTheOrderAsked()
{
    QFETCH(QByteArray, user);
    const std::vector<ListedDay> userDays
        = readSchedule(std::string_view(user.data(), user.size())).days;
    std::vector<int> years;
    // Asked year by year from the first to the last, this schedule supplies the expected answers
    // for the others.
    const WorkdaySchedule inOrder(mainland(), userDays);
    for (int year = inOrder.firstCoveredDay().year(); year <= inOrder.lastCoveredDay().year();
         ++year)
        years.push_back(year);
    std::map<int, QString> expected;
    for (const int year : years)
        expected[year] = yearText(inOrder, year);
    // Several years at once, over shipped and computed ones.
    const CalendarDate someFirst = date(2026, 6, 1);
    const CalendarDate someLast = date(2031, 6, 30);
    const CalendarDate everyFirst = inOrder.firstCoveredDay();
    const CalendarDate everyLast = inOrder.lastCoveredDay();
    const std::int32_t someWorkdays = inOrder.workdays(someFirst, someLast);
    const QString someStatutory = statutoryText(inOrder, someFirst, someLast);
    const std::int32_t everyWorkday = inOrder.workdays(everyFirst, everyLast);
    const QString everyStatutory = statutoryText(inOrder, everyFirst, everyLast);

    std::vector<int> shuffled = years;
    // The fixed seed gives the same order in each run with one standard library. Another library
    // may shuffle differently, so a failure can depend on the platform.
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(29));
    std::vector<int> backwards(years.rbegin(), years.rend());
    for (const std::vector<int> &order : {shuffled, backwards}) {
        const WorkdaySchedule schedule(mainland(), userDays);
        const CalendarDate october1 = date(order.front(), 10, 1);
        // The first question to the new schedule goes to the order's first year, which is 2100
        // when going backwards. The pointer is kept to be compared once the other years have been
        // worked out.
        const ListedDay *early = schedule.listed(october1);
        // Asked while hardly any year is worked out, so the counts have to bring in the computed
        // years of the span themselves.
        QCOMPARE(schedule.workdays(someFirst, someLast), someWorkdays);
        QCOMPARE(statutoryText(schedule, someFirst, someLast), someStatutory);
        for (const int year : order)
            QCOMPARE(yearText(schedule, year), expected[year]);
        // Compares the addresses, not the contents: working out further years must not move a
        // listed day, because callers may still hold the pointer.
        QCOMPARE(schedule.listed(october1), early);
        QCOMPARE(schedule.workdays(everyFirst, everyLast), everyWorkday);
        QCOMPARE(statutoryText(schedule, everyFirst, everyLast), everyStatutory);
    }
    // Everything asked first, before any single year.
    const WorkdaySchedule counted(mainland(), userDays);
    // A third schedule gets the span of all covered years as its very first question. The single
    // years must then give the same answers as when they were asked one by one.
    QCOMPARE(statutoryText(counted, everyFirst, everyLast), everyStatutory);
    QCOMPARE(counted.workdays(everyFirst, everyLast), everyWorkday);
    for (const int year : years)
        QCOMPARE(yearText(counted, year), expected[year]);
    QCOMPARE(counted.workdays(someFirst, someLast), someWorkdays);
    QCOMPARE(statutoryText(counted, someFirst, someLast), someStatutory);
}

// 2028's 元旦 as a notice gives it, the other festivals marked as the rules' estimate; the
// estimates' own days count for nothing, the rules give them.
const char *const partly2028 = "2027-12-31\t休\t元旦\n"
                               "2028-01-01\t休\t元旦\n"
                               "2028-01-02\t休\t元旦\n"
                               "2028-01-20\t休\t春节\t推算\n"
                               "2028-05-20\t休\t劳动节\t推算\n";

// One estimate among a year's lines makes the year partly given: the festivals its other lines
// name are taken as they stand, and the rules compute the rest.
void TestWorkdaySchedule::partlyGivenYear_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("source"); // of 2028
    QTest::addColumn<QStringList>("computed"); // its festivals computed
    QTest::addColumn<QString>("given"); // those the rules would arrange that the file gives
    // An entry is the date and then a dash if the day is not listed, or else its kind and
    // festival, with "estimate" after a computed day.
    QTest::addColumn<QStringList>("days"); // listed or not, and an estimate or not
    // 2028-01-20 is in the file as an estimate and is not listed, while 2028-01-25 is not in the
    // file and comes from the rules. 2028-01-03 would be in the computed 元旦 break, but the given
    // 元旦 ends on the 2nd.
    const QStringList days{"2027-12-31 休 元旦", "2028-01-03 -", "2028-01-25 休 春节 estimate",
                           "2028-05-01 休 劳动节 estimate", "2028-01-20 -"};
    QTest::newRow("元旦 given, the rest computed")
        << partly2028 << "partly given"
        << QStringList{"春节", "清明节", "劳动节", "端午节", "国庆节"} << "元旦" << days;
    // A make-up workday is enough to give the festival. The rules then add no 端午节 day at all, so
    // 2028-05-29 is an ordinary day.
    QTest::newRow("a festival the user's lines name is theirs, also without days of its own")
        << QString(partly2028) + "2028-06-05\t班\t端午节\n"
        << "partly given" << QStringList{"春节", "清明节", "劳动节", "国庆节"} << "元旦 端午节"
        << days + QStringList{"2028-05-29 -", "2028-06-05 班 端午节"};
    // 春节 among the user's lines makes a year whole, but not one with estimates.
    QTest::newRow("春节 given, not whole")
        << QString(partly2028) + "2028-01-26\t休\t春节\n"
        << "partly given" << QStringList{"清明节", "劳动节", "端午节", "国庆节"} << "元旦 春节"
        << QStringList{"2028-01-25 -", "2028-01-26 休 春节", "2028-05-01 休 劳动节 estimate"};
    // Without an estimate the year remains computed with all its festivals, so none is reported as
    // given. The computed break still reaches 2028-01-03, although the user's line names 元旦.
    QTest::newRow("without estimates, as before: 元旦 changes its days only")
        << "2028-01-01\t休\t元旦\n"
        << "computed" << QStringList{"元旦", "春节", "清明节", "劳动节", "端午节", "国庆节"} << ""
        << QStringList{"2028-01-03 休 元旦 estimate", "2028-01-25 休 春节 estimate"};
    // The expected source is that of 2028, which this file does not touch. The 2027 day is the
    // shipped one and so carries no estimate mark.
    QTest::newRow("estimates in a shipped year say nothing")
        << "2027-02-06\t休\t春节\t推算\n"
        << "computed" << QStringList{"元旦", "春节", "清明节", "劳动节", "端午节", "国庆节"} << ""
        << QStringList{"2027-02-06 休 春节"};
}

void TestWorkdaySchedule::partlyGivenYear()
{
    QFETCH(QString, file);
    QFETCH(QString, source);
    QFETCH(QStringList, computed);
    QFETCH(QString, given);
    QFETCH(QStringList, days);
    const QByteArray text = file.toUtf8();
    const ScheduleReading reading = readSchedule(std::string_view(text.data(), text.size()));
    // A line with a mistake in the table would be dropped by the reader, and the row would then
    // describe another file than it seems to.
    QCOMPARE(reading.errorCount, std::size_t(0));
    // The estimates go in apart from the days; it is their presence that lets a year be partly
    // given.
    const WorkdaySchedule schedule(mainland(), reading.days, reading.estimates);
    QCOMPARE(schedule.source(2028) == YearSource::PartlyGiven    ? "partly given"
                 : schedule.source(2028) == YearSource::Computed ? "computed"
                                                                 : "other",
             source);
    QStringList festivals;
    for (const std::string &festival : schedule.computedFestivals(2028))
        festivals << QString::fromStdString(festival);
    QCOMPARE(festivals, computed);
    // One year more on each side, so a neighbour of 2028 wrongly reported as partly given would
    // show.
    const std::vector<PartlyGivenYear> partly
        = schedule.partlyGivenYears(date(2027, 1, 1), date(2029, 12, 31));
    const auto joined = [](const std::vector<std::string> &names) {
        QStringList texts;
        for (const std::string &name : names)
            texts << QString::fromStdString(name);
        return texts.join(' ');
    };
    // For a year that is not partly given the list must be empty, also when the user's lines name
    // a festival.
    QCOMPARE(joined(schedule.givenFestivals(2028)), given);
    if (source == "partly given") {
        QCOMPARE(partly.size(), std::size_t(1));
        QCOMPARE(partly.front().year, 2028);
        QCOMPARE(partly.front().festivalsComputed, schedule.computedFestivals(2028));
        QCOMPARE(joined(partly.front().festivalsGiven), given);
    } else
        QVERIFY(partly.empty());
    // 2028 is reported in one of the two lists and not in both: a partly given year is left out of
    // the computed ones. 2029 is computed in either case.
    QVERIFY(schedule.computedYears(date(2027, 1, 1), date(2029, 12, 31))
            == (source == "partly given" ? std::vector<int>{2029} : std::vector<int>{2028, 2029}));
    for (const QString &day : days) {
        const QString iso = day.section(' ', 0, 0);
        // Cuts the date by position: "2028-01-25" gives 2028 from the left, 01 from position 5 and
        // 25 from the right.
        const CalendarDate at
            = date(iso.left(4).toInt(), iso.mid(5, 2).toInt(), iso.right(2).toInt());
        const ListedDay *listed = schedule.listed(at);
        QString found = iso;
        if (!listed)
            found += " -";
        else
            found += QString(listed->kind == ListedKind::DayOff ? " 休 " : " 班 ")
                + QString::fromStdString(listed->festival)
                + (schedule.isEstimate(*listed) ? " estimate" : "");
        // Built in the same form as the entry, so one comparison covers the kind, the festival and
        // the estimate mark.
        QCOMPARE(found, day);
    }
}

// Runs the tests without an application object, as they need no event loop. The .moc include
// belongs to the class with Q_OBJECT defined above.
QTEST_APPLESS_MAIN(TestWorkdaySchedule)
#include "tst_workdayschedule.moc"
