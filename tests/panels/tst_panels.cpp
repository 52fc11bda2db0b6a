/*
 * Tests the calculation panels by using the main window as a person would: select a panel, type
 * into its boxes, click, and compare the result labels and message boxes with tables of expected
 * texts in Chinese and English. init makes a window for each row and windowIn replaces it by one
 * in the row's language; cleanup fails a row whose messages were not taken, then puts back Chinese
 * and deletes the user's working-day file. The working-day tests share that file through
 * XDG_DATA_HOME, so those that change the environment or put something else in its place undo it
 * with a scope guard. The file is read when the working-day panel is first shown, which is why a
 * test writes it before it selects the panel.
 */
#include "panels/panel.h"
#include "store/workdaystore.h"
#include "tests/support/notices.h"
#include "tests/support/windowtest.h"
#include "texts/translations.h"
#include "widgets/controls.h"
#include "widgets/resultlabel.h"
#include "workdays/workdayschedule.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

#include <cerrno>

#include <sys/stat.h>

namespace {

// Clicks only where the state differs, so the box changes through the same signals as for a user,
// and a box already as wanted is left alone instead of being toggled away.
void setTicked(const QObject &window, const char *name, bool ticked)
{
    auto *box = control<QAbstractButton>(window, name);
    if (box->isChecked() != ticked)
        clickOn(window, name);
}

// The working date of a row, yyyy-M-d; the clock's own date needs nothing done.
void useWorkDate(MainWindow &window, const QString &today)
{
    // The text is compared as it stands, so the clock's own date is recognised only without
    // leading zeros. The three parts are read without a check, so a row's date must have all of
    // them.
    const QStringList day = today.split('-');
    if (today != "2007-6-17")
        setIndependentDate(window, day[0].toInt(), day[1].toInt(), day[2].toInt());
}

// Types a date given as year/month/day into three boxes.
void typeDate(const QObject &window, const QString &date, const char *year, const char *month,
              const char *day)
{
    // value() gives an empty string for a part that is missing, and an empty part clears its box:
    // "02008//01" leaves the month empty.
    const QStringList parts = date.split('/');
    setBoxText(window, year, parts.value(0));
    setBoxText(window, month, parts.value(1));
    setBoxText(window, day, parts.value(2));
}

// Joins the three boxes as they stand, so a test sees whether the panel has rewritten
// "02008/01/01" as "2008/1/1" or left it alone.
QString dateBoxes(const QObject &window, const char *year, const char *month, const char *day)
{
    return textOf(window, year) + "/" + textOf(window, month) + "/" + textOf(window, day);
}

// Through the clipboard, as the user does it, over the whole text of the box.
void pasteInto(QLineEdit *box, const QString &text)
{
    // This overwrites the clipboard that the whole program shares, so each paste sets its own text
    // first.
    QGuiApplication::clipboard()->setText(text);
    box->selectAll();
    QTest::keySequence(box, QKeySequence::Paste);
}

// Boxes by name, each with its text.
using BoxTexts = QList<std::pair<QByteArray, QString>>;

// The year, month and day boxes of a date entry, named prefix1 to prefix3, from year/month/day.
BoxTexts dateEntry(const char *prefix, const QString &date)
{
    // The boxes are numbered from 1: prefix "TextB" and "2008/1/5" give TextB1 = 2008, TextB2 = 1
    // and TextB3 = 5. Missing parts become empty texts.
    const QStringList parts = date.split('/');
    BoxTexts boxes;
    for (int i = 0; i < 3; ++i)
        boxes.append({prefix + QByteArray::number(i + 1), parts.value(i)});
    return boxes;
}

// A panel's calculation as the refusal table runs it: on the working date, the selector shows the
// panel and its button answers the entries the panel starts with into the result label.
struct Calculation
{
    QString today; // yyyy-M-d
    QByteArray selector;
    QByteArray button;
    QByteArray result;
    // Compared twice: after a click on the starting entries, and again after the refused click,
    // which must have left it standing.
    QString answer;
};

} // namespace

// Qt Test runs initTestCase before any test, init and cleanup around each row, and the tests in
// the order declared here, wherever those special slots stand in the list. A slot ending in _data
// fills the table for the test of the same name.
class TestPanels : public QObject
{
    Q_OBJECT

private slots:
    void repaintsAsTheStyleDrawsTheFrame_data();
    void repaintsAsTheStyleDrawsTheFrame();
    void initTestCase();
    void init();
    void cleanup();

    void daysToToday_data();
    void daysToToday();
    void daysToTodayFollowsWorkDate();
    void spanLines_data();
    void spanLines();

    void daysBetween_data();
    void daysBetween();
    void daysBetweenOptions();

    void todayOffset_data();
    void todayOffset();

    void dateOffset_data();
    void dateOffset();

    void workdayStart();
    void workdaySentences_data();
    void workdaySentences();
    void workdayEnterAndHolidaysFollowTheFocus();
    void workdayUserFile_data();
    void workdayUserFile();
    void workdayLongNames_data();
    void workdayLongNames();
    void workdayAtTheYearEnd();
    void workdayStatutoryLines_data();
    void workdayStatutoryLines();
    void workdayStatutoryLinesFit_data();
    void workdayStatutoryLinesFit();
    void workdayRangeEnds_data();
    void workdayRangeEnds();
    void workdayFileFaults_data();
    void workdayFileFaults();
    void workdayFilePlaces();
    void workdayFileUnreadable();
    void savingFails_data();
    void savingFails();
    void importDialogChangesNothingUntilSaved();
    void importDialogReads_data();
    void importDialogReads();
    void importedYearLeavesTheAnswers();
    void importedYearIsPartlyGiven();
    void answerLinesStandApart_data();
    void answerLinesStandApart();
    void answerFollowsTheSavedYear_data();
    void answerFollowsTheSavedYear();
    void savedYearIsSaidUnderTheAnswer_data();
    void savedYearIsSaidUnderTheAnswer();
    void importDialogSaysWhySavingFailed();
    void windowClosedWithAPanelsWindowOpen_data();
    void windowClosedWithAPanelsWindowOpen();

    void refusals_data();
    void refusals();

    void lunarLinesUnderTheAnswers();

    void lunarDayStart_data();
    void lunarDayStart();
    void lunarDaySentences_data();
    void lunarDaySentences();
    void ages_data();
    void ages();
    void lunarDayRefusals_data();
    void lunarDayRefusals();
    void refusalsAreToldApartByCode_data();
    void refusalsAreToldApartByCode();
    void lunarDayEnterAndHolidays();

    void pasteTooLongIsRefused_data();
    void pasteTooLongIsRefused();
    void boxLengthCountsCharacters_data();
    void boxLengthCountsCharacters();

private:
    // The user's own arrangements, where the program looks for them.
    QString userSchedulePath() const;
    // A window made afresh for a row in its language.
    bool windowIn(Language language);

    // Holds the user's working-day file for the whole run. Tests that need other folders make them
    // below this one or in temporary folders of their own.
    QTemporaryDir dataHome;
    // Never null inside a test, as init has filled it. A test that needs another start date or
    // language puts a new window in its place.
    std::unique_ptr<TestWindow> test;
};

void TestPanels::initTestCase()
{
    installTranslations(*QCoreApplication::instance(), Language::Chinese);
    QVERIFY(dataHome.isValid());
    // The program and userSchedulePath both take the data folder from this variable, so setting it
    // here keeps the tests away from the real file of whoever runs them.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
}

QString TestPanels::userSchedulePath() const
{
    // Worked out at each call, so a test that has changed XDG_DATA_HOME gets the path that the
    // program would use from then on.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/orvalen");
    // The folder is created as a side effect, so callers can open the file for writing straight
    // away. A test that wants the folder missing or replaced has to remove it after this call.
    QDir().mkpath(folder);
    return folder + QStringLiteral("/workdays.tsv");
}

void TestPanels::init()
{
    // Made for each row, also for rows that go on to windowIn and throw this window away.
    test = std::make_unique<TestWindow>();
    QVERIFY(showActive(test->window));
}

bool TestPanels::windowIn(Language language)
{
    // The old window goes first and the new one is built after the change, so that its texts are
    // made in the new language.
    test.reset();
    installTranslations(*QCoreApplication::instance(), language);
    test = std::make_unique<TestWindow>();
    return showActive(test->window);
}

void TestPanels::cleanup()
{
    // A message that a test did not take fails the test here, so tests need no check of their own
    // that nothing was said. On failure the rest of this function is skipped.
    QCOMPARE(test->messages.take(), QStringList());
    test.reset();
    // The tests without a language column speak Chinese.
    if (installedLanguage() != Language::Chinese)
        installTranslations(*QCoreApplication::instance(), Language::Chinese);
    // Runs after the test's scope guards have put XDG_DATA_HOME back, so it removes the file in
    // the usual place. Without it one row's arrangements would count in the next.
    QFile::remove(userSchedulePath());
}

// ---- days from a date to today

void TestPanels::daysToToday_data()
{
    // From the clock's 17 June 2007, 1 January 2008 is 13 days left of June, 184 from July to
    // December, and 1 more: 198. The rows cover ahead, past and today, each with wording of its
    // own, then the ends of the range, 100/1/1 and 9999/12/31.
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("today"); // the working date, yyyy-M-d
    QTest::addColumn<QString>("entry"); // year/month/day as typed
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("boxes"); // afterwards

    QTest::newRow("ahead") << Language::Chinese << "2007-6-17"
                           << "2008/1/1" << false << "今天距离2008年1月1日还有198天"
                           << "2008/1/1";
    QTest::newRow("today") << Language::Chinese << "2007-6-17"
                           << "2007/6/17" << false << "2007年6月17日就是今天"
                           << "2007/6/17";
    QTest::newRow("past") << Language::Chinese << "2007-6-17"
                          << "2007/1/1" << false << "今天已经超过2007年1月1日167天"
                          << "2007/1/1";
    // With the box ticked both end days count, so 167 days become 168.
    QTest::newRow("past, ticked") << Language::Chinese << "2007-6-17"
                                  << "2007/1/1" << true << "今天已经超过2007年1月1日168天"
                                  << "2007/1/1";
    // Zeros typed in front are read as part of the number and the boxes are rewritten without
    // them.
    QTest::newRow("leading zeros") << Language::Chinese << "2007-6-17"
                                   << "02008/01/01" << false << "今天距离2008年1月1日还有198天"
                                   << "2008/1/1";
    QTest::newRow("one day ahead") << Language::Chinese << "2007-6-17"
                                   << "2007/6/18" << false << "今天距离2007年6月18日还有1天"
                                   << "2007/6/18";
    QTest::newRow("one day past") << Language::Chinese << "2007-6-17"
                                  << "2007/6/16" << false << "今天已经超过2007年6月16日1天"
                                  << "2007/6/16";
    QTest::newRow("to the last day")
        << Language::Chinese << "2007-6-17"
        << "9999/12/31" << false << "今天距离9999年12月31日还有2919215天"
        << "9999/12/31";
    // The largest number this panel can show: 3615899 days lie between the first and the last
    // date, and the tick adds one.
    QTest::newRow("whole range back, ticked")
        << Language::Chinese << "9999-12-31"
        << "100/1/1" << true << "今天已经超过100年1月1日3615900天"
        << "100/1/1";
    QTest::newRow("from the first day") << Language::Chinese << "2007-6-17"
                                        << "100/1/1" << false << "今天已经超过100年1月1日696684天"
                                        << "100/1/1";

    QTest::newRow("past, English") << Language::English << "2007-6-17"
                                   << "2007/1/1" << false << "1 January 2007 was 167 days ago."
                                   << "2007/1/1";
    QTest::newRow("today, English") << Language::English << "2007-6-17"
                                    << "2007/6/17" << false << "17 June 2007 is today."
                                    << "2007/6/17";
    // In English a count of one needs "1 day" and not "1 days"; the rows for one day ahead and one
    // day past hold that.
    QTest::newRow("one day ahead, English")
        << Language::English << "2007-6-17"
        << "2007/6/18" << false << "18 June 2007 is 1 day from today."
        << "2007/6/18";
    QTest::newRow("one day past, English") << Language::English << "2007-6-17"
                                           << "2007/6/16" << false << "16 June 2007 was 1 day ago."
                                           << "2007/6/16";
    QTest::newRow("to the last day, English")
        << Language::English << "2007-6-17"
        << "9999/12/31" << false << "31 December 9999 is 2919215 days from today."
        << "9999/12/31";
    QTest::newRow("from the first day, English")
        << Language::English << "2007-6-17"
        << "100/1/1" << false << "1 January 100 was 696684 days ago."
        << "100/1/1";
}

void TestPanels::daysToToday()
{
    QFETCH(Language, language);
    QFETCH(QString, today);
    QFETCH(QString, entry);
    QFETCH(bool, ticked);
    QFETCH(QString, sentence);
    QFETCH(QString, boxes);
    QVERIFY(windowIn(language));
    MainWindow &w = test->window;
    // The working date is set first, so that the click on the button counts from the row's date.
    useWorkDate(w, today);
    clickOn(w, "someday");
    setTicked(w, "CheckB1", ticked);
    typeDate(w, entry, "TextB1", "TextB2", "TextB3");
    clickOn(w, "CommandB1");
    QCOMPARE(textOf(w, "LabelB5"), sentence);
    QCOMPARE(dateBoxes(w, "TextB1", "TextB2", "TextB3"), boxes);
}

void TestPanels::daysToTodayFollowsWorkDate()
{
    MainWindow &w = test->window;
    clickOn(w, "someday");
    calculate(w, {{"TextB1", "2008"}, {"TextB2", "1"}, {"TextB3", "1"}}, "CommandB1");
    QCOMPARE(textOf(w, "LabelB5"), "今天距离2008年1月1日还有198天");

    // The answer on show stays when the working date changes. After the next click 31 December
    // 2007 is one day from 1 January 2008.
    setIndependentDate(w, 2007, 12, 31);
    clickOn(w, "someday");
    QCOMPARE(textOf(w, "LabelB5"), "今天距离2008年1月1日还有198天"); // not recomputed
    clickOn(w, "CommandB1");
    QCOMPARE(textOf(w, "LabelB5"), "今天距离2008年1月1日还有1天");

    // Back to the system date, which has moved on meanwhile.
    test->clock.setDate(CalendarDate::fromYmd(2008, 1, 1).value());
    // The clock has moved while an independent date was in force. One click on CheckT1 takes the
    // window back to the system's date, and the answer must use the clock as it is now, 1 January
    // 2008, not as it was at start-up.
    clickOn(w, "opttime");
    clickOn(w, "CheckT1");
    clickOn(w, "someday");
    clickOn(w, "CommandB1");
    QCOMPARE(textOf(w, "LabelB5"), "2008年1月1日就是今天");
}

// The second line, written by the same click as the first; a refused click leaves both.
void TestPanels::spanLines_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("first"); // the entry, or FrameM's first date
    QTest::addColumn<QString>("second"); // FrameM's second date
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("line");
    // Years first, then months, then days: 17 June 2007 and 11 years is 17 June 2018, 8 months
    // more is 17 February 2019, 26 days more is 15 March. The same span is 4289 days, which is 612
    // weeks and 5 days.
    QTest::newRow("to today") << Language::Chinese << "someday"
                              << "2019/3/15"
                              << "" << false << "相差11年8个月26天（共612周5天）";
    // The tick adds a day to both forms: 198 days become 199, or 28 weeks and 3 days, and the
    // months and days run to 2 January.
    QTest::newRow("to today, ticked") << Language::Chinese << "someday"
                                      << "2008/1/1"
                                      << "" << true << "相差6个月16天（共28周3天）";
    // A span of the same day has no line at all, even ticked, when one day is counted.
    QTest::newRow("today itself") << Language::Chinese << "someday"
                                  << "2007/6/17"
                                  << "" << true << "";
    QTest::newRow("between") << Language::Chinese << "tosomeday"
                             << "2019/3/15"
                             << "2024/12/22" << false << "相差5年9个月7天（共301周2天）";
    // With both ends counted, 1 January to 31 December is a full year: 365 days, or 52 weeks and 1
    // day.
    QTest::newRow("between, ticked") << Language::Chinese << "tosomeday"
                                     << "2007/1/1"
                                     << "2007/12/31" << true << "相差1年（共52周1天）";
    // The later date is typed first, and the span is the same as the other way round. Below a week
    // the part in brackets is left out, as it would only repeat the days.
    QTest::newRow("between, days only") << Language::Chinese << "tosomeday"
                                        << "2007/1/4"
                                        << "2007/1/1" << false << "相差3天";
    QTest::newRow("between, the same day") << Language::Chinese << "tosomeday"
                                           << "2008/2/29"
                                           << "2008/2/29" << false << "";
    // 3615900 days are 516557 weeks and 1 day. The row below without the tick has one day less, so
    // its weeks come out even and their days are left out, while the years fall to 9899 years, 11
    // months and 30 days.
    QTest::newRow("between, the whole range")
        << Language::Chinese << "tosomeday"
        << "100/1/1"
        << "9999/12/31" << true << "相差9900年（共516557周1天）";
    QTest::newRow("to today from the year's start") << Language::Chinese << "someday"
                                                    << "2007/1/1"
                                                    << "" << false << "相差5个月16天（共23周6天）";
    QTest::newRow("between, ones") << Language::Chinese << "tosomeday"
                                   << "2007/1/1"
                                   << "2008/2/2" << false << "相差1年1个月1天（共56周5天）";
    QTest::newRow("between, a week and a day") << Language::Chinese << "tosomeday"
                                               << "2007/1/1"
                                               << "2007/1/9" << false << "相差8天（共1周1天）";
    QTest::newRow("between, the whole range, not ticked")
        << Language::Chinese << "tosomeday"
        << "100/1/1"
        << "9999/12/31" << false << "相差9899年11个月30天（共516557周）";

    QTest::newRow("to today from the year's start, English")
        << Language::English << "someday"
        << "2007/1/1"
        << "" << false << "5 months, 16 days (23 weeks, 6 days)";
    // Each part of the English line has its own singular, so this row has one year, one month and
    // one day.
    QTest::newRow("between, ones, English")
        << Language::English << "tosomeday"
        << "2007/1/1"
        << "2008/2/2" << false << "1 year, 1 month, 1 day (56 weeks, 5 days)";
    QTest::newRow("between, a week and a day, English")
        << Language::English << "tosomeday"
        << "2007/1/1"
        << "2007/1/9" << false << "8 days (1 week, 1 day)";
    QTest::newRow("between, the whole range, not ticked, English")
        << Language::English << "tosomeday"
        << "100/1/1"
        << "9999/12/31" << false << "9899 years, 11 months, 30 days (516557 weeks)";
}

void TestPanels::spanLines()
{
    QFETCH(Language, language);
    QFETCH(QString, selector);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, ticked);
    QFETCH(QString, line);
    QVERIFY(windowIn(language));
    MainWindow &w = test->window;
    const bool between = selector == "tosomeday";
    // The two panels under test name their button, label and box differently; the row's selector
    // decides which set is used.
    const char *const button = between ? "CommandM1" : "CommandB1";
    const char *const spanLabel = between ? "resultM2" : "resultB2";
    clickOn(w, selector.toLatin1().constData());
    setTicked(w, between ? "CheckM" : "CheckB1", ticked);
    // Without this click a row that expects an empty line could pass although nothing was ever
    // written. The text is kept to show at the end that there had been a line to clear.
    clickOn(w, button); // the initial entries: a line to be kept by a refusal
    const QString initial = textOf(w, spanLabel);
    if (between) {
        typeDate(w, first, "TextM1", "TextM2", "TextM3");
        typeDate(w, second, "Text2M1", "Text2M2", "Text2M3");
    } else {
        typeDate(w, first, "TextB1", "TextB2", "TextB3");
    }
    clickOn(w, button);
    QCOMPARE(textOf(w, spanLabel), line);
    // Month 13 makes the next click a refusal, whatever the row's dates were. The line that the
    // accepted click wrote must still be there after it.
    setBoxText(w, between ? "TextM2" : "TextB2", "13");
    clickOn(w, button);
    QVERIFY(!test->messages.take().isEmpty());
    QCOMPARE(textOf(w, spanLabel), line);
    QVERIFY(!initial.isEmpty());
}

// ---- days between two dates

