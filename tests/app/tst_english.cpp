// The window in English: the language chosen from the user's languages, every text translated,
// its plurals, and every caption fitting. The panels' answers and refusals in English are rows of
// the panels' tables, beside the Chinese.

#include "app/paneltable.h"
#include "dates/lunarcalendar.h"
#include "tests/support/windowtest.h"
#include "texts/datetexts.h"
#include "texts/message.h"
#include "texts/translations.h"
#include "widgets/monthpage.h"
#include "widgets/resultlabel.h"
#include "workdays/mainland.h"
#include "workdays/mainlandrules.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

// Drives the program's main window with the English translations installed and compares its texts,
// menus, messages, accessible names and drawn captions with wording written out here. The
// translations go in once, before the first test; each test row then gets a fresh window, whose
// controls the tests find by object name, click and read back. Messages the window shows gather in
// a recorder, and those a test leaves there fail it during cleanup. A slot ending in _data
// supplies the rows that the slot of the same name fetches by column name.
class TestEnglish : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds its functions among the private slots, so a new test must be declared here to
    // run. This one runs once before the rest, while init() and cleanup() run around each row of a
    // data-driven test, not just around the function.
    void initTestCase();
    void init();
    void cleanup();

    void chooseLanguage_data();
    void chooseLanguage();
    void captionsAndMenus();
    void lunarLineUnderAnAnswer();
    void qtsOwnButton();
    void holidayRefusals();
    void lunarWorkDate();
    void monthPage_data();
    void monthPage();
    void longNameBreaksInItsCell();
    void captionsAreNotClipped();
    void leapCaptionStandsClear();
    void controlsSayWhatTheyAre();
    void randomWalkLeavesNoPlaceholder();
    void resultsBreakBetweenPhrases_data();
    void resultsBreakBetweenPhrases();
    void festivalsHaveEnglish();
    void workdayFileMessages_data();
    void workdayFileMessages();
    void unsavedMessages_data();
    void unsavedMessages();
    void longAnswersAreDrawnWhole_data();
    void longAnswersAreDrawnWhole();
    void centredLinesEndingInABlankStayInside();
    void resultContextMenu();

private:
    // Owned here and rebuilt for each row, so typed dates, ticked boxes and clock changes of one
    // test do not reach the next.
    std::unique_ptr<TestWindow> test;
};

void TestEnglish::initTestCase()
{
    // The translators go to the application object, not to a window, and must be there before
    // init() builds the first one, so that captions looked up during construction are already
    // English. They stay installed for the whole run.
    installTranslations(*QCoreApplication::instance(), Language::English);
}

void TestEnglish::init()
{
    test = std::make_unique<TestWindow>();
    // A failure here keeps the test function from running, so the tests may take a shown, active
    // window for granted when they move the mouse or set the focus.
    QVERIFY(showActive(test->window));
}

void TestEnglish::cleanup()
{
    // A test that provokes messages has to take them itself, which empties the recorder; an
    // unexpected refusal left over fails the row here. The recorder is part of the TestWindow, so
    // it is read before reset() destroys it.
    QCOMPARE(test->messages.take(), QStringList());
    test.reset();
}

// The rule README states, case by case.
void TestEnglish::chooseLanguage_data()
{
    QTest::addColumn<QStringList>("environment"); // NAME=value
    // False stands for the other outcome, Chinese, which is also the default when nothing points
    // to English.
    QTest::addColumn<bool>("english");
    QTest::newRow("LANG English") << QStringList{"LANG=en_US.UTF-8"} << true;
    QTest::newRow("LANG Chinese") << QStringList{"LANG=zh_CN.UTF-8"} << false;
    QTest::newRow("LANG French") << QStringList{"LANG=fr_FR.UTF-8"} << false;
    QTest::newRow("nothing set") << QStringList{} << false;
    // LANGUAGE is a colon-separated list of preferences that goes before the locale variables, so
    // its "en" beats the Chinese LANG.
    QTest::newRow("LANGUAGE before LANG") << QStringList{"LANGUAGE=en", "LANG=zh_CN.UTF-8"} << true;
    // The first entry that names Chinese or English decides. zh_TW counts as Chinese whatever its
    // region, so the en_US after it is not reached.
    QTest::newRow("LANGUAGE Chinese before English")
        << QStringList{"LANGUAGE=zh_TW:en_US", "LANG=en_US.UTF-8"} << false;
    // Entries for other languages are passed over rather than ending the search: fr_FR and fr are
    // skipped, en is taken, and the German LANG plays no part.
    QTest::newRow("LANGUAGE French, then English")
        << QStringList{"LANGUAGE=fr_FR:fr:en", "LANG=de_DE.UTF-8"} << true;
    // A list without Chinese or English decides nothing, and the locale variable is asked instead.
    // This row and the next differ just in LANG, and so in the outcome.
    QTest::newRow("LANGUAGE names neither, LANG English")
        << QStringList{"LANGUAGE=fr:de", "LANG=en_US.UTF-8"} << true;
    QTest::newRow("LANGUAGE names neither, LANG Chinese")
        << QStringList{"LANGUAGE=fr:de", "LANG=zh_CN.UTF-8"} << false;
    QTest::newRow("neither anywhere") << QStringList{"LANGUAGE=fr:de", "LANG=fr_FR.UTF-8"} << false;
    // The list splits into an empty entry, fr, another empty one and en@quot. The empty ones are
    // skipped, and the modifier after "@" does not keep the last from counting as English.
    QTest::newRow("LANGUAGE with empty entries")
        << QStringList{"LANGUAGE=:fr::en@quot", "LANG=de_DE.UTF-8"} << true;
    // What follows the dot is left out of the comparison, so zh_CN.GB2312 is Chinese and stops the
    // search before en.
    QTest::newRow("LANGUAGE with a codeset")
        << QStringList{"LANGUAGE=zh_CN.GB2312:en", "LANG=en_US.UTF-8"} << false;
    // The next three rows fix the order of the locale variables: LC_ALL, then LC_MESSAGES, then
    // LANG. The first that is set to something wins, even over a different language further down.
    QTest::newRow("LC_ALL over LANG")
        << QStringList{"LC_ALL=en_GB.UTF-8", "LANG=zh_CN.UTF-8"} << true;
    QTest::newRow("LC_ALL over LC_MESSAGES")
        << QStringList{"LC_ALL=zh_CN.UTF-8", "LC_MESSAGES=en_US.UTF-8"} << false;
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LC_MESSAGES=en_US.UTF-8", "LANG=zh_CN.UTF-8"} << true;
    QTest::newRow("an empty LC_ALL is unset") << QStringList{"LC_ALL=", "LANG=en_US.UTF-8"} << true;
    // Under the plain C locale, or POSIX, its other name, LANGUAGE is not consulted. No locale
    // variable at all counts as the same, hence the row without one, but C.UTF-8 does not, and
    // there LANGUAGE works again.
    QTest::newRow("LANGUAGE under the C locale") << QStringList{"LANGUAGE=en", "LC_ALL=C"} << false;
    QTest::newRow("LANGUAGE under POSIX") << QStringList{"LANGUAGE=en", "LANG=POSIX"} << false;
    QTest::newRow("LANGUAGE without a locale") << QStringList{"LANGUAGE=en"} << false;
    QTest::newRow("LANGUAGE under C.UTF-8") << QStringList{"LANGUAGE=en", "LANG=C.UTF-8"} << true;
}

