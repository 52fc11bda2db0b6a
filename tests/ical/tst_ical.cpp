/*
 * Checks the iCalendar text written for the holiday arrangements and for a day of the lunar
 * calendar. The tests build a schedule or a set of lunar options, have the days chosen and written
 * with a fixed time stamp, and compare the outcome with known dates. One test compares a whole
 * file; most others undo the line folds, split the text into events and look at single properties,
 * whose values are still escaped. Tests that switch the language put it back on leaving, since the
 * rest expect the Chinese texts they get without an installed translation.
 */
#include "dates/utf8.h"
#include "ical/holidaycalendar.h"
#include "ical/icalendar.h"
#include "ical/lunarcalendarfile.h"
#include "texts/calendarwords.h"
#include "texts/translations.h"
#include "workdays/mainland.h"
#include "workdays/workdayschedule.h"

#include <QScopeGuard>
#include <QTest>

#include <map>

namespace {

// Shorthand for dates known to exist. value() throws when fromYmd() yields none, so a mistyped
// date cannot slip through as another day.
CalendarDate date(int year, int month, int day)
{
    return CalendarDate::fromYmd(year, month, day).value();
}

// 2027-01-02 03:04:05 UTC.
constexpr std::chrono::sys_seconds stamp{std::chrono::sys_days{std::chrono::year{2027} / 1 / 2}
                                         + std::chrono::hours{3} + std::chrono::minutes{4}
                                         + std::chrono::seconds{5}};

// The built-in arrangements without any day from a user. The schedule is made at the first call
// and shared by the tests, which is fine as they get it as const.
const WorkdaySchedule &shipped()
{
    static const WorkdaySchedule schedule(mainland(), {});
    return schedule;
}

// Runs the export's two steps: exportedDays() picks the days, holidayCalendar() writes them. The
// same options go to both. Days of the user must be handed over here as well as to the schedule
// they were built into, for the text names them as coming from the file.
std::string holidayText(const WorkdaySchedule &schedule, const HolidayExportOptions &options,
                        const std::vector<ListedDay> &userDays = {})
{
    return holidayCalendar(exportedDays(schedule, userDays, options), options,
                           holidayCalendarWords(), stamp);
}

// The content lines with their folds undone; fails on a line that does not end in CRLF.
QStringList unfolded(const std::string &text)
{
    QStringList lines;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find("\r\n");
        // An empty list stands for a malformed text, so the caller's comparisons fail rather than
        // work on half a file.
        if (end == std::string_view::npos) {
            qWarning("a line without CRLF");
            return {};
        }
        // Each line is decoded by itself, before folds are joined. This relies on folds never
        // cutting a character in two, which folding() checks.
        const QString line = QString::fromUtf8(rest.substr(0, end));
        // A line that starts with a blank continues the one before, and the blank belongs to the
        // fold and not to the text. "SUMMARY:ab" followed by " cd" becomes "SUMMARY:abcd".
        if (line.startsWith(' ') && !lines.isEmpty())
            lines.last() += line.mid(1);
        else
            lines << line;
        rest.remove_prefix(end + 2);
    }
    return lines;
}

// Each event's properties by name, in the file's order.
std::vector<std::map<QString, QString>> events(const std::string &text)
{
    std::vector<std::map<QString, QString>> found;
    for (const QString &line : unfolded(text)) {
        // A new event starts an empty map. Until the first one the calendar's own header lines are
        // skipped, and the END entry closes an event so that END:VCALENDAR is not added to the
        // last one. The key is all before the first colon, parameters included, as in
        // "DTSTART;VALUE=DATE"; later colons stay in the value. Reading a missing property with
        // at() throws.
        if (line == "BEGIN:VEVENT")
            found.emplace_back();
        else if (!found.empty() && !found.back().contains("END"))
            found.back()[line.section(':', 0, 0)] = line.section(':', 1);
        if (line == "END:VEVENT")
            found.back()["END"] = "VEVENT";
    }
    return found;
}