void TestPanels::daysBetween_data()
{
    // The sentence is told from the first date typed, so swapping the dates turns 之前 into 之后. From
    // 1 January to 31 December 2007 is 364 days, or 365 with both ends counted.
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("first earlier")
        << Language::Chinese << "2007/1/1"
        << "2007/12/31" << false << "2007年1月1日在2007年12月31日之前364天";
    QTest::newRow("first later, ticked")
        << Language::Chinese << "2007/12/31"
        << "2007/1/1" << true << "2007年12月31日在2007年1月1日之后365天";
    QTest::newRow("one day before") << Language::Chinese << "2007/1/1"
                                    << "2007/1/2" << false << "2007年1月1日在2007年1月2日之前1天";
    QTest::newRow("one day after") << Language::Chinese << "2007/1/2"
                                   << "2007/1/1" << false << "2007年1月2日在2007年1月1日之后1天";
    // Two equal dates have a sentence of their own instead of a count of 0.
    QTest::newRow("same day") << Language::Chinese << "2008/2/29"
                              << "2008/2/29" << false << "您输入的两个日期是同一天！";
    QTest::newRow("whole range") << Language::Chinese << "100/1/1"
                                 << "9999/12/31" << false
                                 << "100年1月1日在9999年12月31日之前3615899天";
    QTest::newRow("whole range backwards, ticked")
        << Language::Chinese << "9999/12/31"
        << "100/1/1" << true << "9999年12月31日在100年1月1日之后3615900天";
    QTest::newRow("first earlier, English")
        << Language::English << "2007/1/1"
        << "2007/12/31" << false << "1 January 2007 is 364 days before 31 December 2007.";
    QTest::newRow("one day before, English")
        << Language::English << "2007/1/1"
        << "2007/1/2" << false << "1 January 2007 is 1 day before 2 January 2007.";
    QTest::newRow("one day after, English")
        << Language::English << "2007/1/2"
        << "2007/1/1" << false << "2 January 2007 is 1 day after 1 January 2007.";
    QTest::newRow("same day, English") << Language::English << "2008/2/29"
                                       << "2008/2/29" << false << "The two dates are the same day!";
    // With both ends counted, English names the dates from the earlier to the later, so its
    // sentence does not say which was typed first.
    QTest::newRow("whole range backwards, ticked, English")
        << Language::English << "9999/12/31"
        << "100/1/1" << true
        << "3615900 days from 1 January 100 to 31 December 9999, both counted.";
}

void TestPanels::daysBetween()
{
    QFETCH(Language, language);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, ticked);
    QFETCH(QString, sentence);
    QVERIFY(windowIn(language));
    MainWindow &w = test->window;
    clickOn(w, "tosomeday");
    setTicked(w, "CheckM", ticked);
    typeDate(w, first, "TextM1", "TextM2", "TextM3");
    typeDate(w, second, "Text2M1", "Text2M2", "Text2M3");
    clickOn(w, "CommandM1");
    QCOMPARE(textOf(w, "resultM"), sentence);
}

void TestPanels::daysBetweenOptions()
{
    MainWindow &w = test->window;
    clickOn(w, "tosomeday");
    QVERIFY(control<QRadioButton>(w, "OptionM1")->isChecked());
    // Clicking the radio button that is already selected changes nothing, so no message is due.
    // The two clicks after it do switch, and each says which date a holiday will go into.
    clickOn(w, "OptionM1"); // already selected: nothing to say
    QCOMPARE(test->messages.take(), QStringList());
    clickOn(w, "OptionM2");
    // Messages are recorded as title, a bar and the text.
    QCOMPARE(test->messages.take(), QStringList{"提示|节日日期将只允许插入到第二个日期中。"});
    clickOn(w, "OptionM1");
    QCOMPARE(test->messages.take(), QStringList{"提示|节日日期将只允许插入到第一个日期中。"});
    // Switching between the dates calculates nothing.
    QCOMPARE(textOf(w, "resultM"), QString());
}

// ---- today plus or minus n days

void TestPanels::todayOffset_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("today");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("after");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("initial entries")
        << Language::Chinese << "2007-6-17"
        << "1" << false << false << "今天之前1天是2007年6月16日  星期六";
    QTest::newRow("0 before") << Language::Chinese << "2007-6-17"
                              << "0" << false << false << "今天之前0天是2007年6月17日  星期日";
    // The tick counts today as the first day, so the result lies one day nearer the start: 0 days
    // after 17 June becomes one day before it, 16 June. A change to this arithmetic shows first at
    // 0.
    QTest::newRow("0 after, ticked") << Language::Chinese << "2007-6-17"
                                     << "0" << true << true << "今天之后0天是2007年6月16日  星期六";
    // "007" is read as 7 in the sentence, while the test checks at its end that the box still
    // holds "007": this panel does not rewrite its count.
    QTest::newRow("leading zeros")
        << Language::Chinese << "2007-6-17"
        << "007" << true << false << "今天之后7天是2007年6月24日  星期日";
    // The two ends of the range are 3615899 days apart, and from the clock's date 2919215 days
    // remain to the last day. These counts must still be accepted; one more is refused, as the
    // refusals table shows.
    QTest::newRow("to the last day")
        << Language::Chinese << "100-1-1"
        << "3615899" << true << false << "今天之后3615899天是9999年12月31日  星期五";
    QTest::newRow("to the last day from the clock's date")
        << Language::Chinese << "2007-6-17"
        << "2919215" << true << false << "今天之后2919215天是9999年12月31日  星期五";

    QTest::newRow("initial entries, English")
        << Language::English << "2007-6-17"
        << "1" << false << false << "1 day before today is Saturday, 16 June 2007.";
    QTest::newRow("0 before, English")
        << Language::English << "2007-6-17"
        << "0" << false << false << "0 days before today is Sunday, 17 June 2007.";
    QTest::newRow("to the last day from the clock's date, English")
        << Language::English << "2007-6-17"
        << "2919215" << true << false << "2919215 days after today is Friday, 31 December 9999.";
}

void TestPanels::todayOffset()
{
    QFETCH(Language, language);
    QFETCH(QString, today);
    QFETCH(QString, count);
    QFETCH(bool, after);
    QFETCH(bool, ticked);
    QFETCH(QString, sentence);
    QVERIFY(windowIn(language));
    MainWindow &w = test->window;
    useWorkDate(w, today);
    clickOn(w, "todaynday");
    clickOn(w, after ? "OptionW2" : "OptionW1");
    setTicked(w, "CheckW", ticked);
    // calculate types the given boxes and then clicks the button.
    calculate(w, {{"TextW1", count}}, "CommandW1");
    QCOMPARE(textOf(w, "resultW"), sentence);
    QCOMPARE(textOf(w, "TextW1"), count);
}

// ---- a date plus or minus n days

void TestPanels::dateOffset_data()
{
    // Unlike the panel that counts from today, this one takes negative counts and fractions. A
    // negative count turns the direction round, and the sentence shows the whole number that was
    // used, with its sign.
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("after");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("result");

    QTest::newRow("initial entries")
        << Language::Chinese << "2007/1/1"
        << "1" << false << false << "2007年1月1日  之前1天是\n2006年12月31日  星期日";
    // As on the panel for today, the tick counts the starting day itself, so 0 days after 1
    // January is 31 December.
    QTest::newRow("0 after, ticked")
        << Language::Chinese << "2007/1/1"
        << "0" << true << true << "2007年1月1日  之后0天是\n2006年12月31日  星期日";
    QTest::newRow("0 before") << Language::Chinese << "2007/1/1"
                              << "0" << false << false
                              << "2007年1月1日  之前0天是\n2007年1月1日  星期一";
    // 2.6 is rounded to 3 and not cut to 2, and the sentence says 3.
    QTest::newRow("fraction after")
        << Language::Chinese << "2007/1/1"
        << "2.6" << true << false << "2007年1月1日  之后3天是\n2007年1月4日  星期四";
    QTest::newRow("negative before")
        << Language::Chinese << "2007/1/1"
        << "-3" << false << false << "2007年1月1日  之前-3天是\n2007年1月4日  星期四";
    // -1.5 becomes -2, and two days before taken backwards is two days after: 3 January.
    QTest::newRow("negative fraction before")
        << Language::Chinese << "2007/1/1"
        << "-1.5" << false << false << "2007年1月1日  之前-2天是\n2007年1月3日  星期三";
    QTest::newRow("minus one after")
        << Language::Chinese << "2007/1/1"
        << "-1" << true << false << "2007年1月1日  之后-1天是\n2006年12月31日  星期日";
    // A negative count before the first day runs forward, here over the whole range to its last
    // day. The limit is tested on the resulting date, not on the count or its sign.
    QTest::newRow("negative to the last day")
        << Language::Chinese << "100/1/1"
        << "-3615899" << false << false << "100年1月1日  之前-3615899天是\n9999年12月31日  星期五";
    // The zeros vanish from the sentence but stay in the boxes, which the test compares with the
    // row's entry as typed.
    QTest::newRow("typed zeros") << Language::Chinese << "2007/01/1"
                                 << "0031" << true << false
                                 << "2007年1月1日  之后31天是\n2007年2月1日  星期四";
    QTest::newRow("to the first day")
        << Language::Chinese << "9999/12/31"
        << "3615899" << false << false << "9999年12月31日  之前3615899天是\n100年1月1日  星期五";
    QTest::newRow("initial entries, English")
        << Language::English << "2007/1/1"
        << "1" << false << false << "1 day before 1 January 2007 is\nSunday, 31 December 2006.";
    QTest::newRow("0 before, English")
        << Language::English << "2007/1/1"
        << "0" << false << false << "0 days before 1 January 2007 is\nMonday, 1 January 2007.";
    QTest::newRow("negative before, English")
        << Language::English << "2007/1/1"
        << "-3" << false << false << "-3 days before 1 January 2007 is\nThursday, 4 January 2007.";
    QTest::newRow("negative fraction before, English")
        << Language::English << "2007/1/1"
        << "-1.5" << false << false
        << "-2 days before 1 January 2007 is\nWednesday, 3 January 2007.";
    // Minus one takes the singular in English as one does.
    QTest::newRow("minus one after, English")
        << Language::English << "2007/1/1"
        << "-1" << true << false << "-1 day after 1 January 2007 is\nSunday, 31 December 2006.";
    QTest::newRow("negative to the last day, English")
        << Language::English << "100/1/1"
        << "-3615899" << false << false
        << "-3615899 days before 1 January 100 is\nFriday, 31 December 9999.";
    QTest::newRow("to the first day, English")
        << Language::English << "9999/12/31"
        << "3615899" << false << false
        << "3615899 days before 31 December 9999 is\nFriday, 1 January 100.";
}

void TestPanels::dateOffset()
{
    QFETCH(Language, language);
    QFETCH(QString, entry);
    QFETCH(QString, count);
    QFETCH(bool, after);
    QFETCH(bool, ticked);
    QFETCH(QString, result);
    QVERIFY(windowIn(language));
    MainWindow &w = test->window;
    clickOn(w, "somedaynday");
    clickOn(w, after ? "OptionH2" : "OptionH1");
    setTicked(w, "CheckH", ticked);
    typeDate(w, entry, "TextH1", "TextH2", "TextH3");
    calculate(w, {{"TextH4", count}}, "CommandH1");
    QCOMPARE(textOf(w, "resultH"), result);
    // The boxes are never rewritten.
    QCOMPARE(dateBoxes(w, "TextH1", "TextH2", "TextH3"), entry);
    QCOMPARE(textOf(w, "TextH4"), count);
}

// ---- working days

void TestPanels::workdayStart()
{
    MainWindow &w = test->window;
    // The panel's dates were filled at start-up from the clock, so setting another working date
    // later must not move them.
    setIndependentDate(w, 2024, 9, 30);
    clickOn(w, "workday");
    QCOMPARE(dateBoxes(w, "TextG1", "TextG2", "TextG3"), "2007/6/17"); // made at start-up
    QCOMPARE(dateBoxes(w, "Text2G1", "Text2G2", "Text2G3"), "2007/6/17");
    QCOMPARE(textOf(w, "TextG4"), "10");
    QVERIFY(control<QRadioButton>(w, "OptionG1")->isChecked());
    QCOMPARE(textOf(w, "resultG"), QString());
    QCOMPARE(textOf(w, "resultG2"), QString());
    // Only the beginning of the note is compared: the years published, then those computed, with
    // no file of the user's to mention.
    QVERIFY(textOf(w, "LabelG5")
                .startsWith("提示：已收录2004年至2027年的法定节假日安排（含调休上班）；"
                            "2028年至2100年按现行放假办法推算；起止两天都计入；"));
}

// The rows lie around the break of October 2024: 30 September is worked, 1 to 7 October are off, 8
// to 11 are worked and Saturday the 12th is a make-up day. A count takes in both ends, so 30
// September to 8 October is 9 days with 2 working days. A single day gets a sentence about what it
// is instead.
void TestPanels::workdaySentences_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end"); // of a count
    QTest::addColumn<QString>("count"); // of a search
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("before");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("count") << Language::Chinese << "2024/9/30"
                           << "2024/10/8"
                           << ""
                           << "CommandG1" << false
                           << "2024年9月30日至2024年10月8日共9天，其中工作日2天，休息日7天。";
    // The dates are typed late first and with zeros in front. The answer puts them in order, while
    // the boxes keep their places and lose only the zeros.
    QTest::newRow("count, typed backwards")
        << Language::Chinese << "02024/010/08"
        << "2024/9/30"
        << ""
        << "CommandG1" << false << "2024年9月30日至2024年10月8日共9天，其中工作日2天，休息日7天。";
    QTest::newRow("a festival's day off")
        << Language::Chinese << "2024/10/1"
        << "2024/10/1"
        << ""
        << "CommandG1" << false << "2024年10月1日是休息日（国庆节，法定节假日）。";
    QTest::newRow("a make-up working day")
        << Language::Chinese << "2024/10/12"
        << "2024/10/12"
        << ""
        << "CommandG1" << false << "2024年10月12日是工作日（国庆节调休上班）。";
    QTest::newRow("a plain working day") << Language::Chinese << "2024/10/8"
                                         << "2024/10/8"
                                         << ""
                                         << "CommandG1" << false << "2024年10月8日是工作日。";
    QTest::newRow("a plain weekend") << Language::Chinese << "2024/10/19"
                                     << "2024/10/19"
                                     << ""
                                     << "CommandG1" << false << "2024年10月19日是休息日。";
    // The starting day itself is not counted: after 30 September come the 8th, 9th, 10th and 11th
    // and then, as the fifth, the make-up Saturday. The row after it goes the same way back.
    QTest::newRow("the 5th after")
        << Language::Chinese << "2024/9/30"
        << ""
        << "5"
        << "CommandG2" << false << "2024年9月30日之后第5个工作日是2024年10月12日，星期六。";
    QTest::newRow("the 5th before")
        << Language::Chinese << "2024/10/12"
        << ""
        << "5"
        << "CommandG2" << true << "2024年10月12日之前第5个工作日是2024年9月30日，星期一。";
    QTest::newRow("the 1st after")
        << Language::Chinese << "2024/9/30"
        << ""
        << "1"
        << "CommandG2" << false << "2024年9月30日之后第1个工作日是2024年10月8日，星期二。";
    QTest::newRow("the 1st before")
        << Language::Chinese << "2024/10/8"
        << ""
        << "1"
        << "CommandG2" << true << "2024年10月8日之前第1个工作日是2024年9月30日，星期一。";
    // A search across 20 years, so a single day wrong in the arrangements of those years would
    // move the answer.
    QTest::newRow("the 5000th after")
        << Language::Chinese << "2004/1/1"
        << ""
        << "5000"
        << "CommandG2" << false << "2004年1月1日之后第5000个工作日是2024年1月3日，星期三。";
    QTest::newRow("a festival's day off, English")
        << Language::English << "2024/10/1"
        << "2024/10/1"
        << ""
        << "CommandG1" << false
        << "1 October 2024 is a rest day, a statutory holiday (National Day).";
    QTest::newRow("a make-up working day, English")
        << Language::English << "2024/10/12"
        << "2024/10/12"
        << ""
        << "CommandG1" << false
        << "12 October 2024 is a make-up working day for the National Day break.";
    // English needs an ordinal, so there are rows for 1st, 5th and 5000th.
    QTest::newRow("the 5th after, English")
        << Language::English << "2024/9/30"
        << ""
        << "5"
        << "CommandG2" << false
        << "The 5th working day after 30 September 2024 is Saturday, 12 October 2024.";
    QTest::newRow("the 1st after, English")
        << Language::English << "2024/9/30"
        << ""
        << "1"
        << "CommandG2" << false
        << "The 1st working day after 30 September 2024 is Tuesday, 8 October 2024.";
    QTest::newRow("the 1st before, English")
        << Language::English << "2024/10/8"
        << ""
        << "1"
        << "CommandG2" << true
        << "The 1st working day before 8 October 2024 is Monday, 30 September 2024.";
    QTest::newRow("the 5000th after, English")
        << Language::English << "2004/1/1"
        << ""
        << "5000"
        << "CommandG2" << false
        << "The 5000th working day after 1 January 2004 is Wednesday, 3 January 2024.";
}

void TestPanels::workdaySentences()
{
    QFETCH(Language, language);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, count);
    QFETCH(QString, button);
    QFETCH(bool, before);
    QFETCH(QString, sentence);
    QVERIFY(windowIn(language));
    MainWindow &w = test->window;
    clickOn(w, "workday");
    typeDate(w, start, "TextG1", "TextG2", "TextG3");
    // A count and a search share one table; what the row leaves empty keeps the text the panel
    // started with.
    if (!end.isEmpty())
        typeDate(w, end, "Text2G1", "Text2G2", "Text2G3");
    if (!count.isEmpty())
        setBoxText(w, "TextG4", count);
    clickOn(w, before ? "OptionG2" : "OptionG1");
    clickOn(w, button.toLatin1().constData());
    QCOMPARE(textOf(w, "resultG"), sentence);
    // One row types its start with zeros in front. The replacement turns that entry into what the
    // panel rewrites it to and does nothing to the others.
    QCOMPARE(dateBoxes(w, "TextG1", "TextG2", "TextG3"),
             QString(start).replace("02024/010/08", "2024/10/8"));
}

void TestPanels::workdayEnterAndHolidaysFollowTheFocus()
{
    MainWindow &w = test->window;
    clickOn(w, "workday");
    // The default button is the one that Enter presses. It follows the focus: the count of working
    // days belongs to the search, the date boxes to the count between two dates.
    QCOMPARE(defaultButtons(w), QStringList{"CommandG1"});

    control(w, "TextG4")->setFocus();
    QCOMPARE(defaultButtons(w), QStringList{"CommandG2"});
    QTest::keyClick(control(w, "TextG4"), Qt::Key_Return);
    // 17 June 2007 is a Sunday, so the tenth working day after it closes the second full week,
    // Friday the 29th.
    QCOMPARE(textOf(w, "resultG"), "2007年6月17日之后第10个工作日是2007年6月29日，星期五。");

    control(w, "Text2G3")->setFocus();
    QCOMPARE(defaultButtons(w), QStringList{"CommandG1"});
    // A holiday from the menu goes into the date that has the focus, here the second one, and
    // leaves the first as it was.
    control<QAction>(w, "guoqing")->trigger();
    QCOMPARE(dateBoxes(w, "Text2G1", "Text2G2", "Text2G3"), "2007/10/1");
    QCOMPARE(dateBoxes(w, "TextG1", "TextG2", "TextG3"), "2007/6/17");
    QTest::keyClick(control(w, "Text2G3"), Qt::Key_Return);
    QCOMPARE(textOf(w, "resultG"),
             "2007年6月17日至2007年10月1日共107天，其中工作日77天，休息日30天。");

    control(w, "TextG1")->setFocus();
    control<QAction>(w, "yuandan")->trigger();
    QCOMPARE(dateBoxes(w, "TextG1", "TextG2", "TextG3"), "2007/1/1");
}

// A line of the file is a date, 休 for a day off or 班 for a working day, and a name, set apart by
// tabs. Days that come without a 春节 are laid over the arrangement there is, while a year that
// includes 春节 counts as given whole and replaces it. The note under the panel names only the years
// given whole.
void TestPanels::workdayUserFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("start"); // counted from this day to itself
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QStringList>("messages"); // when the panel is first shown
    QTest::addColumn<QString>("note"); // what the note says of the file's years; none: nothing
    QTest::newRow("a day of a computed year")
        << QByteArray("2028-01-03\t休\t测试\n") << "2028/1/3"
        << "2028年1月3日是休息日（测试）。" << QStringList{} << QString();
    // With 春节 in it this one line is the whole of 2024, so the shipped National Day is gone and 1
    // October, a Tuesday, is worked.
    QTest::newRow("a year given whole")
        << QByteArray("2024-02-10\t休\t春节\n") << "2024/10/1"
        << "2024年10月1日是工作日。" << QStringList{} << "；2024年的安排取自用户文件；";
    // Three whole years in the middle of the computed ones split that range in the note: 2028
    // stands alone before them and 2032 to 2100 after.
    QTest::newRow("computed years given whole")
        << QByteArray("2029-02-12\t休\t春节\n2030-02-02\t休\t春节\n2031-01-22\t休\t春节\n")
        << "2029/10/1"
        << "2029年10月1日是工作日。" << QStringList{}
        << "；2028年、2032年至2100年按现行放假办法推算；2029年至2031年的安排取自用户文件；";
    QTest::newRow("a day of a shipped year")
        << QByteArray("2024-10-08\t休\t测试\n") << "2024/10/8"
        << "2024年10月8日是休息日（测试）。" << QStringList{} << QString();
    // The third line lacks the zeros of month and day. It alone is skipped and named by its number
    // in the file, with the comment line counted.
    QTest::newRow("a broken line, the rest kept")
        << QByteArray("# 2027\n2027-01-04\t休\t测试\n2027-1-2\t休\t元旦\n") << "2027/1/4"
        << "2027年1月4日是休息日（测试）。"
        << QStringList{"错误提示|工作日安排文件%1中有无法读取的行，已跳过，其余照常使用：\n"
                       "第3行：日期应写作年-月-日，例如2027-01-01"}
        << QString();
    // One byte over the limit. The content is a single comment, so nothing but its size can be
    // what is refused.
    QTest::newRow("too large") << QByteArray(int(largestScheduleFile) + 1, '#') << "2026/12/31"
                               << "2026年12月31日是工作日。"
                               << QStringList{"错误提示|工作日安排文件%1超过1 MB，没有读取，"
                                              "仍使用本软件自带的安排。"}
                               << QString();
    // The bytes in the second column do not form valid UTF-8. The whole file is left unread then,
    // not just that line.
    QTest::newRow("not UTF-8") << QByteArray("2027-01-01\t\xD0\xDD\tx\n") << "2026/12/31"
                               << "2026年12月31日是工作日。"
                               << QStringList{"错误提示|工作日安排文件%1不是UTF-8文本，没有读取，"
                                              "仍使用本软件自带的安排。"}
                               << QString();
}

