/*
 * Drives the holiday menus of a real main window and checks which boxes a chosen item fills, what
 * it leaves alone and which message a refusal gives. A window is built before each test function
 * or data row, so rows do not see each other's boxes. The tests click a panel's selector, prepare
 * some boxes, trigger a menu action by its object name and read the boxes back as text. Messages
 * the window raises are collected beside it; a test that expects one has to take it, since cleanup
 * fails on what is left. Captions and messages are compared in Chinese, which is installed once
 * before the first window.
 */
#include "holidays/commemorativedays.h"
#include "tests/support/windowtest.h"
#include "texts/translations.h"

#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include <memory>

class TestHolidays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuFollowsTheTable();
    void everyItemInsertsItsCaptionsDate_data();
    void everyItemInsertsItsCaptionsDate();
    void routing_data();
    void routing();
    void betweenDatesFollowsItsOption();
    void clockPanelTakesItOnlyAsIndependentDate();
    void movingHolidayMenus();
    void movingHolidaysFallInTheEntrysYear_data();
    void movingHolidaysFallInTheEntrysYear();
    void movingHolidayRefusals_data();
    void movingHolidayRefusals();

private:
    // Holds the window and the messages collected for it. init() sets it, so test functions may
    // use it without a check, while initTestCase() runs too early for that.
    std::unique_ptr<TestWindow> test;
};

// Runs once, before a window exists, so that the menus get their Chinese captions. Several tests
// cut the date out of a caption at 月 and 日, so in another language they would fail at the parsing
// already.
void TestHolidays::initTestCase()
{
    installTranslations(*QCoreApplication::instance(), Language::Chinese);
}

// Qt Test calls this before every test function and, for those with data, before every row. When
// the check fails here, the test body is not run at all.
void TestHolidays::init()
{
    test = std::make_unique<TestWindow>();
    QVERIFY(showActive(test->window));
}

// A message nobody took fails the test that raised it, even if its own comparisons passed. The
// comparison has to come before reset(), which destroys the messages together with the window.
void TestHolidays::cleanup()
{
    QCOMPARE(test->messages.take(), QStringList());
    test.reset();
}

// Walks the twelve month submenus in order and reads each item's date back from its caption, so
// that the menu's order is checked against the captions themselves and not against a second list.
void TestHolidays::menuFollowsTheTable()
{
    const QList<QAction *> months = control<QMenu>(test->window, "fastval")->actions();
    QStringList seen;
    int previousMonth = 0;
    int previousDay = 0;
    for (int month = 1; month <= 12; ++month) {
        QMenu *monthMenu = months.at(month - 1)->menu();
        QVERIFY(monthMenu);
        QCOMPARE(monthMenu->objectName(), QStringLiteral("monthmenu%1").arg(month));
        QCOMPARE(monthMenu->title(), QStringLiteral("%1月").arg(month));
        QVERIFY(!monthMenu->actions().isEmpty());
        for (QAction *item : monthMenu->actions()) {
            // The month is the text before the first 月, the day what stands between it and the
            // next 日. From "5月12日——国际护士节 " this gives 5 and 12; a caption without such a date
            // gives 0 and fails the month comparison.
            const int m = item->text().section("月", 0, 0).toInt();
            const int d = item->text().section("月", 1).section("日", 0, 0).toInt();
            QCOMPARE(m, month);
            // Demands strictly rising dates. As m equals the running month by now, the first half
            // holds only for a month's first item; after that the day must grow, so two items for
            // one day would fail as well.
            QVERIFY2(m > previousMonth || d > previousDay, qPrintable(item->text()));
            previousMonth = m;
            previousDay = d;
            seen << item->objectName();
        }
    }
    // Together with the order checked above, the count and the two ends catch an item that was
    // dropped or added. A new entry in the table means changing 65 here.
    QCOMPARE(seen.size(), 65);
    QCOMPARE(seen.front(), "yuandan");
    QCOMPARE(seen.back(), "shengwuduoyang");
    // Captions are compared to the last character, the blank at the end of this one included. The
    // next one shows several occasions of one day sharing a single item.
    QCOMPARE(control<QAction>(test->window, "hushijie")->text(), "5月12日——国际护士节 ");
    QCOMPARE(control<QAction>(test->window, "zhonggong")->text(),
             "7月1日——中国共产党诞生日、国际建筑日、香港回归日");
}

