// The notices of 2008 to 2027, written from the shipped years, read through every way of writing
// them that keeps their meaning to the same days, and refused, naming the item, where an edit
// makes the text contradict itself.

#include "tests/support/listeddays.h"
#include "tests/support/noticewriter.h"
#include "workdays/holidaynotice.h"
#include "workdays/mainland.h"
#include "workdays/noticereview.h"
#include "workdays/schedulefile.h"
#include "workdays/workdayschedule.h"

#include <QDate>
#include <QStringList>
#include <QTest>

#include <tuple>
#include <variant>

namespace {

const std::vector<WrittenNotice> &notices()
{
    static const std::vector<WrittenNotice> published = publishedNotices();
    return published;
}

QByteArray noticeName(const WrittenNotice &notice)
{
    return QByteArray::number(notice.year)
        + (notice.festival.empty() ? QByteArray() : " " + QByteArray(notice.festival.c_str()));
}

QByteArray problemText(const std::variant<Notice, NoticeProblem> &read)
{
    const NoticeProblem *problem = std::get_if<NoticeProblem>(&read);
    if (!problem)
        return {};
    return QString("item %1 (%2) kind %3 day %4 year %5 written %6 character U+%7 stated %8 "
                   "read %9")
        .arg(problem->item)
        .arg(QString::fromStdString(problem->heading))
        .arg(static_cast<int>(problem->kind))
        .arg((problem->day ? isoText(*problem->day) : QString())
             + (problem->lastDay ? " to " + isoText(*problem->lastDay) : QString()))
        .arg(problem->year)
        .arg(QString::fromStdString(problem->written))
        .arg(static_cast<uint>(problem->character), 4, 16, QChar('0'))
        .arg(problem->daysStated)
        .arg(problem->daysRead)
        .toUtf8();
}

std::string utf8(char32_t character)
{
    return QString::fromUcs4(&character, 1).toStdString();
}

// Each way of writing that keeps the meaning, by name.
std::vector<std::pair<QByteArray, NoticeStyle>> meaningKeptStyles()
{
    std::vector<std::pair<QByteArray, NoticeStyle>> styles{{"as published", {}}};
    const auto hex = [](char32_t character) {
        return "U+" + QByteArray::number(static_cast<uint>(character), 16).toUpper();
    };
    // Invisible before, inside and after every date and in the title.
    for (const char32_t mark :
         {0x200B, 0x200C, 0x200D, 0x200E, 0x200F, 0x2060, 0xFEFF, 0x00AD, 0x202A, 0x202B, 0x202C,
          0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069}) {
        const std::string text = utf8(mark);
        styles.push_back({"invisible " + hex(mark),
                          {.inTitle = text, .aroundDates = text, .insideDates = text}});
    }
    // Blanks between the parts of every date and inside 共N天.
    for (const char32_t blank :
         {0x0020, 0x00A0, 0x3000, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006,
          0x2007, 0x2008, 0x2009, 0x200A, 0x202F, 0x205F}) {
        const std::string text = utf8(blank);
        styles.push_back({"blank " + hex(blank), {.insideDates = text, .insideDaysStated = text}});
    }
    // The title's year apart from its words, broken from them or in Chinese digits.
    for (const char32_t blank : {U' ', U'\u00A0', U'\u3000', U'\n'})
        styles.push_back({"title's year between " + hex(blank), {.aroundTitleYear = utf8(blank)}});
    styles.push_back({"title's year in Chinese digits",
                      {.titleYearDigits = NoticeStyle::YearDigits::ChineseRing}});
    styles.push_back({"title's year in Chinese digits with 零",
                      {.titleYearDigits = NoticeStyle::YearDigits::ChineseZero}});
    for (const char32_t mark : {U'-', U'‐', U'‑', U'‒', U'–', U'—', U'―', U'−', U'~', U'～', U'〜',
                                U'⁓', U'－', U'﹣', U'﹘', U'至', U'到'})
        styles.push_back({"range mark " + hex(mark), {.rangeMark = utf8(mark)}});
    for (const char *mark : {"，", ","})
        styles.push_back({QByteArray("list mark ") + mark, {.listMark = mark}});
    styles.push_back(
        {"make-up days after a comma", {.makeUpDays = NoticeStyle::MakeUpDays::AfterComma}});
    styles.push_back(
        {"make-up days in brackets", {.makeUpDays = NoticeStyle::MakeUpDays::InBrackets}});
    styles.push_back({"make-up days in brackets with their notes",
                      {.makeUpDays = NoticeStyle::MakeUpDays::InBracketsWithNotes}});
    styles.push_back({"make-up days in brackets, listed with commas",
                      {.listMark = "，", .makeUpDays = NoticeStyle::MakeUpDays::InBrackets}});
    // Every numbering, each heading broken over two lines anywhere, as a PDF breaks it.
    using Numbering = NoticeStyle::Numbering;
    for (const auto &[name, numbering] : {std::pair("numbered 七、", Numbering::Chinese),
                                          std::pair("numbered （七）", Numbering::Bracketed),
                                          std::pair("numbered 7、", Numbering::Digits),
                                          std::pair("not numbered", Numbering::None)}) {
        styles.push_back({name, {.numbering = numbering}});
        for (const std::size_t at : {1, 2, 3, 4, 5, 6})
            styles.push_back(
                {QByteArray(name) + ", heading broken after " + QByteArray::number(int(at)),
                 {.numbering = numbering, .headingBreak = at}});
    }
    styles.push_back({"signature and a reading list after the items", {.closing = true}});
    styles.push_back(
        {"a web page's links and news of other years around it", {.pageAround = true}});
    return styles;
}

// The heading the reader gives the item: as written, or a change notice's festival.
QString headingOf(const WrittenNotice &notice, const WrittenItem &item)
{
    QStringList festivals;
    for (const std::string &festival : item.festivals)
        festivals << QString::fromStdString(festival);
    return festivals.isEmpty() ? QString::fromStdString(notice.festival) : festivals.join("、");
}

} // namespace