// The user's file counts from the first time the panel is shown; what cannot be read of it is
// said then, once.
void TestPanels::workdayUserFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, start);
    QFETCH(QString, sentence);
    QFETCH(QStringList, messages);
    QFETCH(QString, note);
    // The window is there already, but the panel has not been shown yet, so a file written now
    // still counts.
    QFile user(userSchedulePath());
    QVERIFY(user.open(QIODevice::WriteOnly));
    user.write(file);
    user.close();

    MainWindow &w = test->window;
    clickOn(w, "workday");
    QStringList expected;
    for (const QString &message : messages)
        expected << message.arg(QDir::toNativeSeparators(user.fileName()));
    QCOMPARE(test->messages.take(), expected);
    typeDate(w, start, "TextG1", "TextG2", "TextG3");
    typeDate(w, start, "Text2G1", "Text2G2", "Text2G3");
    clickOn(w, "CommandG1");
    QCOMPARE(textOf(w, "resultG"), sentence);
    // The note names the years the file gives whole.
    const QString rules = textOf(w, "LabelG5");
    // Without an expected note the word for the user's file must not occur at all, so a file that
    // gives single days leaves no trace there.
    QVERIFY2(note.isEmpty() ? !rules.contains("用户文件") : rules.contains(note),
             qPrintable(rules));
    // Leaves the panel and comes back, to show that the message is tied to the first showing and
    // not to each one.
    clickOn(w, "someday");
    clickOn(w, "workday");
    QCOMPARE(test->messages.take(), QStringList());
}

// The names try different ways to break a line: one long run of characters, phrases parted by
// commas, a Latin word without any blank, and a Unicode line separator inside the name. 调休上班 is
// added by the program after the name of a make-up day.
void TestPanels::workdayLongNames_data()
{
    QTest::addColumn<QString>("line"); // of the user's file
    QTest::addColumn<QString>("start"); // counted from this day to itself
    QTest::addColumn<QString>("sentence");
    const QString yuandan = QStringLiteral("元旦").repeated(20);
    QTest::newRow("a phrase wider than the label") << "2027-01-03\t休\t" + yuandan << "2027/1/3"
                                                   << "2027年1月3日是休息日（" + yuandan + "）。";
    const QString phrases = "春节，调休，补班，长长的名字很长很长很长很长很长很长很长很长";
    QTest::newRow("a name of phrases") << "2027-01-02\t班\t" + phrases << "2027/1/2"
                                       << "2027年1月2日是工作日（" + phrases + "调休上班）。";
    const QString word = "Pneumonoultramicroscopicsilicovolcanoconiosis";
    QTest::newRow("a long word") << "2027-01-02\t班\t" + word << "2027/1/2"
                                 << "2027年1月2日是工作日（" + word + "调休上班）。";
    QTest::newRow("a line separator") << "2027-01-03\t休\t前\u2028后"
                                      << "2027/1/3"
                                      << "2027年1月3日是休息日（前\u2028后）。";
}

// However long the name of a day in the user's file, the answer is drawn whole: where a phrase of
// it is wider than the label, that phrase is broken.
void TestPanels::workdayLongNames()
{
    QFETCH(QString, line);
    QFETCH(QString, start);
    QFETCH(QString, sentence);
    QFile user(userSchedulePath());
    QVERIFY(user.open(QIODevice::WriteOnly));
    user.write(line.toUtf8() + '\n');
    user.close();

    MainWindow &w = test->window;
    clickOn(w, "workday");
    typeDate(w, start, "TextG1", "TextG2", "TextG3");
    typeDate(w, start, "Text2G1", "Text2G2", "Text2G3");
    clickOn(w, "CommandG1");
    QCOMPARE(textOf(w, "resultG"), sentence);
    // The lines as drawn, put together again without anything between them, must be the sentence
    // itself, so no character was dropped, added or shortened at a break. More than one line
    // proves that the text did have to be broken.
    const QStringList lines = control<ResultLabel>(w, "resultG")->shownLines();
    QVERIFY2(lines.size() > 1, qPrintable(lines.join(u'|')));
    QCOMPARE(lines.join(QString()), sentence);
}

// ---- working days that do not run out

// Started on 2026-12-23, the defaults run into the next year, which is published.
void TestPanels::workdayAtTheYearEnd()
{
    // The boxes are filled at start-up, so a window started on this date is needed; setting a
    // working date later would not move them.
    test = std::make_unique<TestWindow>(*CalendarDate::fromYmd(2026, 12, 23));
    QVERIFY(showActive(test->window));
    MainWindow &w = test->window;
    clickOn(w, "workday");
    clickOn(w, "CommandG2");
    // Six working days remain in December after the 23rd. 1 January is off and a weekend follows,
    // so the 4th to the 7th are the seventh to the tenth.
    QCOMPARE(textOf(w, "resultG"), "2026年12月23日之后第10个工作日是2027年1月7日，星期四。");
    // 2027 is published, so the second line has no estimate to mention, and a search does not list
    // holidays.
    QCOMPARE(textOf(w, "resultG2"), QString());

    typeDate(w, "2027/1/1", "TextG1", "TextG2", "TextG3");
    typeDate(w, "2027/12/31", "Text2G1", "Text2G2", "Text2G3");
    clickOn(w, "CommandG1");
    QCOMPARE(textOf(w, "resultG"),
             "2027年1月1日至2027年12月31日共365天，其中工作日248天，休息日117天。");
    // The festivals add up to the total: 1 + 4 + 1 + 2 + 1 + 1 + 3 = 13. The other 104 rest days
    // are weekends or days off that are not statutory.
    QCOMPARE(textOf(w, "resultG2"),
             "休息日中有法定节假日13天（元旦1天、春节4天、清明节1天、"
             "劳动节2天、端午节1天、中秋节1天、国庆节3天）。");
}

void TestPanels::workdayStatutoryLines_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end"); // of a count; a search goes 10 days after the start
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("lines"); // of resultG2
    const QString estimated = "尚无官方放假安排，按现行放假办法推算，仅供参考。";
    QTest::newRow("one festival") << Language::Chinese << "2024/9/30"
                                  << "2024/10/8"
                                  << "2024年9月30日至2024年10月8日共9天，其中工作日2天，休息日7天。"
                                  << "休息日中有法定节假日3天（国庆节3天）。";
    // The festivals stand in the order in which the range meets them, not in a fixed one: below,
    // 中秋节 follows 国庆节 in 2028 and comes before it in 2020.
    QTest::newRow("festivals in the order they first occur")
        << Language::Chinese << "2025/1/1"
        << "2025/2/28"
        << "2025年1月1日至2025年2月28日共59天，其中工作日38天，休息日21天。"
        << "休息日中有法定节假日5天（元旦1天、春节4天）。";
    QTest::newRow("none") << Language::Chinese << "2024/10/8"
                          << "2024/10/20"
                          << "2024年10月8日至2024年10月20日共13天，其中工作日10天，休息日3天。"
                          << "休息日中没有法定节假日。";
    // 劳动节 has three statutory days in 2007 and two in the row for 2028, so the number depends on
    // the year.
    QTest::newRow("the first version's 劳动节")
        << Language::Chinese << "2007/4/28"
        << "2007/5/8"
        << "2007年4月28日至2007年5月8日共11天，其中工作日4天，休息日7天。"
        << "休息日中有法定节假日3天（劳动节3天）。";
    QTest::newRow("a statutory day") << Language::Chinese << "2024/10/1"
                                     << "2024/10/1"
                                     << "2024年10月1日是休息日（国庆节，法定节假日）。"
                                     << "";
    // Part of the National Day break, but not one of its statutory days, so the sentence names the
    // festival without calling it statutory.
    QTest::newRow("a day off of a break, not statutory") << Language::Chinese << "2024/10/4"
                                                         << "2024/10/4"
                                                         << "2024年10月4日是休息日（国庆节）。"
                                                         << "";
    // A statutory day goes by the name the notice gave it.
    QTest::newRow("the day of 2015") << Language::Chinese << "2015/9/3"
                                     << "2015/9/3"
                                     << "2015年9月3日是休息日（中国人民抗日战争暨世界反法西斯战争胜"
                                        "利70周年纪念日，法定节假日）。"
                                     << "";
    // The festivals listed add up to 13, one more than the total of 12, because one date belongs
    // to two of them. The remark at the end accounts for that difference.
    QTest::newRow("one computed year, 中秋 on a day of 国庆")
        << Language::Chinese << "2028/1/1"
        << "2028/12/31"
        << "2028年1月1日至2028年12月31日共366天，其中工作日247天，休息日119天。"
        << "休息日中有法定节假日12天（元旦1天、春节4天、清明节1天、劳动节2天、端午节1天、"
           "国庆节3天、中秋节1天，其中1天既是中秋节又是国庆节）。\n其中2028年"
            + estimated;
    // A date of two festivals is one day of the total and one of each festival's, as said.
    QTest::newRow("中秋 on 国庆's first day, a published year")
        << Language::Chinese << "2020/10/1"
        << "2020/10/8"
        << "2020年10月1日至2020年10月8日共8天，其中工作日0天，休息日8天。"
        << "休息日中有法定节假日3天（中秋节1天、国庆节3天，其中1天既是中秋节又是国庆节）。";
    QTest::newRow("the one statutory day of two festivals")
        << Language::Chinese << "2028/10/3"
        << "2028/10/4"
        << "2028年10月3日至2028年10月4日共2天，其中工作日0天，休息日2天。"
        << "休息日中有法定节假日1天（中秋节1天、国庆节1天，其中1天既是中秋节又是国庆节）。"
           "\n其中2028年"
            + estimated;
    // Two computed years are listed one by one; from three in a row on, as in the next row, they
    // become a range.
    QTest::newRow("two computed years")
        << Language::Chinese << "2028/12/1"
        << "2029/1/31"
        << "2028年12月1日至2029年1月31日共62天，其中工作日43天，休息日19天。"
        << "休息日中有法定节假日1天（元旦1天）。\n其中2028年、2029年" + estimated;
    // The parts give 4 + 12 + 3 + 6 + 3 + 9 + 3 = 40, and with the one shared date taken once the
    // total is 39. 2027 is published, so the estimate names 2028 to 2031 only.
    QTest::newRow("computed years in a row")
        << Language::Chinese << "2027/12/1"
        << "2031/1/1"
        << "2027年12月1日至2031年1月1日共1128天，其中工作日766天，休息日362天。"
        << "休息日中有法定节假日39天（元旦4天、春节12天、清明节3天、劳动节6天、端午节3天、"
           "国庆节9天、中秋节3天，其中1天既是中秋节又是国庆节）。\n其中2028年至2031年"
            + estimated;
    QTest::newRow("a computed day") << Language::Chinese << "2028/10/2"
                                    << "2028/10/2"
                                    << "2028年10月2日是休息日（国庆节，法定节假日）。"
                                    << "其中2028年" + estimated;
    // Five working days are left in December 2027. 1 to 3 January 2028 are off by the computed
    // rules, the 4th to the 7th are the sixth to the ninth, and Monday the 10th is the tenth. The
    // answer rests on a computed year, so it says so.
    QTest::newRow("a search into a computed year")
        << Language::Chinese << "2027/12/24"
        << ""
        << "2027年12月24日之后第10个工作日是2028年1月10日，星期一。"
        << "其中2028年" + estimated;
    QTest::newRow("one day of one festival")
        << Language::Chinese << "2023/12/31"
        << "2024/1/2"
        << "2023年12月31日至2024年1月2日共3天，其中工作日1天，休息日2天。"
        << "休息日中有法定节假日1天（元旦1天）。";

    const QString estimatedInEnglish = " yet: estimated by the rules in force, for reference only.";
    QTest::newRow("none, English")
        << Language::English << "2024/10/8"
        << "2024/10/20"
        << "From 8 October 2024 to 20 October 2024: 13 days in all, 10 working days, 3 rest days."
        << "No statutory holidays among the rest days.";
    QTest::newRow("one day of one festival, English")
        << Language::English << "2023/12/31"
        << "2024/1/2"
        << "From 31 December 2023 to 2 January 2024: 3 days in all, 1 working day, 2 rest days."
        << "1 statutory holiday among the rest days (New Year’s Day: 1 day).";
    QTest::newRow("festivals in the order they first occur, English")
        << Language::English << "2025/1/1"
        << "2025/2/28"
        << "From 1 January 2025 to 28 February 2025: 59 days in all, 38 working days, 21 rest days."
        << "5 statutory holidays among the rest days (New Year’s Day: 1 day; Spring "
           "Festival: 4 days).";
    // English joins two years with "and" and gives a longer run as "2028 to 2031".
    QTest::newRow("two computed years, English")
        << Language::English << "2028/12/1"
        << "2029/1/31"
        << "From 1 December 2028 to 31 January 2029: 62 days in all, 43 working days, 19 rest days."
        << "1 statutory holiday among the rest days (New Year’s Day: 1 day).\nNo official "
           "arrangement for 2028 and 2029"
            + estimatedInEnglish;
    QTest::newRow("中秋 on 国庆's first day, a published year, English")
        << Language::English << "2020/10/1"
        << "2020/10/8"
        << "From 1 October 2020 to 8 October 2020: 8 days in all, 0 working days, 8 rest days."
        << "3 statutory holidays among the rest days (Mid-Autumn Festival: 1 day; National "
           "Day: 3 days; 1 day is both Mid-Autumn Festival and National Day).";
    QTest::newRow("computed years in a row, English")
        << Language::English << "2027/12/1"
        << "2031/1/1"
        << "From 1 December 2027 to 1 January 2031: 1128 days in all, 766 working days, 362 rest "
           "days."
        << "39 statutory holidays among the rest days (New Year’s Day: 4 days; Spring "
           "Festival: 12 days; Qingming Festival: 3 days; Labour Day: 6 days; Dragon Boat "
           "Festival: 3 "
           "days; National Day: 9 days; Mid-Autumn Festival: 3 days; 1 day is both "
           "Mid-Autumn Festival and National Day).\nNo official arrangement for 2028 to 2031"
            + estimatedInEnglish;
}

// Under the sentence, the statutory holidays among the rest days of a count and, on a line of
// its own, the years of the answer that are computed; a single day says in its sentence whether
// it is statutory.
void TestPanels::workdayStatutoryLines()
{
    QFETCH(Language, language);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, sentence);
    QFETCH(QString, lines);
    QVERIFY(windowIn(language));
    MainWindow &w = test->window;
    clickOn(w, "workday");
    typeDate(w, start, "TextG1", "TextG2", "TextG3");
    // No end date means a search, which uses the count of 10 the panel starts with.
    if (end.isEmpty()) {
        clickOn(w, "CommandG2");
    } else {
        typeDate(w, end, "Text2G1", "Text2G2", "Text2G3");
        clickOn(w, "CommandG1");
    }
    QCOMPARE(textOf(w, "resultG"), sentence);
    QCOMPARE(textOf(w, "resultG2"), lines);
}

void TestPanels::workdayStatutoryLinesFit_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<qreal>("smallest"); // point size
    // The running text's floor for the widest ranges; one year is read at the body's size.
    for (const Language language : {Language::Chinese, Language::English}) {
        // addRow formats the row's name, so the language is added as a suffix and the names stay
        // distinct.
        const char *name = language == Language::Chinese ? "" : ", English";
        QTest::addRow("the whole range%s", name) << language << "2004/1/1"
                                                 << "2100/12/31" << 7.0;
        QTest::addRow("the computed years%s", name) << language << "2028/1/1"
                                                    << "2100/12/31" << 7.0;
        QTest::addRow("2015 and its day of victory%s", name) << language << "2015/1/1"
                                                             << "2015/12/31" << 9.0;
    }
}

// The statutory holidays of the widest ranges, their festivals listed and, in 2015, the day off
// for the anniversary of victory among them, are read whole, at a readable size.
void TestPanels::workdayStatutoryLinesFit()
{
    QFETCH(Language, language);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(qreal, smallest);
    QVERIFY(windowIn(language));
    MainWindow &w = test->window;
    clickOn(w, "workday");
    typeDate(w, start, "TextG1", "TextG2", "TextG3");
    typeDate(w, end, "Text2G1", "Text2G2", "Text2G3");
    clickOn(w, "CommandG1");
    auto *lines = control<ResultLabel>(w, "resultG2");
    QVERIFY(!lines->text().isEmpty());
    // The label may make its type smaller to fit a long text, but not below the row's size. The
    // last line of the test then checks that at this size the whole text fits the height of the
    // label.
    QVERIFY2(lines->font().pointSizeF() >= smallest,
             qPrintable(QString::number(lines->font().pointSizeF())));
    QVERIFY(lines->heightForWidth(lines->width()) <= lines->height());
}

void TestPanels::workdayRangeEnds_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QStringList>("messages");
    const QString outside = "超出范围|工作日只能在2004年1月1日至2100年12月31日之间计算（这些年份的"
                            "法定节假日安排已收录或可按现行放假办法推算）；其他年份的安排可以自己"
                            "写入%1。";
    // 31 December 2100 is a Friday and the last day that can be counted. The day after it is
    // refused, and since the panel has not answered anything yet, its label stays empty.
    QTest::newRow("the last day") << "2100/12/31"
                                  << "CommandG1"
                                  << "2100年12月31日是工作日。" << QStringList{};
    QTest::newRow("the day after it") << "2101/1/1"
                                      << "CommandG1"
                                      << "" << QStringList{outside};
}

// The range runs from the first published day to the last computed one; a day outside it is
// refused with the range and the file a new year may go into.
void TestPanels::workdayRangeEnds()
{
    QFETCH(QString, start);
    QFETCH(QString, button);
    QFETCH(QString, sentence);
    QFETCH(QStringList, messages);
    MainWindow &w = test->window;
    clickOn(w, "workday");
    typeDate(w, start, "TextG1", "TextG2", "TextG3");
    typeDate(w, start, "Text2G1", "Text2G2", "Text2G3");
    clickOn(w, button.toLatin1().constData());
    QStringList expected;
    // The path depends on the temporary folder, so the rows hold %1 and it is filled in only here.
    for (const QString &message : messages)
        expected << message.arg(userSchedulePath());
    QCOMPARE(test->messages.take(), expected);
    QCOMPARE(textOf(w, "resultG"), sentence);
}

// ---- the user's file, where it is not what it should be

