/*
 * Compares whole sentences and date words, in Chinese and English, with what the text functions
 * return. Most checks are tables: a function ending in _data fills the rows, and its partner
 * installs the row's language, builds the answer by hand from the row and compares one string. The
 * counts in those answers are therefore inputs, while the lunar lines are worked out from the date
 * itself. The installed language is shared by the whole process, so a test that installs one
 * removes it again; the tests that install none expect the Chinese source texts.
 */
#include "texts/datetexts.h"
#include "texts/dayanswers.h"
#include "texts/lunaranswers.h"
#include "texts/lunartexts.h"
#include "texts/translations.h"
#include "texts/workdayanswers.h"

#include <QLibraryInfo>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

// The words on QtCore alone: no window, no font.
class TestTexts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared. A slot ending in _data is called first to
    // fill the table, then its namesake runs once for each row; the two names must match or QFETCH
    // finds no data.
    void dateTexts();
    void rulesText();
    void everyTranslationLoads_data();
    void everyTranslationLoads();
    void languagesSwitch();
    void answersInEitherLanguage_data();
    void answersInEitherLanguage();
    void lunarLinesInEitherLanguage_data();
    void lunarLinesInEitherLanguage();
    void estimatesInEitherLanguage_data();
    void estimatesInEitherLanguage();
    void statutoryLinesInEitherLanguage_data();
    void statutoryLinesInEitherLanguage();
    void substitutionsSaid_data();
    void substitutionsSaid();
    void leapDayBirthdaysSaid_data();
    void leapDayBirthdaysSaid();
};

// Installs nothing, so it sees the texts as they stand in the source language. It covers both ends
// of the year's width and the whole week.
void TestTexts::dateTexts()
{
    // A Sunday, which is weekday 7 in the numbering used here, Monday being 1.
    const CalendarDate sunday = CalendarDate::fromYmd(2007, 6, 17).value();
    QCOMPARE(dateText(sunday), "2007年6月17日");
    QCOMPARE(monthDayText(sunday), "6月17日");
    QCOMPARE(weekdayText(sunday.weekday()), "星期日");
    // The clock's form of the weekday ends in a space, which is part of the expected text.
    QCOMPARE(clockWeekdayText(sunday.weekday()), "星期日 ");
    // A year of three digits is written without a leading zero, and so are the month and day.
    QCOMPARE(dateText(CalendarDate::fromYmd(100, 1, 1).value()), "100年1月1日");
    // This overload takes plain numbers, so a year above the 9999 that the rules allow can still
    // be written out.
    QCOMPARE(dateText(10000, 1, 2), "10000年1月2日"); // a system date beyond the range
    // Monday comes first, so weekday 1 reads names[0] and weekday 7 reads names[6].
    const char *names[] = {"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"};
    for (int weekday = 1; weekday <= 7; ++weekday)
        QCOMPARE(weekdayText(weekday), QString::fromUtf8(names[weekday - 1]));
}

// Every limit stands beside its own months: a swapped pair is a wrong rule.
void TestTexts::rulesText()
{
    // The leading :: is needed: inside the class the plain name means this test slot, which hides
    // the free function and returns nothing to compare.
    QCOMPARE(::rulesText(),
             "年份须在100至9999之间，月份须在1至12之间；日在1、3、5、7、8、10、12月不超过31，"
             "在4、6、9、11月不超过30，在2月闰年不超过29、平年不超过28。");
}

// Takes its rows from the language table itself, so a language added there is tested without a
// change here. The language's code names the row in the test output.
void TestTexts::everyTranslationLoads_data()
{
    QTest::addColumn<Language>("language");
    for (const LanguageRow &row : languageTable())
        QTest::newRow(row.code.toLatin1()) << row.language;
}