// The date as the file writes it, without hyphens: 5 February 2027 is 20270205. It can be compared
// directly with a DTSTART value.
QString isoDate(CalendarDate day)
{
    return QDate(day.year(), day.month(), day.day()).toString("yyyyMMdd");
}

} // namespace

// The slots need no common set-up: each makes its own text from the helpers above, and the stamp
// is a constant, so results do not depend on the clock.
class TestIcal : public QObject
{
    Q_OBJECT

private slots:
    void makeUpDaysOf2027LineByLine();
    void folding_data();
    void folding();
    void escaping();
    void everyListedDayOnce();
    void statutoryDaysOfTwoFestivals_data();
    void statutoryDaysOfTwoFestivals();
    void options_data();
    void options();
    void computedAndUsersDays();
    void partlyGivenYearsDays();
    void lunarDays_data();
    void lunarDays();
    void lunarFile();
    void lunarNotes_data();
    void lunarNotes();
};

// Compares a complete file, so the order of the properties, the header and the line ends are fixed
// too, which the tests working on single events cannot see. The make-up workdays of one year keep
// it short.
void TestIcal::makeUpDaysOf2027LineByLine()
{
    const std::string text = holidayText(
        shipped(), {.firstYear = 2027, .lastYear = 2027, .kinds = ExportedKinds::MakeUpWorkdays});
    QStringList expected{
        "BEGIN:VCALENDAR",
        "VERSION:2.0",
        "PRODID:-//Orvalen//Orvalen " ORVALEN_VERSION "//ZH",
        "CALSCALE:GREGORIAN",
        "METHOD:PUBLISH",
        "X-WR-CALNAME:中国大陆放假安排 2027",
    };
    const struct
    {
        const char *date;
        // The day after, since DTEND names the first day no longer part of the event. For 31
        // January that is 1 February, which also checks the step over a month's end.
        const char *next;
        const char *festival;
    } days[] = {{"20270131", "20270201", "春节"},
                {"20270214", "20270215", "春节"},
                {"20270508", "20270509", "劳动节"},
                {"20270926", "20270927", "国庆节"},
                {"20271009", "20271010", "国庆节"}};
    for (const auto &day : days) {
        expected << "BEGIN:VEVENT" << QString("UID:%1@cn.orvalen").arg(day.date)
                 << "DTSTAMP:20270102T030405Z" << QString("DTSTART;VALUE=DATE:%1").arg(day.date)
                 << QString("DTEND;VALUE=DATE:%1").arg(day.next)
                 << QString("SUMMARY:%1（班）").arg(day.festival)
                 << QString("DESCRIPTION:%1调休上班").arg(day.festival) << "CATEGORIES:班"
                 << "TRANSP:TRANSPARENT"
                 << "X-APPLE-SPECIAL-DAY:ALTERNATE-WORKDAY"
                 << "END:VEVENT";
    }
    expected << "END:VCALENDAR";
    // Short enough that no line is folded: the text is these lines, each ending in CRLF.
    QCOMPARE(QString::fromStdString(text), expected.join("\r\n") + "\r\n");
}

// Lengths count octets of UTF-8 and not characters, without the CRLF. A line holds at most 75, and
// a continuation spends one of them on its leading blank.
void TestIcal::folding_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<int>>("octets"); // of each line, the leading blank included

    QTest::newRow("75 octets stay one line") << QString(75, 'a') << QList<int>{75};
    // The 76th octet moves to a second line, where the blank makes it two octets long.
    QTest::newRow("76 octets fold") << QString(76, 'a') << QList<int>{75, 2};
    // 150 octets: 75 on the first line, 74 behind a blank on the second, and the last one behind
    // another blank.
    QTest::newRow("continuations hold 74 more")
        << QString(75 + 74 + 1, 'a') << QList<int>{75, 75, 2};
    // 74 + 3 octets: the character that would straddle octet 75 goes to the next line whole.
    QTest::newRow("a character across the fold") << QString(74, 'a') + "春节" << QList<int>{74, 7};
    // Thirty characters of three octets are 90. Twenty-five fill the first line exactly; the other
    // five take 15 octets and the blank, 16 in all.
    QTest::newRow("characters only") << QString(30, QChar(0x4E2D)) << QList<int>{75, 16};
    // 73 and 4 octets would make 77, so the character moves as a whole and leaves the first line
    // two octets short of the limit.
    QTest::newRow("four octets across the fold")
        << QString(73, 'a') + QString::fromUcs4(U"\U0001F600") << QList<int>{73, 5};
}