// Makes one row per entry of the table the program itself uses, so a new entry is tested without a
// change here. The entry's name serves both as the row's name and as the action's object name.
void TestHolidays::everyItemInsertsItsCaptionsDate_data()
{
    QTest::addColumn<QString>("item");
    for (const CommemorativeDay &day : commemorativeDays)
        QTest::newRow(day.name) << QString::fromLatin1(day.name);
}

// Whatever was chosen before, an item writes exactly the month and day its caption begins with.
void TestHolidays::everyItemInsertsItsCaptionsDate()
{
    QFETCH(QString, item);
    MainWindow &w = test->window;
    clickOn(w, "someday");
    // Fills month and day from another item first, so that the boxes are not empty when the item
    // under test is triggered. The day box is then spoiled with text that is no number, which must
    // be overwritten and not refused.
    control<QAction>(w, "shengdan")->trigger();
    setBoxText(w, "TextB1", "2007");
    setBoxText(w, "TextB3", "not a day");
    QAction *action = control<QAction>(w, item.toLatin1().constData());
    action->trigger();

    // The caption has to open with month and day, followed by the dash and at least one visible
    // character. The captured digits are compared as text, so a box holding "05" for a caption
    // with 5 would fail.
    static const QRegularExpression start(QStringLiteral("^(\\d+)月(\\d+)日——\\S"));
    const QRegularExpressionMatch caption = start.match(action->text());
    QVERIFY2(caption.hasMatch(), qPrintable(action->text()));
    QCOMPARE(textOf(w, "TextB2"), caption.captured(1));
    QCOMPARE(textOf(w, "TextB3"), caption.captured(2));
    // The year is the user's and stays. The result label stays empty too, because inserting a date
    // must not start the calculation.
    QCOMPARE(textOf(w, "TextB1"), "2007");
    QCOMPARE(textOf(w, "LabelB5"), QString());
}

// Each row names a panel's selector and the three boxes that should take the date. In the refusing
// rows the box list is empty, which makes routing() expect every writable box unchanged. A message
// is written as its title, a bar and its text.
void TestHolidays::routing_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QStringList>("boxes"); // year, month, day of the entry that takes it
    QTest::addColumn<QString>("result"); // the panel's result label, which stays as it is
    QTest::addColumn<QString>("message"); // a refusal instead
    QTest::newRow("FrameB") << "someday" << QStringList{"TextB1", "TextB2", "TextB3"} << "LabelB5"
                            << "";
    QTest::newRow("FrameM") << "tosomeday" << QStringList{"TextM1", "TextM2", "TextM3"} << "resultM"
                            << "";
    QTest::newRow("FrameH") << "somedaynday" << QStringList{"TextH1", "TextH2", "TextH3"}
                            << "resultH"
                            << "";
    QTest::newRow("FrameW") << "todaynday" << QStringList{} << "resultW"
                            << "错误提示|当前栏目不允许插入日期！";
    QTest::newRow("FrameA") << "about" << QStringList{} << ""
                            << "错误提示|当前栏目不允许插入日期！";
    QTest::newRow("FrameT unticked") << "opttime" << QStringList{} << ""
                                     << "错误提示|未选择“使用独立的日期”，不能插入日期！";
}