void TestPanels::workdayFileFaults_data()
{
    QTest::addColumn<QString>("folder"); // the data folder's name under the test's own
    // A fifth value, loop, makes the program's own folder a link to itself.
    QTest::addColumn<QString>("place"); // what stands where the file goes: file, folder, fifo, link
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("day"); // counted from this day to itself
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QStringList>("messages"); // when the panel is first shown; %1: the file
    const QString notRead
        = "错误提示|工作日安排文件%1不是普通文件，没有读取，仍使用本软件自带的安排。";
    const QString skipped = "错误提示|工作日安排文件%1中有无法读取的行，已跳过，其余照常使用：\n";
    // One message per line, each closed by a line break. Rows with no more than ten bad lines take
    // the last break off again, while rows with more go on with the number of those left out.
    QString firstTen;
    for (int line = 1; line <= 10; ++line)
        firstTen
            += QStringLiteral("第%1行：应有三列：日期、休或班、节日名称，以Tab分隔\n").arg(line);
    const auto lines = [](const QByteArray &line, int count) { return line.repeated(count); };

    QTest::newRow("a folder") << "data"
                              << "folder" << QByteArray() << "2024/10/1"
                              << "2024年10月1日是休息日（国庆节，法定节假日）。"
                              << QStringList{notRead};
    QTest::newRow("a FIFO") << "data"
                            << "fifo" << QByteArray() << "2024/10/1"
                            << "2024年10月1日是休息日（国庆节，法定节假日）。"
                            << QStringList{notRead};
    QTest::newRow("a link to nothing")
        << "data"
        << "link" << QByteArray() << "2024/10/1"
        << "2024年10月1日是休息日（国庆节，法定节假日）。"
        << QStringList{"错误提示|工作日安排文件%1是指向不存在的文件的链接，没有读取，"
                       "仍使用本软件自带的安排。"};
    // As a folder the user may not enter: whether the file is there cannot be known.
    QTest::newRow("a folder that cannot be looked into")
        << "data"
        << "loop" << QByteArray() << "2024/10/1"
        << "2024年10月1日是休息日（国庆节，法定节假日）。"
        << QStringList{"错误提示|工作日安排文件%1无法读取，仍使用本软件自带的安排。"};
    // 2029 lies among the computed years, so a single day in it is used although the file says
    // nothing of 2028.
    QTest::newRow("a year after a gap in the computed ones")
        << "data"
        << "file" << QByteArray("2027-01-04\t休\t测试\n2029-01-02\t休\t测试\n") << "2029/1/2"
        << "2029年1月2日是休息日（测试）。" << QStringList{};
    // 2102 does not join the years the program has, which end with 2100, and it is not given
    // whole, so its day is left out and the message says what such a year would need.
    QTest::newRow("a year after a gap past the computed ones")
        << "data"
        << "file" << QByteArray("2102-01-04\t休\t测试\n") << "2100/12/31"
        << "2100年12月31日是工作日。"
        << QStringList{"错误提示|工作日安排文件%1中2102年的日子没有使用：已收录和推算的年份之外，"
                       "只能整年写出（含春节），并与这些年份相连。"};
    // A file whose lines end in a bare CR must still be split into lines. Taken as one line, the
    // comment at its start would swallow the day after it.
    QTest::newRow("CR line ends, a comment first")
        << "data"
        << "file" << QByteArray("# 2027\r2027-01-04\t休\t测试\r") << "2027/1/4"
        << "2027年1月4日是休息日（测试）。" << QStringList{};
    // Both lines are well formed and still no use: one date is before the first year allowed, the
    // other does not exist, as 2027 has no 29 February. Each gets a reason of its own.
    QTest::newRow("dates outside the range or none at all")
        << "data"
        << "file" << QByteArray("0099-01-01\t休\tx\n2027-02-29\t休\tx\n") << "2027/3/1"
        << "2027年3月1日是工作日。"
        << QStringList{skipped + "第1行：日期应在0100-01-01至9999-12-31之间\n第2行：没有这一天"};
    // Blanks stand where the tabs should be, so the lines have one column instead of three.
    QTest::newRow("ten bad lines")
        << "data"
        << "file" << lines("2028-01-01 休 元旦\n", 10) << "2027/3/1"
        << "2027年3月1日是工作日。" << QStringList{skipped + firstTen.chopped(1)};
    QTest::newRow("one bad line more than listed")
        << "data"
        << "file" << lines("2028-01-01 休 元旦\n", 11) << "2027/3/1"
        << "2027年3月1日是工作日。"
        << QStringList{skipped + firstTen + "另有1行无法读取，没有列出。"};
    QTest::newRow("110 lines with blanks for tabs")
        << "data"
        << "file" << lines("2028-01-01 休 元旦\n", 110) << "2027/3/1"
        << "2027年3月1日是工作日。"
        << QStringList{skipped + firstTen + "另有100行无法读取，没有列出。"};
    // 22 bytes a line make 880000 bytes, which is below the size limit, so the file is read
    // through and the message still lists ten lines only.
    QTest::newRow("40000 bad lines")
        << "data"
        << "file" << lines("2028-01-01 休 元旦\n", 40000) << "2027/3/1"
        << "2027年3月1日是工作日。"
        << QStringList{skipped + firstTen + "另有39990行无法读取，没有列出。"};
    // The folder's name becomes part of the message. It has to appear there as it is written, not
    // as formatting.
    QTest::newRow("a folder named in markup")
        << "<b>bold</b>"
        << "file" << QByteArray("x\n") << "2027/3/1"
        << "2027年3月1日是工作日。" << QStringList{skipped + firstTen.left(firstTen.indexOf('\n'))};
    QTest::newRow("a folder naming an image")
        << "<img src=/dev/zero>"
        << "file" << QByteArray("x\n") << "2027/3/1"
        << "2027年3月1日是工作日。" << QStringList{skipped + firstTen.left(firstTen.indexOf('\n'))};
}

// Whatever stands in the file's place, the panel counts on the rest and says in one message,
// naming the file, what it did not use; a message lists the first ten bad lines and counts the
// others, so that it stays on the screen. Only a regular file is read, and reading it never waits.
void TestPanels::workdayFileFaults()
{
    QFETCH(QString, folder);
    QFETCH(QString, place);
    QFETCH(QByteArray, file);
    QFETCH(QString, day);
    QFETCH(QString, sentence);
    QFETCH(QStringList, messages);
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.filePath(folder)));
    // Called after the variable is set, so that it creates and names the program's folder under
    // the row's data folder.
    const QString path = userSchedulePath();
    // Undoes whatever the row put in place: a folder, then a file, FIFO or link, then a program
    // folder that is a link to itself. Rows share the folder "data", so anything left would stand
    // in the way of the next one.
    const auto restore = qScopeGuard([&] {
        QDir(path).removeRecursively();
        QFile::remove(path);
        if (QFileInfo(QFileInfo(path).path()).isSymLink())
            QFile::remove(QFileInfo(path).path());
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    });
    if (place == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (place == "fifo") {
        // Opening a FIFO for reading normally waits until someone writes to it. Nobody does here,
        // so a program that opened it plainly would hang the test.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (place == "link") {
        QVERIFY(QFile::link(dataHome.filePath("nothing"), path));
    } else if (place == "loop") {
        // The program's folder a link to itself.
        const QString folder = QFileInfo(path).path();
        // userSchedulePath has just made this folder, and a link cannot be created over it.
        // Following a link to itself ends in an error, which stands in for a folder that cannot be
        // entered.
        QDir(folder).removeRecursively();
        QVERIFY(QFile::link(folder, folder));
    } else {
        // The file is closed, and so flushed, at the end of this block, before the panel is shown
        // and reads it.
        QFile user(path);
        QVERIFY(user.open(QIODevice::WriteOnly));
        user.write(file);
    }

    MainWindow &w = test->window;
    clickOn(w, "workday");
    QStringList expected;
    for (const QString &message : messages)
        expected << message.arg(path);
    QCOMPARE(test->messages.take(), expected);
    typeDate(w, day, "TextG1", "TextG2", "TextG3");
    typeDate(w, day, "Text2G1", "Text2G2", "Text2G3");
    clickOn(w, "CommandG1");
    QCOMPARE(textOf(w, "resultG"), sentence);
}

// The file is read from the first place that has one, the user's own data folder before the
// system's, and a relative XDG_DATA_HOME is no place at all.
void TestPanels::workdayFilePlaces()
{
    const auto write = [](const QString &path, const QByteArray &text) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    };
    // Takes a new window for each question, because a window reads the file once, when its
    // working-day panel is first shown.
    const auto answerOn = [this](const QString &day) {
        test = std::make_unique<TestWindow>();
        clickOn(test->window, "workday");
        typeDate(test->window, day, "TextG1", "TextG2", "TextG3");
        typeDate(test->window, day, "Text2G1", "Text2G2", "Text2G3");
        clickOn(test->window, "CommandG1");
        return textOf(test->window, "resultG");
    };
    QTemporaryDir system;
    QTemporaryDir home;
    QTemporaryDir work;
    // The guard's captures copy the old values now, so it has to be made before the first variable
    // is changed.
    const auto restore
        = qScopeGuard([this, dataDirs = qgetenv("XDG_DATA_DIRS"), homeFolder = qgetenv("HOME"),
                       workFolder = QDir::currentPath()] {
              QDir::setCurrent(workFolder);
              qputenv("HOME", homeFolder);
              qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
              qputenv("XDG_DATA_DIRS", dataDirs);
          });
    // The first entry of the list does not exist and must be passed over for the second.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(dataHome.filePath("nowhere") + ':' + system.path()));
    // The user has no file yet, so the one in the system's folder is used.
    QVERIFY(write(system.filePath("orvalen/workdays.tsv"), "2024-10-08\t休\t系统\n"));
    QCOMPARE(answerOn("2024/10/8"), "2024年10月8日是休息日（系统）。");

    QVERIFY(write(userSchedulePath(), "2024-10-09\t休\t用户\n"));
    // Once the user has a file the system's is not read at all: 8 October is a working day again,
    // and nothing is merged.
    QCOMPARE(answerOn("2024/10/8"), "2024年10月8日是工作日。");
    QCOMPARE(answerOn("2024/10/9"), "2024年10月9日是休息日（用户）。");

    // Both candidates are written: one where a relative path would lead from the current folder,
    // one in .local/share under HOME, the fallback when XDG_DATA_HOME does not count. The names in
    // them tell which was read.
    QVERIFY(QDir::setCurrent(work.path()));
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", "relative");
    QVERIFY(write(work.filePath("relative/orvalen/workdays.tsv"), "2024-10-09\t休\t相对\n"));
    QVERIFY(write(home.filePath(".local/share/orvalen/workdays.tsv"), "2024-10-09\t休\t家\n"));
    QCOMPARE(answerOn("2024/10/9"), "2024年10月9日是休息日（家）。");
}

// A file that cannot be read (the tests run as root, who reads every file, so the failure is
// handed in) is named in a message, and the rest counts as without it.
void TestPanels::workdayFileUnreadable()
{
    QFile user(userSchedulePath());
    QVERIFY(user.open(QIODevice::WriteOnly));
    user.write("2024-10-08\t休\t测试\n");
    user.close();
    // The store takes its reader as a function, so a failure can be handed in without touching the
    // file's permissions.
    WorkdayStore store([](const QString &, std::size_t) {
        return FileContents{FileProblem::Unreadable, {}};
    });
    const WorkdayArrangements &arrangements = store.arrangements();
    // Set where there was something to say about reading the file; the message is made from it.
    QVERIFY(arrangements.fileReading);
    const std::optional<Message> message = workdayFileMessage(*arrangements.fileReading);
    QVERIFY(message);
    QCOMPARE(message->title + '|' + message->text,
             "错误提示|工作日安排文件" + user.fileName() + "无法读取，仍使用本软件自带的安排。");
    // The file does exist and calls this day off. As it could not be read, the shipped arrangement
    // holds and the day is worked.
    QVERIFY(arrangements.schedule.isWorkday(*CalendarDate::fromYmd(2024, 10, 8)));
}

// ---- a year saved into the user's file

namespace {

// A year as a notice gives it.
const std::vector<ListedDay> year2028{
    {*CalendarDate::fromYmd(2028, 1, 1), ListedKind::DayOff, "元旦"},
    {*CalendarDate::fromYmd(2028, 1, 25), ListedKind::DayOff, "春节"},
    {*CalendarDate::fromYmd(2028, 2, 5), ListedKind::MakeUpWorkday, "春节"},
};

// Creates the folders above the file as needed and reports a short write as failure. The file is
// closed when the function returns.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The placeholder keeps a missing file apart from an empty one, and a failed comparison then shows
// which it was.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// What the writer handed to the store fails with; 0: the real one.
int injectedError = 0;

// Has the same signature as replaceFile, so that savingFails can choose between the two in one
// expression. It writes nothing and returns the error set for the row.
int failingWriter(const QString &, std::string_view)
{
    return injectedError;
}

} // namespace

void TestPanels::savingFails_data()
{
    // What stands in the way: file, read-only file, folder, parent, link.
    QTest::addColumn<QString>("place");
    // The bytes are compared again after the failure, so a save that wrote part of the year is
    // noticed.
    QTest::addColumn<QByteArray>("file"); // the user's file as it was
    QTest::addColumn<int>("error"); // what the writer fails with; 0: the real writer
    QTest::addColumn<QString>("message"); // %1: the file, or the folder where it is named
    // Holds a comment, a day of a shipped year and an older day of 2028. All of it must survive,
    // also the line for the year being saved.
    const QByteArray mine = "# mine\n2024-10-08\t休\t测试\n2028-03-01\t休\t旧\n";
    QTest::newRow("a full disk")
        << "file" << mine << ENOSPC
        << "错误提示|放假安排没有保存：磁盘空间不足，无法写入%1。原有的文件没有改动。";
    QTest::newRow("a folder that may not be written")
        << "file" << mine << EACCES
        << "错误提示|放假安排没有保存：没有写入%1的权限。原有的文件没有改动。";
    // A read-only file system and a missing permission read the same to the user.
    QTest::newRow("a read-only file system")
        << "file" << mine << EROFS
        << "错误提示|放假安排没有保存：没有写入%1的权限。原有的文件没有改动。";
    // Uses the real writer: the file's own permissions are what is refused here, and no error is
    // handed in.
    QTest::newRow("a read-only file")
        << "read-only file" << mine << 0
        << "错误提示|放假安排没有保存：%1是只读文件。原有的文件没有改动。";
    // Only this failure asks to try again later, since it passes by itself when the other program
    // is done.
    QTest::newRow("another program saving all the while")
        << "file" << mine << EWOULDBLOCK
        << "错误提示|放假安排没有保存：另一个程序正在写入%1，请稍后再试。";
    QTest::newRow("any other failure")
        << "file" << mine << EIO << "错误提示|放假安排没有保存：无法写入%1。原有的文件没有改动。";
    QTest::newRow("a folder in the file's place")
        << "folder" << QByteArray() << 0
        << "错误提示|放假安排没有保存：%1不是普通文件（例如是一个文件夹）。";
    // The message names the folder, as that is what stands in the way, and not the file inside it.
    QTest::newRow("a file in the folder's place")
        << "parent" << QByteArray("x") << 0
        << "错误提示|放假安排没有保存：%1不是文件夹，工作日安排文件无法写在其中。";
    QTest::newRow("a link into a folder that is not there")
        << "link" << QByteArray() << 0
        << "错误提示|放假安排没有保存：工作日安排文件是指向文件夹%1中的链接，而这个文件夹不存在。";
    // The file leaves 100 bytes below the limit, less than the heading and the lines of a year
    // need. A larger file would not be read the next time, so it is not written.
    QTest::newRow("a file that would grow past 1 MB")
        << "file" << QByteArray(int(largestScheduleFile) - 100, '#') << 0
        << "错误提示|放假安排没有保存：%1写入后将超过1 "
           "MB，本软件将不再读取它。原有的文件没有改动。";
    // The file holds bytes that are no valid UTF-8. Writing the year means writing the whole file
    // again, and what could not be read would be lost.
    QTest::newRow("a file that cannot be read whole")
        << "file" << QByteArray("2028-01-01\t\xD0\xDD\tx\n") << 0
        << "错误提示|工作日安排文件%1无法完整读取，为免丢失其中的内容，放假安排没有保存。";
}

