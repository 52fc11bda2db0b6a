#include "texts/datetexts.h"
#include "texts/dayanswers.h"
#include "texts/translations.h"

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

QTEST_GUILESS_MAIN(TestTexts)
#include "tst_texts.moc"