// Each row is its language's and its files are there: the program's own compiled into this
// library, Qt's where Qt keeps its translations.
void TestTexts::everyTranslationLoads()
{
    // The first checks guard the lookup: a table row standing under the wrong language would
    // otherwise load its own files without complaint and pass.
    QFETCH(Language, language);
    const LanguageRow &row = languageRow(language);
    QCOMPARE(row.language, language);
    QCOMPARE(row.locale.language(), QLocale(row.code).language());
    QVERIFY(!row.faces.isEmpty());
    // Both translators are local and are loaded without being installed, so this test leaves the
    // language of the process alone.
    QTranslator qt;
    QVERIFY2(qt.load(row.qtTranslation, QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
             qPrintable(row.qtTranslation));
    // An empty translation name is the mark of the source language, whose sentences are already in
    // the code. Any other language must name a file, and the source language must not.
    QCOMPARE(row.translation.isEmpty(), language == sourceLanguage);
    if (!row.translation.isEmpty()) {
        QTranslator own;
        QVERIFY2(own.load(row.translation, QStringLiteral(":/i18n")), qPrintable(row.translation));
    }
}

// Installing a language replaces the one before: a translator left behind would still answer.
void TestTexts::languagesSwitch()
{
    // Goes English, Chinese, English, none. The same date is asked for after each change, so a
    // translator that stayed behind shows up as the wrong words.
    const CalendarDate sunday = CalendarDate::fromYmd(2007, 6, 17).value();
    QCoreApplication &application = *QCoreApplication::instance();
    installTranslations(application, Language::English);
    QCOMPARE(installedLanguage(), Language::English);
    QCOMPARE(dateText(sunday), "17 June 2007");
    // A default-constructed QLocale follows the application's default locale, so this checks that
    // installing a language moves number and date formatting along with the words.
    QCOMPARE(QLocale().language(), QLocale::English);
    installTranslations(application, Language::Chinese);
    QCOMPARE(installedLanguage(), Language::Chinese);
    QCOMPARE(dateText(sunday), "2007年6月17日");
    QCOMPARE(QLocale().language(), QLocale::Chinese);
    // English goes in once more so that the removal has something to undo. Straight after Chinese,
    // the checks below would pass even if removing did nothing.
    installTranslations(application, Language::English);
    removeTranslations();
    QCOMPARE(installedLanguage(), sourceLanguage);
    QCOMPARE(dateText(sunday), "2007年6月17日");
    QCOMPARE(weekdayText(7), "星期日");
}

// The span is signed: below zero the first date comes before the second, and zero means the same
// day.
void TestTexts::answersInEitherLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("span");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("zh before") << Language::Chinese << -3
                               << QStringLiteral("2007年1月1日在2007年1月4日之前3天");
    QTest::newRow("zh same day") << Language::Chinese << 0
                                 << QStringLiteral("您输入的两个日期是同一天！");
    // The span disagrees with the two dates on purpose of the table: they lie 3 days apart and the
    // row says -1. The sentence must take its count from the span, here 1, and with it the
    // singular "day".
    QTest::newRow("en one day before")
        << Language::English << -1
        << QStringLiteral("1 January 2007 is 1 day before 4 January 2007.");
    QTest::newRow("en days before")
        << Language::English << -3
        << QStringLiteral("1 January 2007 is 3 days before 4 January 2007.");
    QTest::newRow("en same day") << Language::English << 0
                                 << QStringLiteral("The two dates are the same day!");
}

// A panel's answer, said without a window in the language installed, its count's form chosen by
// the count's size.
void TestTexts::answersInEitherLanguage()
{
    QFETCH(Language, language);
    QFETCH(int, span);
    QFETCH(QString, sentence);
    installTranslations(*QCoreApplication::instance(), language);
    // A failing QCOMPARE returns from the function at once. The guard still runs then, so the next
    // row or test starts from the source language.
    const auto restore = qScopeGuard([] { removeTranslations(); });
    // The dates are the same for every row; the row's span alone decides between the "before"
    // sentence, its singular or plural, and the same-day sentence, which names no date.
    const DaysBetween answer{.first = CalendarDate::fromYmd(2007, 1, 1).value(),
                             .second = CalendarDate::fromYmd(2007, 1, 4).value(),
                             .span = span,
                             .yearsMonthsDays = std::nullopt};
    QCOMPARE(daysBetweenText(answer, false), sentence);
}