// Where the year cannot be written, the message names the file and why, and the file and the
// arrangements stay as they were. (The tests run as root, who may write anywhere: a refused
// folder is handed in as a writer's failure.)
void TestPanels::savingFails()
{
    QFETCH(QString, place);
    QFETCH(QByteArray, file);
    QFETCH(int, error);
    QFETCH(QString, message);
    const QString path = userSchedulePath();
    const QString folder = QFileInfo(path).path();
    const QString nowhere = dataHome.filePath("nowhere");
    // Puts the place back whichever way the row changed it: the file or link goes, then a folder
    // in its place, then a file in the folder's place, and the folder is made anew.
    const auto restore = qScopeGuard([&] {
        QFile::remove(path);
        QDir(path).removeRecursively();
        QFile::remove(folder);
        QDir().mkpath(folder);
    });
    // The path the message is expected to name: the file unless the obstacle is its folder or the
    // place a link leads to.
    QString named = path;
    if (place == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (place == "parent") {
        named = folder;
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(writeFile(folder, file));
    } else if (place == "link") {
        named = nowhere;
        QVERIFY(QFile::link(nowhere + "/workdays.tsv", path));
    } else {
        QVERIFY(writeFile(path, file));
        if (place == "read-only file")
            QVERIFY(QFile::setPermissions(
                path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    injectedError = error;
    WorkdayStore store(readRegularFile, error != 0 ? failingWriter : replaceFile);
    // The last argument is the date of the import.
    const std::optional<SaveFailure> failure
        = store.saveYear(2028, year2028, *CalendarDate::fromYmd(2027, 11, 20));
    QVERIFY(failure);
    const Message unsaved = unsavedFileMessage(*failure);
    QCOMPARE(unsaved.title + '|' + unsaved.text, message.arg(named));
    if (place == "folder")
        QVERIFY(QFileInfo(path).isDir());
    else if (place == "link")
        QVERIFY(QFileInfo(path).isSymLink() && !QFileInfo::exists(nowhere));
    else
        QCOMPARE(fileBytes(named), file);
    // The store's arrangements in memory must not run ahead of the file: 2028 is still computed.
    QVERIFY(store.arrangements().schedule.source(2028) == YearSource::Computed);
    // Nor is a new file left beside it.
    QCOMPARE(QDir(folder).entryList({".workdays.tsv.orvalen-*"}, QDir::AllEntries | QDir::Hidden),
             QStringList());
}

// The dialog opens from the panel's button and from the menu; it saves nothing until it has read
// a notice, and 取消 and Esc leave everything as it was.
void TestPanels::importDialogChangesNothingUntilSaved()
{
    MainWindow &w = test->window;
    // Opens the dialog by the menu or the button and gives null where it is not visible, so that a
    // hidden dialog does not pass for an open one.
    const auto openDialog = [&w](bool fromMenu) -> QDialog * {
        if (fromMenu)
            control<QAction>(w, "menuimport")->trigger();
        else
            clickOn(w, "CommandG3");
        auto *dialog = w.findChild<QDialog *>(QStringLiteral("importdialog"));
        return dialog && dialog->isVisible() ? dialog : nullptr;
    };
    // Starts from another panel: the menu's item has to turn to the working-day panel by itself.
    clickOn(w, "someday");
    QPointer<QDialog> dialog = openDialog(true);
    QVERIFY(dialog);
    QCOMPARE(visiblePanel(w), "FrameG");
    QVERIFY(dialog->isModal());
    QVERIFY(!control<QPushButton>(*dialog, "CommandI2")->isEnabled());
    QCOMPARE(textOf(*dialog, "LabelI3"), QString());
    // A text that is no notice leaves the save button off but does put a reason in the label,
    // where an empty box has none.
    control<QPlainTextEdit>(*dialog, "TextI1")->setPlainText("这不是通知");
    QVERIFY(!control<QPushButton>(*dialog, "CommandI2")->isEnabled());
    QVERIFY(!textOf(*dialog, "LabelI3").isEmpty());
    QTest::keyClick(dialog, Qt::Key_Escape);
    // This dialog is deleted once closed, unlike the export dialogs, which are kept. The deletion
    // may come a little later, so the guarded pointer is waited for.
    QTRY_VERIFY(!dialog);

    dialog = openDialog(false);
    QVERIFY(dialog);
    // The second dialog is a new one and remembers nothing of the text typed into the first.
    QCOMPARE(textOf(*dialog, "LabelI3"), QString());
    clickOn(*dialog, "CommandI3");
    QTRY_VERIFY(!dialog);
    QVERIFY(!QFileInfo::exists(userSchedulePath()));
    QCOMPARE(test->messages.take(), QStringList());
}

// The working-day panel must be shown already, as its button is what is clicked. Returns null
// where no visible dialog appeared.
QDialog *openImportDialog(const MainWindow &window)
{
    clickOn(window, "CommandG3");
    auto *dialog = window.findChild<QDialog *>(QStringLiteral("importdialog"));
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

// 2028 after a notice of its 元旦 alone.
const QString partlyGiven2028
    = QStringLiteral("其中2028年除元旦以外的节日尚无官方放假安排，按现行放假办法推算，仅供参考。");

// What the dialog shows of them.
const QString understood2026 = QStringLiteral(
    "2026年\n元旦：1月1日至3日放假（3天），1月4日上班\n"
    "春节：2月15日至23日放假（9天），2月14日、28日上班\n清明节：4月4日至6日放假（3天）\n"
    "劳动节：5月1日至5日放假（5天），5月9日上班\n端午节：6月19日至21日放假（3天）\n"
    "中秋节：9月25日至27日放假（3天）\n国庆节：10月1日至7日放假（7天），9月20日、10月10日上班");

// The text goes in, the list of what was understood and the line under it come out. An empty list
// means the text could not be read, and the line then names the item and the reason. A verdict
// that ends in 才能使用。 is a text that was read and still cannot be saved. Notices come with full
// weekdays, ranges and totals, and the rows break these one at a time.
void TestPanels::importDialogReads_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("understood");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("the 2026 notice's items")
        << Language::Chinese << title2026 + items2026 << understood2026 << "与本软件已有的安排相同";
    // 4月8日 replaces the shipped three days. The list shows the new line and under it, marked 原为,
    // what it would take the place of; festivals the notice leaves out are not listed for a
    // shipped year.
    QTest::newRow("one festival otherwise than shipped, one day off")
        << Language::Chinese << title2026 + "一、清明节：4月8日（周三）放假，共1天。"
        << "2026年\n清明节：4月8日放假（1天）\n　　原为：4月4日至6日放假（3天）"
        << "与本软件已有的安排（本软件自带）不同：上面以“原为”列出了原来的安排。";
    // 2003 touches the first year the program has and brings its 春节, so it can be added. The two
    // rows after it each lack one of these conditions and are turned down with the same sentence.
    QTest::newRow("a year the program has not, next to those it has, whole")
        << Language::Chinese
        << "国务院办公厅关于2003年部分节假日安排的通知\n一、元旦：1月1日（周三）放假，共1天。\n"
           "二、春节：2月4日至6日放假，共3天。"
        << "2003年\n元旦：1月1日放假（1天）\n春节：2月4日至6日放假（3天）"
        << "本软件还没有2003年的安排。";
    QTest::newRow("a year the program has not, without its 春节")
        << Language::Chinese
        << "国务院办公厅关于2003年部分节假日安排的通知\n一、元旦：1月1日（周三）放假，共1天。"
        << "2003年\n元旦：1月1日放假（1天）"
        << "本软件还没有2003年的安排；这一年的安排要含春节、并与已有的年份相连，才能使用。";
    QTest::newRow("a year the program has not, away from those it has")
        << Language::Chinese
        << "国务院办公厅关于2001年部分节假日安排的通知\n一、春节：1月23日至25日放假，共3天。"
        << "2001年\n春节：1月23日至25日放假（3天）"
        << "本软件还没有2001年的安排；这一年的安排要含春节、并与已有的年份相连，才能使用。";
    // The first two items of the real notice are kept, so the error must be pinned to the third.
    QTest::newRow("an item without its days off")
        << Language::Chinese
        << title2026 + items2026.section('\n', 0, 1) + "\n三、清明节：放假调休。\n"
        << QString() << "第三条（清明节）：没有找到放假日期";
    // 1 January 2026 is a Thursday and the text says Friday. A weekday written beside a date is
    // used to check it.
    QTest::newRow("a weekday that is not the date's")
        << Language::Chinese << title2026 + "一、元旦：1月1日（周五）至3日（周六）放假调休，共3天。"
        << QString() << "第一条（元旦）：2026年1月1日是星期四，与文中所写的星期不符";
    QTest::newRow("a make-up day inside the break")
        << Language::Chinese
        << title2026 + "一、元旦：1月1日（周四）至3日（周六）放假调休，共3天。1月2日（周五）上班。"
        << QString() << "第一条（元旦）：2026年1月2日在放假期间，不能调休上班";
    // 3 January is claimed by both items; the second one is named, as that is where the clash
    // appears.
    QTest::newRow("a day in two items") << Language::Chinese
                                        << title2026
            + "一、元旦：1月1日（周四）至3日（周六）放假，共3天。\n二、春节：1月3日（周六）放假，共"
              "1天。" << QString() << "第二条（春节）：2026年1月3日写了两次";
    // The item has proper dates and its weekdays fit. It is refused for its heading alone, since
    // 十一 is not a name the program knows.
    QTest::newRow("a heading that names no festival")
        << Language::Chinese
        << title2026 + items2026.section('\n', 0, 5)
            + "\n七、十一：10月1日（周四）至7日（周三）放假调休，共7天。"
        << QString() << "第七条（十一）：不知道是哪个节日";
    QTest::newRow("an item with days and no heading") << Language::Chinese
                                                      << title2026
            + "一、元旦：1月1日（周四）至3日（周六）放假，共3天。\n二、2月15日至23日放假，共9天。"
                                                      << QString() << "第二条：不知道是哪个节日";
    QTest::newRow("no such day") << Language::Chinese
                                 << title2026 + "一、元旦：2月30日放假，共1天。" << QString()
                                 << "第一条（元旦）：没有2月30日这一天";
    QTest::newRow("中秋节 and 国庆节 in one break, as shipped, 中秋 on 10月1日")
        << Language::Chinese
        << "国务院办公厅关于2020年部分节假日安排的通知\n"
           "五、国庆节、中秋节：10月1日至8日放假调休，共8天。9月27日（星期日）、10月10日（星期六）"
           "上班。"
        << "2020年\n国庆节、中秋节：10月1日至8日放假（8天），9月27日、10月10日上班"
        << "与本软件已有的安排相同";
    // The computed break gains 14 October as a make-up day, so the old line is shown under the new
    // one. For a computed year the festivals the notice does not name are listed as well, marked
    // 推算, because they remain estimates after a save.
    QTest::newRow("中秋节 and 国庆节 in one break of a computed year, one make-up day more")
        << Language::Chinese
        << "国务院办公厅关于2028年部分节假日安排的通知\n"
           "六、中秋节、国庆节：10月1日（周日）至8日（周日）放假调休，共8天。9月30日（周六）、10月"
           "14日（周六）上班。"
        << "2028年\n中秋节、国庆节：10月1日至8日放假（8天），9月30日、10月14日上班\n"
           "　　原为：10月1日至8日放假（8天），9月30日上班\n"
           "元旦（推算）：1月1日至3日放假（3天）\n"
           "春节（推算）：1月25日至2月1日放假（8天），1月23日、2月5日上班\n"
           "清明节（推算）：4月2日至4日放假（3天），4月1日上班\n"
           "劳动节（推算）：4月29日至5月3日放假（5天），5月6日上班\n"
           "端午节（推算）：5月27日至29日放假（3天）"
        << "与本软件已有的安排（按现行放假办法推算）不同：上面以“原为”列出了原来的安排。";
    // No year is given, so the weekday decides: 1 January is a Tuesday in 2008, the year after the
    // working date's. The shipped break it is compared with began in the year before, so its dates
    // are written with years.
    QTest::newRow("items without a year, of the year after the working date's")
        << Language::Chinese << "一、元旦：1月1日（周二）放假，共1天。"
        << "2008年\n元旦：1月1日放假（1天）\n"
           "　　原为：2007年12月30日至2008年1月1日放假（3天），2007年12月29日上班"
        << "与本软件已有的安排（本软件自带）不同：上面以“原为”列出了原来的安排。";
    QTest::newRow("no year") << Language::Chinese << "一、元旦：1月1日放假，共1天。" << QString()
                             << "没有找到通知安排的是哪一年";
    // Only the end of the range is wrong. It is told as a range that runs backwards, not as a
    // wrong total.
    QTest::newRow("a range that ends before it starts")
        << Language::Chinese << title2026 + "七、国庆节：10月8日至1日放假调休，共7天。" << QString()
        << "第七条（国庆节）：10月8日至1日，结束的日期早于开始的日期";
    // 16 to 23 February are 8 days, one fewer than the total in the text, so one of the two was
    // mistyped and neither is trusted.
    QTest::newRow("共N天 that are not the days off given")
        << Language::Chinese << title2026 + "二、春节：2月16日至23日放假调休，共9天。" << QString()
        << "第二条（春节）：文中写共9天，所写的放假日期却是8天";
    QTest::newRow("a character not understood inside a date")
        << Language::Chinese << title2026 + "四、劳动节：5月1日至5月x5日放假调休，共5天。"
        << QString() << "第四条（劳动节）：日期中有不认识的字符“x”";
    // The character cannot be seen in the box, so the message gives its code point instead of
    // showing it.
    QTest::newRow("an invisible character inside a date")
        << Language::Chinese << title2026 + "四、劳动节：5月1日至5月\u20615日放假调休，共5天。"
        << QString() << "第四条（劳动节）：日期中有看不见的字符U+2061";
    // 1 January and 5 February are both Fridays in 2010, so the weekdays agree on that year. The
    // lunar date beside the second does not: 5 February 2010 was 腊月廿二, not 二十. The message blames
    // the item that does not fit the others.
    QTest::newRow("items without a year that no year fits")
        << Language::Chinese
        << "一、元旦：1月1日（周五）至3日（周日）放假，共3天。\n"
           "二、春节：2月5日（农历腊月二十、周五）至13日（周六）放假调休，共9天。"
        << QString() << "第二条（春节）：与其余各条所合的2010年不符，没有哪一年与各条都相符";
    // A text of the most characters the dialog reads, and one more made of dates, as a paste of
    // some long list would be.
    const int longest = 64 * 1024;
    // Blanks fill the notice up to exactly the limit, so its length alone is tried and the reading
    // must stay the same.
    const QString notice = title2026 + items2026;
    QTest::newRow("a notice as long as the dialog reads")
        << Language::Chinese << notice + QString(longest - notice.size(), ' ') << understood2026
        << "与本软件已有的安排相同";
    // The repeated piece has 5 characters, so the division and the one more repetition pass the
    // limit by 1 to 5 characters.
    QTest::newRow("a text longer than any notice")
        << Language::Chinese
        << notice + QString("1月1日、").repeated((longest - notice.size()) / 5 + 1) << QString()
        << "文字太长，远超一份通知的篇幅，没有识别。";
    QTest::newRow("one festival with days off and make-up days")
        << Language::Chinese << title2026 + items2026.section('\n', 1, 1)
        << "2026年\n春节：2月15日至23日放假（9天），2月14日、28日上班"
        << "与本软件已有的安排相同";

    // English gives a range as "15 to 23 February", joins the make-up days with "and", and puts
    // them after a semicolon.
    QTest::newRow("one festival with days off and make-up days, English")
        << Language::English << title2026 + items2026.section('\n', 1, 1)
        << "2026\nSpring Festival: 15 to 23 February off (9 days); made up on 14 "
           "February and 28 February"
        << "This is the same as the arrangement Orvalen has.";
    QTest::newRow("one festival otherwise than shipped, one day off, English")
        << Language::English << title2026 + "一、清明节：4月8日（周三）放假，共1天。"
        << "2026\nQingming Festival: 8 April off (1 day)\n    was: 4 to 6 April off (3 days)"
        << "This differs from the arrangement Orvalen has (shipped with Orvalen): the "
           "lines marked “was” above give it.";
    // The notice repeats what was computed for one festival, so the verdict is that nothing
    // differs, while the other festivals are listed as estimates.
    QTest::newRow("a computed year, the festivals the notice leaves out estimates, English")
        << Language::English
        << "国务院办公厅关于2028年部分节假日安排的通知\n"
           "五、端午节：5月27日至29日放假，共3天。"
        << "2028\nDragon Boat Festival: 27 to 29 May off (3 days)\n"
           "New Year’s Day (estimate): 1 to 3 January off (3 days)\n"
           "Spring Festival (estimate): 25 January to 1 February off (8 days); made up on 23 "
           "January and 5 February\n"
           "Qingming Festival (estimate): 2 to 4 April off (3 days); made up on 1 April\n"
           "Labour Day (estimate): 29 April to 3 May off (5 days); made up on 6 May\n"
           "National Day (estimate): 1 to 8 October off (8 days); made up on 30 September"
        << "This is the same as the arrangement Orvalen has.";
    QTest::newRow("an item without its days off, English")
        << Language::English
        << title2026 + items2026.section('\n', 0, 1) + "\n三、清明节：放假调休。\n"
        << QString() << "Item 3 (Qingming Festival): no days off found.";
    QTest::newRow("a weekday that is not the date's, English")
        << Language::English << title2026 + "一、元旦：1月1日（周五）至3日（周六）放假调休，共3天。"
        << QString()
        << "Item 1 (New Year’s Day): 1 January 2026 is a Thursday, not the weekday the text gives.";
    // The heading is quoted in Chinese within the English sentence, as there is no translation for
    // a name that is not known.
    QTest::newRow("a heading that names no festival, English")
        << Language::English
        << title2026 + items2026.section('\n', 0, 5)
            + "\n七、十一：10月1日（周四）至7日（周三）放假调休，共7天。"
        << QString() << "Item 7 (十一): names no festival Orvalen knows.";
    QTest::newRow("no items, English")
        << Language::English << title2026 + "各地区、各部门要妥善安排好值班和安全、保卫等工作。"
        << QString() << "No festival with its days off was found.";
    QTest::newRow("a range that ends before it starts, English")
        << Language::English << title2026 + "七、国庆节：10月8日至1日放假调休，共7天。" << QString()
        << "Item 7 (National Day): the range from 8 October to 1 October ends before it begins.";
    QTest::newRow("共N天 that are not the days off given, English")
        << Language::English << title2026 + "二、春节：2月16日至23日放假调休，共9天。" << QString()
        << "Item 2 (Spring Festival): the text says 9 days in all, but the days off it gives "
           "come to 8.";
    QTest::newRow("characters not understood inside a date, English")
        << Language::English << title2026 + "四、劳动节：5月1日至5月x5日放假调休，共5天。"
        << QString()
        << "Item 4 (Labour Day): a date holds a character that is not understood, “x”.";
    QTest::newRow("an invisible character inside a date, English")
        << Language::English << title2026 + "四、劳动节：5月1日至5月\u20615日放假调休，共5天。"
        << QString() << "Item 4 (Labour Day): a date holds an invisible character, U+2061.";
    QTest::newRow("items without a year that no year fits, English")
        << Language::English
        << QString("一、元旦：1月1日（周五）至3日（周日）放假，共3天。\n"
                   "二、春节：2月5日（农历腊月二十、周五）至13日（周六）放假调休，共9天。")
        << QString()
        << "Item 2 (Spring Festival): does not fit 2010, the year the other items fit; no "
           "year fits them all.";
}

// What the dialog read is there at a glance, festival by festival, with what it changes; while
// the text cannot be read the reason stands under the list and nothing can be saved.
void TestPanels::importDialogReads()
{
    QFETCH(Language, language);
    QFETCH(QString, text);
    QFETCH(QString, understood);
    QFETCH(QString, verdict);
    QVERIFY(windowIn(language));
    MainWindow &w = test->window;
    clickOn(w, "workday");
    QPointer<QDialog> dialog = openImportDialog(w);
    QVERIFY(dialog);
    // Pasted as a user would, and without a click on 识别: the dialog reads the text as soon as it
    // changes.
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(control(*dialog, "TextI1"), QKeySequence::Paste);
    QCOMPARE(control<QPlainTextEdit>(*dialog, "TextI2")->toPlainText(), understood);
    QCOMPARE(textOf(*dialog, "LabelI3"), verdict);
    // Saving is possible just where something was understood and the year can be used, so the
    // button's state follows from the two texts of the row.
    QCOMPARE(control<QPushButton>(*dialog, "CommandI2")->isEnabled(),
             !understood.isEmpty() && !verdict.endsWith("才能使用。"));
    // 识别 reads the same again.
    clickOn(*dialog, "CommandI1");
    QCOMPARE(textOf(*dialog, "LabelI3"), verdict);
    QCOMPARE(test->messages.take(), QStringList());
    dialog->reject();
    QTRY_VERIFY(!dialog);
    // Reading and cancelling must not create the file.
    QVERIFY(!QFileInfo::exists(userSchedulePath()));
}

// Saving 2026 as its notice gives it changes no answer; the year is then the user's, given whole.
void TestPanels::importedYearLeavesTheAnswers()
{
    MainWindow &w = test->window;
    clickOn(w, "workday");
    // Gives both result lines for the whole of 2026, so the comparison before and after covers the
    // counts and the festivals alike.
    const auto wholeYear = [&w] {
        calculate(w,
                  {{"TextG1", "2026"},
                   {"TextG2", "1"},
                   {"TextG3", "1"},
                   {"Text2G1", "2026"},
                   {"Text2G2", "12"},
                   {"Text2G3", "31"}},
                  "CommandG1");
        return textOf(w, "resultG") + '\n' + textOf(w, "resultG2");
    };
    const QString before = wholeYear();
    QPointer<QDialog> dialog = openImportDialog(w);
    QVERIFY(dialog);
    control<QPlainTextEdit>(*dialog, "TextI1")->setPlainText(title2026 + items2026);
    clickOn(*dialog, "CommandI2");
    QTRY_VERIFY(!dialog);
    QCOMPARE(test->messages.take(), QStringList());
    const QByteArray file = fileBytes(userSchedulePath());
    // The heading carries the clock's date as the day of the import.
    QVERIFY(file.startsWith("# 2026年的放假安排，2007-06-17从国务院办公厅的通知导入\n"
                            "2026-01-01\t休\t元旦\n"));
    // One heading and a line for each day: 33 days off and the 6 make-up days of that notice.
    QCOMPARE(file.count('\n'), 1 + 39);
    QVERIFY(textOf(w, "LabelG5").contains("；2026年的安排取自用户文件；"));
    QCOMPARE(wholeYear(), before);
}

// A notice that names some festivals of a year the program computes gives those festivals; the
// others stay computed, and the answers, the rules and the file say which.
void TestPanels::importedYearIsPartlyGiven()
{
    MainWindow &w = test->window;
    clickOn(w, "workday");
    // January 2028 is the window looked through: it holds the festival that will be given, 元旦, and
    // the start of one that stays computed, 春节.
    const auto january = [&w] {
        calculate(w,
                  {{"TextG1", "2028"},
                   {"TextG2", "1"},
                   {"TextG3", "1"},
                   {"Text2G1", "2028"},
                   {"Text2G2", "1"},
                   {"Text2G3", "31"}},
                  "CommandG1");
        return textOf(w, "resultG2");
    };
    QVERIFY(january().contains("其中2028年尚无官方放假安排"));
    // January has 21 weekdays. 3 January and five days of 春节 are off, and Sunday the 23rd is
    // worked instead: 21 - 6 + 1 = 16.
    QCOMPARE(textOf(w, "resultG"),
             "2028年1月1日至2028年1月31日共31天，其中工作日16天，休息日15天。");
    QPointer<QDialog> dialog = openImportDialog(w);
    QVERIFY(dialog);
    // The days off are those already computed; the one thing new is that Saturday 8 January is
    // worked. The count therefore goes from 16 to 17 working days while the statutory holidays
    // stay at 5.
    control<QPlainTextEdit>(*dialog, "TextI1")
        ->setPlainText("国务院办公厅关于2028年部分节假日安排的通知\n"
                       "一、元旦：1月1日（周六）至3日（周一）放假，共3天。1月8日（周六）上班。");
    QCOMPARE(textOf(*dialog, "LabelI3"),
             "与本软件已有的安排（按现行放假办法推算）不同：上面以“原为”列出了原来的安排。");
    clickOn(*dialog, "CommandI2");
    QTRY_VERIFY(!dialog);
    // 1月8日 now a working day, and 2028 an estimate for every festival but 元旦.
    QCOMPARE(january(), "休息日中有法定节假日5天（元旦1天、春节4天）。\n" + partlyGiven2028);
    QCOMPARE(textOf(w, "resultG"),
             "2028年1月1日至2028年1月31日共31天，其中工作日17天，休息日14天。");
    QVERIFY(textOf(w, "LabelG5")
                .contains("2029年至2100年按现行放假办法推算；"
                          "2028年部分节日取自用户文件、其余推算；"));
    const QByteArray file = fileBytes(userSchedulePath());
    // A day from the notice is written with three columns. The computed festivals go into the file
    // too, with 推算 as a fourth column, so that a later reading can tell them apart; no 春节 line may
    // end without it.
    QVERIFY(file.contains("2028-01-08\t班\t元旦\n"));
    QVERIFY(file.contains("2028-01-25\t休\t春节\t推算\n"));
    QVERIFY(!file.contains("\t春节\n"));
    // Read afresh by another window, the year is as partly given.
    TestWindow again;
    // A second window has read nothing yet and reads the file when its panel is shown, so the
    // fourth column has to bring back the same partly given year.
    clickOn(again.window, "workday");
    calculate(again.window,
              {{"TextG1", "2028"},
               {"TextG2", "1"},
               {"TextG3", "8"},
               {"Text2G1", "2028"},
               {"Text2G2", "1"},
               {"Text2G3", "8"}},
              "CommandG1");
    QCOMPARE(textOf(again.window, "resultG2"), partlyGiven2028);
}

void TestPanels::answerLinesStandApart_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("Chinese") << Language::Chinese;
    QTest::newRow("English") << Language::English;
}

// An answer on one date over a partly given year: its sentence, the estimate, which in English
// takes three rows at the panel's size, and the lunar line are drawn each clear of the others.
void TestPanels::answerLinesStandApart()
{
    QFETCH(Language, language);
    QVERIFY(windowIn(language));
    MainWindow &w = test->window;
    clickOn(w, "workday");
    QPointer<QDialog> dialog = openImportDialog(w);
    QVERIFY(dialog);
    // Three festivals given make the sentence about the others long, as it names each of the
    // three.
    control<QPlainTextEdit>(*dialog, "TextI1")
        ->setPlainText("国务院办公厅关于2028年部分节假日安排的通知\n"
                       "一、元旦：1月1日至3日放假，共3天。\n"
                       "二、春节：1月25日至2月1日放假，共8天。\n"
                       "三、清明节：4月2日至4日放假，共3天。");
    clickOn(*dialog, "CommandI2");
    QTRY_VERIFY(!dialog);
    // 2027 has 247 working days after 4 January, so the 300th falls in 2028. The answer thus rests
    // on the partly given year, and being one date it has a lunar line as well.
    calculate(w, {{"TextG1", "2027"}, {"TextG2", "1"}, {"TextG3", "4"}, {"TextG4", "300"}},
              "CommandG2");
    QVERIFY(!textOf(w, "resultG2").isEmpty());
    QVERIFY(control<QWidget>(w, "lunarG")->isVisible());
    // A label may be higher than its text, so the end of the text is worked out from the height it
    // needs at the label's width.
    const auto textBottom = [&w](const char *name) {
        const auto *label = control<QLabel>(w, name);
        return label->y() + label->heightForWidth(label->width());
    };
    QVERIFY(textBottom("resultG") <= control<QWidget>(w, "resultG2")->y());
    QVERIFY2(textBottom("resultG2") <= control<QWidget>(w, "lunarG")->y(),
             qPrintable(textOf(w, "resultG2")));
    QVERIFY(textBottom("lunarG") <= control<QWidget>(w, "FrameG")->height());
}

void TestPanels::answerFollowsTheSavedYear_data()
{
    QTest::addColumn<BoxTexts>("boxes");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("before"); // resultG, then resultG2
    QTest::addColumn<QString>("after");
    // The estimate for the whole of 2028, before the save; afterwards it gives way to the one that
    // leaves out 元旦.
    const QString estimate = "其中2028年尚无官方放假安排，按现行放假办法推算，仅供参考。";
    const QString partly = partlyGiven2028;
    QTest::newRow("a count") << BoxTexts{{"TextG1", "2028"},  {"TextG2", "1"},  {"TextG3", "1"},
                                         {"Text2G1", "2028"}, {"Text2G2", "1"}, {"Text2G3", "31"}}
                             << QByteArray("CommandG1")
                             << "2028年1月1日至2028年1月31日共31天，其中工作日16天，休息日15天。\n"
                                "休息日中有法定节假日5天（元旦1天、春节4天）。\n"
            + estimate
                             << "2028年1月1日至2028年1月31日共31天，其中工作日17天，休息日14天。\n"
                                "休息日中有法定节假日5天（元旦1天、春节4天）。\n"
            + partly;
    // The Saturday changes sides: a rest day as computed, a make-up day by the notice.
    QTest::newRow("one day") << BoxTexts{{"TextG1", "2028"},  {"TextG2", "1"},  {"TextG3", "8"},
                                         {"Text2G1", "2028"}, {"Text2G2", "1"}, {"Text2G3", "8"}}
                             << QByteArray("CommandG1") << "2028年1月8日是休息日。\n" + estimate
                             << "2028年1月8日是工作日（元旦调休上班）。\n" + partly;
    // After Friday 7 January the first working day was Monday the 10th; with the make-up day it is
    // the 8th. A search is answered again just as a count is.
    QTest::newRow("a search") << BoxTexts{{"TextG1", "2028"},
                                          {"TextG2", "1"},
                                          {"TextG3", "7"},
                                          {"TextG4", "1"}}
                              << QByteArray("CommandG2")
                              << "2028年1月7日之后第1个工作日是2028年1月10日，星期一。\n" + estimate
                              << "2028年1月7日之后第1个工作日是2028年1月8日，星期六。\n" + partly;
}

// The answer on show is given again on the saved year at once, to the question it answered,
// though the boxes were typed in since.
void TestPanels::answerFollowsTheSavedYear()
{
    QFETCH(BoxTexts, boxes);
    QFETCH(QByteArray, button);
    QFETCH(QString, before);
    QFETCH(QString, after);
    MainWindow &w = test->window;
    clickOn(w, "workday");
    for (const auto &[box, text] : boxes)
        setBoxText(w, box, text);
    clickOn(w, button);
    const auto answer = [&w] { return textOf(w, "resultG") + '\n' + textOf(w, "resultG2"); };
    QCOMPARE(answer(), before);
    // From here on the start date cannot be read. An answer worked out from the boxes would be
    // refused with a message, so the right answer below shows that the question itself was kept.
    setBoxText(w, "TextG1", "abc");
    QPointer<QDialog> dialog = openImportDialog(w);
    QVERIFY(dialog);
    control<QPlainTextEdit>(*dialog, "TextI1")
        ->setPlainText("国务院办公厅关于2028年部分节假日安排的通知\n"
                       "一、元旦：1月1日（周六）至3日（周一）放假，共3天。1月8日（周六）上班。");
    clickOn(*dialog, "CommandI2");
    QTRY_VERIFY(!dialog);
    QCOMPARE(answer(), after);
    // Answering again must not write the remembered date into the box over what has been typed.
    QCOMPARE(textOf(w, "TextG1"), "abc");
    QCOMPARE(test->messages.take(), QStringList());
}

void TestPanels::savedYearIsSaidUnderTheAnswer_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<BoxTexts>("boxes");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("saved");
    // The widest range brings the longest text, a count of 97 years with its festivals and
    // estimates, and so leaves the least room for the line about the save.
    const BoxTexts widest{{"TextG1", "2004"},  {"TextG2", "1"},   {"TextG3", "1"},
                          {"Text2G1", "2100"}, {"Text2G2", "12"}, {"Text2G3", "31"}};
    const BoxTexts oneDay{{"TextG1", "2028"},  {"TextG2", "1"},  {"TextG3", "8"},
                          {"Text2G1", "2028"}, {"Text2G2", "1"}, {"Text2G3", "8"}};
    // Into a computed year after the partly given one, with a lunar date.
    const BoxTexts search{{"TextG1", "2028"}, {"TextG2", "1"}, {"TextG3", "8"}, {"TextG4", "300"}};
    // The path is shown with ~ for the home folder.
    const QString chinese = "已把2028年的放假安排保存到~/.local/share/orvalen/workdays.tsv。";
    const QString english
        = "The arrangement for 2028 was saved to ~/.local/share/orvalen/workdays.tsv.";
    QTest::newRow("under the widest count")
        << Language::Chinese << widest << QByteArray("CommandG1") << chinese;
    QTest::newRow("under one day")
        << Language::Chinese << oneDay << QByteArray("CommandG1") << chinese;
    QTest::newRow("under a search")
        << Language::Chinese << search << QByteArray("CommandG2") << chinese;
    QTest::newRow("under the widest count, English")
        << Language::English << widest << QByteArray("CommandG1") << english;
    QTest::newRow("under a search, English")
        << Language::English << search << QByteArray("CommandG2") << english;
}

// After a save the panel says where the year went, in the place of the rules, which come back
// with the next question; the answer, given again on the saved year, keeps its rows, and nothing
// is clipped.
void TestPanels::savedYearIsSaidUnderTheAnswer()
{
    QFETCH(Language, language);
    QFETCH(BoxTexts, boxes);
    QFETCH(QByteArray, button);
    QFETCH(QString, saved);
    QTemporaryDir home;
    const auto restore = qScopeGuard([this, homeFolder = qgetenv("HOME")] {
        qputenv("HOME", homeFolder);
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    });
    qputenv("HOME", QFile::encodeName(home.path()));
    // With XDG_DATA_HOME gone the data folder is .local/share under HOME, here a temporary home,
    // which gives the path that the rows expect. It is done before windowIn, so the new window
    // works with it from the start.
    qunsetenv("XDG_DATA_HOME");
    QVERIFY(windowIn(language));
    MainWindow &w = test->window;
    clickOn(w, "workday");
    for (const auto &[box, text] : boxes)
        setBoxText(w, box, text);
    clickOn(w, button);
    auto *savedLabel = control<QLabel>(w, "LabelG6");
    QVERIFY(!savedLabel->isVisible());
    QPointer<QDialog> dialog = openImportDialog(w);
    QVERIFY(dialog);
    control<QPlainTextEdit>(*dialog, "TextI1")
        ->setPlainText("国务院办公厅关于2028年部分节假日安排的通知\n"
                       "一、元旦：1月1日（周六）至3日（周一）放假，共3天。1月8日（周六）上班。");
    clickOn(*dialog, "CommandI2");
    QTRY_VERIFY(!dialog);
    QVERIFY(QFile::exists(home.filePath(".local/share/orvalen/workdays.tsv")));
    QVERIFY(savedLabel->isVisible());
    // The label has zero-width spaces in it, which allow a line to break where a path has no
    // blank. They cannot be seen and are taken out before the comparison.
    QCOMPARE(savedLabel->text().remove(QChar(0x200B)), saved);
    QVERIFY(!control<QLabel>(w, "LabelG5")->isVisible());
    // The end of the text, not of the label: it must lie above the three result lines, and the
    // loop before them checks that the buttons end above where it begins.
    const int savedBottom = savedLabel->y() + savedLabel->heightForWidth(savedLabel->width());
    for (const char *name : {"CommandG1", "CommandG2", "CommandG3"})
        QVERIFY2(control<QWidget>(w, name)->geometry().bottom() < savedLabel->y(), name);
    for (const char *name : {"resultG", "resultG2", "lunarG"})
        QVERIFY2(savedBottom <= control<QLabel>(w, name)->y(), name);
    // Shows that the answer was given again on the saved year and not merely left standing below
    // the new line.
    QVERIFY(textOf(w, "resultG2")
                .contains(language == Language::Chinese ? "2028年除元旦以外的节日"
                                                        : "2028 apart from New Year’s Day"));
    const QStringList clipped = clippedCaptions(w);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("; ")));
    // The next question brings the rules back and takes the line about the save away.
    clickOn(w, button);
    QVERIFY(!savedLabel->isVisible());
    QVERIFY(control<QLabel>(w, "LabelG5")->isVisible());
}