Q_DECLARE_METATYPE(NoticeProblemKind)

class TestNoticeReading : public QObject
{
    Q_OBJECT

private slots:
    void writtenFromTheShippedYears_data();
    void writtenFromTheShippedYears();
    void meaningKeptReadsTheSameDays_data();
    void meaningKeptReadsTheSameDays();
    void itemsAloneReadAsTheirYear_data();
    void itemsAloneReadAsTheirYear();
    void contradictionsAreRefused_data();
    void contradictionsAreRefused();
};

void TestNoticeReading::writtenFromTheShippedYears_data()
{
    QTest::addColumn<int>("notice");
    for (std::size_t i = 0; i < notices().size(); ++i)
        QTest::newRow(noticeName(notices()[i]).constData()) << int(i);
}

// The fixtures hold what the shipped file does: a year's notice all its festivals, a change
// notice its festival's days.
void TestNoticeReading::writtenFromTheShippedYears()
{
    QFETCH(int, notice);
    const WrittenNotice &written = notices()[notice];
    if (written.items.front().lengthens)
        QSKIP("A lengthened break gives its last day only.");
    std::vector<ListedDay> expected;
    for (const ListedDay &day : shippedYear(written.year)) {
        const bool ofChange = day.festival == written.festival;
        if (written.festival.empty() ? day.festival != "抗战胜利70周年纪念日" : ofChange)
            expected.push_back(day);
    }
    QCOMPARE(dayLines(daysGiven(written)), dayLines(expected));
}

void TestNoticeReading::meaningKeptReadsTheSameDays_data()
{
    QTest::addColumn<int>("notice");
    QTest::addColumn<int>("style");
    const auto styles = meaningKeptStyles();
    for (std::size_t i = 0; i < notices().size(); ++i) {
        for (std::size_t s = 0; s < styles.size(); ++s)
            QTest::newRow((noticeName(notices()[i]) + ", " + styles[s].first).constData())
                << int(i) << int(s);
    }
}