// The days are held as QDate, a type Qt's tables can store as it is, and the test turns them into
// calendar dates.
void TestTexts::lunarLinesInEitherLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("line");
    QTest::newRow("zh 腊八") << Language::Chinese << QDate(2024, 1, 18)
                             << QStringLiteral("农历癸卯年腊月初八，腊八节");
    // The eighth of the twelfth month can fall before the new year: here 壬寅 is the lunar year that
    // began in 2022 itself. In the January rows the lunar year is the one that began in the
    // previous calendar year.
    QTest::newRow("zh 腊八 in December")
        << Language::Chinese << QDate(2022, 12, 30) << QStringLiteral("农历壬寅年腊月初八，腊八节");
    // When a festival and a solar term share the day, the festival comes first. Chinese joins them
    // with 、 and English with "and".
    QTest::newRow("zh 腊八 on a term") << Language::Chinese << QDate(2021, 1, 20)
                                       << QStringLiteral("农历庚子年腊月初八，腊八节、大寒");
    QTest::newRow("zh 小年") << Language::Chinese << QDate(2025, 1, 22)
                             << QStringLiteral("农历甲辰年腊月廿三，小年");
    QTest::newRow("zh 小年 on a term") << Language::Chinese << QDate(2002, 2, 4)
                                       << QStringLiteral("农历辛巳年腊月廿三，小年、立春");
    // The festival belongs to the 23rd alone, so the day after gets the bare lunar date, with no
    // comma or name behind it.
    QTest::newRow("zh 腊月廿四, the southern 小年, no festival")
        << Language::Chinese << QDate(2025, 1, 23) << QStringLiteral("农历甲辰年腊月廿四");
    QTest::newRow("en Laba") << Language::English << QDate(2024, 1, 18)
                             << QStringLiteral("Lunar year Guimao, month 12, day 8, Laba Festival");
    QTest::newRow("en Little New Year on a term")
        << Language::English << QDate(2002, 2, 4)
        << QStringLiteral(
               "Lunar year Xinsi, month 12, day 23, Little New Year and Start of Spring");
}

// The line under an answer names 腊八 and 小年 as the other lunar festivals.
void TestTexts::lunarLinesInEitherLanguage()
{
    QFETCH(Language, language);
    QFETCH(QDate, day);
    QFETCH(QString, line);
    installTranslations(*QCoreApplication::instance(), language);
    const auto restore = qScopeGuard([] { removeTranslations(); });
    QCOMPARE(lunarAnswerText(*CalendarDate::fromYmd(day.year(), day.month(), day.day())), line);
}

using Festivals = std::vector<std::string>;
// Lets a table column hold this type, since Qt Test stores and fetches each cell through Qt's
// meta-type system.
Q_DECLARE_METATYPE(Festivals)