void TestEnglish::chooseLanguage()
{
    QFETCH(QStringList, environment);
    QFETCH(bool, english);
    // Starts empty instead of from the system's environment, so the language settings of the
    // machine running the test cannot change a row's outcome.
    QProcessEnvironment variables;
    // Cutting at the first "=" keeps later ones in the value, as section() without an end runs to
    // the end of the string. "LC_ALL=" is thus inserted as a variable with an empty value, which
    // differs from one not inserted.
    for (const QString &variable : environment)
        variables.insert(variable.section('=', 0, 0), variable.section('=', 1));
    // The leading :: is needed: inside the class the plain name means this test slot, which hides
    // the function under test.
    QCOMPARE(::chooseLanguage(variables) == Language::English, english);
}

void TestEnglish::captionsAndMenus()
{
    MainWindow &w = test->window;
    QCOMPARE(w.windowTitle(), "Orvalen 1.2.1");
    QCOMPARE(textOf(w, "someday"), "Days to today (&B)");
    QCOMPARE(textOf(w, "workday"), "Working days (&G)");
    QCOMPARE(textOf(w, "LabelT1"), "It is now:");
    // This date, the weekday and the short date below come from the test window's fake clock,
    // which starts on Sunday, 17 June 2007, and not from the real day.
    QCOMPARE(textOf(w, "LabelT2"), "17 June 2007");
    QCOMPARE(textOf(w, "LabelT4"), "Sunday ");
    QCOMPARE(textOf(w, "Labeldateform"), "17 June");
    QCOMPARE(textOf(w, "tishi"), "Welcome! If you find a problem or a bug, please tell us.");
    QStringList bar;
    for (QAction *entry : w.menuBar()->actions())
        bar << entry->text();
    // The extra parentheses keep the preprocessor from taking the commas inside the braces for
    // separators of macro arguments.
    QCOMPARE(bar, (QStringList{"&Calculate", "&Insert holiday", "&Quit"}));
    QCOMPARE(control<QAction>(w, "menucalc1")->text(), "Days to today");
    QCOMPARE(control<QMenu>(w, "monthmenu5")->title(), "May");
    QCOMPARE(control<QAction>(w, "laodongjie")->text(), "1 May — International Workers’ Day");
    QCOMPARE(control<QAction>(w, "term7")->text(), "Pure Brightness");
    QCOMPARE(control<QAction>(w, "lunar9")->text(), "Laba Festival (lunar month 12, day 8)");
    QCOMPARE(control<QAction>(w, "lunar10")->text(), "Little New Year (lunar month 12, day 23)");
    // The typos of the Chinese hints stay there.
    QTest::mouseMove(control(w, "tosomeday"));
    // The hint follows from a mouse event and may arrive late, so the comparison is retried until
    // it holds or times out.
    QTRY_COMPARE(textOf(w, "tishi"), "Counts the days between two dates.");
}

// The lunar date under an answer, in the English words of a lunar date.
void TestEnglish::lunarLineUnderAnAnswer()
{
    MainWindow &w = test->window;
    clickOn(w, "somedaynday");
    // Pressed with the values the panel opens with: 1 day before 1 January 2007 is 31 December
    // 2006, and that day still belongs to lunar year Bingxu, month 11.
    clickOn(w, "CommandH1");
    QCOMPARE(textOf(w, "lunarH"), "Lunar year Bingxu, month 11, day 12");
}