void TestHolidays::routing()
{
    QFETCH(QString, selector);
    QFETCH(QStringList, boxes);
    QFETCH(QString, result);
    QFETCH(QString, message);
    MainWindow &w = test->window;
    clickOn(w, selector.toLatin1().constData());
    // The button that calculates on the chosen panel. "about" and "opttime" have none here, so the
    // null pointer skips the click.
    const char *const button = selector == "someday" ? "CommandB1"
        : selector == "tosomeday"                    ? "CommandM1"
        : selector == "somedaynday"                  ? "CommandH1"
        : selector == "todaynday"                    ? "CommandW1"
                                                     : nullptr;
    // Calculating first gives the result label and the hint the texts that the insertion must then
    // leave alone.
    if (button)
        clickOn(w, button);
    const QString resultBefore = result.isEmpty() ? QString() : textOf(w, result.toLatin1());
    const QString hintBefore = textOf(w, "tishi");
    // Every writable box gets a text of its own, an x and its name, so a write to a wrong box
    // cannot go unnoticed. It also shows that an item with a fixed date works while the year box
    // holds no number.
    for (QLineEdit *box : w.findChildren<QLineEdit *>()) {
        if (!box->isReadOnly())
            box->setText("x" + box->objectName());
    }

    control<QAction>(w, "laodongjie")->trigger(); // 5月1日
    QCOMPARE(test->messages.take(), message.isEmpty() ? QStringList() : QStringList{message});
    for (QLineEdit *box : w.findChildren<QLineEdit *>()) {
        if (box->isReadOnly())
            continue;
        // Position 1 in the list is the month box and 2 the day box. For "someday", TextB2 must
        // read 5 and TextB3 must read 1, while TextB1 at position 0 and the boxes not listed, at
        // -1, keep their x texts.
        const int at = boxes.indexOf(box->objectName());
        const QString expected = at == 1 ? "5" : at == 2 ? "1" : "x" + box->objectName();
        QCOMPARE(box->text(), expected);
    }
    if (!result.isEmpty())
        QCOMPARE(textOf(w, result.toLatin1()), resultBefore);
    QCOMPARE(textOf(w, "tishi"), hintBefore);
}

// One panel has two dates, and the chosen option decides which one an item writes to. With
// OptionM2 the second date becomes 10 and 1 and the first keeps 1 and 1; back on OptionM1 the
// first becomes 2 and 14 and the second keeps its 10.
void TestHolidays::betweenDatesFollowsItsOption()
{
    MainWindow &w = test->window;
    clickOn(w, "tosomeday");
    clickOn(w, "OptionM2");
    // Drops whatever the clicks raised, so that cleanup() judges only what the insertion does.
    test->messages.take();
    control<QAction>(w, "guoqing")->trigger();
    QCOMPARE(textOf(w, "Text2M2"), "10");
    QCOMPARE(textOf(w, "Text2M3"), "1");
    QCOMPARE(textOf(w, "TextM2"), "1");
    QCOMPARE(textOf(w, "TextM3"), "1");
    clickOn(w, "OptionM1");
    test->messages.take();
    control<QAction>(w, "qinrenjie")->trigger();
    QCOMPARE(textOf(w, "TextM2"), "2");
    QCOMPARE(textOf(w, "TextM3"), "14");
    QCOMPARE(textOf(w, "Text2M2"), "10");
}

// With the box ticked, an item fills month and day and leaves the year at 2007. The label goes on
// showing 6月17日 until CommandT2 is clicked. QTRY_COMPARE keeps the event loop running and tries
// again until the text matches or time runs out.
void TestHolidays::clockPanelTakesItOnlyAsIndependentDate()
{
    MainWindow &w = test->window;
    clickOn(w, "CheckT1");
    control<QAction>(w, "guoqing")->trigger();
    QCOMPARE(textOf(w, "TextT1"), "2007");
    QCOMPARE(textOf(w, "TextT2"), "10");
    QCOMPARE(textOf(w, "TextT3"), "1");
    QTRY_COMPARE(textOf(w, "Labeldateform"), "6月17日");
    clickOn(w, "CommandT2");
    QTRY_COMPARE(textOf(w, "Labeldateform"), "10月1日");
}

// Compares object name and caption as one string, since the tests below find these actions by
// name. The names count from 1 and the list from 0, so term7 is at index 6.
void TestHolidays::movingHolidayMenus()
{
    QStringList festivals;
    for (QAction *item : control<QMenu>(test->window, "lunarmenu")->actions())
        festivals << item->objectName() + " " + item->text();
    QCOMPARE(festivals,
             (QStringList{"lunar1 春节（正月初一）", "lunar2 元宵节（正月十五）",
                          "lunar3 龙抬头（二月初二）", "lunar4 端午节（五月初五）",
                          "lunar5 七夕节（七月初七）", "lunar6 中元节（七月十五）",
                          "lunar7 中秋节（八月十五）", "lunar8 重阳节（九月初九）",
                          "lunar9 腊八节（腊月初八）", "lunar10 小年（腊月廿三）",
                          "lunar11 除夕（春节前一天）"}));
    QStringList terms;
    for (QAction *item : control<QMenu>(test->window, "termmenu")->actions())
        terms << item->objectName() + " " + item->text();
    QCOMPARE(terms.size(), 24);
    QCOMPARE(terms.front(), "term1 小寒");
    QCOMPARE(terms.at(6), "term7 清明");
    QCOMPARE(terms.back(), "term24 冬至");
}