void TestTexts::estimatesInEitherLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<std::vector<int>>("years");
    QTest::addColumn<Festivals>("computed"); // of 2028, partly given; none: not partly given
    QTest::addColumn<Festivals>("given");
    QTest::addColumn<QString>("sentence");
    // Festivals go in under their Chinese names in both languages; the English rows expect them
    // translated in the sentence.
    const Festivals two{"清明节", "劳动节"};
    const Festivals five{"元旦", "春节", "端午节", "中秋节", "国庆节"};
    QTest::newRow("computed years alone")
        << Language::Chinese << std::vector<int>{2029, 2030} << Festivals{} << Festivals{}
        << "其中2029年、2030年尚无官方放假安排，按现行放假办法推算，仅供参考。";
    // Two festivals of 2028 are computed and five given, so naming the two is shorter.
    QTest::newRow("fewer computed than given: those named")
        << Language::Chinese << std::vector<int>{} << two << five
        << "其中2028年的清明节、劳动节尚无官方放假安排，按现行放假办法推算，仅供参考。";
    // A tie, one against one, goes to naming the computed festivals.
    QTest::newRow("as many computed as given: those named")
        << Language::Chinese << std::vector<int>{} << Festivals{"清明节"} << Festivals{"元旦"}
        << "其中2028年的清明节尚无官方放假安排，按现行放假办法推算，仅供参考。";
    // The parts in the order of their years, in either language.
    QTest::newRow("more computed than given: all but the given")
        << Language::Chinese << std::vector<int>{2029} << five << two
        << "其中2028年除清明节、劳动节以外的节日以及2029年尚无官方放假安排，按现行放假办法推算，"
           "仅供参考。";
    // The partly given year reaches the function apart from the whole years, yet must be said in
    // its place: 2027, then 2028, then 2029 and 2030 together.
    QTest::newRow("computed years on either side")
        << Language::Chinese << std::vector<int>{2027, 2029, 2030} << two << five
        << "其中2027年以及2028年的清明节、劳动节以及2029年、2030年尚无官方放假安排，"
           "按现行放假办法推算，仅供参考。";
    QTest::newRow("fewer computed than given, English")
        << Language::English << std::vector<int>{} << two << five
        << "No official arrangement for Qingming Festival and Labour Day in 2028 yet: estimated by "
           "the rules in force, for reference only.";
    QTest::newRow("as many computed as given, English")
        << Language::English << std::vector<int>{} << Festivals{"清明节"} << Festivals{"元旦"}
        << "No official arrangement for Qingming Festival in 2028 yet: estimated by the rules in "
           "force, for reference only.";
    // With 2028 alone, "yet" follows the year; once further years join in, as in the next rows, it
    // moves before the first "for".
    QTest::newRow("all but the given alone, English")
        << Language::English << std::vector<int>{} << five << Festivals{"清明节"}
        << "No official arrangement for 2028 yet apart from Qingming Festival: estimated by the "
           "rules in force, for reference only.";
    QTest::newRow("more computed than given, English")
        << Language::English << std::vector<int>{2029} << five << two
        << "No official arrangement yet for 2028 apart from Qingming Festival and Labour Day, or "
           "for 2029: estimated by the rules in force, for reference only.";
    QTest::newRow("computed years on either side, English")
        << Language::English << std::vector<int>{2027, 2029, 2030} << two << five
        << "No official arrangement yet for 2027, for Qingming Festival and Labour Day in 2028, "
           "or for 2029 and 2030: estimated by the rules in force, for reference only.";
}

// The line under an answer that rests on the rules names the years, and the festivals of a
// partly given year, whichever way is shorter.
void TestTexts::estimatesInEitherLanguage()
{
    QFETCH(Language, language);
    QFETCH(std::vector<int>, years);
    QFETCH(Festivals, computed);
    QFETCH(Festivals, given);
    QFETCH(QString, sentence);
    installTranslations(*QCoreApplication::instance(), language);
    const auto restore = qScopeGuard([] { removeTranslations(); });
    std::vector<PartlyGivenYear> partly;
    // An empty list of computed festivals means no partly given year at all, so no entry for 2028
    // is passed and the sentence rests on the whole years.
    if (!computed.empty())
        partly.push_back({2028, computed, given});
    QCOMPARE(computedYearsText(years, partly), sentence);
}

Q_DECLARE_METATYPE(StatutoryRestDays)

