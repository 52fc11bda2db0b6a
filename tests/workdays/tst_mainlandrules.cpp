/*
 * Checks the rules that work out a year's breaks and make-up days, and the statutory days beneath
 * them. Computed years are compared with the shipped notices of 2025 to 2027, with breaks written
 * out by hand for later years, and with what the law demands of each year from 2028 to 2100. The
 * helpers turn lists of days into a line of text, so that expected values can be written in the
 * rows and a failure shows both sides. festivalText() picks out one festival's days and
 * everyDayText() keeps the whole list in its order.
 */
#include "workdays/mainland.h"
#include "workdays/mainlandrules.h"
#include "workdays/schedulefile.h"
#include "workdays/workdayschedule.h"

#include <QDate>
#include <QStringList>
#include <QTest>

#include <map>
#include <set>

namespace {

CalendarDate date(int year, int month, int day)
{
    // value() throws where fromYmd() gives no date, so a mistyped date stops the test instead of
    // passing as another day.
    return CalendarDate::fromYmd(year, month, day).value();
}

QString isoText(CalendarDate day)
{
    return QDate(day.year(), day.month(), day.day()).toString(Qt::ISODate);
}

CalendarDate fromIso(const QString &text)
{
    // Text that is no ISO date gives an invalid QDate, whose year, month and day are all 0.
    const QDate day = QDate::fromString(text, Qt::ISODate);
    return date(day.year(), day.month(), day.day());
}

const std::vector<ListedDay> &shipped()
{
    // Loaded on the first call and kept until the program ends, so the many rows that compare with
    // it share one list and the reference stays valid.
    static const std::vector<ListedDay> days = shippedDays();
    return days;
}

std::vector<ListedDay> rulesOf(int year)
{
    // For years from 1900 to 2100; outside them there is no arrangement and value() throws.
    return provisionalArrangement(year).value();
}

// A year's arrangement as its notice lists it: a 元旦 line dated in December belongs to the
// year after.
std::vector<ListedDay> publishedYear(int year)
{
    std::vector<ListedDay> days;
    for (const ListedDay &day : shipped()) {
        // A 元旦 line dated 2029-12-30 counts for 2030 (2029 + 1), and is left out when 2029 is
        // asked for. December days of another festival would stay in their own year.
        const bool nextNewYear = day.festival == "元旦" && day.date.month() == 12;
        if (day.date.year() + (nextNewYear ? 1 : 0) == year)
            days.push_back(day);
    }
    return days;
}

// One festival's days: its days off as runs "first–last" (or one day), then 班 and the make-up
// days, e.g. "2025-05-31–2025-06-02" or "2027-05-01–2027-05-05 班 2027-05-08".
QString festivalText(const std::vector<ListedDay> &days, const QString &festival)
{
    QStringList runs;
    QStringList makeUpDays;
    // A value in runFirst means that a run is open. runLast is read only while one is, so what it
    // still holds after a run has ended does no harm.
    std::optional<CalendarDate> runFirst;
    std::optional<CalendarDate> runLast;
    // Does nothing when no run is open, so it can be called before the first day and after a list
    // without days off.
    const auto endRun = [&] {
        if (runFirst)
            runs << (runFirst == runLast ? isoText(*runFirst)
                                         : isoText(*runFirst) + "–" + isoText(*runLast));
        runFirst.reset();
    };
    for (const ListedDay &day : days) {
        if (QString::fromStdString(day.festival) != festival)
            continue;
        // A make-up day is set aside and does not itself end a run; the gap in dates before the
        // next day off does.
        if (day.kind == ListedKind::MakeUpWorkday) {
            makeUpDays << isoText(day.date);
            continue;
        }
        // Needs the days in date order. In 2036 the 4th of October goes by 中秋节 and is skipped, so
        // for 国庆节 the 5th does not follow the 3rd: the run 10-01 to 10-03 ends and a new one
        // starts at 10-05.
        if (!runFirst || day.date != *runLast->addDays(1)) {
            endRun();
            runFirst = day.date;
        }
        runLast = day.date;
    }
    // The last run has no later day to end it.
    endRun();
    if (!makeUpDays.isEmpty())
        runs << "班 " + makeUpDays.join(' ');
    // A festival without days gives an empty text, which is what the row for 中秋节 in 2028 expects.
    return runs.join(' ');
}

QString everyDayText(const std::vector<ListedDay> &days)
{
    // Takes in date, kind, name and order, e.g. "2025-05-01 休 劳动节", so two equal texts mean the
    // same list day by day.
    QStringList texts;
    for (const ListedDay &day : days)
        texts << isoText(day.date) + (day.kind == ListedKind::DayOff ? " 休 " : " 班 ")
                + QString::fromStdString(day.festival);
    return texts.join("; ");
}

std::vector<StatutoryDay> statutoryDaysBetween(CalendarDate first, CalendarDate last)
{
    std::vector<StatutoryDay> days;
    // Whole years are worked out and then cut to the two dates, both of which count. A first date
    // after the last gives an empty list.
    for (int year = first.year(); year <= last.year(); ++year) {
        const std::vector<StatutoryDay> yearDays = statutoryDays(year).value();
        for (const StatutoryDay &day : yearDays) {
            if (day.date >= first && day.date <= last)
                days.push_back(day);
        }
    }
    return days;
}

} // namespace