// Checks the folded lines one by one and then joins them again, so that both the places of the
// folds and the unchanged content are proven.
void TestIcal::folding()
{
    QFETCH(QString, line);
    QFETCH(QList<int>, octets);

    const std::string folded = foldedLine(line.toStdString());
    QVERIFY(folded.ends_with("\r\n"));
    QList<int> found;
    QString joined;
    std::string_view rest = folded;
    while (!rest.empty()) {
        // Always finds a line end, because the text was seen to end in CRLF and every round
        // removes a whole line with its own.
        const std::size_t end = rest.find("\r\n");
        const std::string_view part = rest.substr(0, end);
        // Each line must be valid UTF-8 on its own; a fold inside a character would leave broken
        // pieces on both sides even though the joined text was right.
        QVERIFY(isUtf8(part));
        QVERIFY(found.isEmpty() || part.starts_with(' '));
        found << static_cast<int>(part.size());
        joined += QString::fromUtf8(found.size() == 1 ? part : part.substr(1));
        rest.remove_prefix(end + 2);
    }
    QCOMPARE(found, octets);
    QCOMPARE(joined, line);
}

// Backslash, semicolon and comma get a backslash, the colon does not. A line feed, a carriage
// return and the two as a pair each become a single \n. Of an escape sequence only the control
// character goes, so "[0m" stays as plain text.
void TestIcal::escaping()
{
    QCOMPARE(escapedText("a\\b;c,d\ne\r\nf\rg:h"), "a\\\\b\\;c\\,d\\ne\\nf\\ng:h");
    // A TEXT value holds no control character but the tab: a name pasted with others keeps the
    // rest.
    QCOMPARE(escapedText(std::string("a\tb\x01"
                                     "c\x1b[0md\x7f")
                         + '\0' + "e"),
             "a\tbc[0mde");

    const CalendarEvent event{.date = date(9999, 12, 31),
                              .uid = "u",
                              .summary = "妈妈生日; 外婆, 也是",
                              .description = "第一行\n第二行"};
    // The calendar's name goes through the same escaping as the event's texts. Unfolding first
    // lets whole lines be compared, wherever the folds fell.
    const QStringList lines = unfolded(calendarText("名字,有逗号", {&event, 1}, stamp));
    QVERIFY(lines.contains("X-WR-CALNAME:名字\\,有逗号"));
    QVERIFY(lines.contains("SUMMARY:妈妈生日\\; 外婆\\, 也是"));
    QVERIFY(lines.contains("DESCRIPTION:第一行\\n第二行"));
    // The calendar's last day has no next day to end on: the event is one day all the same.
    QVERIFY(lines.contains("DTSTART;VALUE=DATE:99991231"));
    QVERIFY(!lines.join('\n').contains("DTEND"));
}