void TestTexts::statutoryLinesInEitherLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<StatutoryRestDays>("statutory");
    QTest::addColumn<QString>("sentence");
    // Zero days chooses a sentence of its own, without a count or brackets.
    const StatutoryRestDays none{};
    const StatutoryRestDays apart{.days = 3, .festivals = {{"国庆节", 3}}};
    // One date that is two festivals counts once in the days and once under each festival: 1 + 1 -
    // 1 shared = 1.
    const StatutoryRestDays oneShared{.days = 1,
                                      .festivals = {{"中秋节", 1}, {"国庆节", 1}},
                                      .shared = {{{"中秋节", "国庆节"}, 1}}};
    // 2004 to 2100.
    const StatutoryRestDays everyYear{.days = 1207,
                                      .festivals = {{"元旦", 97},
                                                    {"春节", 367},
                                                    {"劳动节", 181},
                                                    {"国庆节", 291},
                                                    {"清明节", 93},
                                                    {"端午节", 93},
                                                    {"中秋节", 93},
                                                    {"抗战胜利70周年纪念日", 1}},
                                      .shared = {{{"中秋节", "国庆节"}, 9}}};
    QTest::newRow("none") << Language::Chinese << none << "休息日中没有法定节假日。";
    QTest::newRow("no date of two festivals")
        << Language::Chinese << apart << "休息日中有法定节假日3天（国庆节3天）。";
    QTest::newRow("one date, of two festivals")
        << Language::Chinese << oneShared
        << "休息日中有法定节假日1天（中秋节1天、国庆节1天，其中1天既是中秋节又是国庆节）。";
    // The festivals add up to 1216, and the 9 dates counted under two of them bring that down to
    // 1207. 元旦 has 97 days, one for each year from 2004 to 2100.
    QTest::newRow("every year")
        << Language::Chinese << everyYear
        << "休息日中有法定节假日1207天（元旦97天、春节367天、劳动节181天、国庆节291天、清明节93天、"
           "端午节93天、中秋节93天、抗战胜利70周年纪念日1天，其中9天既是中秋节又是国庆节）。";
    QTest::newRow("none, English")
        << Language::English << none << "No statutory holidays among the rest days.";
    QTest::newRow("no date of two festivals, English")
        << Language::English << apart
        << "3 statutory holidays among the rest days (National Day: 3 days).";
    // Each count picks its own form in English: "1 statutory holiday" and "1 day is both" here,
    // "holidays" and "9 days are both" in the last row.
    QTest::newRow("one date, of two festivals, English")
        << Language::English << oneShared
        << "1 statutory holiday among the rest days (Mid-Autumn Festival: 1 day; National "
           "Day: 1 day; 1 day is both Mid-Autumn Festival and National Day).";
    QTest::newRow("every year, English")
        << Language::English << everyYear
        << "1207 statutory holidays among the rest days (New Year’s Day: 97 days; Spring "
           "Festival: 367 days; Labour Day: 181 days; National Day: 291 days; Qingming Festival: "
           "93 days; Dragon Boat Festival: 93 days; Mid-Autumn Festival: 93 days; Victory Day "
           "70th anniversary: 1 day; 9 days are both Mid-Autumn Festival and National Day).";
}

// The festivals' totals add up to the days, less the dates of two festivals, which are said.
void TestTexts::statutoryLinesInEitherLanguage()
{
    QFETCH(Language, language);
    QFETCH(StatutoryRestDays, statutory);
    QFETCH(QString, sentence);
    installTranslations(*QCoreApplication::instance(), language);
    const auto restore = qScopeGuard([] { removeTranslations(); });
    QCOMPARE(statutoryRestDaysText(statutory), sentence);
}

Q_DECLARE_METATYPE(LunarDate)