// The slot statutoryDays() hides the free function of that name inside this class, so members must
// write ::statutoryDays to reach the rules. Each slot ending in _data fills the rows for the slot
// named without it.
class TestMainlandRules : public QObject
{
    Q_OBJECT

private slots:
    void published2027_data();
    void published2027();
    void published2027AsAWhole();
    void rulesGive2025AsPublished();
    void rulesGiveEachFestivalBut2026And2027SpringFestival_data();
    void rulesGiveEachFestivalBut2026And2027SpringFestival();
    void computedBreaks_data();
    void computedBreaks();
    void computedYearsKeepTheLaw();
    void onlyTheCalendarTablesYears();
    void statutoryDays_data();
    void statutoryDays();
    void statutoryDayCounts_data();
    void statutoryDayCounts();
};

// The days of 国办发明电〔2026〕10号.
void TestMainlandRules::published2027_data()
{
    QTest::addColumn<QString>("festival");
    QTest::addColumn<QString>("days");
    QTest::newRow("元旦") << "元旦"
                          << "2027-01-01–2027-01-03";
    // Friday the 5th and the five weekdays from the 8th to the 12th are off; the two Sundays
    // worked leave four, the statutory days of 春节.
    QTest::newRow("春节") << "春节"
                          << "2027-02-05–2027-02-13 班 2027-01-31 2027-02-14";
    QTest::newRow("清明节") << "清明节"
                            << "2027-04-03–2027-04-05";
    QTest::newRow("劳动节") << "劳动节"
                            << "2027-05-01–2027-05-05 班 2027-05-08";
    QTest::newRow("端午节") << "端午节"
                            << "2027-06-09";
    QTest::newRow("中秋节") << "中秋节"
                            << "2027-09-15";
    QTest::newRow("国庆节") << "国庆节"
                            << "2027-10-01–2027-10-07 班 2027-09-26 2027-10-09";
}

void TestMainlandRules::published2027()
{
    QFETCH(QString, festival);
    QFETCH(QString, days);
    QCOMPARE(festivalText(publishedYear(2027), festival), days);
}

// Nothing else is listed in 2027, so every other day goes by its weekday.
void TestMainlandRules::published2027AsAWhole()
{
    // Days off and make-up days together: 元旦 3, 春节 11, 清明节 3, 劳动节 6, 端午节 1, 中秋节 1, 国庆节 9.
    QCOMPARE(publishedYear(2027).size(), std::size_t(34));
    const WorkdaySchedule schedule(mainland(), {});
    QCOMPARE(schedule.lastShippedYear(), 2027);
    // 2027 has 261 weekdays. The breaks take 13 of them once the make-up days are counted back in,
    // which leaves 248.
    QCOMPARE(schedule.workdays(date(2027, 1, 1), date(2027, 12, 31)), 248);
}

void TestMainlandRules::rulesGive2025AsPublished()
{
    // 2025 can be compared whole, 春节 included; for 2026 and 2027 the rows below go festival by
    // festival.
    QCOMPARE(everyDayText(rulesOf(2025)), everyDayText(publishedYear(2025)));
}