// Counts the events per day and compares them with the schedule's own arrangement of the year.
// Equal maps mean that no day is missing, added or written a different number of times; the loop
// then makes sure that this number is one.
void TestIcal::everyListedDayOnce()
{
    const std::string text = holidayText(shipped(), {.firstYear = 2027, .lastYear = 2027});
    std::map<QString, int> exported;
    for (const auto &event : events(text)) {
        ++exported[event.at("DTSTART;VALUE=DATE")];
        // The UID is made from the date alone, so the events of one file have different UIDs only
        // as long as a day appears once.
        QCOMPARE(event.at("UID"), event.at("DTSTART;VALUE=DATE") + "@cn.orvalen");
    }
    std::map<QString, int> listed;
    for (const ListedDay &day : shipped().arrangement(2027))
        ++listed[isoDate(day.date)];
    QCOMPARE(exported, listed);
    for (const auto &[day, times] : exported)
        QCOMPARE(times, 1);

    const auto all = events(text);
    const auto springFestival = std::ranges::find_if(
        all, [](const auto &event) { return event.at("DTSTART;VALUE=DATE") == "20270205"; });
    QCOMPARE(springFestival->at("SUMMARY"), "春节（休）");
    QCOMPARE(springFestival->at("DESCRIPTION"), "春节假期第1天，共9天；法定节假日");
    QCOMPARE(springFestival->at("CATEGORIES"), "休");
    QCOMPARE(springFestival->at("X-APPLE-SPECIAL-DAY"), "WORK-HOLIDAY");
    // The break runs from the 5th to the 13th, nine days. Its last day is off but not statutory,
    // so the description ends after the count.
    const auto lastDay = std::ranges::find_if(
        all, [](const auto &event) { return event.at("DTSTART;VALUE=DATE") == "20270213"; });
    // 2027's statutory days of 春节 are 除夕 to 初三, 2月5日 to 8日.
    QCOMPARE(lastDay->at("DESCRIPTION"), "春节假期第9天，共9天");
}

// Expected values are in the file's escaped form. That is why the English rows have a backslash
// before the semicolon, while the full-width one in the Chinese rows is left as it is.
void TestIcal::statutoryDaysOfTwoFestivals_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("description");
    QTest::newRow("中秋 on 国庆's first day")
        << Language::Chinese << QDate(2020, 10, 1)
        << "国庆节假期第1天，共8天；法定节假日，既是中秋节又是国庆节";
    QTest::newRow("the day after: one festival's")
        << Language::Chinese << QDate(2020, 10, 2) << "国庆节假期第2天，共8天；法定节假日";
    // In a year without a published arrangement the note on the estimate follows as a second line,
    // after whatever the day itself says.
    QTest::newRow("a computed year's")
        << Language::Chinese << QDate(2028, 10, 3)
        << "国庆节假期第3天，共8天；法定节假日，既是中秋节又是国庆节"
           "\\n2028年尚无官方放假安排，按现行放假办法推算，仅供参考。";
    QTest::newRow("中秋 on 国庆's first day, English")
        << Language::English << QDate(2020, 10, 1)
        << "National Day break: day 1 of 8\\; a statutory holiday of both Mid-Autumn Festival "
           "and National Day";
    QTest::newRow("the day after: one festival's, English")
        << Language::English << QDate(2020, 10, 2)
        << "National Day break: day 2 of 8\\; a statutory holiday";
    // For a break of one day the Chinese text keeps its usual count, while the English one has a
    // wording of its own, as the next row shows.
    QTest::newRow("a break of one day")
        << Language::Chinese << QDate(2014, 1, 1) << "元旦假期第1天，共1天；法定节假日";
    QTest::newRow("a break of one day, English")
        << Language::English << QDate(2014, 1, 1)
        << "New Year’s Day: a one-day break\\; a statutory holiday";
}

// A day off that is the statutory holiday of two festivals says so, as the counts do.
void TestIcal::statutoryDaysOfTwoFestivals()
{
    QFETCH(Language, language);
    QFETCH(QDate, day);
    QFETCH(QString, description);
    installTranslations(*QCoreApplication::instance(), language);
    // Runs however the function is left, also when a failing QCOMPARE returns early, so the tests
    // after it get their Chinese texts again.
    const auto restore = qScopeGuard([] { removeTranslations(); });
    const auto all
        = events(holidayText(shipped(), {.firstYear = day.year(), .lastYear = day.year()}));
    const auto found = std::ranges::find_if(all, [&](const auto &event) {
        return event.at("DTSTART;VALUE=DATE") == day.toString("yyyyMMdd");
    });
    // Has to come before the iterator is used: a day missing from the export then fails the row
    // instead of reading past the end.
    QVERIFY(found != all.end());
    QCOMPARE(found->at("DESCRIPTION"), description);
}