void TestTexts::substitutionsSaid_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<LunarDate>("asked"); // the year unused
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("days");
    QTest::addColumn<LunarDate>("found");
    QTest::addColumn<QString>("sentence");
    // The fields run year, month, leap, day, so this is the fifth of the leap second month.
    const LunarDate leapFifth{0, 2, true, 5};
    const LunarDate thirtieth{0, 12, false, 30};
    const LunarDate leapThirtieth{0, 7, true, 30};
    QTest::newRow("as asked") << Language::Chinese << leapFifth << QDate(2023, 4, 25) << 1
                              << LunarDate{2023, 2, true, 5}
                              << "农历闰二月初五下一次是2023年4月25日，星期二，还有1天。";
    QTest::newRow("no leap month, today")
        << Language::Chinese << leapFifth << QDate(2027, 3, 12) << 0 << LunarDate{2027, 2, false, 5}
        << "农历闰二月初五下一次是2027年3月12日（这年没有闰二月，按二月），星期五，就是今天。";
    // The lunar year is 2026 though the date is in February 2027, because the twelfth month ends
    // before the next lunar year begins.
    QTest::newRow("no 三十, tomorrow")
        << Language::Chinese << thirtieth << QDate(2027, 2, 5) << 1
        << LunarDate{2026, 12, false, 29}
        << "农历腊月三十下一次是2027年2月5日（这年腊月没有三十，按廿九），星期五，还有1天。";
    // The leap month exists here and is kept; just the day gives way, 30 to 29, and the note names
    // the leap month.
    QTest::newRow("no 三十 in the leap month")
        << Language::Chinese << LunarDate{0, 2, true, 30} << QDate(2023, 4, 19) << 28
        << LunarDate{2023, 2, true, 29}
        << "农历闰二月三十下一次是2023年4月19日（这年闰二月没有三十，按廿九），星期三，还有28天。";
    // Both parts give way at once, leap month 7 to month 7 and day 30 to 29, and a single note has
    // to explain the two.
    QTest::newRow("neither, the longest wait")
        << Language::Chinese << leapThirtieth << QDate(2036, 9, 19) << 384
        << LunarDate{2036, 7, false, 29}
        << "农历闰七月三十下一次是2036年9月19日（这年没有闰七月，七月也没有三十，按廿九），星期五，"
           "还有384天。";
    QTest::newRow("as asked, English")
        << Language::English << leapFifth << QDate(2023, 4, 25) << 1 << LunarDate{2023, 2, true, 5}
        << "Lunar leap month 2, day 5 next falls on Tuesday, 25 April 2023, in 1 day.";
    // A wait of 0 days changes the shape of the English sentence: "is today" stands before the
    // date and no "in 0 days" follows.
    QTest::newRow("no leap month, today, English")
        << Language::English << leapFifth << QDate(2027, 3, 12) << 0 << LunarDate{2027, 2, false, 5}
        << "Lunar leap month 2, day 5 is today, Friday, 12 March 2027 (this year has no leap month "
           "2, so lunar month 2 is used).";
    QTest::newRow("no 三十, tomorrow, English")
        << Language::English << thirtieth << QDate(2027, 2, 5) << 1
        << LunarDate{2026, 12, false, 29}
        << "Lunar month 12, day 30 next falls on Friday, 5 February 2027 (lunar month 12 has no "
           "30th this year, so the 29th is used), in 1 day.";
    QTest::newRow("neither, the longest wait, English")
        << Language::English << leapThirtieth << QDate(2036, 9, 19) << 384
        << LunarDate{2036, 7, false, 29}
        << "Lunar leap month 7, day 30 next falls on Friday, 19 September 2036 (this year has no "
           "leap month 7, and lunar month 7 has no 30th, so the 29th is used), in 384 days.";
}

// The next day of a lunar month and day says what the custom put in the place of a month or a
// day the year lacks.
void TestTexts::substitutionsSaid()
{
    QFETCH(Language, language);
    QFETCH(LunarDate, asked);
    QFETCH(QDate, date);
    QFETCH(int, days);
    QFETCH(LunarDate, found);
    QFETCH(QString, sentence);
    installTranslations(*QCoreApplication::instance(), language);
    const auto restore = qScopeGuard([] { removeTranslations(); });
    const NextLunarDay answer{CalendarDate::fromYmd(date.year(), date.month(), date.day()).value(),
                              days, found};
    // Month, leap mark and day are passed as they were asked for, while the answer carries the
    // lunar date found; a difference between the two is what the note in brackets explains.
    QCOMPARE(nextLunarDayText(asked.month, asked.leap, asked.day, answer), sentence);
}