// Both notices gave 春节 nine days, one more than the rules.
void TestMainlandRules::rulesGiveEachFestivalBut2026And2027SpringFestival_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("festival");
    for (const int year : {2026, 2027}) {
        // 春节 is left out on purpose; the other six in two years make twelve rows.
        for (const char *festival : {"元旦", "清明节", "劳动节", "端午节", "中秋节", "国庆节"})
            QTest::addRow("%d %s", year, festival) << year << QString(festival);
    }
}

void TestMainlandRules::rulesGiveEachFestivalBut2026And2027SpringFestival()
{
    QFETCH(int, year);
    QFETCH(QString, festival);
    QCOMPARE(festivalText(rulesOf(year), festival), festivalText(publishedYear(year), festival));
}

void TestMainlandRules::computedBreaks_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("festival");
    QTest::addColumn<QString>("days");
    // The statutory day falls on a weekend, so the Monday after is off in its place and no weekend
    // is worked for it.
    QTest::newRow("Art. 6: 元旦 on a Saturday, made up on Monday") << 2028 << "元旦"
                                                                   << "2028-01-01–2028-01-03";
    // The arrangement of 2034 starts with a day dated in 2033, so a day's own year does not tell
    // which arrangement it belongs to.
    QTest::newRow("Art. 6: 元旦 on a Sunday, from the Saturday before") << 2034 << "元旦"
                                                                        << "2033-12-31–2034-01-02";
    QTest::newRow("Art. 6: 端午 on a Sunday") << 2028 << "端午节"
                                              << "2028-05-27–2028-05-29";
    QTest::newRow("Art. 6: 清明 on a Saturday") << 2031 << "清明节"
                                                << "2031-04-05–2031-04-07";
    QTest::newRow("Wednesday: 清明 alone") << 2029 << "清明节"
                                           << "2029-04-04";
    QTest::newRow("Wednesday: 端午 alone") << 2030 << "端午节"
                                           << "2030-06-05";
    QTest::newRow("Wednesday: 元旦 alone") << 2031 << "元旦"
                                           << "2031-01-01";
    QTest::newRow("Wednesday: 中秋 alone, 国庆 apart") << 2034 << "中秋节"
                                                       << "2034-09-27";
    // Sunday the 2nd to Tuesday the 4th are off. That takes two weekdays, and the Saturday worked
    // gives one back, which leaves the one statutory day.
    QTest::newRow("Tuesday: from Sunday, the Saturday before worked")
        << 2028 << "清明节"
        << "2028-04-02–2028-04-04 班 2028-04-01";
    // The mirror of the Tuesday case: Friday is the extra day off, and the Sunday after the break
    // pays for it.
    QTest::newRow("Thursday: to Saturday, the Sunday after worked")
        << 2030 << "中秋节"
        << "2030-09-12–2030-09-14 班 2030-09-15";
    // Two of the three days off and the make-up day lie in 2029, yet all belong to the arrangement
    // of 2030.
    QTest::newRow("元旦 on a Tuesday, from the December before")
        << 2030 << "元旦"
        << "2029-12-30–2030-01-01 班 2029-12-29";
    // From Saturday to Saturday: of the eight days five are weekdays, so one make-up day leaves
    // four.
    QTest::newRow("春节 from 除夕, three weekend days and one make-up")
        << 2030 << "春节"
        << "2030-02-02–2030-02-09 班 2030-02-10";
    // From Tuesday to Tuesday the eight days hold one weekend and six weekdays, so two make-up
    // days are needed to leave four.
    QTest::newRow("春节 from 除夕, two make-ups")
        << 2028 << "春节"
        << "2028-01-25–2028-02-01 班 2028-01-23 2028-02-05";
    // In this and the next three rows the five days hold a whole weekend. Three weekdays are off
    // and one weekend day is worked, which leaves the two statutory days.
    QTest::newRow("劳动节 on a Sunday, from the Saturday before")
        << 2033 << "劳动节"
        << "2033-04-30–2033-05-04 班 2033-05-07";
    QTest::newRow("劳动节 on a Monday, from the Saturday before")
        << 2028 << "劳动节"
        << "2028-04-29–2028-05-03 班 2028-05-06";
    QTest::newRow("劳动节 on a Tuesday, from the Saturday before")
        << 2029 << "劳动节"
        << "2029-04-28–2029-05-02 班 2029-05-05";
    QTest::newRow("劳动节 on a Wednesday, from 5月1日") << 2030 << "劳动节"
                                                        << "2030-05-01–2030-05-05 班 2030-04-28";
    // Monday to Sunday takes five weekdays; two made up leave the three of 国庆节.
    QTest::newRow("国庆 alone, one make-up each side")
        << 2029 << "国庆节"
        << "2029-10-01–2029-10-07 班 2029-09-30 2029-10-13";
    // Sunday to Sunday takes five weekdays. With 09-30 worked four are left: three for 国庆节 and one
    // for 中秋节, though all the days go by the one name.
    QTest::newRow("中秋 on one of 国庆's days: eight days by 国庆's name")
        << 2028 << "国庆节"
        << "2028-10-01–2028-10-08 班 2028-09-30";
    QTest::newRow("中秋 on one of 国庆's days: no day by 中秋's name") << 2028 << "中秋节"
                                                                       << "";
    QTest::newRow("中秋 after 国庆's days, inside the eight") << 2036 << "中秋节"
                                                              << "2036-10-04";
    // 中秋节 keeps the 4th for itself, so the days by 国庆节's name fall into two runs.
    QTest::newRow("中秋 after 国庆's days: the rest by 国庆's name")
        << 2036 << "国庆节"
        << "2036-10-01–2036-10-03 2036-10-05–2036-10-08 班 2036-09-28 2036-10-11";
    QTest::newRow("中秋 on 9月30日 starts the eight") << 2050 << "中秋节"
                                                      << "2050-09-30";
    // The eight days start with 中秋节 on 09-30, so they end on 10-07 and not on 10-08.
    QTest::newRow("中秋 on 9月30日: 国庆 to 10月7日")
        << 2050 << "国庆节"
        << "2050-10-01–2050-10-07 班 2050-09-25 2050-10-08";
    // The eight days run from 09-29 to 10-06. 09-30, between the two festivals, goes by 国庆节's
    // name.
    QTest::newRow("中秋 on 9月29日, the first day that meets 国庆")
        << 2088 << "国庆节"
        << "2088-09-30–2088-10-06 班 2088-09-26 2088-10-09";
    // One day earlier than the row above and the two no longer join: 09-28 is a Sunday, so the
    // break is its weekend and the Monday after.
    QTest::newRow("中秋 on 9月28日 is a break of its own") << 2042 << "中秋节"
                                                           << "2042-09-27–2042-09-29";
    // 中秋节 holds 09-27 to 09-29, so Sunday 09-28 cannot be worked. The make-up day before 国庆节 moves
    // back a week to Sunday 09-21.
    QTest::newRow("make-up days pass over the weekend another break holds")
        << 2042 << "国庆节"
        << "2042-10-01–2042-10-07 班 2042-09-21 2042-10-11";
}