void TestNoticeReading::meaningKeptReadsTheSameDays()
{
    QFETCH(int, notice);
    QFETCH(int, style);
    static const auto styles = meaningKeptStyles();
    const WrittenNotice &written = notices()[notice];

    const std::string text = noticeText(written, styles[style].second);
    const std::variant<Notice, NoticeProblem> read = readNotice(text);
    QVERIFY2(std::holds_alternative<Notice>(read),
             (problemText(read) + "\n" + QByteArray::fromStdString(text)).constData());
    QCOMPARE(std::get<Notice>(read).year, written.year);
    QCOMPARE(dayLines(applyNotice(std::get<Notice>(read), {})), dayLines(daysGiven(written)));
    // Onto the year as shipped, the notice changes nothing.
    const std::vector<ListedDay> shipped = shippedYear(written.year);
    QCOMPARE(dayLines(applyNotice(std::get<Notice>(read), shipped)), dayLines(shipped));
}

void TestNoticeReading::itemsAloneReadAsTheirYear_data()
{
    QTest::addColumn<int>("notice");
    QTest::addColumn<bool>("pageAround");
    for (std::size_t i = 0; i < notices().size(); ++i) {
        // A change notice's festival stands only in its title.
        if (!notices()[i].festival.empty())
            continue;
        QTest::newRow(noticeName(notices()[i]).constData()) << int(i) << false;
        QTest::newRow(
            (noticeName(notices()[i]) + ", a web page's lines of other years around").constData())
            << int(i) << true;
    }
}

// Pasted late in 2027, the items alone of any year are read as theirs.
void TestNoticeReading::itemsAloneReadAsTheirYear()
{
    QFETCH(int, notice);
    QFETCH(bool, pageAround);
    const WrittenNotice &written = notices()[notice];

    const std::string text = noticeText(written, {.title = false, .pageAround = pageAround});
    const std::variant<Notice, NoticeProblem> read = readNotice(text, 2028);
    QVERIFY2(std::holds_alternative<Notice>(read),
             (problemText(read) + "\n" + QByteArray::fromStdString(text)).constData());
    QCOMPARE(std::get<Notice>(read).year, written.year);
    QCOMPARE(dayLines(applyNotice(std::get<Notice>(read), {})), dayLines(daysGiven(written)));
}