// A refusal's box has Qt's own English button.
void TestEnglish::qtsOwnButton()
{
    MainWindow &w = test->window;
    clickOn(w, "tosomeday");
    // There is no month 13, so the calculation below is refused.
    setBoxText(w, "TextM2", "13");
    clickOn(w, "CommandM1");
    // takeShown() gives the buttons of a box as well, which the "title|text" strings of take()
    // leave out. It empties the recorder too, as cleanup() requires.
    const QList<MessageRecorder::Shown> shown = test->messages.takeShown();
    // Checked before shown[0] is read: QCOMPARE leaves the function on a mismatch, so the index
    // below stays in range.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].buttons, QStringList{"OK"});
}

// A holiday chosen where none can go: the clock panel without its own date, a panel without a
// date entry, a year without the festival and one outside the lunar tables, each say why.
void TestEnglish::holidayRefusals()
{
    MainWindow &w = test->window;
    // The window opens on the clock panel with its own-date box unticked, so the first refusal
    // needs no click before it.
    control<QAction>(w, "guoqing")->trigger();
    clickOn(w, "about");
    control<QAction>(w, "guoqing")->trigger();
    clickOn(w, "someday");
    // 2023 falls between two of them: day 8 of month 12 was 30 December 2022 in one lunar year and
    // 18 January 2024 in the next.
    setBoxText(w, "TextB1", "2023");
    control<QAction>(w, "lunar9")->trigger();
    // 1900's lies before the lunar tables: not missing, out of their range.
    setBoxText(w, "TextB1", "1900");
    control<QAction>(w, "lunar10")->trigger();
    // Compared as one list, so the number and the order of the refusals count as well: one for
    // each of the four triggers above.
    QCOMPARE(
        test->messages.take(),
        (QStringList{"Error|“Use my own date” is not ticked, so no date can be inserted!",
                     "Error|This panel has no date to insert a holiday into!",
                     "Error|2023 has no Laba Festival.",
                     "Error|Lunar festivals can only be inserted for the years 1900 to 2100!"}));
}

void TestEnglish::monthPage_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("title");
    // Cells count from 0 at the top left and rows start on Monday. 1 October 2020 is a Thursday,
    // so it stands in cell 3, after 28, 29 and 30 September.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name"); // of the day in that cell
    // The arrangement for 2027 is not an estimate, so neither the title nor the name carries the
    // note on estimated holidays. 1 February 2027 is a Monday and takes cell 0, which puts 6
    // February in cell 5.
    QTest::newRow("published")
        << "2027/2/6"
        << "February 2027 Lunar year Bingwu, month 12 – year Dingwei, month 1" << 5
        << "6 February 2027, Saturday, lunar month 1, day 1, Spring Festival, day off";
    // 14 February is a Sunday on which people work, so its name ends in "working day", a thing an
    // ordinary weekday's name does not need.
    QTest::newRow("make-up working day")
        << "2027/2/6"
        << "February 2027 Lunar year Bingwu, month 12 – year Dingwei, month 1" << 13
        << "14 February 2027, Sunday, lunar month 1, day 9, working day";
    // For a year without a published arrangement the note stands in the title and again after "day
    // off", as a screen reader may read the cell without the title. 1 October 2028 is a Sunday,
    // the last cell of the first row, 6.
    QTest::newRow("computed") << "2028/10/1"
                              << "October 2028 Lunar year Wushen, months 8–9 (holidays estimated)"
                              << 6
                              << "1 October 2028, Sunday, lunar month 8, day 13, National Day, day "
                                 "off (holidays estimated)";
    QTest::newRow("festival and term")
        << "2027/10/20"
        << "October 2027 Lunar year Dingwei, months 9–10" << 11
        << "8 October 2027, Friday, lunar month 9, day 9, Double Ninth Festival, Cold Dew";
    // Where festivals meet on one day, both are named and "day off" is said once.
    QTest::newRow("two festivals") << "2020/10/20"
                                   << "October 2020 Lunar year Gengzi, months 8–9" << 3
                                   << "1 October 2020, Thursday, lunar month 8, day 15, Mid-Autumn "
                                      "Festival, National Day, day off";
    // The day of the term that the menu calls Pure Brightness is read here as Qingming Festival,
    // and the term is not named beside it. 1 April 2027 is a Thursday in cell 3, so 5 April stands
    // in cell 7.
    QTest::newRow("Qingming for the term")
        << "2027/4/1"
        << "April 2027 Lunar year Dingwei, months 2–3" << 7
        << "5 April 2027, Monday, lunar month 2, day 29, Qingming Festival, day off";
    QTest::newRow("Laba") << "2027/1/1"
                          << "January 2027 Lunar year Bingwu, months 11–12" << 18
                          << "15 January 2027, Friday, lunar month 12, day 8, Laba Festival";
    // Spring Festival on 19 February splits the month between two lunar years, so the title names
    // both, each with its own month. 1 February 2034 is a Wednesday in cell 2, hence cell 20 for
    // the 19th.
    QTest::newRow("computed, two lunar years")
        << "2034/2/1"
        << "February 2034 Lunar year Guichou, month 12 – year Jiayin, month 1 (holidays estimated)"
        << 20
        << "19 February 2034, Sunday, lunar month 1, day 1, Spring Festival, day off (holidays "
           "estimated)";
    // Lunar month 1 began on 1 February 2022 and outlasts the 28 days of February, so the title
    // has no range. Cell 0 is 31 January, which the page shows to fill the week and whose name
    // says it belongs to the previous month.
    QTest::newRow("one lunar month") << "2022/2/12"
                                     << "February 2022 Lunar year Renyin, month 1" << 0
                                     << "31 January 2022, Monday, lunar month 12, day 29, Chinese "
                                        "New Year’s Eve, day off, previous month";
}