// A year that cannot be written is said in a message naming the file; the dialog stays, with
// its text, to be saved again or cancelled.
void TestPanels::importDialogSaysWhySavingFailed()
{
    const QString path = userSchedulePath();
    // A folder with the file's name makes the save fail for any user, whatever the permissions.
    QVERIFY(QDir().mkpath(path));
    const auto restore = qScopeGuard([&] { QDir(path).removeRecursively(); });
    MainWindow &w = test->window;
    clickOn(w, "workday");
    QPointer<QDialog> dialog = openImportDialog(w);
    QVERIFY(dialog);
    // Showing the panel has already complained about the folder, as it cannot be read as a file.
    // That message is taken here, so that only the one about saving is compared.
    test->messages.take();
    control<QPlainTextEdit>(*dialog, "TextI1")->setPlainText(title2026 + items2026);
    clickOn(*dialog, "CommandI2");
    QCOMPARE(
        test->messages.take(),
        QStringList{"错误提示|放假安排没有保存：" + path + "不是普通文件（例如是一个文件夹）。"});
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(QFileInfo(path).isDir());
    // The note must not claim a year of the user's that was never written.
    QVERIFY(!textOf(w, "LabelG5").contains("用户文件"));
    clickOn(*dialog, "CommandI3");
    QTRY_VERIFY(!dialog);
}

void TestPanels::windowClosedWithAPanelsWindowOpen_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("opener"); // a button, or a box where Alt+Down opens the month page
    QTest::newRow("the import dialog, after an import") << "workday"
                                                        << "CommandG3";
    QTest::newRow("a month page of the working days") << "workday"
                                                      << "TextG1";
    QTest::newRow("a month page of the lunar dates") << "lunarday"
                                                     << "TextL4";
}

// The window goes whole while a window of one of its panels is open, which goes with the panel
// and moves the focus as it does: the sanitizer run sees that nothing of a panel half gone is
// called.
void TestPanels::windowClosedWithAPanelsWindowOpen()
{
    QFETCH(QString, panel);
    QFETCH(QString, opener);
    MainWindow &w = test->window;
    clickOn(w, qPrintable(panel));
    // One import is carried through first, so the window that closes has a panel which has already
    // saved and answered, and the dialog open at the end is the second one.
    if (opener == "CommandG3") {
        QPointer<QDialog> dialog = openImportDialog(w);
        QVERIFY(dialog);
        control<QPlainTextEdit>(*dialog, "TextI1")->setPlainText(title2026 + items2026);
        clickOn(*dialog, "CommandI2");
        QTRY_VERIFY(!dialog);
        dialog = openImportDialog(w);
        QVERIFY(dialog);
        control(*dialog, "TextI1")->setFocus();
    } else {
        QWidget *box = control(w, qPrintable(opener));
        box->setFocus();
        // Alt+Down in a date box opens the month page, which is a popup and not a dialog; the
        // lines below therefore look for either kind.
        QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    }
    QTRY_VERIFY(QApplication::activePopupWidget() || QApplication::activeModalWidget());
    const QPointer<QWidget> opened = QApplication::activePopupWidget()
        ? QApplication::activePopupWidget()
        : QApplication::activeModalWidget();
    // The focus in it, as the window goes.
    QTRY_VERIFY(opened->isAncestorOf(QApplication::focusWidget()));
    test->messages.take();
    // The new window is built before the old one is destroyed, as the assignment comes last. The
    // old one then goes with its popup or dialog still open and focused.
    test = std::make_unique<TestWindow>();
    // The guarded pointer shows that the opened window was deleted with its panel and not left on
    // the screen.
    QVERIFY(!opened);
}

// ---- refusals, on every panel

void TestPanels::refusals_data()
{
    // Each row is a panel's starting calculation, choices to click, the entries to refuse, the
    // messages in the order they appear and the boxes afterwards. An empty list of boxes means
    // that the row does not look at them. The messages are listed in full, so one too many fails
    // as well as one missing.
    QTest::addColumn<Language>("language");
    QTest::addColumn<Calculation>("calculation");
    QTest::addColumn<QStringList>("choices"); // clicked before the refused entries are typed
    QTest::addColumn<BoxTexts>("typed");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<BoxTexts>("boxes"); // afterwards

    const Calculation daysToToday{"2007-6-17", "someday", "CommandB1", "LabelB5",
                                  "今天已经超过2007年1月1日167天"};
    // With a part missing nothing is rewritten: the year keeps its leading zero. Rows that fail
    // later, on a value out of range, do find their zeros gone.
    QTest::newRow("days to today: month empty")
        << Language::Chinese << daysToToday << QStringList() << dateEntry("TextB", "02008//01")
        << QStringList{"输入非法|年、月、日、有空值，请检查！"} << dateEntry("TextB", "02008//01");
    QTest::newRow("days to today: letters")
        << Language::Chinese << daysToToday << QStringList() << dateEntry("TextB", "02008/一/01")
        << QStringList{"输入非法|年、月、日必须是整数，请检查！"}
        << dateEntry("TextB", "02008/一/01");
    QTest::newRow("days to today: year 99")
        << Language::Chinese << daysToToday << QStringList() << dateEntry("TextB", "0099/01/09")
        << QStringList{"日期非法|年份越界!"} << dateEntry("TextB", "99/1/9");
    // Month 13 gives two messages: the month is wrong, and no day can be right in a month that
    // does not exist.
    QTest::newRow("days to today: month 13")
        << Language::Chinese << daysToToday << QStringList() << dateEntry("TextB", "02007/013/09")
        << QStringList{"日期非法|月份非法!", "日期非法|日期非法!"}
        << dateEntry("TextB", "2007/13/9");

    const Calculation daysBetween{"2007-6-17", "tosomeday", "CommandM1", "resultM",
                                  "2007年1月1日在2007年12月31日之前364天"};
    const auto twoDates = [](const QString &first, const QString &second) {
        return dateEntry("TextM", first) + dateEntry("Text2M", second);
    };
    const auto rule = [](const char *text) { return QStringLiteral("日期非法|") + text; };
    QTest::newRow("days between: first month 13")
        << Language::Chinese << daysBetween << QStringList() << twoDates("2007/13/1", "2007/12/31")
        << QStringList{rule("第一个日期月份非法!"), rule("第一个日期的日非法!")}
        << twoDates("2007/13/1", "2007/12/31");
    // The order is by part and not by date: both months first, then both days.
    QTest::newRow("days between: both months 13")
        << Language::Chinese << daysBetween << QStringList() << twoDates("2007/13/1", "2007/13/1")
        << QStringList{rule("第一个日期月份非法!"), rule("第二个日期月份非法!"),
                       rule("第一个日期的日非法!"), rule("第二个日期的日非法!")}
        << twoDates("2007/13/1", "2007/13/1");
    // A year out of range stops the checks at once, so the second date's month 13 is not
    // mentioned.
    QTest::newRow("days between: first year 99 hides the rest")
        << Language::Chinese << daysBetween << QStringList() << twoDates("0099/1/1", "2007/13/1")
        << QStringList{rule("第一个日期年份越界!")} << twoDates("99/1/1", "2007/13/1");
    // Numbers are rewritten before the ranges are checked, so even a refused click takes the zeros
    // off both dates.
    QTest::newRow("days between: rewritten although refused")
        << Language::Chinese << daysBetween << QStringList()
        << twoDates("02007/01/09", "10000/01/01") << QStringList{rule("第二个日期年份越界!")}
        << twoDates("2007/1/9", "10000/1/1");
    QTest::newRow("days between: an empty box")
        << Language::Chinese << daysBetween << QStringList() << twoDates("02007/01/09", "2007//31")
        << QStringList{rule("年、月、日有空值，请检查！")} << twoDates("02007/01/09", "2007//31");
    QTest::newRow("days between: not a number")
        << Language::Chinese << daysBetween << QStringList()
        << twoDates("02007/01/09", "2007/12/3l")
        << QStringList{rule("年、月、日必须是整数，请检查！")}
        << twoDates("02007/01/09", "2007/12/3l");

    const Calculation todayOffset{"2007-6-17", "todaynday", "CommandW1", "resultW",
                                  "今天之前1天是2007年6月16日  星期六"};
    const auto count = [](const QString &text) { return BoxTexts{{"TextW1", text}}; };
    QTest::newRow("today offset: empty")
        << Language::Chinese << todayOffset << QStringList() << count("")
        << QStringList{"输入非法|输入的天数为空，请输入一个天数！"} << count("");
    QTest::newRow("today offset: negative")
        << Language::Chinese << todayOffset << QStringList() << count("-1")
        << QStringList{"输入非法|输入的天数为负，请检查！"} << count("-1");
    QTest::newRow("today offset: letters")
        << Language::Chinese << todayOffset << QStringList() << count("abc")
        << QStringList{"输入非法|输入的天数必须是整数，请检查！"} << count("abc");
    const QString range = "日期非法|计算结果超出了100年1月1日至9999年12月31日的范围！";
    // The working date is the last day there is, so this row has a calculation of its own; one day
    // after it is past the range.
    QTest::newRow("today offset: after the last day")
        << Language::Chinese
        << Calculation{"9999-12-31", "todaynday", "CommandW1", "resultW",
                       "今天之前1天是9999年12月30日  星期四"}
        << QStringList{"OptionW2"} << count("1") << QStringList{range} << count("1");

    const Calculation dateOffset{"2007-6-17", "somedaynday", "CommandH1", "resultH",
                                 "2007年1月1日  之前1天是\n2006年12月31日  星期日"};
    // The date's boxes are never rewritten.
    const auto dateAndCount = [](const QString &date, const QString &count) {
        return dateEntry("TextH", date) + BoxTexts{{"TextH4", count}};
    };
    QTest::newRow("date offset: count empty")
        << Language::Chinese << dateOffset << QStringList() << dateAndCount("2007/1/1", "")
        << QStringList{"输入非法|年、月、日或天数为空，请检查！"} << dateAndCount("2007/1/1", "");
    // The same month 13 as above, but this panel leaves the zeros where they are.
    QTest::newRow("date offset: month 13")
        << Language::Chinese << dateOffset << QStringList() << dateAndCount("02007/013/01", "1")
        << QStringList{"日期非法|月份非法!", "日期非法|日期非法!"}
        << dateAndCount("02007/013/01", "1");
    QTest::newRow("date offset: count letters")
        << Language::Chinese << dateOffset << QStringList() << dateAndCount("2007/1/1", "abc")
        << QStringList{"输入非法|输入的天数必须是数字，请检查！"}
        << dateAndCount("2007/1/1", "abc");
    QTest::newRow("date offset: after the last day")
        << Language::Chinese << dateOffset << QStringList{"OptionH2"}
        << dateAndCount("9999/12/31", "1") << QStringList{range} << dateAndCount("9999/12/31", "1");

    const Calculation workdayCount{"2007-6-17", "workday", "CommandG1", "resultG",
                                   "2007年6月17日是休息日。"};
    const Calculation workdaySearch{"2007-6-17", "workday", "CommandG2", "resultG",
                                    "2007年6月17日之后第10个工作日是2007年6月29日，星期五。"};
    const auto workdays = [](const QString &start, const QString &end, const QString &count) {
        return dateEntry("TextG", start) + dateEntry("Text2G", end) + BoxTexts{{"TextG4", count}};
    };
    // The path goes straight into the expected text. That works because initTestCase has set the
    // data folder before the tables are filled.
    const QString outside = "超出范围|工作日只能在2004年1月1日至2100年12月31日之间计算（这些年份的"
                            "法定节假日安排已收录或可按现行放假办法推算）；其他年份的安排可以自己"
                            "写入"
        + userSchedulePath() + "。";
    const QString countInvalid = "输入非法|工作日数必须是正整数，请检查！";
    QTest::newRow("working days: count before the covered years")
        << Language::Chinese << workdayCount << QStringList()
        << workdays("2003/12/31", "2004/1/5", "5") << QStringList{outside} << BoxTexts();
    // Only 31 December remains after the starting day, so the search would have to go on past the
    // last year and is refused instead of giving a shorter count.
    QTest::newRow("working days: search past the covered years")
        << Language::Chinese << workdaySearch << QStringList()
        << workdays("2100/12/30", "2100/12/30", "5") << QStringList{outside} << BoxTexts();
    // Working days can be counted in whole numbers of 1 or more only; a fraction is refused here,
    // while the panel for a date and n days rounds it.
    QTest::newRow("working days: count not whole")
        << Language::Chinese << workdaySearch << QStringList()
        << workdays("2024/1/1", "2024/1/1", "2.5") << QStringList{countInvalid} << BoxTexts();
    QTest::newRow("working days: count 0")
        << Language::Chinese << workdaySearch << QStringList()
        << workdays("2024/1/1", "2024/1/1", "0") << QStringList{countInvalid} << BoxTexts();
    QTest::newRow("working days: count negative")
        << Language::Chinese << workdaySearch << QStringList()
        << workdays("2024/1/1", "2024/1/1", "-1") << QStringList{countInvalid} << BoxTexts();
    QTest::newRow("working days: an empty end date")
        << Language::Chinese << workdayCount << QStringList()
        << workdays("2024/1/1", "2024//1", "5")
        << QStringList{"输入非法|年、月、日、有空值，请检查！"} << BoxTexts();
    // The end date is valid and plays no part in a search, so the messages speak of one date
    // without saying which.
    QTest::newRow("working days: a bad start month")
        << Language::Chinese << workdaySearch << QStringList()
        << workdays("2024/13/1", "2024/1/1", "5")
        << QStringList{"日期非法|月份非法!", "日期非法|日期非法!"} << BoxTexts();
    const Calculation daysBetweenInEnglish{"2007-6-17", "tosomeday", "CommandM1", "resultM",
                                           "1 January 2007 is 364 days before 31 December 2007."};
    QTest::newRow("days between: first month 13, English")
        << Language::English << daysBetweenInEnglish << QStringList()
        << twoDates("2007/13/1", "2007/12/31")
        << QStringList{"Invalid date|The first date’s month is invalid!",
                       "Invalid date|The first date’s day is invalid!"}
        << twoDates("2007/13/1", "2007/12/31");
    const Calculation todayOffsetInEnglish{"2007-6-17", "todaynday", "CommandW1", "resultW",
                                           "1 day before today is Saturday, 16 June 2007."};
    QTest::newRow("today offset: negative, English")
        << Language::English << todayOffsetInEnglish << QStringList() << count("-1")
        << QStringList{"Invalid input|The number of days cannot be negative."} << count("-1");
    const Calculation workdaySearchInEnglish{
        "2007-6-17", "workday", "CommandG2", "resultG",
        "The 10th working day after 17 June 2007 is Friday, 29 June 2007."};
    const QString countInvalidInEnglish = "Invalid input|The number of working days must be a "
                                          "whole number of 1 or more.";
    const QString outsideInEnglish = "Out of range|Working days can only be counted from 1 January "
                                     "2004 to 31 December 2100 (the years whose holidays are "
                                     "published or can be estimated by the rules in force); the "
                                     "arrangements of other years can go into "
        + userSchedulePath() + ".";
    QTest::newRow("working days: search past the covered years, English")
        << Language::English << workdaySearchInEnglish << QStringList()
        << workdays("2100/12/30", "2100/12/30", "5") << QStringList{outsideInEnglish} << BoxTexts();
    QTest::newRow("working days: count 0, English")
        << Language::English << workdaySearchInEnglish << QStringList()
        << workdays("2024/1/1", "2024/1/1", "0") << QStringList{countInvalidInEnglish}
        << BoxTexts();
    QTest::newRow("working days: count negative, English")
        << Language::English << workdaySearchInEnglish << QStringList()
        << workdays("2024/1/1", "2024/1/1", "-1") << QStringList{countInvalidInEnglish}
        << BoxTexts();
}