// 2027 has a published arrangement and 2028 is computed, so the two years show what each option
// lets through. Kinds travel as int and are cast back in options(). The expected lists are in
// order of first appearance in the file, where a day off comes before the first make-up day.
void TestIcal::options_data()
{
    QTest::addColumn<int>("kinds");
    QTest::addColumn<bool>("computed");
    QTest::addColumn<QStringList>("categories"); // those found
    QTest::addColumn<QList<int>>("years"); // those found

    QTest::newRow("both, with the computed year")
        << int(ExportedKinds::Both) << true << QStringList{"休", "班"} << QList<int>{2027, 2028};
    QTest::newRow("only days off")
        << int(ExportedKinds::DaysOff) << true << QStringList{"休"} << QList<int>{2027, 2028};
    QTest::newRow("only make-up days") << int(ExportedKinds::MakeUpWorkdays) << true
                                       << QStringList{"班"} << QList<int>{2027, 2028};
    QTest::newRow("without the computed year")
        << int(ExportedKinds::Both) << false << QStringList{"休", "班"} << QList<int>{2027};
}

void TestIcal::options()
{
    QFETCH(int, kinds);
    QFETCH(bool, computed);
    QFETCH(QStringList, categories);
    QFETCH(QList<int>, years);

    const HolidayExportOptions options{.firstYear = 2027,
                                       .lastYear = 2028,
                                       .kinds = static_cast<ExportedKinds>(kinds),
                                       .computed = computed};
    const std::string text = holidayText(shipped(), options);
    QStringList foundCategories;
    QList<int> foundYears;
    for (const auto &event : events(text)) {
        const QString category = event.at("CATEGORIES");
        if (!foundCategories.contains(category))
            foundCategories << category;
        // A 元旦 day in December would belong to the next year's arrangement.
        const int year = event.at("DTSTART;VALUE=DATE").left(4).toInt();
        if (!foundYears.contains(year))
            foundYears << year;
        // Checked in both directions: each event of 2028 is marked as an estimate and none of 2027
        // is.
        QCOMPARE(event.at("SUMMARY").endsWith("（推算）"), year == 2028);
    }
    QCOMPARE(foundCategories, categories);
    QCOMPARE(foundYears, years);
    // Holds for every row, also the one that leaves out the computed year: the name gives the
    // years asked for and not those that had days.
    QVERIFY(unfolded(text).contains("X-WR-CALNAME:中国大陆放假安排 2027–2028"));
}

// The user's file gives 2027 a single day, 1 March, under the name of 春节. It forms a break of its
// own, one day long, and names the file as its source. 2028 is not in the file and stays an
// estimate of the rules.
void TestIcal::computedAndUsersDays()
{
    const std::vector<ListedDay> user{{date(2027, 3, 1), ListedKind::DayOff, "春节"}};
    const WorkdaySchedule schedule(mainland(), user);
    const auto found = events(holidayText(schedule, {.firstYear = 2027, .lastYear = 2028}, user));
    // Gives a copy of the event on that day. The day must be in the export, as the search result
    // is used without a check.
    const auto on = [&found](const char *day) {
        return *std::ranges::find_if(
            found, [day](const auto &event) { return event.at("DTSTART;VALUE=DATE") == day; });
    };
    QCOMPARE(on("20270301").at("DESCRIPTION"), "春节假期第1天，共1天\\n来自工作日安排文件");
    QCOMPARE(on("20270301").at("SUMMARY"), "春节（休）");
    const auto computedDay = on("20280125");
    QCOMPARE(computedDay.at("SUMMARY"), "春节（休）（推算）");
    QCOMPARE(computedDay.at("DESCRIPTION"),
             "春节假期第1天，共8天；法定节假日\\n2028年尚无官方放假安排，按现行放假办法推算，仅供参"
             "考。");
}

