/*
 * Checks what a holiday notice would do to a year's days off and make-up workdays before it is
 * saved. Notice text is parsed, a WorkdaySchedule is built from the mainland data plus optional
 * user days, and reviewNotice compares the two. The helpers turn days, review lines and year
 * sources into short strings, so an expected result reads as one line and a failure shows the
 * dates that differ. Two tests run from tables of notices. A third feeds the result of one review
 * into the schedule for the next.
 */
#include "tests/support/notices.h"
#include "workdays/holidaynotice.h"
#include "workdays/mainland.h"
#include "workdays/noticereview.h"
#include "workdays/workdayschedule.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <variant>

namespace {

// Parses a test's notice or ends the run. qFatal does not return, so std::get is reached only when
// the variant holds a Notice and cannot throw.
Notice noticeOf(const QString &text)
{
    const std::variant<Notice, NoticeProblem> read = readNotice(text.toStdString());
    if (!std::holds_alternative<Notice>(read))
        qFatal("a notice of the tests could not be read: %s", qPrintable(text));
    return std::get<Notice>(read);
}

// The days of a whole year, as its notice gives them.
std::vector<ListedDay> yearOf(const QString &text)
{
    return applyNotice(noticeOf(text), {});
}

// Gives month and day with leading zeros, and puts the year in front only when it differs from the
// year under test. For 2028, 31 December 2027 reads "2027-12-31" and 2 January reads "01-02".
QString dayText(CalendarDate day, int year)
{
    const QString monthDay = QStringLiteral("%1-%2")
                                 .arg(day.month(), 2, 10, QLatin1Char('0'))
                                 .arg(day.day(), 2, 10, QLatin1Char('0'));
    return day.year() == year ? monthDay : QString::number(day.year()) + '-' + monthDay;
}

// Days in short, each run of days of one kind once: "02-14班 02-15..02-23休 02-28班".
QString daysText(const std::vector<ListedDay> &days, int year)
{
    QStringList runs;
    // The loop header has no step because each pass moves first past the run it has just written.
    // The days must be in date order, since a run grows only while the next day has the same kind
    // and falls exactly one day later. The festival is not looked at, so breaks of two festivals
    // that touch print as one run. An empty list gives an empty string.
    for (std::size_t first = 0; first < days.size();) {
        std::size_t last = first;
        // Comparing last + 1 with the size, rather than last with size - 1, avoids unsigned
        // wrap-around and keeps days[last + 1] in range.
        while (last + 1 < days.size() && days[last + 1].kind == days[first].kind
               && CalendarDate::daysBetween(days[last].date, days[last + 1].date) == 1)
            ++last;
        QString run = dayText(days[first].date, year);
        if (last > first)
            run += ".." + dayText(days[last].date, year);
        // A run of one day has no "..", and a kind other than DayOff is written as 班.
        runs << run + (days[first].kind == ListedKind::DayOff ? "休" : "班");
        first = last + 1;
    }
    return runs.join(' ');
}

// "清明节: 04-03..04-05休", and after a line the notice changes, " was " and its days before.
QStringList lineTexts(const NoticeReview &review)
{
    QStringList lines;
    for (const ReviewLine &line : review.lines) {
        QStringList festivals;
        for (const std::string &festival : line.festivals)
            festivals << QString::fromStdString(festival);
        QString text = festivals.join("、") + (line.computed ? " (computed)" : "") + ": "
            + daysText(line.after, review.year);
        // A changed line must carry its days before, because the optional is dereferenced here
        // without a check.
        if (line.changed)
            text += " was " + daysText(*line.before, review.year);
        lines << text;
    }
    return lines;
}

// Names the source as text, so that a year without one can be an ordinary table value, "none".
QString sourceText(const std::optional<YearSource> &source)
{
    if (!source)
        return QStringLiteral("none");
    switch (*source) {
    case YearSource::Shipped:
        return QStringLiteral("shipped");
    case YearSource::Computed:
        return QStringLiteral("computed");
    case YearSource::UserFile:
        return QStringLiteral("user");
    case YearSource::PartlyGiven:
        return QStringLiteral("partly given");
    }
    // Reached only by a value outside the four cases. The null string matches none of the expected
    // names, so the comparison fails.
    return {};
}

// The titles end in a line break so that items can be appended directly to make a whole notice.
const QString title2003 = QStringLiteral("国务院办公厅关于2003年部分节假日安排的通知\n");
const QString title2028 = QStringLiteral("国务院办公厅关于2028年部分节假日安排的通知\n");
const QString spring2003 = QStringLiteral("一、春节：2月1日至7日放假。\n");

// 2020 as first arranged, and its 春节 lengthened, which also gives 2月1日 off.
const QString notice2020 = QStringLiteral(
    "国务院办公厅关于2020年部分节假日安排的通知\n"
    "一、元旦：1月1日放假，共1天。\n"
    "二、春节：1月24日至30日放假调休，共7天。1月19日（星期日）、2月1日（星期六）上班。\n"
    "三、清明节：4月4日至6日放假，共3天。\n"
    "四、劳动节：5月1日至5日放假调休，共5天。4月26日（星期日）、5月9日（星期六）上班。\n"
    "五、端午节：6月25日至27日放假调休，共3天。6月28日（星期日）上班。\n"
    "六、国庆节、中秋节：10月1日至8日放假调休，共8天。9月27日（星期日）、10月10日（星期六）上班"
    "。\n");
const QString extension2020 = QStringLiteral(
    "国务院办公厅关于延长2020年春节假期的通知\n"
    "一、延长2020年春节假期至2月2日（农历正月初九，星期日），2月3日（星期一）起正常上班。\n");

// 2025: 中秋节 and 国庆节 in one item, 国庆节 first.
const QString autumn2025 = QStringLiteral(
    "国务院办公厅关于2025年部分节假日安排的通知\n"
    "六、国庆节、中秋节：10月1日（周三）至8日（周三）放假调休，共8天。9月28日（周日）、10月11日"
    "（周六）上班。\n");

} // namespace