// For these items the date depends on the year, so each row also names the box that supplies it.
// The expected boxes are one string of names and values in turn: "TextB2 2 TextB3 10" means 2 in
// TextB2 and 10 in TextB3.
void TestHolidays::movingHolidaysFallInTheEntrysYear_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("option"); // clicked before, if any
    QTest::addColumn<QString>("yearBox");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("monthDay"); // the entry's month and day boxes afterwards
    QTest::newRow("Spring Festival 2024") << "someday"
                                          << ""
                                          << "TextB1"
                                          << "2024"
                                          << "lunar1"
                                          << "TextB2 2 TextB3 10";
    // The eve is the day before 春节 and not a fixed 三十: with 29 days in 腊月 it is the 廿九, here 28
    // January.
    QTest::newRow("eve of 2025, 29 days in 腊月") << "someday"
                                                  << ""
                                                  << "TextB1"
                                                  << "2025"
                                                  << "lunar11"
                                                  << "TextB2 1 TextB3 28";
    QTest::newRow("腊八 2025") << "someday"
                               << ""
                               << "TextB1"
                               << "2025"
                               << "lunar9"
                               << "TextB2 1 TextB3 7";
    // A lunar year's 腊八 can fall in December or in the January after, so a calendar year may hold
    // two. The one in January is chosen.
    QTest::newRow("腊八 2022, the January one of two") << "someday"
                                                       << ""
                                                       << "TextB1"
                                                       << "2022"
                                                       << "lunar9"
                                                       << "TextB2 1 TextB3 10";
    // With 29 days in 腊月, the 廿三 is seven days before 春节. Taking the month for 30 days long would
    // give the 9th and not the 10th.
    QTest::newRow("小年 2026, 29 days in 腊月") << "someday"
                                                << ""
                                                << "TextB1"
                                                << "2026"
                                                << "lunar10"
                                                << "TextB2 2 TextB3 10";
    // The leading zero is accepted when the year is read, and the box still holds "02023"
    // afterwards.
    QTest::newRow("Mid-Autumn, year with zeros") << "somedaynday"
                                                 << ""
                                                 << "TextH1"
                                                 << "02023"
                                                 << "lunar7"
                                                 << "TextH2 9 TextH3 29";
    QTest::newRow("second date's own year") << "tosomeday"
                                            << "OptionM2"
                                            << "Text2M1"
                                            << "2020"
                                            << "lunar4"
                                            << "Text2M2 6 Text2M3 25";
    QTest::newRow("清明 2024") << "someday"
                               << ""
                               << "TextB1"
                               << "2024"
                               << "term7"
                               << "TextB2 4 TextB3 4";
    QTest::newRow("清明 2026") << "someday"
                               << ""
                               << "TextB1"
                               << "2026"
                               << "term7"
                               << "TextB2 4 TextB3 5";
    QTest::newRow("冬至 1951") << "workday"
                               << ""
                               << "TextG1"
                               << "1951"
                               << "term24"
                               << "TextG2 12 TextG3 22";
    QTest::newRow("the first covered year") << "someday"
                                            << ""
                                            << "TextB1"
                                            << "1900"
                                            << "lunar1"
                                            << "TextB2 1 TextB3 31";
    QTest::newRow("the last covered year") << "someday"
                                           << ""
                                           << "TextB1"
                                           << "2100"
                                           << "term24"
                                           << "TextB2 12 TextB3 22";
}