// A year the user's file gives only some festivals of: those are the user's, the others the rules'
// estimates, each named so.
void TestIcal::partlyGivenYearsDays()
{
    const std::vector<ListedDay> user{{date(2028, 4, 2), ListedKind::DayOff, "清明节"},
                                      {date(2028, 4, 3), ListedKind::DayOff, "清明节"},
                                      {date(2028, 4, 4), ListedKind::DayOff, "清明节"}};
    const std::vector<ListedDay> estimates{{date(2028, 1, 25), ListedKind::DayOff, "春节"}};
    const WorkdaySchedule schedule(mainland(), user, estimates);
    // Confirms the mixed case first, for the texts below depend on it: a year that is wholly the
    // user's or wholly computed is described in other words.
    QCOMPARE(schedule.source(2028), YearSource::PartlyGiven);
    const auto found = events(holidayText(schedule, {.firstYear = 2028, .lastYear = 2028}, user));
    const auto on = [&found](const char *day) {
        return *std::ranges::find_if(
            found, [day](const auto &event) { return event.at("DTSTART;VALUE=DATE") == day; });
    };
    QCOMPARE(on("20280403").at("SUMMARY"), "清明节（休）");
    QCOMPARE(on("20280403").at("DESCRIPTION"), "清明节假期第2天，共3天\\n来自工作日安排文件");
    // The note names the festival, "2028年的劳动节", and not the year alone as for a wholly computed
    // one, because 清明节 of the same year is given.
    QCOMPARE(on("20280501").at("SUMMARY"), "劳动节（休）（推算）");
    QVERIFY(on("20280501")
                .at("DESCRIPTION")
                .endsWith("\\n2028年的劳动节尚无官方放假安排，按现行放假办法推算，仅供参考。"));
    // Without the estimates, the year's computed festivals are left out and the user's stay.
    const auto published = events(
        holidayText(schedule, {.firstYear = 2028, .lastYear = 2028, .computed = false}, user));
    // Just the three days of 清明节 from the user's list are left.
    QCOMPARE(published.size(), std::size_t(3));
}

// Each expected day is written as its date, a blank and the lunar date it stands for, with an L
// before a leap month. "2025-08-03 2025/L6/10" is the tenth of the leap sixth month.
void TestIcal::lunarDays_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("leap");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("ordinaryMonth");
    QTest::addColumn<int>("firstYear");
    QTest::addColumn<int>("lastYear");
    QTest::addColumn<QStringList>("days"); // date, lunar date, whether a 三十 fell on the 廿九

    QTest::newRow("四月廿三 from 1990")
        << 4 << false << 23 << false << 1990 << 1992
        << QStringList{"1990-05-17 1990/4/23", "1991-06-05 1991/4/23", "1992-05-25 1992/4/23"};
    // 2025 repeats its sixth month.
    QTest::newRow("闰六月 where there is one")
        << 6 << true << 10 << false << 2024 << 2026
        << QStringList{"2024-07-15 2024/6/10", "2025-08-03 2025/L6/10", "2026-07-23 2026/6/10"};
    // In a year that has both months, this option takes the ordinary one, so the day is 4 July and
    // not 3 August.
    QTest::newRow("闰六月 on the ordinary month")
        << 6 << true << 10 << true << 2025 << 2025 << QStringList{"2025-07-04 2025/6/10"};
    // The same day as in the row before, reached by asking for the ordinary month in the first
    // place.
    QTest::newRow("六月 is not the leap month")
        << 6 << false << 10 << false << 2025 << 2025 << QStringList{"2025-07-04 2025/6/10"};
    // 2027's 三月 has 29 days, 2026's 30.
    QTest::newRow("三月三十") << 3 << false << 30 << false << 2026 << 2027
                              << QStringList{"2026-05-16 2026/3/30", "2027-05-05 2027/3/29 no 30"};
    // A day the tables no longer reach is left out, so the list is empty; no nearby day is put in
    // its place.
    QTest::newRow("past the tables' end")
        << 12 << false << 2 << false << 2100 << 2100 << QStringList{};
}