void TestNoticeReading::contradictionsAreRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("problem");

    const QByteArray title2026 = "国务院办公厅关于2026年部分节假日安排的通知\n";
    NoticeProblem reversed{.item = 7,
                           .heading = "国庆节",
                           .kind = NoticeProblemKind::ReversedRange,
                           .day = CalendarDate::fromYmd(2026, 10, 8),
                           .lastDay = CalendarDate::fromYmd(2026, 10, 1),
                           .written = "10月8日至1日"};
    QTest::newRow("range back within its month")
        << title2026 + "七、国庆节：10月8日至1日放假调休，共7天。" << problemText(reversed);
    QTest::newRow("元旦 from December into January")
        << QByteArray("国务院办公厅关于2027年部分节假日安排的通知\n一、元旦：12月30日至1月1日放假，"
                      "共3天。")
        << QByteArray();
    // The weekend before the break does not make up the length the text gives.
    NoticeProblem short2026{
        .item = 2, .heading = "春节", .kind = NoticeProblemKind::DaysStatedMismatch};
    short2026.daysStated = 9;
    short2026.daysRead = 8;
    QTest::newRow("break a day short of its length")
        << title2026 + "二、春节：2月16日至23日放假调休，共9天。" << problemText(short2026);

    // Where it hides a word, the days it gives cannot be told either.
    NoticeProblem hidden{
        .item = 4, .heading = "劳动节", .kind = NoticeProblemKind::UnknownCharacter};
    hidden.character = 0x2061;
    QTest::newRow("unknown character inside 上班")
        << title2026 + "四、劳动节：5月1日至5日放假调休，共5天。5月9日（周六）上\u2061班。"
        << problemText(hidden);

    // A blank of any kind inside 共N天 leaves it read.
    NoticeProblem long2026{
        .item = 7, .heading = "国庆节", .kind = NoticeProblemKind::DaysStatedMismatch};
    long2026.daysStated = 8;
    long2026.daysRead = 7;
    QTest::newRow("共N天 with a medium mathematical space")
        << title2026 + "七、国庆节：10月1日至7日放假调休，共\u205f8\u205f天。"
        << problemText(long2026);
    // 共N天 in Chinese numerals is read; one whose number cannot be read is no length skipped.
    long2026.daysStated = 12;
    QTest::newRow("共N天 in Chinese numerals")
        << title2026 + "七、国庆节：10月1日至7日放假调休，共十二天。" << problemText(long2026);
    QTest::newRow("共N天 in Chinese numerals, as the days given")
        << title2026 + "七、国庆节：10月1日至7日放假调休，共七天。" << QByteArray();
    for (const char *unreadable : {"共>12 天", "共两天", "共1.2天"}) {
        NoticeProblem problem{
            .item = 7, .heading = "国庆节", .kind = NoticeProblemKind::DaysStatedUnreadable};
        problem.written = QByteArray(unreadable).replace(".", "。").toStdString();
        QTest::newRow(unreadable) << title2026 + "七、国庆节：10月1日至7日放假调休，" + unreadable
                + "。" << problemText(problem);
    }

    // A number apart from its mark, a heading broken over lines.
    QTest::newRow("number apart from its mark, heading broken")
        << title2026 + "一 、元\n旦：1月1日（周四）至3日（周六）放假调休，共3天。\n"
        << QByteArray();

    // However many line ends a page puts inside a heading.
    QTest::newRow("heading broken by many line ends")
        << title2026 + "六、中秋" + QByteArray(40, '\n') + "节：9月25日至27日放假。\n"
        << QByteArray();
    // A weekday broken over lines twice begins no item with its numeral.
    QTest::newRow("weekday broken over lines twice") << title2026
            + "二、春节：2月15日至23日放假调休，共9天（2月14日星\n期\n六、28日星期六上班）。"
                                                     << QByteArray();

    // Text after the last item that gives days of its own is no part of it.
    const QByteArray lastItems = title2026
        + "六、中秋节：9月25日（周五）至27日（周日）放假。\n七、国庆节：10月1日（周四）至7日（周"
          "三）放假调休。9月20日（周日）、10月10日（周六）上班。\n";
    for (const auto &[name, after, words] :
         {std::tuple("news after the last item", "相关新闻：春节2月3日至9日放假", "相关新闻"),
          std::tuple("a reading paragraph after the last item", "延伸阅读\n明年2月3日至9日放假",
                     "延伸阅读"),
          std::tuple("days after the signature", "国务院办公厅\n2026年11月4日\n2月3日至9日放假",
                     "国务院办公厅"),
          std::tuple("a line naming another festival", "据报道，春节2月3日至9日放假。", "据报道"),
          std::tuple("a line naming another festival broken over lines",
                     "据报道，春\n节2月3日至9日放假。", "据报道")}) {
        NoticeProblem problem{
            .item = 7, .heading = "国庆节", .kind = NoticeProblemKind::DaysAfterItem};
        problem.written = words;
        QTest::newRow(name) << lastItems + after << problemText(problem);
    }
    // A change notice printed without numbers is one item from its first date on, also where
    // that date is broken over lines.
    NoticeProblem news2020{.item = 1, .heading = "春节", .kind = NoticeProblemKind::DaysAfterItem};
    news2020.written = "相关新闻";
    QTest::newRow("news after a change notice without numbers") << QByteArray(
        "国务院办公厅关于延长2020年春节假期的通知\n经国务院批准，现将有关事项通知如"
        "下：\n延长2020年春节假期至2\n月2日（周日），3日（周一）起正常上班。\n春节期间，"
        "要妥善安排好值班和安全、保卫等工作。\n相关新闻：春节2月3日至9日放假")
                                                                << problemText(news2020);
    // News after the items written as an item of its own.
    QTest::newRow("a festival's second item")
        << lastItems + "中秋节：2月3日至9日放假"
        << problemText(NoticeProblem{
               .item = 3, .heading = "中秋节", .kind = NoticeProblemKind::FestivalTwice});
    // A change notice changes only the festival its title names.
    NoticeProblem outside{
        .item = 3, .heading = "春节", .kind = NoticeProblemKind::FestivalOutsideTitle};
    outside.written = "劳动节";
    QTest::newRow("another festival after a change notice") << QByteArray(
        "国务院办公厅关于调整2019年劳动节假期安排的通知\n一、2019年5月1日至4日放假调休，"
        "共4天。4月28日（星期日）、5月5日（星期日）上班。\n二、各地区、各部门要抓紧做好"
        "相关工作安排。\n春节：2月3日至9日放假") << problemText(outside);
    // The first sentence of a paragraph without a heading, broken over lines, names its festival
    // (the title, broken too, names none).
    QTest::newRow("change notice's paragraph broken inside its year") << QByteArray(
        "国务院办公厅关于延长2020年春节假期的通\n知\n一、延长202\n0年春节假期至2月2日（周"
        "日），3日（周一）起正常上班。\n二、各地区、各部门要抓紧做好相关工作安排。\n")
                                                                      << QByteArray();
    // A line broken inside 假期 goes on; a paragraph that writes a date and gives no day off is
    // refused, not passed over.
    QTest::newRow("change notice's paragraph broken inside 假期") << QByteArray(
        "国务院办公厅关于延长2020年春节假期的通知\n一、延长2020年春节假\n期至2月2日（周"
        "日），3日（周一）起正常上班。\n") << QByteArray();
    QTest::newRow("paragraph with a date and no day off")
        << QByteArray(
               "国务院办公厅关于延长2020年春节假期的通知\n一、2020年春节假期至2月2日（周日）。\n")
        << problemText(
               NoticeProblem{.item = 1, .heading = "春节", .kind = NoticeProblemKind::NoDaysOff});
    // The signature set out wide and its date end a paragraph; a preamble broken before 通知
    // is no title naming the festivals changed.
    QTest::newRow("signature set out wide after a change notice's paragraph") << QByteArray(
        "国务院办公厅关于调整2019年劳动节假期安排的通知\n一、2019年5月1日至4日放假调休，"
        "共4天。4月28日（星期日）、5月5日（星期日）上班。\n二、劳动节期间，要妥善安排好"
        "值班和安全、保卫等工作。\n国 务院办公厅\n2019年3月22日\n") << QByteArray();
    QTest::newRow("preamble broken before 通知") << title2026
            + "经国务院批准，现将2026年元旦、春节、清明节、劳动节、端午节\n、中秋节和国庆节放假调"
              "休日期的具体安排通知\n如下：\n一、元旦：1月1日（周四）至3日（周六）放假调休，共3天"
              "。1月4日（周日）上班。\n" << QByteArray();
    // A sentence without a date ends what a paragraph says, however its lines are broken.
    NoticeProblem afterSentence{
        .item = 1, .heading = "春节", .kind = NoticeProblemKind::DaysAfterItem};
    afterSentence.written = "据新华社报道";
    QTest::newRow("days after a sentence without a date") << QByteArray(
        "国务院办公厅关于延长2020年春节假期的通知\n延长2020年春节假期至2月2日（周日），3日"
        "（周一）起正常上班。\n春节期间，要妥善安排好值班和安全、保卫\n等工作。\n据新华"
        "社报道，国\n庆节10月1日至\n7日放假。") << problemText(afterSentence);
    // A lengthening ends with its sentence: days on the next line, or news after a date broken
    // in a chat's quote, are not its.
    NoticeProblem nextLine{.item = 1, .heading = "春节", .kind = NoticeProblemKind::DaysAfterItem};
    nextLine.written = "2月3日至9日放";
    QTest::newRow("days on the line after a lengthening") << QByteArray(
        "国务院办公厅关于延长2020年春节假期的通知\n延长2020年春节假期至2月2日（周日），3日"
        "（周一）起正常上班。\n2月3日至9日放假") << problemText(nextLine);
    NoticeProblem newsAfterQuote{
        .item = 1, .heading = "春节", .kind = NoticeProblemKind::DaysAfterItem};
    newsAfterQuote.written = "相关新闻";
    QTest::newRow("news after a lengthening broken in a quote") << QByteArray(
        "国务院办公厅关于延长2020年春节假期的通知\n延长2020年春节假期至2\n> 月2日（周日），3日"
        "（周一）起正常上班。\n相关新闻：国庆节10月1日至7日放假")
                                                                << problemText(newsAfterQuote);
    // A first paragraph whose number is broken off is days before the first item, also where
    // its own line breaks hide which days it gives.
    QTest::newRow("first paragraph's number broken off")
        << QByteArray(
               "国务院办公厅关于延长2020年春节假期的通知\n1\n、延长2020年春节假\n\n期至2月2日（周"
               "日），3日（周一）起正常上班。\n2、各地区、各部门要抓紧做好相关工作安排。\n春节：2"
               "月3日至9日放假")
        << problemText(
               NoticeProblem{.item = 0, .heading = {}, .kind = NoticeProblemKind::UnknownFestival});
    QTest::newRow("another festival after a change notice, its title broken") << QByteArray(
        "国务院办公厅关于调整2019年劳动节假期安排的通\n知\n一、2019年5月1日至4日放假调休，"
        "共4天。4月28日（星期日）、5月5日（星期日）上班。\n二、各地区、各部门要抓紧做好"
        "相关工作安排。\n春节：2月3日至9日放假") << problemText(outside);
    NoticeProblem unknownInParagraph{
        .item = 1, .heading = "春节", .kind = NoticeProblemKind::UnknownCharacter};
    unknownInParagraph.character = U'&';
    QTest::newRow("paragraph whose only date an unknown character breaks") << QByteArray(
        "国务院办公厅关于延长2020年春节假期的通知\n一、延长2020年春节假期至2&月2日（周日）"
        "，3日（周一）起正常上班。\n") << problemText(unknownInParagraph);
    // A PDF's page header, the title repeated, between a date's year and month hides the date.
    NoticeProblem headerInDate{
        .item = 1, .heading = "抗战胜利70周年纪念日", .kind = NoticeProblemKind::UnknownCharacter};
    headerInDate.character = U'国';
    const QByteArray victoryTitle
        = "国务院关于中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日调休放假的通知\n";
    QTest::newRow("page header between a date's year and month") << victoryTitle + "一、2015年9\n"
            + victoryTitle + "月3日至9月5日放假调休，共1天，9月6日（星期日）上班。\n"
                                                                 << problemText(headerInDate);
    // Days off apart are no one break, where a line of days without a label follows an item.
    NoticeProblem apart{.item = 6,
                        .heading = "中秋节",
                        .kind = NoticeProblemKind::DaysOffApart,
                        .day = CalendarDate::fromYmd(2026, 9, 28)};
    QTest::newRow("days off apart")
        << title2026 + "六、中秋节：9月25日（周五）至27日（周日）放假。\n10月3日至9日放假"
        << problemText(apart);
    // Two lines that may be one heading or two: which festival has the days cannot be told.
    QTest::newRow("heading lines that may be two")
        << title2026 + "（七）国庆节\n中秋节：10月1日至7日放假调休。"
        << problemText(NoticeProblem{
               .item = 7, .heading = "国庆节中秋节", .kind = NoticeProblemKind::UnknownFestival});

    // A line end of any kind ends a line: a number after it begins an item.
    QTest::newRow("items apart by a paragraph separator") << title2026
            + "一、元旦：1月1日至3日放假调休，共3天。\u2029七、国庆节：10月1日至7日放假调休，共7天"
              "。" << QByteArray();

    // A date begun and not ended by its 日 hides which day it is.
    for (const auto &[name, item, character] :
         {std::tuple("make-up day ended by 号", "5月1日至5日放假调休，共5天。5月9号（周六）上班。",
                     U'号'),
          std::tuple("range ended by 号", "5月1日至5号放假调休，共5天。5月9日（周六）上班。",
                     U'号'),
          std::tuple("listed day ended by 号", "5月1日至5日放假调休，共5天。4月26日、5月9号上班。",
                     U'号'),
          std::tuple(
              "digits an unknown character follows",
              "5月1日至5日放假调休，共5天，4& nbsp;月26日（星期 日），5月9日（星期 六）上班。",
              U'&'),
          std::tuple("&amp; inside a make-up day",
                     "5月1日至5日放假调休，共5天（5月9&amp;日周六上班）。", U'&')}) {
        NoticeProblem broken{
            .item = 4, .heading = "劳动节", .kind = NoticeProblemKind::UnknownCharacter};
        broken.character = character;
        QTest::newRow(name) << title2026 + "四、劳动节：" + item << problemText(broken);
    }

    for (const WrittenNotice &written : notices()) {
        const auto range
            = std::find_if(written.items.begin(), written.items.end(), [](const WrittenItem &item) {
                  return !item.lengthens && item.firstOff < item.lastOff;
              });
        if (range == written.items.end())
            continue;
        const int number = int(range - written.items.begin()) + 1;
        const QString heading = headingOf(written, *range);
        const int days = CalendarDate::daysBetween(range->firstOff, range->lastOff) + 1;
        const auto row
            = [&](const QByteArray &edit, const WrittenItem &item, const NoticeProblem &problem) {
                  WrittenNotice edited = written;
                  edited.items[number - 1] = item;
                  QTest::newRow((noticeName(written) + ", " + edit).constData())
                      << QByteArray::fromStdString(noticeText(edited)) << problemText(problem);
              };
        const auto problem = [&](NoticeProblemKind kind) {
            return NoticeProblem{.item = number, .heading = heading.toStdString(), .kind = kind};
        };

        WrittenItem backwards = *range;
        backwards.backwards = true;
        NoticeProblem reversed = problem(NoticeProblemKind::ReversedRange);
        reversed.day = range->lastOff;
        reversed.lastDay = range->firstOff;
        // As the item writes the range: its last day first, the first day's month left out
        // where it is the same.
        const bool sameMonth = range->firstOff.month() == range->lastOff.month();
        const QString last
            = QString("%1月%2日").arg(range->lastOff.month()).arg(range->lastOff.day());
        const QString first = sameMonth
            ? QString("%1日").arg(range->firstOff.day())
            : QString("%1月%2日").arg(range->firstOff.month()).arg(range->firstOff.day());
        const bool yearWritten = !written.festival.empty();
        reversed.written
            = ((yearWritten ? QString::number(range->lastOff.year()) + "年" : QString()) + last
               + "至" + first)
                  .toStdString();
        row("range written backwards", backwards, reversed);

        for (const int stated : {days - 1, days + 1, days + 10}) {
            WrittenItem wrong = *range;
            wrong.daysStated = stated;
            NoticeProblem mismatch = problem(NoticeProblemKind::DaysStatedMismatch);
            mismatch.daysStated = stated;
            mismatch.daysRead = days;
            row("共" + QByteArray::number(stated) + "天", wrong, mismatch);
        }

        // Seen or not, a character the notices do not write, or any word or mark, is no part
        // of a date.
        for (const char32_t character : {U'x', U'★', U'\u2061', U'\uE000', U'#', U'八', U'“'}) {
            WrittenItem unknown = *range;
            unknown.insideFirstDate = utf8(character);
            NoticeProblem stray = problem(NoticeProblemKind::UnknownCharacter);
            stray.character = character;
            row("unknown character U+" + QByteArray::number(uint(character), 16), unknown, stray);
        }
    }
}

void TestNoticeReading::contradictionsAreRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, problem);

    QCOMPARE(problemText(readNotice(text.constData())), problem);
}

QTEST_APPLESS_MAIN(TestNoticeReading)
#include "tst_noticereading.moc"