// Checks month and day through the box names in the row, then that the year box holds exactly what
// was typed, as an insertion reads the year but does not rewrite it.
void TestHolidays::movingHolidaysFallInTheEntrysYear()
{
    QFETCH(QString, selector);
    QFETCH(QString, option);
    QFETCH(QString, yearBox);
    QFETCH(QString, year);
    QFETCH(QString, item);
    QFETCH(QString, monthDay);
    MainWindow &w = test->window;
    clickOn(w, selector.toLatin1().constData());
    if (!option.isEmpty()) {
        clickOn(w, option.toLatin1().constData());
        test->messages.take();
    }
    setBoxText(w, yearBox.toLatin1().constData(), year);
    control<QAction>(w, item.toLatin1().constData())->trigger();
    const QStringList boxes = monthDay.split(' ');
    QCOMPARE(textOf(w, boxes[0].toLatin1().constData()), boxes[1]);
    QCOMPARE(textOf(w, boxes[2].toLatin1().constData()), boxes[3]);
    QCOMPARE(textOf(w, yearBox.toLatin1().constData()), year);
}

// Rows for the ways a moving holiday can be refused: a year outside the tables, a year without
// that festival, an unreadable or empty year, and a panel that takes no date. Festivals and terms
// word the year range differently, so each kind has a row of its own.
void TestHolidays::movingHolidayRefusals_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("message");
    QTest::newRow("festival before 1900") << "someday"
                                          << "1899"
                                          << "lunar1"
                                          << "错误提示|农历节日只能插入1900年至2100年之间的日期！";
    QTest::newRow("festival after 2100") << "somedaynday"
                                         << "2101"
                                         << "lunar7"
                                         << "错误提示|农历节日只能插入1900年至2100年之间的日期！";
    QTest::newRow("腊八 in neither 2022's December nor 2024's January")
        << "someday"
        << "2023"
        << "lunar9"
        << "错误提示|2023年没有腊八节！";
    // 1900 itself lies in the range the message names, but the tables begin with 春节 on 31 January.
    // The 小年 of that January belongs to the lunar year before, so it is refused as well.
    QTest::newRow("小年 of 1900 before the tables, the year as read")
        << "someday"
        << "01900"
        << "lunar10"
        << "错误提示|农历节日只能插入1900年至2100年之间的日期！";
    QTest::newRow("腊八 of 1900 before the tables")
        << "somedaynday"
        << "1900"
        << "lunar9"
        << "错误提示|农历节日只能插入1900年至2100年之间的日期！";
    QTest::newRow("term after 2100") << "someday"
                                     << "2101"
                                     << "term1"
                                     << "错误提示|节气只能插入1900年至2100年之间的日期！";
    QTest::newRow("year not a number") << "someday"
                                       << "二〇二四"
                                       << "lunar1"
                                       << "输入非法|年、月、日必须是整数，请检查！";
    QTest::newRow("year empty") << "someday"
                                << ""
                                << "term7"
                                << "输入非法|年、月、日、有空值，请检查！";
    QTest::newRow("no entry on the panel") << "todaynday"
                                           << "2024"
                                           << "lunar1"
                                           << "错误提示|当前栏目不允许插入日期！";
    QTest::newRow("clock panel without an independent date")
        << "opttime"
        << "2024"
        << "term7"
        << "错误提示|未选择“使用独立的日期”，不能插入日期！";
}

// A refused moving holiday changes no box.
void TestHolidays::movingHolidayRefusals()
{
    QFETCH(QString, selector);
    QFETCH(QString, year);
    QFETCH(QString, item);
    QFETCH(QString, message);
    MainWindow &w = test->window;
    clickOn(w, selector.toLatin1().constData());
    // Rows use the year box of either panel, so both are filled. On a panel with neither, the
    // valid year makes sure that the refusal comes from the panel and not from the year.
    for (const char *box : {"TextB1", "TextH1"})
        setBoxText(w, box, year);
    // Taken after the year was typed and by object name, read-only boxes included, so a refusal
    // that had already written a part of the date would show.
    QHash<QString, QString> before;
    for (QLineEdit *box : w.findChildren<QLineEdit *>())
        before.insert(box->objectName(), box->text());
    control<QAction>(w, item.toLatin1().constData())->trigger();
    QCOMPARE(test->messages.take(), QStringList{message});
    for (QLineEdit *box : w.findChildren<QLineEdit *>())
        QCOMPARE(box->text(), before.value(box->objectName()));
}

// The tests show widgets, which need the QApplication this macro sets up. The moc output is
// included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestHolidays)
#include "tst_holidays.moc"