// QTest keeps column values in a QVariant, so the type must be declared as a metatype, at global
// scope and before the first addColumn or QFETCH that uses it.
Q_DECLARE_METATYPE(ReviewVerdict)

class TestNoticeReview : public QObject
{
    Q_OBJECT

private slots:
    // QTest finds slots by name: a slot ending in _data fills the table, then the slot without the
    // suffix runs once for each row. Renaming one means renaming the other.
    void reviews_data();
    void reviews();
    void partlyGivenYearKeepsTheUsersFestivals();
    void savesTheYearAfterTheNotice_data();
    void savesTheYearAfterTheNotice();
};

void TestNoticeReview::reviews_data()
{
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("userYear"); // a notice whose year is the user's file; none if empty
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("source");
    QTest::addColumn<ReviewVerdict>("verdict");
    QTest::addColumn<bool>("canSave");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("shipped year the same, 中秋节 and 国庆节 apart")
        << title2026 + items2026 << QString() << 2026 << "shipped" << ReviewVerdict::Same << true
        << QStringList{"元旦: 01-01..01-03休 01-04班",
                       "春节: 02-14班 02-15..02-23休 02-28班",
                       "清明节: 04-04..04-06休",
                       "劳动节: 05-01..05-05休 05-09班",
                       "端午节: 06-19..06-21休",
                       "中秋节: 09-25..09-27休",
                       "国庆节: 09-20班 10-01..10-07休 10-10班"};
    // A notice naming one festival gives one line, and the untouched festivals of 2026 are not
    // listed.
    QTest::newRow("shipped year, one festival moved")
        << title2026 + "三、清明节：4月3日至5日放假，共3天。" << QString() << 2026 << "shipped"
        << ReviewVerdict::Differs << true
        << QStringList{"清明节: 04-03..04-05休 was 04-04..04-06休"};
    // 国庆节 takes two days of 中秋节, which changes too, and loses its make-up days.
    QTest::newRow("shipped year, a festival the notice does not name")
        << title2026 + "七、国庆节：9月27日至10月7日放假。" << QString() << 2026 << "shipped"
        << ReviewVerdict::Differs << true
        << QStringList{"国庆节: 09-26..10-07休 was 09-20班 10-01..10-07休 10-10班",
                       "中秋节: 09-25休 was 09-25..09-27休"};
    QTest::newRow("中秋节 and 国庆节 in one item, the notice's order")
        << autumn2025 << QString() << 2025 << "shipped" << ReviewVerdict::Same << true
        << QStringList{"国庆节、中秋节: 09-28班 10-01..10-08休 10-11班"};
    // The two breaks meet at 27 and 28 September, so they share one line, and its "was" part holds
    // the former days of both festivals.
    QTest::newRow("中秋节 and 国庆节 in two items making one break")
        << title2026 + "六、中秋节：9月25日至27日放假。\n七、国庆节：9月28日至10月7日放假。"
        << QString() << 2026 << "shipped" << ReviewVerdict::Differs << true
        << QStringList{"中秋节、国庆节: 09-25..10-07休 was 09-20班 09-25..09-27休 "
                       "10-01..10-07休 10-10班"};
    // The notice names only 元旦, so the other festivals are listed too, marked as computed and
    // without a "was" part.
    QTest::newRow("computed year")
        << title2028 + "一、元旦：2027年12月31日至2028年1月2日放假。" << QString() << 2028
        << "computed" << ReviewVerdict::Differs << true
        << QStringList{"元旦: 2027-12-31..01-02休 was 01-01..01-03休",
                       "春节 (computed): 01-23班 01-25..02-01休 02-05班",
                       "清明节 (computed): 04-01班 04-02..04-04休",
                       "劳动节 (computed): 04-29..05-03休 05-06班",
                       "端午节 (computed): 05-27..05-29休",
                       "国庆节 (computed): 09-30班 10-01..10-08休"};
    QTest::newRow("lengthened break over the user's year")
        << extension2020 << notice2020 << 2020 << "user" << ReviewVerdict::Differs << true
        << QStringList{"春节: 01-19班 01-24..02-02休 was 01-19班 01-24..01-30休 02-01班"};
    // The notice stops at Friday 7 February, and the weekend after it joins the break, which
    // therefore ends on 02-09. With nothing to compare against, the line has no "was".
    QTest::newRow("new year next to the covered ones")
        << title2003 + spring2003 << QString() << 2003 << "none" << ReviewVerdict::NewYear << true
        << QStringList{"春节: 02-01..02-09休"};
    // Same year as the row above, but without 春节 the verdict is Unusable and saving is refused.
    // The line is still shown.
    QTest::newRow("new year next to the covered ones, without 春节")
        << title2003 + "一、元旦：1月1日放假。" << QString() << 2003 << "none"
        << ReviewVerdict::Unusable << false << QStringList{"元旦: 01-01休"};
    QTest::newRow("new year far from the covered ones")
        << "国务院办公厅关于1990年部分节假日安排的通知\n一、春节：1月27日至29日放假。" << QString()
        << 1990 << "none" << ReviewVerdict::Unusable << false
        << QStringList{"春节: 01-27..01-29休"};
}