// The month page's title and its days' names for screen readers, in English, and its title fits.
void TestEnglish::monthPage()
{
    QFETCH(QString, date);
    QFETCH(QString, title);
    QFETCH(int, index);
    QFETCH(QString, name);
    MainWindow &w = test->window;
    clickOn(w, "someday");
    const QStringList parts = date.split('/');
    setBoxText(w, "TextB1", parts[0]);
    setBoxText(w, "TextB2", parts[1]);
    setBoxText(w, "TextB3", parts[2]);
    // Asks the accessibility interface, as a screen reader would, since the spoken name can differ
    // from the text a control shows.
    const auto spoken = [](QWidget *control) {
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
    };
    QCOMPARE(spoken(control(w, "TextB1Pick")), "Date from the calendar");
    clickOn(w, "TextB1Pick");
    // The page opens as a popup, so it is found as the active one. The cast gives null if no popup
    // is open or a different one is, which the check below catches before the page is used.
    auto *page = qobject_cast<MonthPage *>(QApplication::activePopupWidget());
    QVERIFY(page);
    QCOMPARE(page->title(), title);
    for (const char *line : {"monthtitle", "monthlunar"}) {
        // Measures the text in the label's own font against the room inside its margins, because a
        // QLabel cuts off a line that is too long without a sign.
        const auto *label = control<QLabel>(*page, line);
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text())
                     <= label->contentsRect().width(),
                 line);
    }
    // Builds the object name from the row's index, such as "monthday5" for cell 5.
    QCOMPARE(spoken(control(*page, QStringLiteral("monthday%1").arg(index).toLatin1())), name);
    // Collected while the page is still open, and the page is hidden before the verdict, since a
    // failing QVERIFY2 returns at once and would leave the popup up.
    const QStringList clipped = clippedCaptions(w);
    page->hide();
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

// A festival's name too long for its line in a cell of two names breaks between its words: its
// ink, a festival's brown, stands in two bands of rows, not narrowed into one.
void TestEnglish::longNameBreaksInItsCell()
{
    MainWindow &w = test->window;
    clickOn(w, "someday");
    setBoxText(w, "TextB1", "2027");
    setBoxText(w, "TextB2", "10");
    setBoxText(w, "TextB3", "20");
    clickOn(w, "TextB1Pick");
    auto *page = qobject_cast<MonthPage *>(QApplication::activePopupWidget());
    QVERIFY(page);
    // Cell 11 of October 2027 is the 8th, with Double Ninth Festival and Cold Dew in it, as the
    // rows of monthPage_data() have it.
    const QImage cell = control(*page, "monthday11")->grab().toImage();
    page->hide();
    int bands = 0;
    bool inBand = false;
    // Scans the picture row by row from y = 18; what stands above that is not looked at.
    for (int y = 18; y < cell.height(); ++y) {
        bool brown = false;
        for (int x = 0; x < cell.width() && !brown; ++x) {
            const QColor ink = cell.pixelColor(x, y);
            // Brown here means red 21 to 99 above green and green more than 25 above blue. A pixel
            // of 150, 100, 50 passes with 50 and 50; a grey one gives 0 and 0, and a pure red one
            // is too far above green.
            brown = ink.red() - ink.green() > 20 && ink.red() - ink.green() < 100
                && ink.green() - ink.blue() > 25;
        }
        // Counts a band at its first row alone, when the row above had no brown. Rows of no, yes,
        // yes, no, yes make two bands.
        bands += brown && !inBand;
        inBand = brown;
    }
    QCOMPARE(bands, 2);
}