// A refused click shows its messages in order and leaves the answer before it as it was; of the
// boxes, only those the rules rewrite change.
void TestPanels::refusals()
{
    QFETCH(Language, language);
    QFETCH(Calculation, calculation);
    QFETCH(QStringList, choices);
    QFETCH(BoxTexts, typed);
    QFETCH(QStringList, messages);
    QFETCH(BoxTexts, boxes);
    QVERIFY(windowIn(language));
    MainWindow &w = test->window;
    useWorkDate(w, calculation.today);
    clickOn(w, calculation.selector.constData());
    clickOn(w, calculation.button.constData());
    // Proves that there is an answer to be kept before the refusal is tried.
    QCOMPARE(textOf(w, calculation.result.constData()), calculation.answer);

    // Choices such as "after" instead of "before" are clicked after the first answer, since that
    // answer belongs to the starting state.
    for (const QString &choice : choices)
        clickOn(w, choice.toLatin1().constData());
    for (const auto &[box, text] : typed)
        setBoxText(w, box.constData(), text);
    clickOn(w, calculation.button.constData());
    QCOMPARE(test->messages.take(), messages);
    QCOMPARE(textOf(w, calculation.result.constData()), calculation.answer);
    QStringList shown;
    QStringList expected;
    // Each box is compared as name=text, so a failure shows which box is wrong.
    for (const auto &[box, text] : boxes) {
        shown << QString::fromLatin1(box) + '=' + textOf(w, box.constData());
        expected << QString::fromLatin1(box) + '=' + text;
    }
    QCOMPARE(shown, expected);
}

// ---- the lunar date of an answer

void TestPanels::lunarLinesUnderTheAnswers()
{
    MainWindow &w = test->window;
    clickOn(w, "todaynday");
    clickOn(w, "CommandW1");
    // The lunar line is for the result, 16 June 2007, and not for today.
    QCOMPARE(textOf(w, "lunarW"), "农历丁亥年五月初二");

    clickOn(w, "somedaynday");
    typeDate(w, "2024/9/16", "TextH1", "TextH2", "TextH3");
    clickOn(w, "OptionH2");
    clickOn(w, "CommandH1");
    QCOMPARE(textOf(w, "resultH"), "2024年9月16日  之后1天是\n2024年9月17日  星期二");
    // A lunar date that is a festival has its name added.
    QCOMPARE(textOf(w, "lunarH"), "农历甲辰年八月十五，中秋节");
    // The count is no number, so the click is refused and the lunar line stays with the answer it
    // belongs to.
    setBoxText(w, "TextH4", "x"); // refused: the lines stay
    clickOn(w, "CommandH1");
    QCOMPARE(test->messages.take().size(), 1);
    QCOMPARE(textOf(w, "lunarH"), "农历甲辰年八月十五，中秋节");
    // One day before 31 January 1900, on which the lunar calendar used here begins. The answer
    // itself is given and its lunar line is emptied, so that no older one stays behind.
    typeDate(w, "1900/1/31", "TextH1", "TextH2", "TextH3");
    setBoxText(w, "TextH4", "1");
    clickOn(w, "OptionH1");
    clickOn(w, "CommandH1");
    QCOMPARE(textOf(w, "lunarH"), QString()); // before the calendar's range

    clickOn(w, "workday");
    typeDate(w, "2024/4/1", "TextG1", "TextG2", "TextG3");
    setBoxText(w, "TextG4", "3");
    clickOn(w, "CommandG2");
    // 2 and 3 April are the first two. 4 to 6 April are off for 清明节, and Sunday the 7th is worked
    // in return.
    QCOMPARE(textOf(w, "resultG"), "2024年4月1日之后第3个工作日是2024年4月7日，星期日。");
    QCOMPARE(textOf(w, "lunarG"), "农历甲辰年二月廿九");
    // Start and end are the same day, and an answer about one day has a lunar date; with the range
    // typed below it has not.
    typeDate(w, "2024/2/9", "Text2G1", "Text2G2", "Text2G3");
    typeDate(w, "2024/2/9", "TextG1", "TextG2", "TextG3");
    clickOn(w, "CommandG1");
    QCOMPARE(textOf(w, "lunarG"), "农历癸卯年腊月三十，除夕");
    typeDate(w, "2024/2/19", "Text2G1", "Text2G2", "Text2G3");
    clickOn(w, "CommandG1");
    QCOMPARE(textOf(w, "lunarG"), QString()); // a count names no one date
}

// ---- what the boxes take

void TestPanels::pasteTooLongIsRefused_data()
{
    // One row for each kind of box that takes a number, on four panels, to show that the limit
    // holds beyond a single box.
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("box");
    QTest::newRow("days from today") << "todaynday"
                                     << "TextW1";
    QTest::newRow("days from a date") << "somedaynday"
                                      << "TextH4";
    QTest::newRow("a year") << "someday"
                            << "TextB1";
    QTest::newRow("working days") << "workday"
                                  << "TextG4";
}

// A paste goes through the clipboard as the user does it: one that does not fit the box is
// refused whole, the box keeps its text; one that just fits is taken whole.
void TestPanels::pasteTooLongIsRefused()
{
    QFETCH(QString, selector);
    QFETCH(QString, box);
    MainWindow &w = test->window;
    clickOn(w, selector.toLatin1().constData());
    auto *edit = control<QLineEdit>(w, box.toLatin1().constData());
    edit->setFocus();
    const QString before = edit->text();

    // A million characters, so the test also shows that a huge paste is turned down without being
    // worked through in the box.
    pasteInto(edit, QString(999999, QLatin1Char('0')) + QLatin1Char('5'));
    // The message comes after the paste has returned, so it is waited for before it is taken.
    QTRY_COMPARE(test->messages.pending(), 1);
    QCOMPARE(test->messages.take(),
             QStringList{"输入非法|输入的内容太长，一个输入框最多只能容纳64个字符，请检查！"});
    QCOMPARE(edit->text(), before);

    // Exactly 64 characters, the longest text that fits.
    const QString longest = QString(63, QLatin1Char('0')) + QLatin1Char('7');
    pasteInto(edit, longest);
    // Gives a late refusal the chance to appear before its absence is tested.
    QCoreApplication::processEvents();
    QCOMPARE(test->messages.take(), QStringList());
    QCOMPARE(edit->text(), longest);
}

void TestPanels::boxLengthCountsCharacters_data()
{
    // The rows near 64 tell ways of counting apart. 33 emoji are 66 UTF-16 units and yet fit; 63
    // digits and an emoji are 64 characters in 65 units.
    const QString emoji = QStringLiteral("\U0001F600"); // two UTF-16 units
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::newRow("33 emoji") << emoji.repeated(33) << true;
    QTest::newRow("64 emoji") << emoji.repeated(64) << true;
    QTest::newRow("65 emoji") << emoji.repeated(65) << false;
    QTest::newRow("63 digits and an emoji") << QString(63, QLatin1Char('1')) + emoji << true;
    QTest::newRow("64 digits and an emoji") << QString(64, QLatin1Char('1')) + emoji << false;
    QTest::newRow("64 Chinese characters") << QStringLiteral("日").repeated(64) << true;
    // Characters of several code points each.
    const QString flag = QStringLiteral("\U0001F1E8\U0001F1F3");
    // Three emoji held together by two joiners: 5 code points or 8 units that are read as one
    // character. 13 of them are 65 code points already, which a count by code points would refuse.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    const QString accented = QStringLiteral("e\u0301");
    QTest::newRow("33 flags") << flag.repeated(33) << true;
    QTest::newRow("64 flags") << flag.repeated(64) << true;
    QTest::newRow("65 flags") << flag.repeated(65) << false;
    QTest::newRow("13 families") << family.repeated(13) << true;
    QTest::newRow("64 families") << family.repeated(64) << true;
    QTest::newRow("65 families") << family.repeated(65) << false;
    QTest::newRow("33 accented letters") << accented.repeated(33) << true;
    QTest::newRow("64 accented letters") << accented.repeated(64) << true;
    QTest::newRow("65 accented letters") << accented.repeated(65) << false;
    QTest::newRow("63 digits and a family") << QString(63, QLatin1Char('1')) + family << true;
}

// A box takes 64 characters as the reader sees them, however many code points and UTF-16 units
// each of them needs.
void TestPanels::boxLengthCountsCharacters()
{
    QFETCH(QString, text);
    QFETCH(bool, taken);
    MainWindow &w = test->window;
    clickOn(w, "todaynday");
    auto *box = control<QLineEdit>(w, "TextW1");
    box->setFocus();
    // A known text, so that a refused paste can be seen to have left it alone.
    setBoxText(w, "TextW1", "7");

    pasteInto(box, text);
    if (taken) {
        QCoreApplication::processEvents();
        QCOMPARE(test->messages.take(), QStringList());
        QCOMPARE(box->text(), text);
    } else {
        QTRY_COMPARE(test->messages.pending(), 1);
        QCOMPARE(test->messages.take(),
                 QStringList{"输入非法|输入的内容太长，一个输入框最多只能容纳64个字符，请检查！"});
        QCOMPARE(box->text(), "7");
    }
}

// ---- lunar dates

namespace {

// The lunar date's boxes: the year as typed, the month and day as the lists number them.
void chooseLunarDate(const QObject &window, const QString &year, int month, bool leap, int day)
{
    // Month and day are list positions counted from 1, so the value 11 picks the entry 冬月. The
    // leap box is clicked only if it is not yet as wanted.
    setBoxText(window, "TextL1", year);
    control<QComboBox>(window, "ComboL2")->setCurrentIndex(month - 1);
    setTicked(window, "CheckL1", leap);
    control<QComboBox>(window, "ComboL3")->setCurrentIndex(day - 1);
}

// A language in which the refusals that name as many values read alike.
class AlikeRefusals : public QTranslator
{
public:
    // A translator that has loaded no file counts as empty by default. This one makes its words in
    // translate, so it has to say that it is not.
    bool isEmpty() const override { return false; }

    // Gives all refusals the same words and keeps only the places for values: a source text with
    // %1 and %2 becomes "refused %1 %2". The loop stops at the first number that is missing, so
    // the places have to be numbered without gaps.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string sends Qt on to the translator installed before, so texts outside the
        // refusals stay in Chinese.
        if (qstrcmp(context, "Refusals") != 0)
            return {};
        const QString source = QString::fromUtf8(sourceText);
        QString words = QStringLiteral("refused");
        for (int value = 1; source.contains(QStringLiteral("%%1").arg(value)); ++value)
            words += QStringLiteral(" %%1").arg(value);
        return words;
    }
};

// Written as a reader would say it: the year, 闰 for a leap month, and the words of the two lists.
QString chosenLunarDate(const QObject &window)
{
    return textOf(window, "TextL1") + " "
        + (control<QAbstractButton>(window, "CheckL1")->isChecked() ? "闰" : "")
        + control<QComboBox>(window, "ComboL2")->currentText()
        + control<QComboBox>(window, "ComboL3")->currentText();
}

} // namespace

// The lunar date starts as the working date's, the birth date as the working date; outside the
// lunar calendar, at the first day of the year's number.
void TestPanels::lunarDayStart_data()
{
    // The year box takes the lunar year: on 20 January 2027 it is still 2026. In March 2101 the
    // calendar has ended, so there is no lunar date to show and the first day of that number is
    // taken.
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("lunarDate");
    QTest::newRow("冬月十五") << QDate(2026, 12, 23) << "2026 冬月十五";
    QTest::newRow("in a leap month") << QDate(2023, 4, 5) << "2023 闰二月十五";
    QTest::newRow("腊月 of the year before") << QDate(2027, 1, 20) << "2026 腊月十三";
    QTest::newRow("after the calendar") << QDate(2101, 3, 5) << "2101 正月初一";
}

void TestPanels::lunarDayStart()
{
    QFETCH(QDate, today);
    QFETCH(QString, lunarDate);
    // The boxes are filled at start-up, so a window started on the row's date is needed here.
    test = std::make_unique<TestWindow>(
        *CalendarDate::fromYmd(today.year(), today.month(), today.day()));
    MainWindow &w = test->window;
    QVERIFY(showActive(w));
    clickOn(w, "lunarday");
    QCOMPARE(chosenLunarDate(w), lunarDate);
    QCOMPARE(dateBoxes(w, "TextL4", "TextL5", "TextL6"),
             QStringLiteral("%1/%2/%3").arg(today.year()).arg(today.month()).arg(today.day()));
    QCOMPARE(textOf(w, "resultL"), QString());
    QCOMPARE(textOf(w, "resultL2"), QString());
    QCOMPARE(textOf(w, "LabelL7"),
             "提示：推算下一次时，该月只有29天则三十取廿九，当年没有这个闰月则取同名的月份。");
}

// CommandL1 converts a lunar date of a given year, and CommandL2 looks for its next occurrence
// from today on. The second does not use the year, and rows leave it empty or put in 1999 to show
// that. Days still to wait are counted without today: 23 December 2026 to 14 April 2027 is 112.
void TestPanels::lunarDaySentences_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("today"); // the working date, yyyy-M-d
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("leap");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("sentence");
    const QString winter = "2026-12-23"; // 冬月十五, a Wednesday
    QTest::newRow("三月初八 2027")
        << Language::Chinese << winter << "2027" << 3 << false << 8 << "CommandL1"
        << "农历2027年三月初八是2027年4月14日，星期三。";
    QTest::newRow("闰二月 2023") << Language::Chinese << winter << "2023" << 2 << true << 1
                                 << "CommandL1"
                                 << "农历2023年闰二月初一是2023年3月22日，星期三。";
    QTest::newRow("闰六月 2025") << Language::Chinese << winter << "2025" << 6 << true << 1
                                 << "CommandL1"
                                 << "农历2025年闰六月初一是2025年7月25日，星期五。";
    QTest::newRow("the first day")
        << Language::Chinese << winter << "1900" << 1 << false << 1 << "CommandL1"
        << "农历1900年正月初一是1900年1月31日，星期三。";
    // The first day of the twelfth month of 2100 falls on 31 December 2100, where the calendar
    // ends.
    QTest::newRow("the last day") << Language::Chinese << winter << "2100" << 12 << false << 1
                                  << "CommandL1"
                                  << "农历2100年腊月初一是2100年12月31日，星期五。";
    QTest::newRow("next, ahead") << Language::Chinese << winter << "" << 3 << false << 8
                                 << "CommandL2"
                                 << "农历三月初八下一次是2027年4月14日，星期三，还有112天。";
    // Today counts as the next occurrence, and has wording of its own instead of 0 days.
    QTest::newRow("next, today") << Language::Chinese << winter << "1999" << 11 << false << 15
                                 << "CommandL2"
                                 << "农历冬月十五下一次是2026年12月23日，星期三，就是今天。";
    QTest::newRow("next, tomorrow") << Language::Chinese << "2026-12-22"
                                    << "2026" << 11 << false << 15 << "CommandL2"
                                    << "农历冬月十五下一次是2026年12月23日，星期三，还有1天。";
    // Asked on the day after the lunar new year of 1925, a year with a leap month, so nearly the
    // whole of its 385 days is still to come.
    QTest::newRow("next, the longest wait")
        << Language::Chinese << "1925-1-25"
        << "1925" << 1 << false << 1 << "CommandL2"
        << "农历正月初一下一次是1926年2月13日，星期六，还有384天。";
    // What the custom puts in the place of a month or a day the year lacks is said.
    QTest::newRow("next 闰六月, in a year without it")
        << Language::Chinese << "2025-8-4"
        << "2025" << 6 << true << 10 << "CommandL2"
        << "农历闰六月初十下一次是2026年7月23日（这年没有闰六月，按六月），星期四，还有353天。";
    QTest::newRow("next 闰二月, in a year without it")
        << Language::Chinese << "2027-1-3"
        << "2027" << 2 << true << 5 << "CommandL2"
        << "农历闰二月初五下一次是2027年3月12日（这年没有闰二月，按二月），星期五，还有68天。";
    // The twelfth month has 29 days in that year, so the 29th stands in for the 30th, with a
    // remark in brackets.
    QTest::newRow("next 三十, in a month of 29 days")
        << Language::Chinese << "2027-1-3"
        << "2027" << 12 << false << 30 << "CommandL2"
        << "农历腊月三十下一次是2027年2月5日（这年腊月没有三十，按廿九），星期五，还有33天。";
    QTest::newRow("next 三十, in a month of 29 days, today")
        << Language::Chinese << "2027-2-5"
        << "2027" << 12 << false << 30 << "CommandL2"
        << "农历腊月三十下一次是2027年2月5日（这年腊月没有三十，按廿九），星期五，就是今天。";
    QTest::newRow("next 三十, in a leap month of 29 days")
        << Language::Chinese << "2023-3-22"
        << "2023" << 2 << true << 30 << "CommandL2"
        << "农历闰二月三十下一次是2023年4月19日（这年闰二月没有三十，按廿九），星期三，还有28天。";
    // Both replacements at once: the leap month is missing and the ordinary one is a day short,
    // and one remark covers the two.
    QTest::newRow("next 三十, in a year without the leap month and a month of 29 days")
        << Language::Chinese << "2035-9-2"
        << "2035" << 7 << true << 30 << "CommandL2"
        << "农历闰七月三十下一次是2036年9月19日（这年没有闰七月，七月也没有三十，按廿九），"
           "星期五，还有383天。";
    // The month does have 30 days here, so there must be no remark.
    QTest::newRow("next 三十, in a month of 30 days")
        << Language::Chinese << "2027-1-3"
        << "2027" << 11 << false << 30 << "CommandL2"
        << "农历冬月三十下一次是2027年1月7日，星期四，还有4天。";
    QTest::newRow("闰二月 2023, English")
        << Language::English << winter << "2023" << 2 << true << 1 << "CommandL1"
        << "Lunar year 2023, leap month 2, day 1 is Wednesday, 22 March 2023.";
    // English sets "today" into the middle of the sentence, so this case is a text of its own and
    // not an added ending.
    QTest::newRow("next, today, English")
        << Language::English << winter << "1999" << 11 << false << 15 << "CommandL2"
        << "Lunar month 11, day 15 is today, Wednesday, 23 December 2026.";
    QTest::newRow("next, tomorrow, English")
        << Language::English << "2026-12-22"
        << "2026" << 11 << false << 15 << "CommandL2"
        << "Lunar month 11, day 15 next falls on Wednesday, 23 December 2026, in 1 day.";
    QTest::newRow("next, the longest wait, English")
        << Language::English << "1925-1-25"
        << "1925" << 1 << false << 1 << "CommandL2"
        << "Lunar month 1, day 1 next falls on Saturday, 13 February 1926, in 384 days.";
    QTest::newRow("next 闰二月, in a year without it, English")
        << Language::English << "2027-1-3"
        << "2027" << 2 << true << 5 << "CommandL2"
        << "Lunar leap month 2, day 5 next falls on Friday, 12 March 2027 (this year has no leap "
           "month 2, so lunar month 2 is used), in 68 days.";
    QTest::newRow("next 三十, in a month of 29 days, English")
        << Language::English << "2027-1-3"
        << "2027" << 12 << false << 30 << "CommandL2"
        << "Lunar month 12, day 30 next falls on Friday, 5 February 2027 (lunar month 12 has no "
           "30th this year, so the 29th is used), in 33 days.";
    QTest::newRow("next 三十, in a month of 29 days, today, English")
        << Language::English << "2027-2-5"
        << "2027" << 12 << false << 30 << "CommandL2"
        << "Lunar month 12, day 30 is today, Friday, 5 February 2027 (lunar month 12 has no 30th "
           "this year, so the 29th is used).";
    QTest::newRow("next 三十, in a leap month of 29 days, English")
        << Language::English << "2023-3-22"
        << "2023" << 2 << true << 30 << "CommandL2"
        << "Lunar leap month 2, day 30 next falls on Wednesday, 19 April 2023 (leap month 2 has no "
           "30th this year, so the 29th is used), in 28 days.";
    QTest::newRow("next 三十, in a year without the leap month and a month of 29 days, English")
        << Language::English << "2035-9-2"
        << "2035" << 7 << true << 30 << "CommandL2"
        << "Lunar leap month 7, day 30 next falls on Friday, 19 September 2036 (this year has no "
           "leap month 7, and lunar month 7 has no 30th, so the 29th is used), in 383 days.";
}