void TestMainlandRules::computedBreaks()
{
    QFETCH(int, year);
    QFETCH(QString, festival);
    QFETCH(QString, days);
    QCOMPARE(festivalText(rulesOf(year), festival), days);
}

// Every year the rules are asked for: each statutory day is off (Art. 2), the year's breaks cost
// exactly its 13 statutory days of work, the weekends made up included (Art. 6), make-up days are
// weekends, and no one works more than six days in a row around a break (Art. 7).
void TestMainlandRules::computedYearsKeepTheLaw()
{
    // One map for all the years, since an arrangement can reach into the December before. It also
    // catches a date that two neighbouring years both list.
    std::map<CalendarDate, ListedKind> listed;
    for (int year = 2028; year <= 2100; ++year) {
        const std::vector<ListedDay> days = rulesOf(year);
        // A weekday off costs 1, a weekend day off 0, and a make-up day gives 1 back.
        int workdaysLost = 0;
        for (const ListedDay &day : days) {
            if (!listed.emplace(day.date, day.kind).second)
                QFAIL(qPrintable("listed twice: " + isoText(day.date)));
            if (day.kind == ListedKind::MakeUpWorkday && !isWeekend(day.date))
                QFAIL(qPrintable("make-up day on a weekday: " + isoText(day.date)));
            if (day.kind == ListedKind::DayOff)
                workdaysLost += isWeekend(day.date) ? 0 : 1;
            else
                --workdaysLost;
        }
        // 元旦 1, 春节 4, 清明节 1, 劳动节 2, 端午节 1, 中秋节 1 and 国庆节 3.
        QCOMPARE(workdaysLost, 13);
        const std::vector<StatutoryDay> statutory = ::statutoryDays(year).value();
        for (const StatutoryDay &day : statutory) {
            // Looked up after all the year's days are in the map, so that their order plays no
            // part.
            const auto found = listed.find(day.date);
            if (found == listed.end() || found->second != ListedKind::DayOff)
                QFAIL(qPrintable("statutory day not off: " + isoText(day.date)));
        }
    }
    // Counted in a second pass over the whole span, because a run of working days can cross from
    // one year into the next.
    int inARow = 0;
    for (CalendarDate day = date(2028, 1, 1); day <= date(2100, 12, 31); day = *day.addDays(1)) {
        const auto found = listed.find(day);
        // A listed day goes by its kind, whatever its weekday; the others go by the weekday alone.
        const bool worked
            = found != listed.end() ? found->second == ListedKind::MakeUpWorkday : !isWeekend(day);
        inARow = worked ? inARow + 1 : 0;
        // Six is still allowed: in 2030 the make-up Sunday 09-15 and the weekdays 09-16 to 09-20
        // come to exactly that.
        if (inARow > 6)
            QFAIL(qPrintable("seven working days in a row up to " + isoText(day)));
    }
}