// The line under the working date and its hint, through the changes of the working date.
void TestEnglish::lunarWorkDate()
{
    MainWindow &w = test->window;
    FakeClock &clock = test->clock;
    // Goes to another control first, so that the pointer enters the label anew. A pointer already
    // resting on it would not ask for the hint again after the date has changed.
    const auto hover = [&w] {
        QTest::mouseMove(control(w, "exit"));
        QTest::mouseMove(control(w, "Labellunarform"));
    };
    QCOMPARE(textOf(w, "Labellunarform"), "Lunar month 5, day 3");
    hover();
    QTRY_COMPARE(textOf(w, "tishi"), "Lunar year Dinghai, month 5, day 3");
    // Leap month 2 of 2023 began on 22 March, so the 23rd is its day 2. The row checks that "leap"
    // appears in the short line and in the hint.
    setIndependentDate(w, 2023, 3, 23);
    QCOMPARE(textOf(w, "Labellunarform"), "Lunar leap month 2, day 2");
    hover();
    QTRY_COMPARE(textOf(w, "tishi"), "Lunar year Guimao, leap month 2, day 2");
    // The clock is set before the click on CheckT1 puts the window back on the clock's date. Lunar
    // month 2 began on 10 March 2024, so 4 April is its day 26.
    clock.setDate(CalendarDate::fromYmd(2024, 4, 4).value());
    clickOn(w, "CheckT1");
    QCOMPARE(textOf(w, "Labellunarform"), "Lunar month 2, day 26");
    hover();
    QTRY_COMPARE(textOf(w, "tishi"), "Lunar year Jiachen, month 2, day 26, Pure Brightness");
    clock.setDate(CalendarDate::fromYmd(2024, 4, 5).value());
    clock.setTime(0, 0, 0);
    QTRY_COMPARE(textOf(w, "LabelT2"), "5 April 2024");
    QCOMPARE(textOf(w, "Labellunarform"), "Lunar month 2, day 26");
    hover();
    QTRY_COMPARE(textOf(w, "tishi"), "Lunar year Jiachen, month 2, day 26, Pure Brightness");
    const QString outside
        = "Lunar dates can be shown only from 31 January 1900 to 31 December 2100.";
    // One year on either side of the lunar tables. The label goes empty there but can still be
    // pointed at, and its hint then gives the range instead of a date.
    for (const int year : {1899, 2101}) {
        setIndependentDate(w, year, 12, 31);
        QCOMPARE(textOf(w, "Labellunarform"), QString());
        QTest::mouseMove(control(w, "TextT1")); // no hint of its own
        QTest::mouseMove(control(w, "Labellunarform"));
        QTRY_COMPARE(textOf(w, "tishi"), outside);
    }
}

// What a screen reader says of each control in English: the date boxes are named by their date
// and part, not by the letter after them.
// The leap month's caption, long in English, ends clear of the day list beside it, and the month
// list it takes the room from still shows its widest month.
void TestEnglish::leapCaptionStandsClear()
{
    MainWindow &w = test->window;
    clickOn(w, "lunarday");
    const auto *leap = control<QAbstractButton>(w, "CheckL1");
    const QWidget *days = control(w, "ComboL3");
    auto *months = control<QComboBox>(w, "ComboL2");
    // Uses the width the caption asks for, not the one the button was given, so a button squeezed
    // too narrow for its text does not pass.
    QVERIFY(leap->x() + leap->sizeHint().width() < days->x());
    // QRect::right() is the last pixel inside the list, so being less than the button's x means
    // the two do not overlap.
    QVERIFY(months->geometry().right() < leap->x());
    // Index 11 is the twelfth entry, as the list counts from 0.
    months->setCurrentIndex(11);
    QVERIFY(months->width() >= months->sizeHint().width());
}

void TestEnglish::controlsSayWhatTheyAre()
{
    MainWindow &w = test->window;
    const std::pair<const char *, const char *> names[] = {
        {"TextM1", "First date: Year"}, {"Text2M2", "Second date: Month"},
        {"TextB3", "Date: Day"},        {"TextM1Pick", "First date from the calendar"},
        {"opttime", "System time"},     {"exit", "Quit"},
        {"CommandThelp", "Help"},       {"OptionM2", "Holidays go into the second date"},
        {"ComboL2", "Lunar month"},     {"ComboL3", "Lunar day"},
    };
    for (const auto &[name, spoken] : names) {
        // The interface belongs to Qt's accessibility cache and must not be deleted here.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control(w, name));
        QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(spoken));
    }
    // trigger() returns while the dialog is still open, which lets the next lines find and read
    // it.
    control<QAction>(w, "menuimport")->trigger();
    auto *dialog = control<QDialog>(w, "importdialog");
    QCOMPARE(control<QPushButton>(*dialog, "CommandI1")->text(), "&Read");
    // The caption has "&" to mark its shortcut letter; the spoken name must come without it, or a
    // reader might say it aloud.
    QCOMPARE(QAccessible::queryAccessibleInterface(control(*dialog, "CommandI1"))
                 ->text(QAccessible::Name),
             "Read");
    // Closed before the search through the window below, so the dialog does not stand in the way
    // of the other panels.
    dialog->reject();
    const QStringList misnamed = misnamedControlsEverywhere(w);
    QVERIFY2(misnamed.isEmpty(), qPrintable(misnamed.join(QStringLiteral("; "))));
}