void TestPanels::lunarDaySentences()
{
    QFETCH(Language, language);
    QFETCH(QString, today);
    QFETCH(QString, year);
    QFETCH(int, month);
    QFETCH(bool, leap);
    QFETCH(int, day);
    QFETCH(QString, button);
    QFETCH(QString, sentence);
    QVERIFY(windowIn(language));
    MainWindow &w = test->window;
    useWorkDate(w, today);
    clickOn(w, "lunarday");
    chooseLunarDate(w, year, month, leap, day);
    clickOn(w, button.toLatin1().constData());
    QCOMPARE(textOf(w, "resultL"), sentence);
    // The blank after the name keeps resultL2 out of the filter, which would match it otherwise.
    // The longest sentences must be drawn whole.
    const QStringList clipped = clippedCaptions(w).filter("resultL ");
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("; ")));
}

void TestPanels::ages_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("today"); // the working date, yyyy-M-d
    QTest::addColumn<QString>("birth"); // year/month/day as typed
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("boxes"); // afterwards
    const QString winter = "2026-12-23";
    // 周岁 counts birthdays that have passed. 虚岁 is the difference of the lunar years and one: 2026
    // - 1990 + 1 = 37. The birth date is shown in the lunar calendar too.
    QTest::newRow("1990") << Language::Chinese << winter << "1990/5/17"
                          << "1990年5月17日出生（农历庚午年四月廿三），今天周岁36岁，虚岁37岁。"
                          << "1990/5/17";
    // The lunar calendar used here starts in 1900, so for an earlier birth there is neither a
    // lunar date nor a 虚岁.
    QTest::newRow("before the lunar calendar") << Language::Chinese << winter << "1890/5/17"
                                               << "1890年5月17日出生，今天周岁136岁。"
                                               << "1890/5/17";
    // Somebody born today is 0 by the one count and 1 by the other.
    QTest::newRow("born today")
        << Language::Chinese << winter << "2026/12/23"
        << "2026年12月23日出生（农历丙午年冬月十五），今天周岁0岁，虚岁1岁。"
        << "2026/12/23";
    QTest::newRow("a year old")
        << Language::Chinese << winter << "02025/012/023"
        << "2025年12月23日出生（农历乙巳年冬月初四），今天周岁1岁，虚岁2岁。"
        << "2025/12/23";
    QTest::newRow("the oldest") << Language::Chinese << "9999-12-31"
                                << "100/1/1"
                                << "100年1月1日出生，今天周岁9899岁。"
                                << "100/1/1";
    // The earliest birth and the latest day the lunar calendar covers, 200 years apart.
    QTest::newRow("the most 虚岁")
        << Language::Chinese << "2100-12-31"
        << "1900/1/31"
        << "1900年1月31日出生（农历庚子年正月初一），今天周岁200岁，虚岁201岁。"
        << "1900/1/31";
    // A 29 February birthday is taken as 1 March in a common year: said where that decides.
    QTest::newRow("29 February, on 28 February of a common year")
        << Language::Chinese << "2027-2-28"
        << "2000/2/29"
        << "2000年2月29日出生（农历庚辰年正月廿五），今天周岁26岁（这年没有2月29日，生日按3月1日算"
           "），"
           "虚岁28岁。"
        << "2000/2/29";
    // The day after the row before: the birthday has come, the age goes from 26 to 27 and the
    // remark is gone, while 虚岁, which changes with the lunar year, stays at 28.
    QTest::newRow("29 February, on 1 March of a common year")
        << Language::Chinese << "2027-3-1"
        << "2000/2/29"
        << "2000年2月29日出生（农历庚辰年正月廿五），今天周岁27岁，虚岁28岁。"
        << "2000/2/29";
    // The remark has to work without the lunar part as well: 9999 - 1896 is 8103, and one less the
    // day before the birthday.
    QTest::newRow("29 February before the lunar calendar, on 28 February of a common year")
        << Language::Chinese << "9999-2-28"
        << "1896/2/29"
        << "1896年2月29日出生，今天周岁8102岁（这年没有2月29日，生日按3月1日算）。"
        << "1896/2/29";
    QTest::newRow("29 February, on 28 February of a common year, English")
        << Language::English << "2027-2-28"
        << "2000/2/29"
        << "Born 29 February 2000 (lunar year Gengchen, month 1, day 25): 26 years old today (no "
           "29 February this "
           "year: the birthday is 1 March), nominal age 28."
        << "2000/2/29";
    QTest::newRow("29 February before the lunar calendar, on 28 February of a common year, English")
        << Language::English << "9999-2-28"
        << "1896/2/29"
        << "Born 29 February 1896: 8102 years old today (no 29 February this year: the birthday is "
           "1 March)."
        << "1896/2/29";
    QTest::newRow("born today, English") << Language::English << winter << "2026/12/23"
                                         << "Born 23 December 2026 (lunar year Bingwu, month 11, "
                                            "day 15): 0 years old today, nominal age 1."
                                         << "2026/12/23";
    QTest::newRow("a year old, English") << Language::English << winter << "02025/012/023"
                                         << "Born 23 December 2025 (lunar year Yisi, month 11, day "
                                            "4): 1 year old today, nominal age 2."
                                         << "2025/12/23";
    QTest::newRow("the oldest, English") << Language::English << "9999-12-31"
                                         << "100/1/1"
                                         << "Born 1 January 100: 9899 years old today."
                                         << "100/1/1";
    QTest::newRow("the most 虚岁, English") << Language::English << "2100-12-31"
                                            << "1900/1/31"
                                            << "Born 31 January 1900 (lunar year Gengzi, month 1, "
                                               "day 1): 200 years old today, nominal age 201."
                                            << "1900/1/31";
}

void TestPanels::ages()
{
    QFETCH(Language, language);
    QFETCH(QString, today);
    QFETCH(QString, birth);
    QFETCH(QString, sentence);
    QFETCH(QString, boxes);
    QVERIFY(windowIn(language));
    MainWindow &w = test->window;
    useWorkDate(w, today);
    clickOn(w, "lunarday");
    typeDate(w, birth, "TextL4", "TextL5", "TextL6");
    clickOn(w, "CommandL3");
    QCOMPARE(textOf(w, "resultL2"), sentence);
    QCOMPARE(dateBoxes(w, "TextL4", "TextL5", "TextL6"), boxes);
    // The sentence with the remark is the longest of this label, so each row also looks for cut
    // text; the blank again ends the label's name.
    const QStringList clipped = clippedCaptions(w).filter("resultL2 ");
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("; ")));
}

// Each refusal, in its words, leaves the last answer where it was.
void TestPanels::lunarDayRefusals_data()
{
    // The first columns set the lunar date, birth sets the other one, and the button decides which
    // of them is read. An empty birth leaves the boxes as they were.
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("today"); // the working date, yyyy-M-d
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("leap");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("birth"); // year/month/day as typed
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("messages"); // title|text of each box
    const QString winter = "2026-12-23";
    const QString range = "超出范围|农历日期只能在农历1900年正月初一至2100年腊月初一之间换算！";
    QTest::newRow("no 闰三月 in 2027")
        << Language::Chinese << winter << "2027" << 3 << true << 8 << ""
        << "CommandL1" << QStringList{"输入非法|农历2027年没有闰三月！"};
    // A blank, full-width digits and a leading zero are still read as 2027, and the message shows
    // the year in plain digits.
    QTest::newRow("the year read as a number")
        << Language::Chinese << winter << " ０２０２７" << 3 << true << 8 << ""
        << "CommandL1" << QStringList{"输入非法|农历2027年没有闰三月！"};
    // The message gives the length of that month in that year, since the same month may have 30
    // days in another.
    QTest::newRow("三十 in a 三月 of 29 days")
        << Language::Chinese << winter << "2027" << 3 << false << 30 << ""
        << "CommandL1" << QStringList{"输入非法|农历2027年三月只有29天，没有三十！"};
    QTest::newRow("三十 in a 闰二月 of 29 days")
        << Language::Chinese << winter << "2023" << 2 << true << 30 << ""
        << "CommandL1" << QStringList{"输入非法|农历2023年闰二月只有29天，没有三十！"};
    // The last month of lunar 1899 is just before the first day that can be converted, so the
    // range is what the message gives.
    QTest::newRow("before the calendar")
        << Language::Chinese << winter << "1899" << 12 << false << 1 << ""
        << "CommandL1" << QStringList{range};
    // This day would be 1 January 2101, one past the end of the calendar.
    QTest::newRow("past its last day")
        << Language::Chinese << winter << "2100" << 12 << false << 2 << ""
        << "CommandL1" << QStringList{range};
    QTest::newRow("empty year") << Language::Chinese << winter << "" << 1 << false << 1 << ""
                                << "CommandL1"
                                << QStringList{"输入非法|农历年份为空，请输入一个年份！"};
    QTest::newRow("a year that is no number")
        << Language::Chinese << winter << "20x7" << 1 << false << 1 << ""
        << "CommandL1" << QStringList{"输入非法|农历年份必须是整数，请检查！"};
    // No occurrence is left before the calendar ends, so the search is refused with the range
    // instead of returning an earlier date.
    QTest::newRow("next, past the end of the calendar") << Language::Chinese << "2100-12-31"
                                                        << "2100" << 12 << false << 2 << ""
                                                        << "CommandL2" << QStringList{range};
    // The date asked for is inside the calendar, but today is not, and the search starts from
    // today.
    QTest::newRow("next, today outside the calendar") << Language::Chinese << "2101-1-1"
                                                      << "2100" << 1 << false << 1 << ""
                                                      << "CommandL2" << QStringList{range};
    QTest::newRow("born tomorrow")
        << Language::Chinese << winter << "2026" << 1 << false << 1 << "2026/12/24"
        << "CommandL3" << QStringList{"输入非法|出生日期不能晚于今天！"};
    QTest::newRow("a bad birth date")
        << Language::Chinese << winter << "2026" << 1 << false << 1 << "2026/2/30"
        << "CommandL3" << QStringList{"日期非法|日期非法!"};
    QTest::newRow("an empty birth date")
        << Language::Chinese << winter << "2026" << 1 << false << 1 << "2026//1"
        << "CommandL3" << QStringList{"输入非法|年、月、日、有空值，请检查！"};
    QTest::newRow("a year after the calendar")
        << Language::Chinese << winter << "2101" << 1 << false << 1 << ""
        << "CommandL1" << QStringList{range};

    const QString rangeInEnglish = "Out of range|Lunar dates can only be converted from lunar year "
                                   "1900, month 1, day 1 to lunar year 2100, month 12, day 1!";
    QTest::newRow("no 闰三月 in 2027, English")
        << Language::English << winter << "2027" << 3 << true << 8 << ""
        << "CommandL1" << QStringList{"Invalid input|Lunar year 2027 has no leap month 3!"};
    QTest::newRow("三十 in a 闰二月 of 29 days, English")
        << Language::English << winter << "2023" << 2 << true << 30 << ""
        << "CommandL1"
        << QStringList{
               "Invalid input|In lunar year 2023, leap month 2 has only 29 days; it has no 30th."};
    QTest::newRow("a year after the calendar, English")
        << Language::English << winter << "2101" << 1 << false << 1 << ""
        << "CommandL1" << QStringList{rangeInEnglish};
    QTest::newRow("empty year, English")
        << Language::English << winter << "" << 1 << false << 1 << ""
        << "CommandL1" << QStringList{"Invalid input|The lunar year is empty. Please enter one!"};
    QTest::newRow("a year that is no number, English")
        << Language::English << winter << "x" << 1 << false << 1 << ""
        << "CommandL1" << QStringList{"Invalid input|The lunar year must be a whole number."};
    QTest::newRow("born tomorrow, English")
        << Language::English << winter << "2026" << 1 << false << 1 << "2026/12/24"
        << "CommandL3" << QStringList{"Invalid input|The birth date cannot be later than today!"};
}

void TestPanels::lunarDayRefusals()
{
    QFETCH(Language, language);
    QFETCH(QString, today);
    QFETCH(QString, year);
    QFETCH(int, month);
    QFETCH(bool, leap);
    QFETCH(int, day);
    QFETCH(QString, birth);
    QFETCH(QString, button);
    QFETCH(QStringList, messages);
    QVERIFY(windowIn(language));
    MainWindow &w = test->window;
    useWorkDate(w, today);
    clickOn(w, "lunarday");
    // A date that can be converted in any case. Both buttons are clicked, so that each label has
    // an answer which the refusal could wrongly clear.
    chooseLunarDate(w, "2000", 1, false, 1);
    clickOn(w, "CommandL1");
    clickOn(w, "CommandL3");
    const QString answer = textOf(w, "resultL");
    const QString age = textOf(w, "resultL2");
    QVERIFY(!answer.isEmpty() && !age.isEmpty());

    chooseLunarDate(w, year, month, leap, day);
    // The birth date stays as it was where the row has none.
    if (!birth.isEmpty())
        typeDate(w, birth, "TextL4", "TextL5", "TextL6");
    clickOn(w, button.toLatin1().constData());
    QCOMPARE(test->messages.take(), messages);
    QCOMPARE(textOf(w, "resultL"), answer);
    QCOMPARE(textOf(w, "resultL2"), age);
}

void TestPanels::refusalsAreToldApartByCode_data()
{
    QTest::addColumn<QString>("button");
    // year/month/day of the lunar date, 闰 before a leap month; or the start and end of a count
    QTest::addColumn<QString>("date");
    // The title is a text without values, so it is the bare word. The first two rows have two
    // values each and read alike, so only the refusal's code can tell the panel which values to
    // put in.
    QTest::addColumn<QString>("shown"); // <file>: the user's working-day file
    QTest::newRow("no leap month") << "CommandL1"
                                   << "2027/闰3/8"
                                   << "refused|refused 2027 三月";
    QTest::newRow("no 30th") << "CommandL1"
                             << "2023/闰2/30"
                             << "refused|refused 2023 闰二月";
    QTest::newRow("outside the lunar calendar") << "CommandL1"
                                                << "1899/12/1"
                                                << "refused|refused 1900年正月初一 2100年腊月初一";
    QTest::newRow("outside the working-day arrangements")
        << "CommandG1"
        << "2101/1/1"
        << "refused|refused 2004年1月1日 2100年12月31日 <file>";
}

// A panel fills the values into a refusal's words by its code: in a language where refusals read
// alike, each still names its own.
void TestPanels::refusalsAreToldApartByCode()
{
    QFETCH(QString, button);
    QFETCH(QString, date);
    QFETCH(QString, shown);
    AlikeRefusals alike;
    // Installed over the Chinese translation, which goes on serving the other texts.
    QCoreApplication::installTranslator(&alike);
    // Made after the translator, so it runs before the translator is destroyed and the program is
    // not left with a pointer to it.
    const auto restore = qScopeGuard([&alike] { QCoreApplication::removeTranslator(&alike); });
    MainWindow &w = test->window;
    const QStringList parts = date.split('/');
    if (button == "CommandL1") {
        clickOn(w, "lunarday");
        // The month is written with 闰 before it for a leap month; the mark is read for the box and
        // taken off for the number.
        chooseLunarDate(w, parts[0], QString(parts[1]).remove("闰").toInt(),
                        parts[1].startsWith("闰"), parts[2].toInt());
    } else {
        clickOn(w, "workday");
        // The same date at both ends makes a count of one day, which lies outside the
        // arrangements.
        typeDate(w, date, "TextG1", "TextG2", "TextG3");
        typeDate(w, date, "Text2G1", "Text2G2", "Text2G3");
    }
    clickOn(w, button.toLatin1().constData());
    QCOMPARE(test->messages.take(), QStringList{shown.replace("<file>", userSchedulePath())});
}

// Enter answers the birth date while the focus is in its row, the lunar date otherwise; holidays
// go into the birth date.
void TestPanels::lunarDayEnterAndHolidays()
{
    MainWindow &w = test->window;
    clickOn(w, "lunarday");
    QCOMPARE(defaultButtons(w), QStringList{"CommandL1"});
    // The birth date can take a holiday, so the menu is on although the focus is not in its boxes
    // yet.
    QVERIFY(holidayMenuEnabled(w));

    control(w, "TextL6")->setFocus();
    QCOMPARE(defaultButtons(w), QStringList{"CommandL3"});
    control<QAction>(w, "guoqing")->trigger();
    QCOMPARE(dateBoxes(w, "TextL4", "TextL5", "TextL6"), "2007/10/1");
    // Born on 1 October 2006, no birthday has passed by 17 June 2007, but a new lunar year has
    // begun: 周岁 0 and 虚岁 2.
    setBoxText(w, "TextL4", "2006");
    QTest::keyClick(control(w, "TextL6"), Qt::Key_Return);
    QCOMPARE(textOf(w, "resultL2"),
             "2006年10月1日出生（农历丙戌年八月初十），今天周岁0岁，虚岁2岁。");
    // Enter pressed one button only, so the lunar date has not been answered.
    QCOMPARE(textOf(w, "resultL"), QString());

    control(w, "ComboL3")->setFocus();
    QCOMPARE(defaultButtons(w), QStringList{"CommandL1"});
    // A list takes Enter as the boxes do and passes it on to the default button.
    QTest::keyClick(control(w, "ComboL3"), Qt::Key_Return);
    QCOMPARE(textOf(w, "resultL"), "农历2007年五月初三是2007年6月17日，星期日。");
    // The day is changed so that the holiday has something to put right. The focus is in the lunar
    // row now, and the date still goes into the birth boxes, with the year 2006 that stands there.
    setBoxText(w, "TextL6", "2");
    control<QAction>(w, "guoqing")->trigger();
    QCOMPARE(dateBoxes(w, "TextL4", "TextL5", "TextL6"), "2006/10/1");
}

void TestPanels::repaintsAsTheStyleDrawsTheFrame_data()
{
    QTest::addColumn<QRect>("part");
    // The parts are two inside the frame where a button and an answer stand, a strip across its
    // whole width, and the corner with its caption, where the style draws more than the ground.
    QTest::newRow("a button") << twipRect(240, 1395, 1215, 375);
    QTest::newRow("an answer") << twipRect(240, 2805, 4215, 540);
    QTest::newRow("across the frame") << QRect(0, 100, 313, 20);
    QTest::newRow("the caption") << QRect(0, 0, 120, 20);
}

// A part of a panel repainted, inside its frame or across it, looks as the style draws it.
void TestPanels::repaintsAsTheStyleDrawsTheFrame()
{
    QFETCH(QRect, part);
    QWidget ground;
    ground.resize(313, 305);
    // The panel and a plain group box get the same title, size and parent, so font and colours are
    // the same and a difference can only come from how the panel paints.
    Panel panel(QStringLiteral("工作日计算"), &ground);
    QGroupBox frame(QStringLiteral("工作日计算"), &ground);
    const auto drawn = [&part](QWidget &widget) {
        widget.setGeometry(0, 0, 313, 305);
        QPixmap picture(part.size());
        // Only the row's part is painted, as happens when a child changes its text, and children
        // are left out, so the two pictures show the frame and the ground alone.
        widget.render(&picture, QPoint(), QRegion(part), QWidget::DrawWindowBackground);
        return picture.toImage();
    };
    QCOMPARE(drawn(panel), drawn(frame));
}

// Supplies main() with a QApplication. The moc output follows because the class with Q_OBJECT is
// declared in this source file.
QTEST_MAIN(TestPanels)
#include "tst_panels.moc"
