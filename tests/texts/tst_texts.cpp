#include "texts/datetexts.h"
#include "texts/dayanswers.h"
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
    void dateTexts();
    void rulesText();
    void everyTranslationLoads_data();
    void everyTranslationLoads();
    void languagesSwitch();
    void answersInEitherLanguage_data();
    void answersInEitherLanguage();
    void estimatesInEitherLanguage_data();
    void estimatesInEitherLanguage();
    void statutoryLinesInEitherLanguage_data();
    void statutoryLinesInEitherLanguage();
};

void TestTexts::dateTexts()
{
    const CalendarDate sunday = CalendarDate::fromYmd(2007, 6, 17).value();
    QCOMPARE(dateText(sunday), "2007年6月17日");
    QCOMPARE(monthDayText(sunday), "6月17日");
    QCOMPARE(weekdayText(sunday.weekday()), "星期日");
    QCOMPARE(clockWeekdayText(sunday.weekday()), "星期日 ");
    QCOMPARE(dateText(CalendarDate::fromYmd(100, 1, 1).value()), "100年1月1日");
    QCOMPARE(dateText(10000, 1, 2), "10000年1月2日"); // a system date beyond the range
    const char *names[] = {"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"};
    for (int weekday = 1; weekday <= 7; ++weekday)
        QCOMPARE(weekdayText(weekday), QString::fromUtf8(names[weekday - 1]));
}

// Every limit stands beside its own months: a swapped pair is a wrong rule.
void TestTexts::rulesText()
{
    QCOMPARE(::rulesText(),
             "年份须在100至9999之间，月份须在1至12之间；日在1、3、5、7、8、10、12月不超过31，"
             "在4、6、9、11月不超过30，在2月闰年不超过29、平年不超过28。");
}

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
    QFETCH(Language, language);
    const LanguageRow &row = languageRow(language);
    QCOMPARE(row.language, language);
    QCOMPARE(row.locale.language(), QLocale(row.code).language());
    QVERIFY(!row.faces.isEmpty());
    QTranslator qt;
    QVERIFY2(qt.load(row.qtTranslation, QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
             qPrintable(row.qtTranslation));
    QCOMPARE(row.translation.isEmpty(), language == sourceLanguage);
    if (!row.translation.isEmpty()) {
        QTranslator own;
        QVERIFY2(own.load(row.translation, QStringLiteral(":/i18n")), qPrintable(row.translation));
    }
}

// Installing a language replaces the one before: a translator left behind would still answer.
void TestTexts::languagesSwitch()
{
    const CalendarDate sunday = CalendarDate::fromYmd(2007, 6, 17).value();
    QCoreApplication &application = *QCoreApplication::instance();
    installTranslations(application, Language::English);
    QCOMPARE(installedLanguage(), Language::English);
    QCOMPARE(dateText(sunday), "17 June 2007");
    QCOMPARE(QLocale().language(), QLocale::English);
    installTranslations(application, Language::Chinese);
    QCOMPARE(installedLanguage(), Language::Chinese);
    QCOMPARE(dateText(sunday), "2007年6月17日");
    QCOMPARE(QLocale().language(), QLocale::Chinese);
    installTranslations(application, Language::English);
    removeTranslations();
    QCOMPARE(installedLanguage(), sourceLanguage);
    QCOMPARE(dateText(sunday), "2007年6月17日");
    QCOMPARE(weekdayText(7), "星期日");
}

void TestTexts::answersInEitherLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("span");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("zh before") << Language::Chinese << -3
                               << QStringLiteral("2007年1月1日在2007年1月4日之前3天");
    QTest::newRow("zh same day") << Language::Chinese << 0
                                 << QStringLiteral("您输入的两个日期是同一天！");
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
    const auto restore = qScopeGuard([] { removeTranslations(); });
    const DaysBetween answer{.first = CalendarDate::fromYmd(2007, 1, 1).value(),
                             .second = CalendarDate::fromYmd(2007, 1, 4).value(),
                             .span = span,
                             .yearsMonthsDays = std::nullopt};
    QCOMPARE(daysBetweenText(answer), sentence);
}