void TestEnglish::captionsAreNotClipped()
{
    MainWindow &w = test->window;
    // Every panel in view once, as its running text is fitted to the face when it comes into view;
    // each selector's hint fits the hint bar's one line.
    for (const PanelRow &row : panelTable()) {
        clickOn(w, row.selector);
        QTest::mouseMove(control(w, row.selector));
        // The table holds the hint's source text, so it is translated in the "PanelTable" context
        // before comparing. Waiting for it also makes sure the bar shows this row's hint, not the
        // last one's, when it is measured.
        QTRY_COMPARE(textOf(w, "tishi"), QCoreApplication::translate("PanelTable", row.hint));
        // Keeps the entries about the hint bar and drops the others; the labels are measured below
        // with their widest texts.
        const QStringList clipped = clippedCaptions(w).filter(QStringLiteral("tishi"));
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    }
    const QStringList clipped = clippedAtTheWidest(
        w,
        {
            {"LabelB5", "31 December 9999 is 3615900 days from today."},
            {"LabelB5", "3615900 days since 30 September 9999, both counted."},
            {"resultB2", "9899 years, 11 months, 30 days (516557 weeks, 6 days)"},
            {"resultM", "30 September 9999 is 3615900 days before 31 December 9999."},
            {"resultM", "3615900 days from 30 September 9998 to 30 September 9999, both counted."},
            {"resultM2", "9899 years, 11 months, 30 days (516557 weeks, 6 days)"},
            {"resultW", "2147483647 days after today is Wednesday, 30 September 9999."},
            {"resultW",
             "Counting today as day 1, day 2147483647 ahead is Wednesday, 30 September "
             "9999."},
            {"resultH",
             "-2147483648 days before 30 September 9999 is\nWednesday, 30 September 9999."},
            {"resultH",
             "Counting 30 September 9999 as day 1, day -2147483648 ahead is\nWednesday, "
             "30 September 9999."},
            {"resultG",
             "From 30 September 2004 to 30 December 2026: 8035 days in all, 5493 working days, "
             "2542 rest days."},
            {"LabelT5", "Lunar year Bingchen, leap month 12, day 30, Awakening of Insects"},
            {"Labellunarform", "Lunar leap month 12, day 30"},
            {"lunarW",
             "Lunar year Bingchen, leap month 12, day 30, Chinese New Year’s Eve and "
             "Awakening of Insects"},
            {"lunarH",
             "Lunar year Bingchen, leap month 12, day 30, Chinese New Year’s Eve and "
             "Awakening of Insects"},
            {"lunarG",
             "Lunar year Bingchen, leap month 12, day 30, Chinese New Year’s Eve and "
             "Awakening of Insects"},
            {"LabelG6",
             "The arrangement for 2100 was saved to "
             "~/\u200B.local/\u200Bshare/\u200Borvalen/\u200Bworkdays.tsv."},
            {"resultL",
             "Lunar leap month 12, day 30 next falls on Wednesday, 30 September 2100, in "
             "384 days."},
            {"resultL", "Lunar year 2100, leap month 12, day 30 is Wednesday, 30 September 2100."},
            {"resultL2",
             "Born 30 September 2100 (lunar year Bingchen, leap month 12, day 30): 200 years old "
             "today, nominal age 201."},
        },
        // The widest of the import dialog's verdicts.
        QStringLiteral("Item 10 (70th anniversary of victory in the War of Resistance against "
                       "Japanese Aggression and the World Anti-Fascist War): 31 December 2026 lies "
                       "within the days off and cannot be a make-up working day"));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

// The widest answer of each kind, "|" marking where a line of it may end: at a blank outside a
// date, and after a line feed.
void TestEnglish::resultsBreakBetweenPhrases_data()
{
    QTest::addColumn<QString>("label");
    // The answer with the bars added. In "31 December 9999 |is " the blanks inside the date carry
    // no bar, so the date has to stay on one line.
    QTest::addColumn<QString>("marked");
    QTest::newRow("days to today") << "LabelB5"
                                   << "31 December 9999 |is |3615900 |days |from |today.";
    QTest::newRow("days since") << "LabelB5"
                                << "30 September 9999 |was |3615900 |days |ago.";
    QTest::newRow("span to today")
        << "resultB2"
        << "9899 |years, |11 |months, |30 |days |(516557 |weeks, |6 |days)";
    QTest::newRow("days between")
        << "resultM"
        << "30 September 9999 |is |3615900 |days |before |31 December 9999.";
    QTest::newRow("span between")
        << "resultM2"
        << "9899 |years, |11 |months, |30 |days |(516557 |weeks, |6 |days)";
    QTest::newRow("today plus days")
        << "resultW"
        << "2147483647 |days |after |today |is |Wednesday, |30 September 9999.";
    // A number that follows "day" or "month" is held to it like the parts of a date, so "day 1,"
    // has no bar inside, while a count before its unit, as in "11 |months", may be parted.
    QTest::newRow("today plus days, today counted")
        << "resultW"
        << "Counting |today |as |day 1, |day 2147483647 |ahead |is |Wednesday, "
           "|30 September 9999.";
    // A line feed ends a line by itself, so the bar comes after it and not at a blank.
    QTest::newRow("a date plus days")
        << "resultH"
        << "-2147483648 |days |before |30 September 9999 |is\n|Wednesday, |30 September 9999.";
    QTest::newRow("a date plus days, the date counted")
        << "resultH"
        << "Counting |30 September 9999 |as |day 1, |day -2147483648 |ahead |is\n|Wednesday, "
           "|30 September 9999.";
    QTest::newRow("days since, both counted")
        << "LabelB5"
        << "3615900 |days |since |30 September 9999, |both |counted.";
    QTest::newRow("working days counted")
        << "resultG"
        << "From |30 September 2004 |to |30 December 2026: |8035 |days |in |all, |5493 |working "
           "|days, |2542 |rest |days.";
    QTest::newRow("a made-up working day")
        << "resultG"
        << "6 September 2015 |is |a |make-up |working |day |for |the |Victory |Day |70th "
           "|anniversary |break.";
    QTest::newRow("working day found")
        << "resultG"
        << "The |2147483647th |working |day |before |30 September 9999 |is "
           "|Wednesday, |29 September 9999.";
    QTest::newRow("lunar line") << "lunarH"
                                << "Lunar |year |Bingchen, |leap |month 12, |day 30, |Chinese |New "
                                   "|Year’s |Eve |and |Awakening |of |Insects";
    // Has no full date or numbered day in it, so each blank may end a line and the bars are put in
    // by replacement. No blank touches the line feed, so the two replacements do not double a bar.
    QTest::newRow("statutory holidays counted, computed years")
        << "resultG2"
        << QString("3 statutory holidays among the rest days (National Day: 3 days).\nNo "
                   "official arrangement for 2028 to 2031 yet: estimated by the rules in force, "
                   "for reference only.")
               .replace(" ", " |")
               .replace("\n", "\n|");
}

void TestEnglish::workdayFileMessages_data()
{
    QTest::addColumn<int>("badLines");
    QTest::addColumn<QString>("last"); // line of the message
    // Ten is the limit: with exactly ten bad lines the message ends in the tenth of them and has
    // no line for the rest. Eleven needs the singular and 40000 the plural, 40000 - 10 = 39990.
    QTest::newRow("ten") << 10
                         << "Line 10: three columns are needed, separated by tabs: the date, "
                            "休 or 班, and the festival";
    QTest::newRow("one more") << 11 << "One more line cannot be read and is not listed.";
    QTest::newRow("many more") << 40000 << "39990 more lines cannot be read and are not listed.";
}

// The first ten lines that cannot be read are listed, the rest counted.
void TestEnglish::workdayFileMessages()
{
    QFETCH(int, badLines);
    QFETCH(QString, last);
    QTemporaryDir dataHome;
    // Points the program's data folder at the temporary directory, so the user's own working-day
    // file is neither read nor changed.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    // Runs on the early returns of QVERIFY and QCOMPARE too, so a failing row does not leave the
    // variable set for later tests.
    const auto restore = qScopeGuard([] { qunsetenv("XDG_DATA_HOME"); });
    QVERIFY(QDir().mkpath(dataHome.filePath("orvalen")));
    QFile file(dataHome.filePath("orvalen/workdays.tsv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Blanks stand where tabs belong, so each line is one column instead of three and cannot be
    // read.
    file.write(QByteArray("2028-01-01 休 元旦\n").repeated(badLines));
    // Closing writes out what is still buffered, before the click below has the program read the
    // file.
    file.close();
    clickOn(test->window, "workday");
    const QStringList shown = test->messages.take();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].startsWith("Error|Some lines of the working-day file " + file.fileName()
                                 + " cannot be read and were skipped; the rest is used:\nLine 1: "),
             qPrintable(shown[0]));
    // One heading, up to ten listed lines and one line for the rest: 11 lines for 10 bad ones, 12
    // for 11 and 12 for 40000.
    QCOMPARE(shown[0].split('\n').size(), 1 + std::min(badLines, 10) + (badLines > 10 ? 1 : 0));
    QCOMPARE(shown[0].section('\n', -1), last);
}

void TestEnglish::unsavedMessages_data()
{
    QTest::addColumn<SaveProblem>("problem");
    QTest::addColumn<QString>("message");
    QTest::newRow("a read-only file")
        << SaveProblem::ReadOnly
        << "Error|The arrangement was not saved: /data/workdays.tsv is a read-only file. The file "
           "as it was is unchanged.";
    QTest::newRow("another program saving")
        << SaveProblem::Busy
        << "Error|The arrangement was not saved: another program is writing /data/workdays.tsv. "
           "Try again in a moment.";
}

// Why a year was not saved, naming the file.
void TestEnglish::unsavedMessages()
{
    QFETCH(SaveProblem, problem);
    QFETCH(QString, message);
    // Calls the function that words the message directly, so the test needs no read-only file and
    // no second program; the path is just text to be filled in.
    const Message unsaved = unsavedFileMessage({problem, QStringLiteral("/data/workdays.tsv")});
    QCOMPARE(unsaved.title + '|' + unsaved.text, message);
}

// Every festival that the shipped arrangements, the computed ones and the statutory holidays
// name has its English: the core's names and the translation agree.
void TestEnglish::festivalsHaveEnglish()
{
    // A set, because festivals recur year after year and each name needs checking once.
    std::set<std::string> names;
    for (const ListedDay &day : shippedDays())
        names.insert(day.festival);
    // Takes in the whole range of the lunar tables, both ends included. Both results are
    // dereferenced unchecked below, so the loop must stay within the years for which they have a
    // value.
    for (int year = lunar::firstYear; year <= lunar::lastYear; ++year) {
        // The named vector keeps the days alive for the loop. Looping straight over the
        // dereferenced call could walk a temporary that is already gone.
        const std::vector<ListedDay> computed = *provisionalArrangement(year);
        for (const ListedDay &day : computed)
            names.insert(day.festival);
        const std::vector<StatutoryDay> statutory = *statutoryDays(year);
        for (const StatutoryDay &day : statutory)
            names.insert(day.festival);
    }
    QStringList untranslated;
    for (const std::string &name : names) {
        // Getting the same name back is taken to mean that it has no translation, which works
        // because the core's names are Chinese. The misses are collected so that one run can
        // report more than the first.
        if (festivalText(name) == QString::fromStdString(name))
            untranslated << QString::fromStdString(name);
    }
    QCOMPARE(untranslated, QStringList());
}

void TestEnglish::resultsBreakBetweenPhrases()
{
    QFETCH(QString, label);
    QFETCH(QString, marked);
    // The helper returns a description of what broke wrongly, and an empty string when the breaks
    // agree with the marks, so a failure shows the details in the comparison.
    QCOMPARE(misbrokenAnswer(test->window, label.toLatin1().constData(), marked), QString());
}

// Answers with a name from the user's file in them, as the working-day panel writes them.
void TestEnglish::longAnswersAreDrawnWhole_data()
{
    QTest::addColumn<QString>("text");
    // 65 letters without a blank, so there is no place between words to break it.
    const QString word = "PneumonoultramicroscopicsilicovolcanoconiosisSupercalifragilistic";
    // "NewYear" twelve times over is 84 letters in one piece.
    QTest::newRow("a phrase wider than the label")
        << "1 January 2027 is a rest day (" + QStringLiteral("NewYear").repeated(12) + ").";
    QTest::newRow("a name of phrases")
        << "2 January 2027 is a working day (made up for Spring Festival, bridge, " + word
            + ", and more).";
    QTest::newRow("a long word") << "2 January 2027 is a working day (made up for " + word + ").";
    // U+2028 ends a line by itself, like a line feed, and still has to come back when the lines
    // are joined.
    QTest::newRow("a line separator") << "1 January 2027 is a rest day (before\u2028after).";
}

// Where a phrase is wider than the label, it is broken: the lines give back the whole answer.
void TestEnglish::longAnswersAreDrawnWhole()
{
    QFETCH(QString, text);
    MainWindow &w = test->window;
    clickOn(w, "workday");
    auto *result = control<ResultLabel>(w, "resultG");
    // Set straight on the label, as these names come from a user's file and cannot be had from the
    // calculation with the shipped days.
    result->setText(text);
    const QStringList lines = result->shownLines();
    // With a single line the comparison below would prove nothing about breaking.
    QVERIFY2(lines.size() > 1, qPrintable(lines.join(u'|')));
    // Joined with nothing between them, so a character lost, doubled or added at a break shows up,
    // the blank at a line's end included.
    QCOMPARE(lines.join(QString()), text);
}

// A centred line that ends in a blank, as a line broken after one does, is drawn where the same
// words alone would be: the blank, which shows nothing, pushes none of them out of the label.
void TestEnglish::centredLinesEndingInABlankStayInside()
{
    MainWindow &w = test->window;
    clickOn(w, "workday");
    auto *result = control<ResultLabel>(w, "resultG2");
    const QString firstLine = "day; Spring Festival: 4 days; Qingming Festival: 1 day; Labour Day:";
    const QMargins margins = result->contentsMargins();
    // Makes the label just wide enough for the words, rounded up to whole pixels, with the margins
    // added. A blank after them then reaches past the edge, which is the case under test.
    result->resize(
        static_cast<int>(std::ceil(QFontMetricsF(result->font()).horizontalAdvance(firstLine)))
            + margins.left() + margins.right(),
        result->height());
    // As the panel shows it, on the ground under the label.
    const auto firstLineDrawn = [result] {
        // Grabs the label's area from its parent, so the background behind it is in the picture,
        // and keeps a strip one text line high from the top.
        const QImage drawn = result->parentWidget()->grab(result->geometry()).toImage();
        return drawn.copy(0, 0, drawn.width(), QFontMetrics(result->font()).height());
    };
    result->setText(firstLine);
    // The reference picture: the same words with no blank after them, at the same width.
    const QImage alone = firstLineDrawn();
    result->setText(firstLine + " 2 days.");
    // Makes sure the line did break after "Labour Day:" and kept its blank. Otherwise the pictures
    // could agree without the case having come up.
    QCOMPARE(result->shownLines().value(0), firstLine + ' ');
    QCOMPARE(firstLineDrawn(), alone);
}

// A result's menu in the words of Qt's own text menus, whose Copy takes all of the result where
// part of it is selected; Ctrl+C with nothing selected copies the whole answer.
void TestEnglish::resultContextMenu()
{
    MainWindow &w = test->window;
    clickOn(w, "somedaynday");
    clickOn(w, "CommandH1");
    auto *result = control<ResultLabel>(w, "resultH");
    // Selects the first five characters, so a Copy that took just the selection would give "1 day"
    // and fail below.
    result->select(0, 5);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5),
                                 result->mapToGlobal(QPoint(5, 5)));
    // Sent directly, so the event has been handled when the call returns and the menu can be
    // looked up on the next line.
    QApplication::sendEvent(result, &rightClick);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList items;
    for (const QAction *action : menu->actions())
        items << action->text();
    QCOMPARE(items, (QStringList{"Copy", "Select All"}));
    // Emptied first, so that the text found afterwards must come from the menu's Copy.
    QGuiApplication::clipboard()->clear();
    menu->actions().constFirst()->trigger();
    menu->close();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             "1 day before 1 January 2007 is\nSunday, 31 December 2006.");
    control(w, "TextH4")->setFocus();
    // The focus is in an entry box with nothing selected, not in the result. Here the copy also
    // takes the lunar line under the answer, while the menu's Copy took the one label.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             "1 day before 1 January 2007 is\nSunday, 31 December 2006.\nLunar year Bingxu, month "
             "11, day 12");
}

// Every sentence, refusal and caption the walk brings up has its numbers and values filled in.
void TestEnglish::randomWalkLeavesNoPlaceholder()
{
    // The arguments are constants, so a walk that fails can be repeated with the same ones.
    walkAtRandom(*test, 20070617, 600);
}

// Creates the application object before the test object runs, which initTestCase() relies on when
// it asks for the instance. The .moc file below is needed because a class with Q_OBJECT is defined
// in this source file and not in a header.
QTEST_MAIN(TestEnglish)
#include "tst_english.moc"
