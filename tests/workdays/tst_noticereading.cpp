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
    for (std::size_t i = 0; i < notices().size(); ++i) {
        // A change notice's festival stands only in its title.
        if (notices()[i].festival.empty())
            QTest::newRow(noticeName(notices()[i]).constData()) << int(i);
    }
}

// Pasted late in 2027, the items alone of any year are read as theirs.
void TestNoticeReading::itemsAloneReadAsTheirYear()
{
    QFETCH(int, notice);
    const WrittenNotice &written = notices()[notice];

    const std::string text = noticeText(written, {.title = false});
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