void TestTexts::leapDayBirthdaysSaid_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("nominalYears"); // 0: none
    QTest::addColumn<bool>("onFirstOfMarch");
    QTest::addColumn<QString>("sentence");
    // The numbers fit 28 February 2025: the birthday on 1 March is a day away, so the age is still
    // 0, while the nominal age, 1 at birth, has already grown by one at the lunar new year.
    QTest::newRow("not yet a year")
        << Language::Chinese << QDate(2024, 2, 29) << 0 << 2 << true
        << "2024年2月29日出生（农历甲辰年正月二十），今天周岁0岁（这年没有"
           "2月29日，生日按3月1日算），虚岁2岁。";
    QTest::newRow("a year") << Language::Chinese << QDate(2024, 2, 29) << 1 << 3 << true
                            << "2024年2月29日出生（农历甲辰年正月二十），今天周岁1岁（这年没有2月29"
                               "日，生日按3月1日算），虚岁3岁。";
    // The largest age within the years 100 to 9999: 104 is the first leap year, and on 28 February
    // 9999 the age is 9999 - 104 - 1 = 9894. Neither a lunar date nor a nominal age is said.
    QTest::newRow("the oldest, without the lunar calendar")
        << Language::Chinese << QDate(104, 2, 29) << 9894 << 0 << true
        << "104年2月29日出生，今天周岁9894岁（这年没有2月29日，生日按3月1日算）。";
    // The same ages as in the row "a year" but without the flag: the note about 1 March must go
    // and the rest stay as it was.
    QTest::newRow("another day")
        << Language::Chinese << QDate(2024, 2, 29) << 1 << 3 << false
        << "2024年2月29日出生（农历甲辰年正月二十），今天周岁1岁，虚岁3岁。";
    QTest::newRow("not yet a year, English")
        << Language::English << QDate(2024, 2, 29) << 0 << 2 << true
        << "Born 29 February 2024 (lunar year Jiachen, month 1, day 20): 0 years old today (no 29 "
           "February this "
           "year: the birthday is 1 March), nominal age 2.";
    QTest::newRow("a year, English") << Language::English << QDate(2024, 2, 29) << 1 << 3 << true
                                     << "Born 29 February 2024 (lunar year Jiachen, month 1, day "
                                        "20): 1 year old today (no 29 February this "
                                        "year: the birthday is 1 March), nominal age 3.";
    QTest::newRow("the oldest, without the lunar calendar, English")
        << Language::English << QDate(104, 2, 29) << 9894 << 0 << true
        << "Born 29 February 104: 9894 years old today (no 29 February this year: the birthday is "
           "1 March).";
}

// On the one day a 29 February birthday taken as 1 March decides the 周岁, the age says so.
void TestTexts::leapDayBirthdaysSaid()
{
    QFETCH(Language, language);
    QFETCH(QDate, birth);
    QFETCH(int, years);
    QFETCH(int, nominalYears);
    QFETCH(bool, onFirstOfMarch);
    QFETCH(QString, sentence);
    installTranslations(*QCoreApplication::instance(), language);
    const auto restore = qScopeGuard([] { removeTranslations(); });
    // The table's 0 becomes an empty optional here, which makes the sentence leave out the nominal
    // age instead of saying 0.
    const Age answer{CalendarDate::fromYmd(birth.year(), birth.month(), birth.day()).value(), years,
                     nominalYears ? std::optional(nominalYears) : std::nullopt, onFirstOfMarch};
    QCOMPARE(ageText(answer), sentence);
}

// Makes a QCoreApplication without any window system, which is the instance the tests install
// their translations on. The moc file is included after it because the Q_OBJECT class is declared
// in this source file, not in a header.
QTEST_GUILESS_MAIN(TestTexts)
#include "tst_texts.moc"