void TestNoticeReview::reviews()
{
    QFETCH(QString, notice);
    QFETCH(QString, userYear);
    QFETCH(int, year);
    QFETCH(QString, source);
    QFETCH(ReviewVerdict, verdict);
    QFETCH(bool, canSave);
    QFETCH(QStringList, lines);

    // With no user notice the schedule gets an empty list, so the year can come only from what
    // mainland() provides.
    const WorkdaySchedule schedule(
        mainland(), userYear.isEmpty() ? std::vector<ListedDay>{} : yearOf(userYear));
    const NoticeReview review = reviewNotice(noticeOf(notice), schedule);
    QCOMPARE(review.year, year);
    // Saving marks as estimates the days of exactly the lines shown so.
    std::vector<std::string> computed;
    // Only the first festival of a computed line is collected, so the comparison below also
    // requires computed lines to name one festival each, in the same order as festivalsComputed.
    for (const ReviewLine &line : review.lines) {
        if (line.computed)
            computed.push_back(line.festivals.front());
    }
    QCOMPARE(review.festivalsComputed, computed);
    QCOMPARE(sourceText(review.source), source);
    QCOMPARE(review.verdict, verdict);
    QCOMPARE(review.canSave(), canSave);
    QCOMPARE(lineTexts(review), lines);
    // What the program had is there to compare with exactly where it has the year.
    for (const ReviewLine &line : review.lines)
        QCOMPARE(line.before.has_value(), review.source.has_value());
}

