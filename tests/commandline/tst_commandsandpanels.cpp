/*
 * Runs the command-line program and drives the window with the same random questions, then
 * compares the program's text and exit status with the panel's labels. Qt Test opens a fresh
 * window for each test function; the helpers type a date into the boxes and hand its ISO form to
 * the program. The random generator lives as long as the test object, so the dates a function
 * draws depend on the functions run before it. The environment is set once, before the first
 * window opens, and the started programs inherit it.
 */
#include "tests/support/windowtest.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The commands and the window answer alike: for random dates and counts, what a command writes is
// what the panel shows for the same question.
class TestCommandsAndPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void workdayIsThePanelsSentence();
    void workdaysAreThePanelsCount();
    void addWorkdaysIsThePanelsDay();

private:
    std::unique_ptr<TestWindow> test;
    QTemporaryDir data;
    // The fixed seed repeats the same draws on each run, so a failure comes back when the same
    // functions run in the same order.
    QRandomGenerator random{20270214};
};

namespace {

// Each case starts the program up to twice, so one test function may start it 80 times.
constexpr int cases = 40;

struct Run
{
    int status;
    QString out;
    QString err;
};

Run runCommand(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(ORVALEN_PROGRAM), arguments);
    // A false result also covers a program that never started; qFatal then ends the whole test
    // run.
    if (!process.waitForFinished(10000))
        qFatal("the program did not end");
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(process.readAllStandardError()).trimmed()};
}