using Festivals = std::vector<std::string>;
Q_DECLARE_METATYPE(Festivals)

void TestTexts::estimatesInEitherLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<std::vector<int>>("years");
    QTest::addColumn<Festivals>("computed"); // of 2028, partly given; none: not partly given
    QTest::addColumn<Festivals>("given");
    QTest::addColumn<QString>("sentence");
    const Festivals two{"清明节", "劳动节"};
    const Festivals five{"元旦", "春节", "端午节", "中秋节", "国庆节"};
    QTest::newRow("computed years alone")
        << Language::Chinese << std::vector<int>{2029, 2030} << Festivals{} << Festivals{}
        << "其中2029年、2030年尚无官方放假安排，按现行放假办法推算，仅供参考。";
    QTest::newRow("fewer computed than given: those named")
        << Language::Chinese << std::vector<int>{} << two << five
        << "其中2028年的清明节、劳动节尚无官方放假安排，按现行放假办法推算，仅供参考。";
    QTest::newRow("as many computed as given: those named")
        << Language::Chinese << std::vector<int>{} << Festivals{"清明节"} << Festivals{"元旦"}
        << "其中2028年的清明节尚无官方放假安排，按现行放假办法推算，仅供参考。";
    QTest::newRow("more computed than given: all but the given")
        << Language::Chinese << std::vector<int>{2029} << five << two
        << "其中2029年以及2028年除清明节、劳动节以外的节日尚无官方放假安排，按现行放假办法推算，"
           "仅供参考。";
    QTest::newRow("fewer computed than given, English")
        << Language::English << std::vector<int>{} << two << five
        << "No official arrangement for Qingming, Labour Day in 2028 yet: estimated by the rules "
           "in force, for reference only.";
    QTest::newRow("as many computed as given, English")
        << Language::English << std::vector<int>{} << Festivals{"清明节"} << Festivals{"元旦"}
        << "No official arrangement for Qingming in 2028 yet: estimated by the rules in force, "
           "for reference only.";
    QTest::newRow("more computed than given, English")
        << Language::English << std::vector<int>{2029} << five << two
        << "No official arrangement for 2029, and 2028 except Qingming, Labour Day yet: "
           "estimated by the rules in force, for reference only.";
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
    const StatutoryRestDays none{};
    const StatutoryRestDays apart{.days = 3, .festivals = {{"国庆节", 3}}};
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
    QTest::newRow("every year")
        << Language::Chinese << everyYear
        << "休息日中有法定节假日1207天（元旦97天、春节367天、劳动节181天、国庆节291天、清明节93天、"
           "端午节93天、中秋节93天、中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日1天，"
           "其中9天既是中秋节又是国庆节）。";
    QTest::newRow("none, English")
        << Language::English << none << "No statutory holidays among the rest days.";
    QTest::newRow("no date of two festivals, English")
        << Language::English << apart
        << "3 statutory holidays among the rest days (National Day: 3 days).";
    QTest::newRow("one date, of two festivals, English")
        << Language::English << oneShared
        << "1 statutory holiday among the rest days (the Mid-Autumn Festival: 1 day; National "
           "Day: 1 day; 1 day is both the Mid-Autumn Festival and National Day).";
    QTest::newRow("every year, English")
        << Language::English << everyYear
        << "1207 statutory holidays among the rest days (New Year’s Day: 97 days; the Spring "
           "Festival: 367 days; Labour Day: 181 days; National Day: 291 days; Qingming: 93 "
           "days; the Dragon Boat Festival: 93 days; the Mid-Autumn Festival: 93 days; the 70th "
           "anniversary of victory in the War of Resistance against Japanese Aggression and the "
           "World Anti-Fascist War: 1 day; 9 days are both the Mid-Autumn Festival and National "
           "Day).";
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

QTEST_GUILESS_MAIN(TestTexts)
#include "tst_texts.moc"
