/*
 * Checks the mainland festival table and its lookups against the days of the shipped notices.
 * Statutory days worked out for each year from 2004 to 2027 are looked up in the published list by
 * date, and the names in that list are looked up in the table. Rows of data then try the day each
 * festival hangs on, the words that stand for a festival, and the reader that the region hands
 * out. Each slot builds what it needs, so they can run in any order.
 */
#include "tests/support/verdicttext.h"
#include "workdays/holidaynotice.h"
#include "workdays/mainland.h"
#include "workdays/mainlandfestivals.h"
#include "workdays/mainlandrules.h"
#include "workdays/schedulefile.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <set>

class TestMainlandFestivals : public QObject
{
    Q_OBJECT

private slots:
    void statutoryDaysAreDaysOffAsPublished();
    void everyPublishedNameIsAFestival();
    void anchorDays_data();
    void anchorDays();
    void noticeWords_data();
    void noticeWords();
    void theRegionReadsItsOwnNotices();
};

// Under every version of the law, each festival's statutory days are days off of that festival in
// the published years (2004 to 2027): a wrong count, start or anchor in the table lists a day the
// notices gave to no festival or to another. A date of two festivals (中秋 on 10月1日) goes by one
// name in the notices, so it is off under either.
void TestMainlandFestivals::statutoryDaysAreDaysOffAsPublished()
{
    // Keyed by date for the lookups below. emplace keeps the first entry of a date, so a second
    // one for the same date would not be seen here.
    std::map<CalendarDate, ListedDay> published;
    for (const ListedDay &day : shippedDays())
        published.emplace(day.date, day);
    // Gathers the law of each year passed, so that the end of the test can tell whether the years
    // covered every version.
    std::set<HolidayLaw> lawsSeen;
    for (int year = 2004; year <= 2027; ++year) {
        lawsSeen.insert(holidayLawOf(year));
        // Kept in a named vector because the loop and the count inside it both walk the list, and
        // a reference into the temporary result would not outlive this line.
        const std::vector<StatutoryDay> statutory = statutoryDays(year).value();
        for (const StatutoryDay &day : statutory) {
            const auto found = published.find(day.date);
            // A date listed as a make-up workday fails here as well as one not listed at all.
            if (found == published.end() || found->second.kind != ListedKind::DayOff)
                QFAIL(qPrintable(isoText(day.date) + " is no day off"));
            // The count includes the day itself, so more than 1 means a second festival:
            // 2020-10-01 stands in the list for 中秋节 and for 国庆节, which gives 2.
            const bool twoFestivals
                = std::count_if(statutory.begin(), statutory.end(),
                                [&](const StatutoryDay &other) { return other.date == day.date; })
                > 1;
            if (!twoFestivals && found->second.festival != day.festival)
                QFAIL(qPrintable(isoText(day.date) + " is "
                                 + QString::fromStdString(found->second.festival)));
        }
    }
    // A version of the law that no year of the loop falls under fails here, so a new one needs its
    // years added to the loop.
    QCOMPARE(lawsSeen.size(), holidayLawCount);
}

// A name the notices gave that the table spells otherwise would be shown untranslated and would
// escape the statutory lines.
void TestMainlandFestivals::everyPublishedNameIsAFestival()
{
    // Collects the unknown names, each once, so that one run finds them all instead of stopping at
    // the first.
    std::set<std::string> missing;
    for (const ListedDay &day : shippedDays()) {
        if (!festivalNamed(day.festival))
            missing.insert(day.festival);
    }
    QCOMPARE(missing, std::set<std::string>());
    // Compares addresses, not names: two rows of one name would fail, since the lookup can return
    // just one of them.
    for (const Festival &row : mainlandFestivals)
        QCOMPARE(festivalNamed(row.name), &row);
}