QString isoText(CalendarDate date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

void typeDate(const QObject &window, CalendarDate date, const char *year, const char *month,
              const char *day)
{
    setBoxText(window, year, QString::number(date.year()));
    setBoxText(window, month, QString::number(date.month()));
    setBoxText(window, day, QString::number(date.day()));
}

// A number the sentence holds after the words given.
int numberAfter(const QString &sentence, const QString &words)
{
    // Escaped, the words match literally, and the digits must follow them directly; without such a
    // number the result is -1.
    const QRegularExpressionMatch match
        = QRegularExpression(QRegularExpression::escape(words) + QStringLiteral("(\\d+)"))
              .match(sentence);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// A day of the covered years, the computed ones more seldom than the published ones.
CalendarDate randomDay(QRandomGenerator &random)
{
    const CalendarDate first = *CalendarDate::fromYmd(2004, 1, 1);
    // One draw in four uses the wider span; bounded leaves out its upper limit.
    const int span = random.bounded(4) == 0 ? 35063 : 9131; // to 2100-12-30 or 2028-12-31
    return *first.addDays(random.bounded(span));
}

} // namespace

void TestCommandsAndPanels::initTestCase()
{
    // Neither the window nor the program finds a user's file.
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    qputenv("XDG_DATA_DIRS", data.path().toLocal8Bit());
    qputenv("LANG", "C.UTF-8");
    // These three outrank LANG in the choice of the message language, so LANG takes effect only
    // once they are gone.
    qunsetenv("LANGUAGE");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
}

void TestCommandsAndPanels::init()
{
    test = std::make_unique<TestWindow>();
    clickOn(test->window, "workday");
}

void TestCommandsAndPanels::cleanup()
{
    // A message that a test did not take fails it here, so a test that expects a refusal has to
    // take the message itself.
    QCOMPARE(test->messages.take(), QStringList());
    test.reset();
}

void TestCommandsAndPanels::workdayIsThePanelsSentence()
{
    const MainWindow &w = test->window;
    for (int i = 0; i < cases; ++i) {
        const CalendarDate date = randomDay(random);
        typeDate(w, date, "TextG1", "TextG2", "TextG3");
        // The second row gets the same date, so the panel answers about one day, as the workday
        // command does.
        typeDate(w, date, "Text2G1", "Text2G2", "Text2G3");
        clickOn(w, "CommandG1");
        const Run workday = runCommand({"workday", isoText(date)});
        QCOMPARE(workday.out, textOf(w, "resultG"));
        // The exit status carries the answer too: 0 for a working day, 1 otherwise.
        QCOMPARE(workday.status,
                 workday.out.endsWith(QStringLiteral("是工作日。"))
                         || workday.out.contains(QStringLiteral("调休上班"))
                     ? 0
                     : 1);
        // The estimate line is the panel's line under the answer.
        QCOMPARE(QString(workday.err).remove(QStringLiteral("orvalen: ")), textOf(w, "resultG2"));
        QCOMPARE(runCommand({"lunar", isoText(date)}).out, textOf(w, "lunarG"));
    }
}

void TestCommandsAndPanels::workdaysAreThePanelsCount()
{
    const MainWindow &w = test->window;
    for (int i = 0; i < cases; ++i) {
        const CalendarDate from = randomDay(random);
        // The offset runs from -400 to 399, so the second date may lie before the first.
        const CalendarDate to = *from.addDays(random.bounded(-400, 400));
        if (to < *CalendarDate::fromYmd(2004, 1, 1) || to > *CalendarDate::fromYmd(2100, 12, 31))
            continue;
        typeDate(w, from, "TextG1", "TextG2", "TextG3");
        typeDate(w, to, "Text2G1", "Text2G2", "Text2G3");
        clickOn(w, "CommandG1");
        const QString sentence = textOf(w, "resultG");
        const Run count = runCommand({"workdays", isoText(from), isoText(to)});
        QCOMPARE(count.status, 0);
        if (from == to)
            continue; // the panel names the day
        QCOMPARE(count.out.toInt(), numberAfter(sentence, QStringLiteral("其中工作日")));
        const Run json = runCommand({"workdays", isoText(from), isoText(to), "--json"});
        const QString statutory = textOf(w, "resultG2").section(QLatin1Char('\n'), 0, 0);
        // A line without the words gives -1, which max turns into 0: the JSON states a zero where
        // the panel says nothing.
        QVERIFY2(json.out.contains(
                     QStringLiteral("\"statutory_days\":%1")
                         .arg(std::max(0, numberAfter(statutory, QStringLiteral("法定节假日"))))),
                 qPrintable(json.out + QLatin1Char(' ') + statutory));
    }
}

void TestCommandsAndPanels::addWorkdaysIsThePanelsDay()
{
    const MainWindow &w = test->window;
    for (int i = 0; i < cases; ++i) {
        const CalendarDate start = randomDay(random);
        const int count = random.bounded(1, 400);
        const bool before = random.bounded(2) == 0;
        typeDate(w, start, "TextG1", "TextG2", "TextG3");
        setBoxText(w, "TextG4", QString::number(count));
        // The panel takes the direction from an option, the command from the sign: 5 days back is
        // typed as 5 and passed as -5.
        clickOn(w, before ? "OptionG2" : "OptionG1");
        clickOn(w, "CommandG2");
        const Run search = runCommand(
            {"add-workdays", isoText(start), QString::number(before ? -count : count)});
        if (search.status != 0) {
            // Past the ends of the covered years: refused by both, in the same words.
            QVERIFY(
                search.err.endsWith(test->messages.take().value(0).section(QLatin1Char('|'), 1)));
            continue;
        }
        const QDate day = QDate::fromString(search.out, Qt::ISODate);
        QVERIFY2(textOf(w, "resultG")
                     .contains(QStringLiteral("个工作日是%1年%2月%3日")
                                   .arg(day.year())
                                   .arg(day.month())
                                   .arg(day.day())),
                 qPrintable(search.out + QLatin1Char(' ') + textOf(w, "resultG")));
        QCOMPARE(runCommand({"lunar", search.out}).out, textOf(w, "lunarG"));
    }
}

// The window needs an application object, which QTEST_MAIN creates before the first test runs.
QTEST_MAIN(TestCommandsAndPanels)
#include "tst_commandsandpanels.moc"