void TestMainlandRules::onlyTheCalendarTablesYears()
{
    // The first and last years covered, and the year beyond each, for both functions: outside the
    // range they return no value, so a caller has to check before using it.
    QVERIFY(provisionalArrangement(1900));
    QVERIFY(provisionalArrangement(2100));
    QVERIFY(!provisionalArrangement(1899));
    QVERIFY(!provisionalArrangement(2101));
    QVERIFY(::statutoryDays(1900));
    QVERIFY(::statutoryDays(2100));
    QVERIFY(!::statutoryDays(1899));
    QVERIFY(!::statutoryDays(2101));
}

void TestMainlandRules::statutoryDays_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("days");
    QTest::newRow("until 2007: 春节 正月初一 to 初三")
        << "2007-02-01"
        << "2007-02-28"
        << "2007-02-18 春节; 2007-02-19 春节; 2007-02-20 春节";
    // The window opens in April to show that no 清明节 is listed before 2008.
    QTest::newRow("until 2007: 劳动节 three days, no 清明")
        << "2007-04-01"
        << "2007-05-31"
        << "2007-05-01 劳动节; 2007-05-02 劳动节; 2007-05-03 劳动节";
    QTest::newRow("513: 春节 from 除夕") << "2008-02-01"
                                         << "2008-02-29"
                                         << "2008-02-06 春节; 2008-02-07 春节; 2008-02-08 春节";
    QTest::newRow("513: 清明, 劳动节 one day, 端午") << "2008-04-01"
                                                     << "2008-06-30"
                                                     << "2008-04-04 清明节; 2008-05-01 劳动节; "
                                                        "2008-06-08 端午节";
    // This row and the next stand on either side of a change of law: 春节 starts on 除夕 in 2013 and
    // on 正月初一 in 2014, where 01-30 is inside the window but not listed.
    QTest::newRow("513 to its last year") << "2013-02-01"
                                          << "2013-02-28"
                                          << "2013-02-09 春节; 2013-02-10 春节; 2013-02-11 春节";
    QTest::newRow("644: 春节 from 正月初一") << "2014-01-30"
                                             << "2014-02-06"
                                             << "2014-01-31 春节; 2014-02-01 春节; 2014-02-02 春节";
    QTest::newRow("644: 2015-09-03") << "2015-09-01"
                                     << "2015-09-30"
                                     << "2015-09-03 "
                                        "抗战胜利70周年纪念日; "
                                        "2015-09-27 中秋节";
    // The shared date is listed twice, 中秋节 first, and the comparison holds the list to that order.
    QTest::newRow("644: 中秋 on 国庆's first day, a day of both")
        << "2020-09-30"
        << "2020-10-08"
        << "2020-10-01 中秋节; 2020-10-01 国庆节; 2020-10-02 国庆节; 2020-10-03 国庆节";
    QTest::newRow("795: 春节 from 除夕, four days")
        << "2025-01-27"
        << "2025-02-04"
        << "2025-01-28 春节; 2025-01-29 春节; 2025-01-30 春节; 2025-01-31 春节";
    QTest::newRow("795: 劳动节 two days") << "2025-04-30"
                                          << "2025-05-05"
                                          << "2025-05-01 劳动节; 2025-05-02 劳动节";
    // The break runs to 06-02, inside the window, but the Monday given in place of the Saturday is
    // no statutory day.
    QTest::newRow("a weekend statutory day counts, its make-up day does not")
        << "2025-05-30"
        << "2025-06-03"
        << "2025-05-31 端午节";
}