// Turns each result into one string, so a failure shows the date, the lunar date and the mark for
// a missing 三十 side by side.
void TestIcal::lunarDays()
{
    QFETCH(int, month);
    QFETCH(bool, leap);
    QFETCH(int, day);
    QFETCH(bool, ordinaryMonth);
    QFETCH(int, firstYear);
    QFETCH(int, lastYear);
    QFETCH(QStringList, days);

    QStringList found;
    for (const LunarYearDay &yearDay : lunarYearDays({.month = month,
                                       .leap = leap,
                                       .day = day,
                                       .firstYear = firstYear,
                                       .lastYear = lastYear,
                                       .ordinaryMonth = ordinaryMonth})) {
        const LunarDate &lunarDate = yearDay.lunarDate;
        found << QDate(yearDay.date.year(), yearDay.date.month(), yearDay.date.day())
                     .toString(Qt::ISODate)
                + QString(" %1/%2%3/%4%5")
                      .arg(lunarDate.year)
                      .arg(lunarDate.leap ? "L" : "")
                      .arg(lunarDate.month)
                      .arg(lunarDate.day)
                      .arg(yearDay.noThirtieth ? " no 30" : "");
    }
    QCOMPARE(found, days);
}

// Asks for 三月三十 in two years of which only the first has it, so one file holds both a plain day
// and a replaced one.
void TestIcal::lunarFile()
{
    const LunarExportOptions options{.month = 3,
                                     .leap = false,
                                     .day = 30,
                                     .firstYear = 2026,
                                     .lastYear = 2027,
                                     .name = "妈妈生日"};
    const std::string text
        = lunarCalendar(lunarYearDays(options), options, lunarCalendarWords(), stamp);
    QVERIFY(unfolded(text).contains("X-WR-CALNAME:妈妈生日"));
    const auto found = events(text);
    QCOMPARE(found.size(), 2u);
    // The summary is the name alone. What was replaced is told in the description, under the lunar
    // date actually used.
    QCOMPARE(found[0].at("SUMMARY"), "妈妈生日");
    QCOMPARE(found[0].at("DESCRIPTION"), "农历丙午年三月三十");
    QCOMPARE(found[1].at("DESCRIPTION"), "农历丁未年三月廿九\\n这年三月没有三十，按廿九");
    QCOMPARE(found[1].at("DTEND;VALUE=DATE"), "20270506");
    QVERIFY(!found[1].contains("CATEGORIES"));

    // The same days under the same name keep their UIDs; another name's are others.
    const QString uid = found[1].at("UID");
    // The UID begins with the month and day asked for, 03 and 30, and the year, although the event
    // of 2027 falls on the 廿九.
    QVERIFY(uid.startsWith("0330N2027-"));
    QVERIFY(uid.endsWith("@lunar.orvalen"));
    // Written an hour later, the event must keep its UID, so the stamp may not go into it.
    // Calendar programs tell by the UID whether an imported event is one they already have.
    QCOMPARE(events(lunarCalendar(lunarYearDays(options), options, lunarCalendarWords(),
                                  stamp + std::chrono::hours{1}))[1]
                 .at("UID"),
             uid);
    // Only the name differs from the options above, so a changed UID can come from nothing else.
    LunarExportOptions renamed = options;
    renamed.name = "爸爸生日";
    QVERIFY(
        events(lunarCalendar(lunarYearDays(renamed), renamed, lunarCalendarWords(), stamp))[1].at(
            "UID")
        != uid);

    // In English, the day put in the place of the 30th says so in a sentence.
    installTranslations(*QCoreApplication::instance(), Language::English);
    const auto restore = qScopeGuard([] { removeTranslations(); });
    QCOMPARE(
        events(lunarCalendar(lunarYearDays(options), options, lunarCalendarWords(), stamp))[1].at(
            "DESCRIPTION"),
        "Lunar year Dingwei\\, month 3\\, day 29\\nIn this year\\, lunar month 3 has no 30th\\, "
        "so the date falls on the 29th.");
}

