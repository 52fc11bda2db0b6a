#include "texts/datetexts.h"
#include "texts/dayanswers.h"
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
    QCOMPARE(daysBetweenText(answer, false), sentence);
}

void TestTexts::lunarLinesInEitherLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("line");
    QTest::newRow("zh 腊八") << Language::Chinese << QDate(2024, 1, 18)
                             << QStringLiteral("农历癸卯年腊月初八，腊八节");
    QTest::newRow("zh 腊八 in December")
        << Language::Chinese << QDate(2022, 12, 30) << QStringLiteral("农历壬寅年腊月初八，腊八节");
    QTest::newRow("zh 腊八 on a term") << Language::Chinese << QDate(2021, 1, 20)
                                       << QStringLiteral("农历庚子年腊月初八，腊八节、大寒");
    QTest::newRow("zh 小年") << Language::Chinese << QDate(2025, 1, 22)
                             << QStringLiteral("农历甲辰年腊月廿三，小年");
    QTest::newRow("zh 小年 on a term") << Language::Chinese << QDate(2002, 2, 4)
                                       << QStringLiteral("农历辛巳年腊月廿三，小年、立春");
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
        << "No official arrangement for Qingming Festival, Labour Day in 2028 yet: estimated by "
           "the rules "
           "in force, for reference only.";
    QTest::newRow("as many computed as given, English")
        << Language::English << std::vector<int>{} << Festivals{"清明节"} << Festivals{"元旦"}
        << "No official arrangement for Qingming Festival in 2028 yet: estimated by the rules in "
           "force, "
           "for reference only.";
    QTest::newRow("more computed than given, English")
        << Language::English << std::vector<int>{2029} << five << two
        << "No official arrangement for 2029, and 2028 except Qingming Festival, Labour Day yet: "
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

QTEST_GUILESS_MAIN(TestTexts)
#include "tst_texts.moc"