void TestMainlandRules::statutoryDays()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, days);
    QStringList texts;
    for (const StatutoryDay &day : statutoryDaysBetween(fromIso(first), fromIso(last)))
        texts << isoText(day.date) + " " + QString::fromStdString(day.festival);
    QCOMPARE(texts.join("; "), days);
}

void TestMainlandRules::statutoryDayCounts_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("counts"); // days, then each festival's in the order they first come
    QTest::newRow("until 2007") << "2004-01-01"
                                << "2007-12-31"
                                << "40: 元旦4 春节12 劳动节12 国庆节12";
    // The festivals add up to 66, the dates to 65, because 2009-10-03 belongs to two of them.
    QTest::newRow("513, 中秋 on 10月3日 in 2009") << "2008-01-01"
                                                  << "2013-12-31"
                                                  << "65: 元旦6 春节18 清明节6 劳动节6 端午节6 "
                                                     "中秋节6 国庆节18";
    // Again one date less than the sum of the festivals, 122, for 2020-10-01.
    QTest::newRow("644, with 2015-09-03 and 中秋 on 10月1日 in 2020")
        << "2014-01-01"
        << "2024-12-31"
        << "121: 元旦11 春节33 清明节11 劳动节11 端午节11 中秋节11 国庆节33 "
           "抗战胜利70周年纪念日1";
    // 国庆节 stands before 中秋节 because in 2025, the first year counted, 中秋节 comes after 10-01.
    QTest::newRow("795") << "2025-01-01"
                         << "2027-12-31"
                         << "39: 元旦3 春节12 清明节3 劳动节6 端午节3 国庆节9 中秋节3";
    QTest::newRow("across 2007 and 2008") << "2007-10-01"
                                          << "2008-05-31"
                                          << "9: 国庆节3 元旦1 春节3 清明节1 劳动节1";
    // The last date counts: 端午节 on 2025-05-31 is the second of its two days.
    QTest::newRow("across 2024 and 2025") << "2024-05-01"
                                          << "2025-05-31"
                                          << "15: 劳动节3 端午节2 中秋节1 国庆节3 元旦1 春节4 "
                                             "清明节1";
    // The window lies between 元旦 and the first day of 春节. The blank after the colon stays when no
    // festival follows.
    QTest::newRow("none") << "2025-01-02"
                          << "2025-01-27"
                          << "0: ";
}

void TestMainlandRules::statutoryDayCounts()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, counts);
    // A set, so that a date of two festivals counts once, while perFestival counts it for each of
    // them.
    std::set<CalendarDate> days;
    // The map sorts by name, so the order in which the festivals first come is kept apart.
    QStringList order;
    std::map<QString, int> perFestival;
    for (const StatutoryDay &day : statutoryDaysBetween(fromIso(first), fromIso(last))) {
        days.insert(day.date);
        const QString festival = QString::fromStdString(day.festival);
        if (!order.contains(festival))
            order << festival;
        ++perFestival[festival];
    }
    QStringList texts;
    for (const QString &festival : order)
        texts << festival + QString::number(perFestival[festival]);
    QCOMPARE(QString::number(days.size()) + ": " + texts.join(' '), counts);
}

QTEST_APPLESS_MAIN(TestMainlandRules)
#include "tst_mainlandrules.moc"