// The rows cover the combinations of a missing leap month and a missing 三十. For 闰二月三十, 2022 lacks
// both and gets one sentence for the two, 2023 has the leap month but only 29 days in it, and 2024
// lacks just the leap month.
void TestIcal::lunarNotes_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("ordinaryMonth");
    QTest::addColumn<int>("firstYear");
    QTest::addColumn<int>("lastYear");
    QTest::addColumn<QStringList>("descriptions"); // each a leap month's day, in order

    // 2023 repeats its second month, of 29 days; 2022's 二月 has 29 days, 2024's 30.
    QTest::newRow("闰二月三十")
        << Language::Chinese << 2 << 30 << false << 2022 << 2024
        << QStringList{"农历壬寅年二月廿九\\n这年没有闰二月，二月也没有三十，按廿九",
                       "农历癸卯年闰二月廿九\\n这年闰二月没有三十，按廿九",
                       "农历甲辰年二月三十\\n这年没有闰二月，按二月"};
    // In both years the ordinary month stands in. 2026 has its 三十, so only the month is explained;
    // 2027 has not, so the day is as well.
    QTest::newRow("闰三月三十")
        << Language::Chinese << 3 << 30 << false << 2026 << 2027
        << QStringList{"农历丙午年三月三十\\n这年没有闰三月，按三月",
                       "农历丁未年三月廿九\\n这年没有闰三月，三月也没有三十，按廿九"};
    // Put on the ordinary month by choice, the leap month is not missed.
    QTest::newRow("闰二月三十 on the ordinary month")
        << Language::Chinese << 2 << 30 << true << 2022 << 2024
        << QStringList{"农历壬寅年二月廿九\\n这年二月没有三十，按廿九", "农历癸卯年二月三十",
                       "农历甲辰年二月三十"};
    // The same cases as the Chinese row for 闰三月. Commas are escaped in the file, hence the
    // backslashes before them.
    QTest::newRow("闰三月三十, English")
        << Language::English << 3 << 30 << false << 2026 << 2027
        << QStringList{"Lunar year Bingwu\\, month 3\\, day 30\\nThis year has no leap month 3\\, "
                       "so lunar month 3 is used.",
                       "Lunar year Dingwei\\, month 3\\, day 29\\nThis year has no leap month "
                       "3\\, and lunar month 3 has no 30th\\, so the date falls on the 29th."};
}

// Each day says what was put in the place of the leap month or the 三十 the year lacks, as the
// lunar panel's answers do.
void TestIcal::lunarNotes()
{
    QFETCH(Language, language);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(bool, ordinaryMonth);
    QFETCH(int, firstYear);
    QFETCH(int, lastYear);
    QFETCH(QStringList, descriptions);
    installTranslations(*QCoreApplication::instance(), language);
    const auto restore = qScopeGuard([] { removeTranslations(); });
    // Every row asks for a leap month; whether it is taken, replaced or passed over by choice
    // depends on the year and on ordinaryMonth.
    const LunarExportOptions options{.month = month,
                                     .leap = true,
                                     .day = day,
                                     .firstYear = firstYear,
                                     .lastYear = lastYear,
                                     .ordinaryMonth = ordinaryMonth,
                                     .name = "忌日"};
    QStringList found;
    for (const auto &event :
         events(lunarCalendar(lunarYearDays(options), options, lunarCalendarWords(), stamp)))
        found << event.at("DESCRIPTION");
    // Compares the whole list, so a year without an event or one in the wrong place fails too, and
    // a day found just as asked must carry no note.
    QCOMPARE(found, descriptions);
}

// Nothing here shows a window, so a QCoreApplication is enough and the tests run without a
// display. installTranslations() still needs that instance.
QTEST_GUILESS_MAIN(TestIcal)
#include "tst_ical.moc"