void TestMainlandFestivals::anchorDays_data()
{
    // The id travels as an int and is cast back in anchorDays(); "none" is the text expected where
    // a festival has no day in that year.
    QTest::addColumn<int>("festival");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("day");
    QTest::newRow("元旦") << int(FestivalId::NewYearsDay) << 2027 << "2027-01-01";
    QTest::newRow("春节: 正月初一") << int(FestivalId::SpringFestival) << 2027 << "2027-02-06";
    QTest::newRow("清明: the term's day") << int(FestivalId::Qingming) << 2027 << "2027-04-05";
    // With the row above, shows that 清明 has no fixed date: 4月5日 in 2027, 4月4日 in 2024.
    QTest::newRow("清明 on 4月4日") << int(FestivalId::Qingming) << 2024 << "2024-04-04";
    QTest::newRow("劳动节") << int(FestivalId::LabourDay) << 2027 << "2027-05-01";
    QTest::newRow("端午: 五月初五") << int(FestivalId::DragonBoat) << 2027 << "2027-06-09";
    QTest::newRow("中秋: 八月十五") << int(FestivalId::MidAutumn) << 2027 << "2027-09-15";
    QTest::newRow("国庆节") << int(FestivalId::NationalDay) << 2027 << "2027-10-01";
    QTest::newRow("2015's day") << int(FestivalId::VictoryDay2015) << 2015 << "2015-09-03";
    QTest::newRow("2015's day in another year")
        << int(FestivalId::VictoryDay2015) << 2016 << "none";
    // 2101 is the first year past the tables; the lunar date and the solar term are each tried
    // there.
    QTest::newRow("a lunar festival after the tables")
        << int(FestivalId::SpringFestival) << 2101 << "none";
    QTest::newRow("a term after the tables") << int(FestivalId::Qingming) << 2101 << "none";
}

void TestMainlandFestivals::anchorDays()
{
    QFETCH(int, festival);
    QFETCH(int, year);
    QFETCH(QString, day);
    // The fetched int named festival hides the function of that name, hence the :: before the
    // call.
    QCOMPARE(isoText(anchorDay(::festival(static_cast<FestivalId>(festival)), year)), day);
}

void TestMainlandFestivals::noticeWords_data()
{
    // An empty festival means that the word stands for none. Words match whole, so 劳动 finds
    // nothing though 劳动节 does.
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("festival");
    QTest::newRow("五一 is 劳动节") << "五一"
                                    << "劳动节";
    QTest::newRow("劳动节 itself") << "劳动节"
                                   << "劳动节";
    QTest::newRow("清明 is 清明节") << "清明"
                                    << "清明节";
    QTest::newRow("抗战胜利") << "抗战胜利"
                              << "抗战胜利70周年纪念日";
    QTest::newRow("抗日战争") << "抗日战争"
                              << "抗战胜利70周年纪念日";
    QTest::newRow("a name is not a word") << "清明节"
                                          << "";
    QTest::newRow("part of a word") << "劳动"
                                    << "";
    QTest::newRow("nothing") << ""
                             << "";
}

void TestMainlandFestivals::noticeWords()
{
    QFETCH(QString, word);
    QFETCH(QString, festival);
    const std::u32string text = word.toStdU32String();
    const Festival *found = festivalOfWord(text);
    // No match becomes a null QString, which compares equal to the empty text of the rows.
    QCOMPARE(found ? QString::fromUtf8(found->name) : QString(), festival);
}

// The region hands out its own reader and the festival that makes a user's year whole.
void TestMainlandFestivals::theRegionReadsItsOwnNotices()
{
    const Region region = mainland();
    QCOMPARE(std::string(region.wholeYearFestival), "春节");
    QCOMPARE(region.festivals.size(), std::size(mainlandFestivals));
    // The text names no year; its 1月1日 on a 周五 fits 2027, the year passed along.
    const auto read = region.readNotice("一、元旦：1月1日（周五）放假1天。", 2027);
    // A failed QVERIFY leaves the function, so std::get below is not reached with a problem in the
    // variant, where it would throw.
    QVERIFY(std::holds_alternative<Notice>(read));
    QCOMPARE(std::get<Notice>(read).year, 2027);
}

QTEST_APPLESS_MAIN(TestMainlandFestivals)
#include "tst_mainlandfestivals.moc"