// A second notice for a partly given year leaves computed only what neither notice named.
void TestNoticeReview::partlyGivenYearKeepsTheUsersFestivals()
{
    const WorkdaySchedule computed(mainland(), {});
    const NoticeReview first = reviewNotice(
        noticeOf(title2028 + "一、元旦：2027年12月31日至2028年1月2日放假。"), computed);
    std::vector<ListedDay> user;
    std::vector<ListedDay> estimates;
    // Splits the first review's days as a saved year would be: 元旦, named by the notice, goes to
    // the user's days, and festivals in festivalsComputed go to the estimates. The conditional
    // yields a reference, so push_back changes the chosen vector itself.
    for (const ListedDay &day : first.days)
        (std::find(first.festivalsComputed.begin(), first.festivalsComputed.end(), day.festival)
                 == first.festivalsComputed.end()
             ? user
             : estimates)
            .push_back(day);
    const WorkdaySchedule partly(mainland(), user, estimates);
    QVERIFY(partly.source(2028) == YearSource::PartlyGiven);
    const NoticeReview second
        = reviewNotice(noticeOf(title2028 + "三、清明节：4月3日至5日放假。"), partly);
    QCOMPARE(sourceText(second.source), "partly given");
    // 清明节 has left the list because the second notice names it, and 元旦 stays out because the first
    // one did.
    QCOMPARE(second.festivalsComputed,
             (std::vector<std::string>{"春节", "劳动节", "端午节", "国庆节"}));
    // 3 April 2028 is a Monday, so the weekend before it joins the break. That turns 04-01 from a
    // make-up day into a day off.
    QCOMPARE(lineTexts(second).first(), "清明节: 04-01..04-05休 was 04-01班 04-02..04-04休");
    // The second notice says nothing of 元旦, so a start on 2027-12-31 shows that the first notice's
    // days survived. The computed break would start on 01-01.
    QVERIFY(daysText(second.days, 2028).startsWith("2027-12-31..01-02休"));
}

// Saving writes the whole year as it stands after the notice: a notice that changes a festival
// of the year as first arranged, in the user's file, gives the year as shipped.
void TestNoticeReview::savesTheYearAfterTheNotice_data()
{
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("userYear");
    QTest::addColumn<int>("year");

    QTest::newRow("shipped year the same") << title2026 + items2026 << QString() << 2026;
    QTest::newRow("2020 春节 lengthened") << extension2020 << notice2020 << 2020;
    // The user's year has only 1 May off for 劳动节. The notice makes that 1 to 4 May, with 28 April
    // and 5 May worked, and the other festivals must come through unchanged.
    QTest::newRow("2019 劳动节 changed")
        << QStringLiteral("国务院办公厅关于调整2019年劳动节假期安排的通知\n"
                          "2019年5月1日至4日放假调休，共4天。4月28日（星期日）、5月5日（星期日）上"
                          "班。\n")
        << QStringLiteral(
               "一、元旦：2018年12月30日至2019年1月1日放假调休，共3天。2018年12月29日（星期六）"
               "上班。\n"
               "二、春节：2月4日至10日放假调休，共7天。2月2日（星期六）、2月3日（星期日）上班。\n"
               "三、清明节：4月5日放假，与周末连休。\n"
               "四、劳动节：5月1日放假。\n"
               "五、端午节：6月7日放假，与周末连休。\n"
               "六、中秋节：9月13日放假，与周末连休。\n"
               "七、国庆节：10月1日至7日放假调休，共7天。9月29日（星期日）、10月12日（星期六）上班"
               "。\n")
        << 2019;
}

void TestNoticeReview::savesTheYearAfterTheNotice()
{
    QFETCH(QString, notice);
    QFETCH(QString, userYear);
    QFETCH(int, year);

    const WorkdaySchedule schedule(
        mainland(), userYear.isEmpty() ? std::vector<ListedDay>{} : yearOf(userYear));
    // A second schedule without user days supplies the expected year, so the expectation does not
    // depend on the user's notice in the row.
    const WorkdaySchedule shipped(mainland(), {});
    const NoticeReview review = reviewNotice(noticeOf(notice), schedule);
    QVERIFY(review.canSave());
    // Compared as text, so dates, kinds and order must agree, while the festival names attached to
    // the days are not checked.
    QCOMPARE(daysText(review.days, year), daysText(shipped.arrangement(year), year));
}

// Runs the tests without creating an application object. The moc include after it is needed
// because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_APPLESS_MAIN(TestNoticeReview)
#include "tst_noticereview.moc"
