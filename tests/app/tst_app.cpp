/*
 * Runs the main window as a user would, by mouse, keys and menus, and compares what its controls
 * then show, focus, copy and tell a screen reader. Each test, and each row of a test with a _data
 * twin, gets a new window on a fake clock, and the message boxes it brings up go to a recorder. A
 * test must take the boxes it expects from that recorder, as one left over fails it at the end.
 * The clock starts at 09:05:03 on Sunday 17 June 2007, and many expected sentences count from that
 * day. The program also has a second role: started with --end-by and a route, it runs one window
 * until that route ends it, and the last test starts it so as a child.
 */
#include "app/mainwindow.h"
#include "app/paneltable.h"
#include "tests/support/fakeclock.h"
#include "tests/support/windowtest.h"
#include "texts/translations.h"
#include "widgets/resultlabel.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTest>

#include <memory>

namespace {

// The hint line's text until the mouse meets a control with a hint. hintlessControlsKeepTheHint()
// needs the exact sentence to show that passing over a control without a hint changed nothing.
const QString welcome = QStringLiteral("欢迎使用本软件，如果发现问题、bug请告诉我们！");

// Where a holiday would go tells which panel the window treats as current: every box is
// cleared, National Day is chosen, and the box that receives its month names the target, or the
// refusal says why there is none.
QString probedHolidayTarget(MainWindow &window, MessageRecorder &messages)
{
    // The search goes through the whole window, so boxes on hidden panels are emptied and examined
    // too, and a month that landed out of view would still be reported.
    const QList<QLineEdit *> boxes = window.findChildren<QLineEdit *>();
    QHash<QLineEdit *, QString> before;
    for (QLineEdit *box : boxes) {
        before.insert(box, box->text());
        box->clear();
    }
    // Triggering the action directly goes round the menu, which is greyed on some panels. That is
    // how the refusal can be provoked there as well.
    control<QAction>(window, "guoqing")->trigger();
    // Taking the messages keeps the provoked refusal from failing the test in cleanup(). Where the
    // holiday is accepted the list starts empty.
    QStringList targets = messages.take();
    for (QLineEdit *box : boxes) {
        // The boxes were all cleared before, so a "10" can only be the month of 1 October just
        // inserted. The day and year boxes never match, as they receive other numbers.
        if (box->text() == "10")
            targets << box->objectName();
        // The old text goes back into each box, changed or not, so a test can go on after the
        // probe with the boxes it had.
        box->setText(before.value(box));
    }
    // One target gives its name alone, such as "TextB2". Two boxes filled by mistake would give
    // two names with a blank between, and so differ from the expected one.
    return targets.join(QLatin1Char(' '));
}

// How the window is reached before the step under test.
void goTo(MainWindow &window, const QString &start)
{
    // "start-up" is no control's name but stands for the window as init() left it. Any other value
    // is the object name of a selector to click.
    if (start == "start-up")
        return;
    clickOn(window, start.toLatin1().constData());
}

} // namespace

// Qt Test finds the tests by their being private slots, so a new one has to be declared here to
// run. A slot named like a test with _data added supplies its rows, and init() and cleanup() run
// around each row, not just around each test.
class TestApp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUp();
    void geometryAndCaptions();
    void panelStates_data();
    void panelStates();
    void routeBackToClockKeepsDefault();
    void accessKeysSelect_data();
    void accessKeysSelect();
    void enterClicksTheDefaultButton_data();
    void enterClicksTheDefaultButton();
    void focusedButtonAnswersEnter();
    void focusedSelectorPassesEnterOn();
    void arrivingOnAPanel_data();
    void arrivingOnAPanel();
    void choosingTheShownPanel_data();
    void choosingTheShownPanel();
    void answerTakesTheFocus_data();
    void answerTakesTheFocus();
    void clockTexts();
    void unchangedTickPaintsNothing();
    void midnightMovesClockButNotWorkDate();
    void oneReadingPerTick();
    void systemDateBeyondTheRange();
    void systemDateLeavesTheRangeAtMidnight();
    void independentDateMode();
    void independentDateRefused();
    void clockLunarLineFollowsTheSystemDate();
    void lunarWorkDateLabel();
    void lunarWorkDate_data();
    void answersFollowTheWorkingDate_data();
    void answersFollowTheWorkingDate();
    void lunarWorkDate();
    void helpBox();
    void messageBoxesLeaveRoomForTheTitle();
    void hints_data();
    void hints();
    void hintlessControlsKeepTheHint();
    void disabledControlShowsItsHint();
    void workDateHint();
    void aboutPanel();
    void aboutLinkTakesThePalettesColour_data();
    void aboutLinkTakesThePalettesColour();
    void disclaimer();
    void captionsAreNotClipped();
    void tabOrder_data();
    void tabOrder();
    void importDialogTabOrder();
    void accessibleNames();
    void controlsSayWhatTheyAre();
    void importVerdictIsAnnounced();
    void resultsCanBeCopied();
    void resultsBreakBetweenPhrases_data();
    void resultsBreakBetweenPhrases();
    void answerIsCopied_data();
    void answerIsCopied();
    void selectionIsCopied();
    void resultContextMenu();
    void menusByKeyboard();
    void randomWalkLeavesNoPlaceholder();
    void randomWalkFromTheEndsOfInt_data();
    void randomWalkFromTheEndsOfInt();
    void endsTheProgram_data();
    void endsTheProgram();

private:
    // Owns the window, the clock and the recorder that the three pointers below lead to. Those are
    // good only from init() to cleanup(), and a test that needs another clock builds a window of
    // its own beside this one.
    std::unique_ptr<TestWindow> test;
    MainWindow *window = nullptr;
    FakeClock *clock = nullptr;
    MessageRecorder *messages = nullptr;
};

// Everything is built anew for each row, so a ticked box, a typed number or a clock moved on by
// one row does not reach the next.
void TestApp::init()
{
    test = std::make_unique<TestWindow>();
    window = &test->window;
    clock = &test->clock;
    messages = &test->messages;
    // The focus and the keys go to the active window only, so a test on a window that did not
    // become active would fail for the wrong reason. A failure here keeps the test from being run.
    QVERIFY(showActive(*window));
}

void TestApp::cleanup()
{
    // A message box that the test did not take fails it here. So a test that expects no box need
    // not say so, and one that expects a box must take it.
    QCOMPARE(messages->take(), QStringList());
    test.reset();
}

// The state that other tests start from: the clock panel in view, no default button, and the
// independent date's boxes greyed but already holding the system date.
void TestApp::startUp()
{
    MainWindow &w = *window;
    QCOMPARE(visiblePanel(w), "FrameT");
    QCOMPARE(pressedSelector(w), "opttime");
    QCOMPARE(defaultButtons(w), QStringList());
    QVERIFY(!holidayMenuEnabled(w));
    for (const char *box : {"TextT1", "TextT2", "TextT3", "CommandT2"})
        QVERIFY2(!control(w, box)->isEnabled(), box);
    QCOMPARE(textOf(w, "TextT1"), "2007");
    QCOMPARE(textOf(w, "TextT2"), "6");
    QCOMPARE(textOf(w, "TextT3"), "17");
    QVERIFY(!control<QAbstractButton>(w, "CheckT1")->isChecked());
    QCOMPARE(textOf(w, "tishi"), welcome);
    QCOMPARE(textOf(w, "Labeldateform"), "6月17日");
    // Empty until the panel it belongs to has been shown; panelStates() checks how its text begins
    // after that.
    QCOMPARE(textOf(w, "LabelB6"), QString());
    // The greyed menu is one guard and this refusal another. The action answers with it although
    // holidayMenuEnabled() has just said no.
    QCOMPARE(probedHolidayTarget(w, *messages), "错误提示|未选择“使用独立的日期”，不能插入日期！");
}

void TestApp::geometryAndCaptions()
{
    MainWindow &w = *window;
    QCOMPARE(w.objectName(), "Form1");
    QCOMPARE(w.windowTitle(), "Orvalen  V1.2.1");
    QCOMPARE(w.centralWidget()->size(), QSize(474, 354));
    // Equal smallest and largest sizes are what make the window's size fixed, which goes with the
    // missing maximize button below.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!w.windowIcon().isNull());
    QCOMPARE(textOf(w, "opttime"), "系统当前时间      (&T)");
    QCOMPARE(textOf(w, "todaynday"), "今天之后（前）n天 (&W)");
    QCOMPARE(textOf(w, "somedaynday"), "某日之后（前）n天 (&H)");
    QCOMPARE(control(w, "someday")->geometry(), QRect(8, 32, 137, 25));
    QCOMPARE(control(w, "FrameH")->geometry(), QRect(152, 8, 313, 305));
    QCOMPARE(control(w, "tishi")->geometry(), QRect(32, 328, 433, 17));
    const QFont dateFont = control(w, "Labeldateform")->font();
    // The first Song face this machine has (the test machine has AR PL UMing).
    QCOMPARE(dateFont.families().value(0), "AR PL UMing CN");
    QVERIFY(dateFont.bold());
    QCOMPARE(dateFont.pointSizeF(), 15.75);
    QCOMPARE(w.font().pointSize(), 9);

    QStringList bar;
    for (QAction *entry : w.menuBar()->actions())
        bar << entry->text();
    QCOMPARE(bar, (QStringList{"计算(&C)", "插入节日(&I)", "退出(&Q)"}));
    QStringList calcItems;
    // A separator is written as "-", and any other item as its text, a blank and its shortcut. The
    // import and export items have no shortcut, so their expected strings end in that blank.
    for (QAction *item : control<QMenu>(w, "calc")->actions())
        calcItems << (item->isSeparator() ? "-" : item->text() + " " + item->shortcut().toString());
    QCOMPARE(calcItems,
             (QStringList{"某日距离今天多少天 Ctrl+B", "某日距离某日多少天 Ctrl+M",
                          "今天之后（前）n天 Ctrl+W", "某日之后（前）n天 Ctrl+H",
                          "工作日计算(&G) Ctrl+G", "农历日期换算(&L) Ctrl+L", "-",
                          "导入放假安排(&I)… ", "导出放假安排(&E)… "}));
    // The list above compares captions only. The last two items are also checked by object name,
    // as other tests find the import item by that name.
    const QList<QAction *> calcActions = control<QMenu>(w, "calc")->actions();
    QCOMPARE(calcActions[calcActions.size() - 2]->objectName(), "menuimport");
    QCOMPARE(calcActions.last()->objectName(), "menuexport");
    const QList<QAction *> holidayEntries = control<QMenu>(w, "fastval")->actions();
    // Twelve entries come before the lunar festivals at index 12. The solar terms, a separator and
    // the disclaimer follow at 13 to 15, which makes the sixteen.
    QCOMPARE(holidayEntries.size(), 16);
    QCOMPARE(holidayEntries.at(12)->menu()->objectName(), "lunarmenu");
    QCOMPARE(holidayEntries.at(12)->text(), "农历节日");
    QCOMPARE(holidayEntries.at(13)->menu()->objectName(), "termmenu");
    QCOMPARE(holidayEntries.at(13)->text(), "二十四节气");
    QCOMPARE(holidayEntries.at(14)->objectName(), "lineline");
    QVERIFY(holidayEntries.at(14)->isSeparator());
    QCOMPARE(holidayEntries.at(15)->objectName(), "mianze");
    QCOMPARE(holidayEntries.at(15)->text(), "免责声明");
}

// Crosses four starting points with fourteen actions, which gives 56 rows. Each action has one
// expected outcome whatever the start, except for the default button, which can depend on the
// panel left.
void TestApp::panelStates_data()
{
    QTest::addColumn<QString>("start"); // a selector clicked first, or start-up
    QTest::addColumn<QString>("action"); // a selector clicked, or a Ctrl shortcut
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("holidayTarget");
    QTest::addColumn<QStringList>("defaultButton");
    QTest::addColumn<bool>("holidays");

    // What an action should lead to. In defaultButton a null pointer and an empty string differ:
    // null keeps the button of the starting point, and empty means that there is none. From
    // "someday", going to the clock keeps CommandB1, while going to "about" leaves no default
    // button.
    struct Outcome
    {
        const char *action;
        const char *panel;
        const char *selector;
        const char *holidayTarget; // the box a holiday's month goes into, or the refusal
        const char *defaultButton; // nullptr: as before the action
        bool holidays;
    };
    // The two refusals tell the cases apart. The clock panel would take a date if its box were
    // ticked, while the other panels concerned have no date to fill at all.
    const char *const clockRefuses = "错误提示|未选择“使用独立的日期”，不能插入日期！";
    const char *const noEntry = "错误提示|当前栏目不允许插入日期！";
    const Outcome outcomes[] = {
        {"opttime", "FrameT", "opttime", clockRefuses, nullptr, false},
        {"someday", "FrameB", "someday", "TextB2", "CommandB1", true},
        {"tosomeday", "FrameM", "tosomeday", "TextM2", "CommandM1", true},
        {"todaynday", "FrameW", "todaynday", noEntry, "CommandW1", false},
        {"somedaynday", "FrameH", "somedaynday", "TextH2", "CommandH1", true},
        {"workday", "FrameG", "workday", "TextG2", "CommandG1", true},
        {"lunarday", "FrameL", "lunarday", "TextL5", "CommandL1", true},
        {"about", "FrameA", "about", noEntry, "", false},
        {"Ctrl+B", "FrameB", "someday", "TextB2", "CommandB1", true},
        {"Ctrl+M", "FrameM", "tosomeday", "TextM2", "CommandM1", true},
        {"Ctrl+W", "FrameW", "todaynday", noEntry, "CommandW1", false},
        {"Ctrl+H", "FrameH", "somedaynday", "TextH2", "CommandH1", true},
        {"Ctrl+G", "FrameG", "workday", "TextG2", "CommandG1", true},
        {"Ctrl+L", "FrameL", "lunarday", "TextL5", "CommandL1", true},
    };
    // Each starting point comes with the default button it leaves behind, which fills in for a
    // null in the outcome. Start-up and "about" leave none.
    const std::pair<const char *, const char *> starts[]
        = {{"start-up", ""}, {"someday", "CommandB1"}, {"todaynday", "CommandW1"}, {"about", ""}};
    for (const auto &[start, defaultBefore] : starts) {
        for (const Outcome &outcome : outcomes) {
            // Resolves null to the starting point's button. An empty name then becomes an empty
            // list below, as defaultButtons() returns a list and "none" has no entry in it.
            const QString button = QString::fromLatin1(outcome.defaultButton ? outcome.defaultButton
                                                                             : defaultBefore);
            QTest::addRow("from %s, %s", start, outcome.action)
                << start << outcome.action << outcome.panel << outcome.selector
                << QString::fromUtf8(outcome.holidayTarget)
                << (button.isEmpty() ? QStringList() : QStringList{button}) << outcome.holidays;
        }
    }
}

void TestApp::panelStates()
{
    QFETCH(QString, start);
    QFETCH(QString, action);
    QFETCH(QString, panel);
    QFETCH(QString, selector);
    QFETCH(QString, holidayTarget);
    QFETCH(QStringList, defaultButton);
    QFETCH(bool, holidays);
    MainWindow &w = *window;

    // The start is reached by a click, so that only the action under test varies between a click
    // and a shortcut.
    goTo(w, start);
    if (action.startsWith("Ctrl+"))
        QTest::keySequence(&w, QKeySequence(action));
    else
        clickOn(w, action.toLatin1().constData());

    QCOMPARE(visiblePanel(w), panel);
    QCOMPARE(pressedSelector(w), selector);
    QCOMPARE(defaultButtons(w), defaultButton);
    QCOMPARE(holidayMenuEnabled(w), holidays);
    // The probe empties and refills the boxes and triggers a menu action, so the panel, the
    // selector, the default button and the menu are read before it.
    QCOMPARE(probedHolidayTarget(w, *messages), holidayTarget);
    if (panel == "FrameB")
        QVERIFY(textOf(w, "LabelB6").startsWith("提示：\n年份"));
}

// The default button belongs to the window, not to a panel, so it can stay with a panel that is
// out of view. The test follows it from CommandT2 to CommandB1 and back.
void TestApp::routeBackToClockKeepsDefault()
{
    MainWindow &w = *window;
    clickOn(w, "CheckT1");
    QCOMPARE(defaultButtons(w), QStringList{"CommandT2"});
    QVERIFY(holidayMenuEnabled(w));
    clickOn(w, "someday");
    clickOn(w, "opttime");
    // Coming back to the clock panel does not give the default to CommandT2, although the box is
    // still ticked and holidays are allowed again. Only ticking the box does that.
    QCOMPARE(defaultButtons(w), QStringList{"CommandB1"});
    QVERIFY(holidayMenuEnabled(w));
    clickOn(w, "CheckT1"); // cleared
    // Clearing the box leaves a default button held by another panel alone. Where CommandT2 itself
    // holds it, clearing leaves none, as independentDateMode() checks.
    QCOMPARE(defaultButtons(w), QStringList{"CommandB1"});
    QVERIFY(!holidayMenuEnabled(w));
    clickOn(w, "CheckT1"); // ticked anew
    QCOMPARE(defaultButtons(w), QStringList{"CommandT2"});
}

void TestApp::accessKeysSelect_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("panel");
    QTest::newRow("Alt+B") << Qt::Key_B << "FrameB";
    QTest::newRow("Alt+M") << Qt::Key_M << "FrameM";
    QTest::newRow("Alt+W") << Qt::Key_W << "FrameW";
    QTest::newRow("Alt+H") << Qt::Key_H << "FrameH";
    QTest::newRow("Alt+L") << Qt::Key_L << "FrameL";
    QTest::newRow("Alt+A") << Qt::Key_A << "FrameA";
}

void TestApp::accessKeysSelect()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, panel);
    MainWindow &w = *window;
    // An access key presses the button visibly, so its click comes a moment later.
    QTest::keyClick(&w, key, Qt::AltModifier);
    QTRY_COMPARE(visiblePanel(w), panel);
    // Alt+T is tried in every row as the way back, so it has no row of its own among the data.
    QTest::keyClick(&w, Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(visiblePanel(w), "FrameT");
    QCOMPARE(pressedSelector(w), "opttime");
}

// The result column names the one label that may be filled. An empty name means that Enter must
// calculate nothing, which the last three rows expect for three different reasons.
void TestApp::enterClicksTheDefaultButton_data()
{
    QTest::addColumn<QStringList>("route"); // selectors clicked before Enter
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("result"); // the label Enter should have filled, or none
    QTest::newRow("FrameB, Return") << QStringList{"someday"} << Qt::Key_Return << "LabelB5";
    QTest::newRow("FrameB, keypad Enter") << QStringList{"someday"} << Qt::Key_Enter << "LabelB5";
    QTest::newRow("FrameM") << QStringList{"tosomeday"} << Qt::Key_Return << "resultM";
    QTest::newRow("FrameW") << QStringList{"todaynday"} << Qt::Key_Return << "resultW";
    QTest::newRow("FrameH") << QStringList{"somedaynday"} << Qt::Key_Enter << "resultH";
    QTest::newRow("FrameG") << QStringList{"workday"} << Qt::Key_Return << "resultG";
    // The first box of the panel is the birth date's.
    QTest::newRow("FrameL") << QStringList{"lunarday"} << Qt::Key_Return << "resultL2";
    // No button is the default after start-up, and arriving at "about" takes it away again, so
    // Enter has nothing to click in this row and the next.
    QTest::newRow("start-up") << QStringList{} << Qt::Key_Return << "";
    QTest::newRow("after about") << QStringList{"someday", "about"} << Qt::Key_Return << "";
    // CommandB1 is still the default button here, but its panel is hidden. Enter must not click a
    // button that the user cannot see.
    QTest::newRow("holder on a hidden panel")
        << QStringList{"someday", "opttime"} << Qt::Key_Return << "";
}

void TestApp::enterClicksTheDefaultButton()
{
    QFETCH(QStringList, route);
    QFETCH(Qt::Key, key);
    QFETCH(QString, result);
    MainWindow &w = *window;
    for (const QString &selector : route)
        clickOn(w, selector.toLatin1().constData());
    // Enter typed into a text box of the panel, or on the window when it has none.
    QWidget *target = &w;
    // Takes the first box that can be typed into, in the order the window lists its children,
    // which need not be the reading order. On "about" the only box in view is read-only, so the
    // key goes to the window itself.
    for (QLineEdit *box : w.findChildren<QLineEdit *>()) {
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly()) {
            box->setFocus();
            target = box;
            break;
        }
    }
    // Qt tells the keypad's Enter from Return by its key code, and a real one also carries the
    // keypad modifier, so the test sends both.
    QTest::keyClick(target, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    // Each label must be empty exactly when it is not the expected one. For "resultM", that one
    // has to be filled and the other six empty; for an empty name all seven have to be empty.
    for (const char *label :
         {"LabelB5", "resultM", "resultW", "resultH", "resultG", "resultL", "resultL2"})
        QCOMPARE(textOf(w, label).isEmpty(), result != QLatin1String(label));
}

void TestApp::focusedButtonAnswersEnter()
{
    MainWindow &w = *window;
    // Ticking the box makes CommandT2 the default button, so Enter has two candidates. The help
    // box coming up shows that the focused button goes before the default one.
    clickOn(w, "CheckT1");
    control(w, "CommandThelp")->setFocus();
    QTest::keyClick(control(w, "CommandThelp"), Qt::Key_Return);
    const QStringList shown = messages->take();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.front().startsWith("提示|"));
}

// A selector is an option button: Enter on it goes to the panel's default button.
void TestApp::focusedSelectorPassesEnterOn()
{
    MainWindow &w = *window;
    clickOn(w, "someday");
    control(w, "someday")->setFocus();
    QTest::keyClick(control(w, "someday"), Qt::Key_Return);
    // The panel's boxes hold 1 January 2007 until changed. 17 June is the 168th day of that year,
    // hence 167 days.
    QCOMPARE(textOf(w, "LabelB5"), "今天已经超过2007年1月1日167天");
    QCOMPARE(visiblePanel(w), "FrameB");
}

// Each panel is reached from two controls, a text box and a button, by each route that leads to
// it. The six panels in the calc menu have four routes and the other two have two, which gives 56
// rows.
void TestApp::arrivingOnAPanel_data()
{
    QTest::addColumn<QString>("from"); // the control with the focus on the panel left
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("focus"); // where the focus is on arrival
    QTest::addColumn<QString>("answer"); // the result label Enter then fills, or none

    struct Arrival
    {
        const char *panel;
        const char *selector;
        Qt::Key key;
        // The number doubles as the count of Down presses from the top of the open menu. With -1
        // the panel has no menu item and no Ctrl shortcut, so those two routes are left out.
        int menuItem; // its place in the calc menu, or -1
        const char *focus;
        const char *answer;
    };
    // A panel with no box to type into now gives the focus to its selector, where Enter presses
    // the default button if it is in view: none on the clock panel after start-up or on About.
    const Arrival arrivals[] = {
        {"FrameT", "opttime", Qt::Key_T, -1, "opttime", ""},
        {"FrameB", "someday", Qt::Key_B, 0, "TextB1", "LabelB5"},
        {"FrameM", "tosomeday", Qt::Key_M, 1, "TextM1", "resultM"},
        {"FrameW", "todaynday", Qt::Key_W, 2, "TextW1", "resultW"},
        {"FrameH", "somedaynday", Qt::Key_H, 3, "TextH1", "resultH"},
        {"FrameG", "workday", Qt::Key_G, 4, "TextG1", "resultG"},
        {"FrameL", "lunarday", Qt::Key_L, 5, "TextL1", "resultL"},
        {"FrameA", "about", Qt::Key_A, -1, "about", ""},
    };
    for (const Arrival &arrival : arrivals) {
        // From the date offset panel, or to it from the days-to-today panel.
        const bool toOffset = QLatin1String(arrival.panel) == QLatin1String("FrameH");
        // The start lies on another panel than the one to be reached, as arriving at the panel
        // already in view is a different case, tested in choosingTheShownPanel().
        for (const char *from :
             {toOffset ? "TextB2" : "TextH2", toOffset ? "CommandB1" : "CommandH1"}) {
            QStringList routes{QStringLiteral("selector click"),
                               QStringLiteral("Alt+%1").arg(QChar(arrival.key))};
            // The access key and the shortcut use the same letter, so one key in the table serves
            // both.
            if (arrival.menuItem >= 0) {
                routes << QStringLiteral("Ctrl+%1").arg(QChar(arrival.key));
                routes << QStringLiteral("menu %1").arg(arrival.menuItem);
            }
            for (const QString &route : routes) {
                // The row's name keeps the words "selector click", but the route handed on is the
                // selector's object name, which choosePanel() clicks when none of its prefixes
                // match.
                QTest::addRow("%s from %s, %s", arrival.panel, from, qPrintable(route))
                    << from << (route == "selector click" ? arrival.selector : route)
                    << arrival.panel << arrival.focus << arrival.answer;
            }
        }
    }
}

namespace {

// A selector clicked, its access key, the calc menu's shortcut, or the calc menu by keyboard.
void choosePanel(MainWindow &window, const QString &route)
{
    // The last letter of the route is the key. It is sent to the focused control rather than to
    // the window, as a real keyboard would do, so a control that swallowed it would be noticed.
    if (route.startsWith("Alt+")) {
        QTest::keyClick(QApplication::focusWidget(), route.back().toLatin1(), Qt::AltModifier);
    } else if (route.startsWith("Ctrl+")) {
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(route));
    } else if (route.startsWith("menu ")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        // A failed wait returns from this helper only. It is recorded as a failure, but the
        // calling test goes on to its next check.
        QTRY_VERIFY(QApplication::activePopupWidget() == control(window, "calc"));
        // A menu opened by its access key starts on its first item, so "menu 3" presses Down three
        // times and ends on the fourth, the date offset panel.
        for (int i = 0; i < route.section(' ', 1).toInt(); ++i)
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
        // The menu must be gone before the caller looks at the focus, since the keys go to an open
        // popup first.
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // The offscreen platform leaves the closed menu the active window, as no window system
        // gives the activation back.
        window.activateWindow();
        QTRY_VERIFY(window.isActiveWindow());
    } else {
        clickOn(window, route.toLatin1().constData());
    }
}

// Where the focus is, by name; nothing while no control has it.
QString focusName()
{
    // A null focus widget is a real outcome here, for instance while the window is inactive. It
    // gives an empty name that a comparison can report instead of a crash.
    const QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

// The main line of each calculation; the lunar panel has two, one for dates and one for the age.
// Lines that only accompany an answer, such as resultB2 or lunarW, are left out, so a check that
// just one label is filled stays simple.
const char *const resultLabels[]
    = {"LabelB5", "resultM", "resultW", "resultH", "resultG", "resultL", "resultL2"};

} // namespace

// However a panel is reached, the focus lands on it, never on 退出, and Enter does the panel's
// calculation; the answer then has the focus.
void TestApp::arrivingOnAPanel()
{
    QFETCH(QString, from);
    QFETCH(QString, route);
    QFETCH(QString, panel);
    QFETCH(QString, focus);
    QFETCH(QString, answer);
    MainWindow &w = *window;
    // The starting control has to be in view to take the focus, so its panel is opened first. The
    // control's name tells which of the two it is.
    clickOn(w, from.startsWith("TextH") || from.startsWith("CommandH") ? "somedaynday" : "someday");
    control(w, from.toLatin1().constData())->setFocus(Qt::TabFocusReason);
    // Enter could press 退出 without leaving a trace in any label, so its clicks are counted from
    // before the panel is chosen.
    QSignalSpy exitPressed(control<QPushButton>(w, "exit"), &QPushButton::clicked);

    choosePanel(w, route);
    QTRY_COMPARE(visiblePanel(w), panel);
    // The focus may arrive a moment after the panel does, as with an access key, so it is waited
    // for separately.
    QTRY_COMPARE(focusName(), focus);
    // What is typed takes the place of the box's text.
    if (auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        QCOMPARE(box->selectedText(), box->text());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    for (const char *label : resultLabels)
        QCOMPARE(textOf(w, label).isEmpty(), answer != QLatin1String(label));
    // An answer takes the focus from the box. Where Enter calculates nothing, the focus must stay
    // on the selector it was on.
    QCOMPARE(QApplication::focusWidget()->objectName(), answer.isEmpty() ? focus : answer);
    QCOMPARE(exitPressed.count(), 0);
    QCOMPARE(messages->take(), QStringList());
}

void TestApp::choosingTheShownPanel_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("Alt+H") << "Alt+H";
    QTest::newRow("Ctrl+H") << "Ctrl+H";
    QTest::newRow("menu") << "menu 3";
}

// Choosing the panel in view changes nothing, not even where the focus is.
void TestApp::choosingTheShownPanel()
{
    QFETCH(QString, route);
    MainWindow &w = *window;
    clickOn(w, "somedaynday");
    // The box holds 1 on a new window, so a 5 shows whether choosing the panel again has reset its
    // boxes.
    setBoxText(w, "TextH4", "5");
    control(w, "TextH4")->setFocus(Qt::TabFocusReason);
    choosePanel(w, route);
    // What is expected holds before the key as well, so a retrying comparison alone would pass
    // before the late click had done any harm.
    QTest::qWait(200); // an access key's click comes a moment later
    QTRY_COMPARE(focusName(), "TextH4");
    QCOMPARE(textOf(w, "TextH4"), "5");
    QCOMPARE(defaultButtons(w), QStringList{"CommandH1"});
    QCOMPARE(pressedSelector(w), "somedaynday");
}

// The button before the answer in the tab order is often not the one that Enter clicks. On the
// working-day panel Shift+Tab leads to CommandG3, the last of the row, while Enter clicks
// CommandG1 or CommandG2 depending on the box. Hence the two separate columns.
void TestApp::answerTakesTheFocus_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("box"); // where Enter is pressed
    QTest::addColumn<QString>("button"); // Shift+Tab from the answer
    QTest::addColumn<QStringList>("answer"); // the result labels Tab runs through
    QTest::addColumn<QString>("again"); // the label that Enter on the answer fills anew
    QTest::addColumn<QString>("enter"); // the button Enter clicks, on the answer too
    QTest::newRow("FrameB") << "someday"
                            << "TextB1"
                            << "CommandB1" << QStringList{"LabelB5", "resultB2"} << "LabelB5"
                            << "CommandB1";
    QTest::newRow("FrameM") << "tosomeday"
                            << "Text2M1"
                            << "CommandM1" << QStringList{"resultM", "resultM2"} << "resultM"
                            << "CommandM1";
    QTest::newRow("FrameW") << "todaynday"
                            << "TextW1"
                            << "CommandW1" << QStringList{"resultW", "lunarW"} << "resultW"
                            << "CommandW1";
    QTest::newRow("FrameH") << "somedaynday"
                            << "TextH4"
                            << "CommandH1" << QStringList{"resultH", "lunarH"} << "resultH"
                            << "CommandH1";
    // A count over one day names its date, with its lunar line.
    QTest::newRow("FrameG") << "workday"
                            << "Text2G1"
                            << "CommandG3" << QStringList{"resultG", "lunarG"} << "resultG"
                            << "CommandG1";
    // The answer belongs to the row whose button gave it: Enter there searches again.
    QTest::newRow("FrameG, search") << "workday"
                                    << "TextG4"
                                    << "CommandG3" << QStringList{"resultG", "lunarG"} << "resultG"
                                    << "CommandG2";
    QTest::newRow("FrameL, conversion") << "lunarday"
                                        << "TextL1"
                                        << "CommandL2" << QStringList{"resultL"} << "resultL"
                                        << "CommandL1";
    // The age belongs to the birth date's row, so Enter there counts it again.
    QTest::newRow("FrameL, age") << "lunarday"
                                 << "TextL4"
                                 << "CommandL4" << QStringList{"resultL2"} << "resultL2"
                                 << "CommandL3";
}

// After Enter the answer has the focus, so that a screen reader reads it; Tab runs through its
// lines, Shift+Tab goes back to the panel's buttons, and Enter still calculates.
void TestApp::answerTakesTheFocus()
{
    QFETCH(QString, selector);
    QFETCH(QString, box);
    QFETCH(QString, button);
    QFETCH(QStringList, answer);
    QFETCH(QString, again);
    QFETCH(QString, enter);
    MainWindow &w = *window;
    clickOn(w, selector.toLatin1().constData());
    // Nameless while empty, as the frame around would otherwise lend its caption.
    for (const QString &label : answer) {
        // This has to be looked at before the first calculation, as the labels have text
        // afterwards.
        QAccessibleInterface *accessible
            = QAccessible::queryAccessibleInterface(control(w, label.toLatin1().constData()));
        QCOMPARE(accessible->text(QAccessible::Name), QString());
    }
    control(w, box.toLatin1().constData())->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget()->objectName(), answer.front());
    // The default button is the one that gave the answer, not simply the panel's first. Enter
    // pressed on the answer relies on this to repeat the same question.
    QCOMPARE(defaultButtons(w), QStringList{enter});
    QAccessibleInterface *spoken
        = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    // The spoken name has to be the whole answer. The check that it is not empty keeps two empty
    // strings from passing as equal.
    QCOMPARE(spoken->text(QAccessible::Name), textOf(w, answer.front().toLatin1().constData()));
    QVERIFY(!spoken->text(QAccessible::Name).isEmpty());

    QStringList visited{answer.front()};
    // The first label has the focus already, so a two-line answer takes one Tab. The order visited
    // must match the data exactly.
    for (qsizetype i = 1; i < answer.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, answer);
    // One more Tab has to leave the answer, so that its labels do not trap a keyboard user.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!answer.contains(QApplication::focusWidget()->objectName()));
    // From the control after the answer, as many steps back as it has labels end on its first. For
    // LabelB5 and resultB2, the first step reaches resultB2 and the second LabelB5.
    for (qsizetype i = 0; i < answer.size(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), answer.front());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), button);

    // Enter on the answer calculates again, on the boxes as they are now.
    const QString before = textOf(w, again.toLatin1().constData());
    // The new number has to be valid and give another answer. A birth year of 2020 would lie after
    // the working date in 2007 and have no age, so that box gets 1999.
    setBoxText(w, box.toLatin1().constData(), box == "TextL4" ? "1999" : "2020");
    // Changing the box may have moved the focus. Enter has to be pressed on the answer, since that
    // is the case under test.
    control(w, answer.front().toLatin1().constData())->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(textOf(w, again.toLatin1().constData()) != before);
    QCOMPARE(QApplication::focusWidget()->objectName(), again);
    QCOMPARE(messages->take(), QStringList());
}

void TestApp::clockTexts()
{
    MainWindow &w = *window;
    QCOMPARE(textOf(w, "LabelT1"), "现在是：");
    QCOMPARE(textOf(w, "LabelT2"), "2007年6月17日");
    QCOMPARE(textOf(w, "LabelT3"), "09:05:03");
    QCOMPARE(textOf(w, "LabelT4"), "星期日 ");
    // No tick is sent here. The wait depends on the window's own timer to pick the new time up,
    // which the tests that call tick() do not show.
    clock->setTime(23, 59, 59);
    QTRY_COMPARE(textOf(w, "LabelT3"), "23:59:59");
}

namespace {

// Counts the paint events of the whole application, whichever widget they are for, from its making
// until it is destroyed. Filters installed on the application object see the events of all its
// widgets in the GUI thread.
class PaintCounter : public QObject
{
public:
    PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Counting must not stop the event. With true, nothing would be painted while a counter
        // exists.
        return false;
    }
};

// One tick of the clock's timer, at once.
void tick(const MainWindow &window)
{
    // The event carries the timer's own number, as the timer reacts to no other. So a tick comes
    // when the test wants it, without a second's wait.
    auto *timer = control<QTimer>(window, "Timer1");
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
    // A changed label only asks to be painted, and the painting comes with a later event. Without
    // this step a test would count too few paints.
    QCoreApplication::processEvents();
}

} // namespace

void TestApp::unchangedTickPaintsNothing()
{
    MainWindow &w = *window;
    // The paints still due from showing the window are worked off first, or they would be counted
    // against the ticks.
    QCoreApplication::processEvents();
    PaintCounter counter;
    for (int i = 0; i < 5; ++i)
        tick(w);
    QCOMPARE(counter.paints, 0);
    // The other half of the proof: a tick that does change the time is seen by the counter, so the
    // zero above is not due to a counter that sees nothing.
    clock->setTime(9, 5, 4);
    tick(w);
    QVERIFY(counter.paints > 0);
    QCOMPARE(textOf(w, "LabelT3"), "09:05:04");
}

void TestApp::midnightMovesClockButNotWorkDate()
{
    MainWindow &w = *window;
    // The date is set before the time, and no events run between the two calls, so the window
    // never reads the new day with the old time or the reverse.
    clock->setDate(CalendarDate::fromYmd(2007, 6, 18).value());
    clock->setTime(0, 0, 0);
    QTRY_COMPARE(textOf(w, "LabelT2"), "2007年6月18日");
    QCOMPARE(textOf(w, "LabelT4"), "星期一 ");
    QCOMPARE(textOf(w, "Labeldateform"), "6月17日");
}

namespace {

// A clock that moves on with every reading: any two readings in one tick would disagree.
class SteppingClock final : public Clock
{
public:
    // Handed out from the front, one for each call. It must hold at least one before the clock is
    // read, and it is mutable as now() is const for its callers.
    mutable std::vector<LocalTime> readings;
    LocalTime now() const override
    {
        const LocalTime reading = readings.front();
        // The last reading is kept and given again and again, so the list never runs empty,
        // however often the window asks.
        if (readings.size() > 1)
            readings.erase(readings.begin());
        return reading;
    }
};

} // namespace

void TestApp::oneReadingPerTick()
{
    SteppingClock clock;
    // A single reading answers every call while the window is being built, however many there are.
    // The two that matter are put in afterwards.
    clock.readings = {{2007, 6, 17, 7, 23, 59, 58}};
    MainWindow w(clock);
    // One reading for each tick. If the first tick read the clock twice, it would mix 17 June with
    // 00:00:00, or 23:59:59 with Monday, and would use up the second reading as well.
    clock.readings = {{2007, 6, 17, 7, 23, 59, 59}, {2007, 6, 18, 1, 0, 0, 0}};
    const auto shown = [&w] {
        return textOf(w, "LabelT2") + " " + textOf(w, "LabelT3") + " " + textOf(w, "LabelT4");
    };
    tick(w);
    QCOMPARE(shown(), "2007年6月17日 23:59:59 星期日 ");
    tick(w);
    QCOMPARE(shown(), "2007年6月18日 00:00:00 星期一 ");
}

// A machine whose clock stands after 9999: the program runs, says so once and takes an
// independent date.
void TestApp::systemDateBeyondTheRange()
{
    FakeClock farClock;
    // The fields are year, month, day, weekday from 1 for Monday to 7 for Sunday, hour, minute and
    // second.
    farClock.reading = {10000, 1, 2, 7, 8, 0, 0};
    MainWindow w(farClock);
    w.show();
    // The recorder of the test's own window catches the boxes of this second window too, so no
    // other recorder is needed.
    MessageRecorder &recorder = *messages;
    QTRY_COMPARE(recorder.pending(), 1);
    QCOMPARE(recorder.take(),
             QStringList{"提示|系统日期10000年1月2日超出了100年1月1日至9999年12月31日的范围，"
                         "本软件暂以9999年12月31日为今天。请勾选“使用独立的日期”，"
                         "输入正确的日期！"});
    QCOMPARE(textOf(w, "LabelT2"), "10000年1月2日");
    QCOMPARE(textOf(w, "LabelT4"), "星期日 ");
    // The clock panel shows the system date as it is, even out of range, but the working date
    // needs a valid day and takes the nearest one, 31 December 9999.
    QCOMPARE(textOf(w, "Labeldateform"), "12月31日");
    QCOMPARE(textOf(w, "TextT1") + "/" + textOf(w, "TextT2") + "/" + textOf(w, "TextT3"),
             "9999/12/31");
    tick(w);
    tick(w);
    // The first notice came up only after a wait, so a repeated one might as well. The pause gives
    // it time to appear before the recorder is found empty.
    QTest::qWait(20);
    QCOMPARE(recorder.take(), QStringList()); // once a run

    setIndependentDate(w, 2007, 6, 17);
    QTRY_COMPARE(textOf(w, "Labeldateform"), "6月17日");
    clickOn(w, "someday");
    calculate(w, {{"TextB1", "2008"}, {"TextB2", "1"}, {"TextB3", "1"}}, "CommandB1");
    // From 17 June, the 168th day of 365, there are 197 days to 31 December and one more to 1
    // January, hence 198. The count starts from the confirmed date and no longer from the year
    // 9999.
    QCOMPARE(textOf(w, "LabelB5"), "今天距离2008年1月1日还有198天");
    QCOMPARE(recorder.take(), QStringList());
}

void TestApp::systemDateLeavesTheRangeAtMidnight()
{
    MainWindow &w = *window;
    // The last second in range. The tick must pass without a notice, so the one that follows can
    // only come from crossing midnight.
    clock->reading = {9999, 12, 31, 5, 23, 59, 59};
    tick(w);
    QCOMPARE(messages->take(), QStringList());
    clock->reading = {10000, 1, 1, 6, 0, 0, 0};
    tick(w);
    QTRY_COMPARE(messages->pending(), 1);
    // Only the arrival of the notice matters here; systemDateBeyondTheRange() compares its
    // wording. It has to be taken all the same, or it would be found again below.
    messages->take();
    QCOMPARE(textOf(w, "LabelT2"), "10000年1月1日");
    QCOMPARE(textOf(w, "LabelT3"), "00:00:00");
    QCOMPARE(textOf(w, "Labeldateform"), "6月17日"); // the working date stays
    // Back to the system date, the nearest day of the range stands for it.
    clickOn(w, "CheckT1");
    clickOn(w, "CheckT1");
    QTRY_COMPARE(textOf(w, "Labeldateform"), "12月31日");
    // Falling back to the nearest day after the box is cleared gives no second notice in the same
    // run.
    QCOMPARE(messages->take(), QStringList());
}

void TestApp::independentDateMode()
{
    MainWindow &w = *window;
    clickOn(w, "CheckT1");
    for (const char *box : {"TextT1", "TextT2", "TextT3", "CommandT2"})
        QVERIFY2(control(w, box)->isEnabled(), box);
    // The boxes start out with the system date, so the user changes only what is wrong in it.
    QCOMPARE(textOf(w, "TextT1"), "2007"); // ticking changes no box

    setBoxText(w, "TextT1", "2008");
    setBoxText(w, "TextT2", "2");
    setBoxText(w, "TextT3", "29");
    // Enter in a date box confirms through the default button, CommandT2. The date is a leap day,
    // valid in 2008 but not in 2007, so the year typed must count in the check.
    QTest::keyClick(control(w, "TextT3"), Qt::Key_Return);
    QTRY_COMPARE(textOf(w, "Labeldateform"), "2月29日");
    // The clock line still shows the system's date. Only the working date under it has moved.
    QCOMPARE(textOf(w, "LabelT2"), "2007年6月17日");

    // Clearing drops the independent date for the system date of that moment.
    setBoxText(w, "TextT1", "1999");
    clock->setDate(CalendarDate::fromYmd(2008, 1, 5).value());
    clickOn(w, "CheckT1");
    QCOMPARE(textOf(w, "TextT1"), "2008");
    QCOMPARE(textOf(w, "TextT2"), "1");
    QCOMPARE(textOf(w, "TextT3"), "5");
    for (const char *box : {"TextT1", "TextT2", "TextT3", "CommandT2"})
        QVERIFY2(!control(w, box)->isEnabled(), box);
    QTRY_COMPARE(textOf(w, "Labeldateform"), "1月5日");
    QCOMPARE(defaultButtons(w), QStringList());
    QVERIFY(!holidayMenuEnabled(w));
}

// Like the date and weekday above it, whatever the working date is.
void TestApp::clockLunarLineFollowsTheSystemDate()
{
    MainWindow &w = *window;
    QCOMPARE(textOf(w, "LabelT5"), "农历丁亥年五月初三");
    // The two lunar lines could be mixed up while both dates are the same, so the working date is
    // moved to another lunar year first.
    setIndependentDate(w, 2027, 2, 5);
    QTRY_COMPARE(textOf(w, "Labeldateform"), "2月5日");
    QCOMPARE(textOf(w, "LabelT5"), "农历丁亥年五月初三");
    clock->setDate(CalendarDate::fromYmd(2024, 4, 4).value());
    tick(w);
    // On the day of a solar term its name follows the lunar date after a blank.
    QCOMPARE(textOf(w, "LabelT5"), "农历甲辰年二月廿六 清明");
    clock->setDate(CalendarDate::fromYmd(1900, 1, 30).value()); // before the calendar's range
    tick(w);
    QCOMPARE(textOf(w, "LabelT2"), "1900年1月30日");
    QCOMPARE(textOf(w, "LabelT5"), QString());
    // Coming back into the calendar's range has to bring the line back, after it was blank for the
    // day before the range began.
    clock->setDate(CalendarDate::fromYmd(2024, 2, 10).value());
    tick(w);
    QCOMPARE(textOf(w, "LabelT5"), "农历甲辰年正月初一");
    QCOMPARE(textOf(w, "Labeldateform"), "2月5日");
}

void TestApp::lunarWorkDateLabel()
{
    MainWindow &w = *window;
    auto *label = control<QLabel>(w, "Labellunarform");
    QCOMPARE(label->geometry(), QRect(8, 218, 137, 34));
    // The bottom of a QRect is its last row of pixels, so one more is the first row below it. The
    // two labels touch without a gap or an overlap.
    QCOMPARE(label->geometry().top(), control(w, "Labeldateform")->geometry().bottom() + 1);
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(label->font().pointSize(), 9);
}

// The step column is a small script that the test takes apart: a date to confirm, the box cleared
// on a given day, or midnight passing. The label leaves out the lunar year and the term, which
// only the hint gives.
void TestApp::lunarWorkDate_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");
    QTest::newRow("start-up") << "start-up"
                              << "农历五月初三"
                              << "农历丁亥年五月初三";
    QTest::newRow("independent date") << "confirm 2027-2-5"
                                      << "农历腊月廿九"
                                      << "农历丙午年腊月廿九";
    QTest::newRow("leap month") << "confirm 2023-3-23"
                                << "农历闰二月初二"
                                << "农历癸卯年闰二月初二";
    QTest::newRow("a term's day") << "confirm 2024-4-4"
                                  << "农历二月廿六"
                                  << "农历甲辰年二月廿六 清明";
    const QString outside = "农历只能显示1900年1月31日至2100年12月31日之间的日期。";
    QTest::newRow("first day of the calendar") << "confirm 1900-1-31"
                                               << "农历正月初一"
                                               << "农历庚子年正月初一";
    QTest::newRow("before the calendar") << "confirm 1900-1-30" << QString() << outside;
    QTest::newRow("after the calendar") << "confirm 2101-1-1" << QString() << outside;
    // Starting inside the calendar matters here: a hint set for the first date could stay on after
    // the second, which the two rows above would not show.
    QTest::newRow("leaving the calendar")
        << "confirm 2027-2-5, then 2101-1-1" << QString() << outside;
    QTest::newRow("un-ticked") << "untick on 2024-2-10"
                               << "农历正月初一"
                               << "农历甲辰年正月初一";
    QTest::newRow("midnight keeps the working date") << "midnight"
                                                     << "农历五月初三"
                                                     << "农历丁亥年五月初三";
}

// The line under the working date, and its hint, follow the working date, not the clock; outside
// the lunar calendar the hint gives its range.
void TestApp::lunarWorkDate()
{
    QFETCH(QString, step);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    MainWindow &w = *window;
    // This case has to come before the general one, as its text also begins with "confirm ".
    if (step == "confirm 2027-2-5, then 2101-1-1") {
        setIndependentDate(w, 2027, 2, 5);
        // A hint is shown when the mouse comes onto a control. Moving to the exit button first
        // makes the move onto the label a new arrival, even if the mouse was there already.
        QTest::mouseMove(control(w, "exit"));
        QTest::mouseMove(control(w, "Labellunarform"));
        QTRY_COMPARE(textOf(w, "tishi"), "农历丙午年腊月廿九");
        setIndependentDate(w, 2101, 1, 1);
        // Back by way of a box that has no hint of its own: the old one must not stay.
        QTest::mouseMove(control(w, "TextT1"));
        QTest::mouseMove(control(w, "Labellunarform"));
        QTRY_COMPARE(textOf(w, "tishi"), hint);
    } else if (step.startsWith("confirm ")) {
        // What follows the first blank is the date, split into year, month and day. "confirm
        // 2027-2-5" gives 2027, 2 and 5.
        const QStringList ymd = step.section(' ', 1).split('-');
        setIndependentDate(w, ymd[0].toInt(), ymd[1].toInt(), ymd[2].toInt());
    } else if (step == "untick on 2024-2-10") {
        setIndependentDate(w, 2027, 2, 5);
        // The clock is moved before the box is cleared, as clearing takes the system date of that
        // moment.
        clock->setDate(CalendarDate::fromYmd(2024, 2, 10).value());
        clickOn(w, "CheckT1");
    } else if (step == "midnight") {
        clock->setDate(CalendarDate::fromYmd(2007, 6, 18).value());
        clock->setTime(0, 0, 0);
        tick(w);
        // Shows that the window has noticed the new day. Without it, an unchanged working date
        // might only mean that the tick did nothing.
        QCOMPARE(textOf(w, "LabelT5"), "农历丁亥年五月初四");
    }
    QCOMPARE(textOf(w, "Labellunarform"), text);
    QTest::mouseMove(control(w, "exit"));
    QTest::mouseMove(control(w, "Labellunarform"));
    QTRY_COMPARE(textOf(w, "tishi"), hint);
}

void TestApp::answersFollowTheWorkingDate_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("next"); // resultL afterwards
    QTest::addColumn<QString>("age"); // resultL2 afterwards
    // The usual answer, on 3 January 2027. It is 28 days to the end of January and 5 more to 5
    // February, hence 33.
    const QString next
        = "农历腊月三十下一次是2027年2月5日（这年腊月没有三十，按廿九），星期五，还有33天。";
    // The birthday in September is still to come in January 2027, hence 36. The other age counts
    // lunar years with the first as one, and the year begun in 2026 is still running, hence 37.
    const QString age = "1990年9月20日出生（农历庚午年八月初二），今天周岁36岁，虚岁37岁。";
    // On the birthday itself the first age turns 37, and with the new lunar year the second is 38.
    // The 127 days are 10 in September, 31, 30 and 31 in the next three months, and 25 in January.
    QTest::newRow("an independent date")
        << "confirm 2027-9-20"
        << "农历腊月三十下一次是2028年1月25日（这年腊月没有三十，按廿九），星期二，还有127天。"
        << "1990年9月20日出生（农历庚午年八月初二），今天周岁37岁，虚岁38岁。";
    QTest::newRow("the same date again") << "confirm 2027-1-3" << next << age;
    QTest::newRow("a date refused") << "refused 2027-2-30" << next << age;
    // 5 February 2027 is itself the day asked for, so the answer says today instead of a year
    // later. The lunar year has not turned yet, so both ages stay as they were.
    QTest::newRow("cleared, on the system's date")
        << "untick on 2027-2-5"
        << "农历腊月三十下一次是2027年2月5日（这年腊月没有三十，按廿九），星期五，就是今天。"
        << "1990年9月20日出生（农历庚午年八月初二），今天周岁36岁，虚岁37岁。";
    // Nobody has an age before being born, so that answer goes blank, while the next day is still
    // found: 30 days left in January and 19 in February make 49.
    QTest::newRow("before the birth date")
        << "confirm 1985-1-1"
        << "农历腊月三十下一次是1985年2月19日，星期二，还有49天。" << QString();
    // The age lives on without its lunar parts, as it can be counted by the ordinary calendar: the
    // birthday of 2101 is still to come, hence 110. The next lunar day has no answer there at all.
    QTest::newRow("after the lunar calendar")
        << "confirm 2101-1-1" << QString() << "1990年9月20日出生，今天周岁110岁。";
    QTest::newRow("midnight") << "midnight" << next << age;
    // A question left without an answer keeps its place until asked anew.
    QTest::newRow("before the birth date, and back")
        << "confirm 1985-1-1; confirm 2027-1-3" << next << age;
    QTest::newRow("after the lunar calendar, and back")
        << "confirm 2101-1-1; confirm 2027-1-3" << next << age;
    QTest::newRow("before the birth date, then after the lunar calendar, and cleared")
        << "confirm 1985-1-1; confirm 2101-1-1; untick on 2027-2-5"
        << "农历腊月三十下一次是2027年2月5日（这年腊月没有三十，按廿九），星期五，就是今天。"
        << age;
}

// The lunar panel's next day and age count from the working date: when it is set, they are
// given again to the questions as they were asked, or blank where those have no answer now.
// The panels that answer once keep their answers until asked again, and midnight moves nothing.
void TestApp::answersFollowTheWorkingDate()
{
    QFETCH(QString, step);
    QFETCH(QString, next);
    QFETCH(QString, age);
    MainWindow &w = *window;
    setIndependentDate(w, 2027, 1, 3);
    clickOn(w, "someday");
    calculate(w, {{"TextB1", "2027"}, {"TextB2", "10"}, {"TextB3", "1"}}, "CommandB1");
    clickOn(w, "todaynday");
    clickOn(w, "CommandW1");
    clickOn(w, "lunarday");
    // The lists count from 0, so 11 is the twelfth month and 29 the thirtieth day, the pair that
    // the expected sentences name.
    control<QComboBox>(w, "ComboL2")->setCurrentIndex(11);
    control<QComboBox>(w, "ComboL3")->setCurrentIndex(29);
    clickOn(w, "CommandL2");
    calculate(w, {{"TextL4", "1990"}, {"TextL5", "9"}, {"TextL6", "20"}}, "CommandL3");
    // Asked otherwise since, but not answered.
    control<QComboBox>(w, "ComboL2")->setCurrentIndex(2);
    setBoxText(w, "TextL4", "2000");
    // The answers of the two panels that must not follow the working date, kept for comparison at
    // the end. The check below makes sure that they are answers and not two blanks.
    const QString daysToToday = textOf(w, "LabelB5");
    const QString todayOffset = textOf(w, "resultW");
    QVERIFY(!daysToToday.isEmpty() && !todayOffset.isEmpty());

    // Steps joined by "; " run one after another in the same window, so an answer that went blank
    // in one step can be seen to come back in the next.
    for (const QString &one : step.split("; ")) {
        if (one.startsWith("confirm ")) {
            const QStringList ymd = one.section(' ', 1).split('-');
            setIndependentDate(w, ymd[0].toInt(), ymd[1].toInt(), ymd[2].toInt());
        } else if (one == "refused 2027-2-30") {
            // 2027 has no 30 February. The refusal leaves the working date at 3 January, so both
            // answers have to stay as they were.
            setIndependentDate(w, 2027, 2, 30);
            QCOMPARE(messages->take(), QStringList{"日期非法|日期非法!"});
        } else if (one == "untick on 2027-2-5") {
            clock->setDate(CalendarDate::fromYmd(2027, 2, 5).value());
            clickOn(w, "CheckT1");
        } else if (one == "midnight") {
            // The independent date is in use, so the system's new day must not reach any of the
            // four answers.
            clock->setDate(CalendarDate::fromYmd(2027, 1, 4).value());
            clock->setTime(0, 0, 0);
            tick(w);
        }
    }
    QCOMPARE(textOf(w, "resultL"), next);
    QCOMPARE(textOf(w, "resultL2"), age);
    QCOMPARE(textOf(w, "LabelB5"), daysToToday);
    QCOMPARE(textOf(w, "resultW"), todayOffset);
}

void TestApp::independentDateRefused()
{
    MainWindow &w = *window;
    clickOn(w, "CheckT1");
    // Leading zeros are read as plain numbers. 30 February is then refused as a date, but the
    // boxes are left tidied to 2007, 2 and 30.
    setBoxText(w, "TextT1", "02007");
    setBoxText(w, "TextT2", "02");
    setBoxText(w, "TextT3", "030");
    clickOn(w, "CommandT2");
    QCOMPARE(messages->take(), QStringList{"日期非法|日期非法!"});
    QCOMPARE(textOf(w, "TextT1"), "2007");
    QCOMPARE(textOf(w, "TextT2"), "2");
    QCOMPARE(textOf(w, "TextT3"), "30");

    // An empty box and one that is not a number have messages of their own, different from the one
    // for a date that does not exist.
    setBoxText(w, "TextT3", "");
    clickOn(w, "CommandT2");
    QCOMPARE(messages->take(), QStringList{"输入非法|年、月、日、有空值，请检查！"});
    setBoxText(w, "TextT3", "x");
    clickOn(w, "CommandT2");
    QCOMPARE(messages->take(), QStringList{"输入非法|年、月、日必须是整数，请检查！"});

    // Still the date of start-up.
    setBoxText(w, "TextT2", "");
    // The holiday goes into the boxes only. The working date does not move until it is confirmed,
    // so the label and its hint still give 17 June.
    control<QAction>(w, "guoqing")->trigger();
    QCOMPARE(textOf(w, "TextT2"), "10");
    QTRY_COMPARE(textOf(w, "Labeldateform"), "6月17日");
    QTest::mouseMove(control(w, "Labeldateform"));
    QTRY_COMPARE(textOf(w, "tishi"), "本软件使用的时间是2007年6月17日");
}

void TestApp::helpBox()
{
    MainWindow &w = *window;
    clickOn(w, "CommandThelp");
    // takeShown() gives the icon, the buttons and the width besides the title and the text that
    // take() joins with "|".
    const QList<MessageRecorder::Shown> shown = messages->takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, "提示");
    QCOMPARE(shown[0].text,
             "如果您的系统时间不正确而且您不能修改或不愿修改，为了计算准确，请使用独立的日期！");
    QCOMPARE(shown[0].icon, QMessageBox::Information);
    QCOMPARE(shown[0].buttons, QStringList{"确定"});

    // Refusals carry no icon.
    clickOn(w, "somedaynday");
    setBoxText(w, "TextH1", "");
    clickOn(w, "CommandH1");
    const QList<MessageRecorder::Shown> refusal = messages->takeShown();
    QCOMPARE(refusal.size(), 1);
    QCOMPARE(refusal[0].icon, QMessageBox::NoIcon);
    QCOMPARE(refusal[0].buttons, QStringList{"确定"});
}

void TestApp::messageBoxesLeaveRoomForTheTitle()
{
    MainWindow &w = *window;
    clickOn(w, "someday");
    // The range begins with the year 100, so 99 is the nearest year outside it. The refusal is
    // just a few characters long, which makes a narrow box.
    calculate(w, {{"TextB1", "99"}}, "CommandB1");
    const QList<MessageRecorder::Shown> shown = messages->takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, "年份越界!");
    // Sized by its text alone, a box this short could cut off the title in its frame. The failure
    // message gives the width found.
    QVERIFY2(shown[0].width >= 260, qPrintable(QString::number(shown[0].width)));
}

void TestApp::hints_data()
{
    QTest::addColumn<QString>("panel"); // the selector that shows the control
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    QTest::newRow("opttime") << "opttime"
                             << "opttime"
                             << "显示系统当期日期及时间。";
    QTest::newRow("someday") << "opttime"
                             << "someday"
                             << "计算某年某月某日距离今天有多少天。";
    QTest::newRow("tosomeday") << "opttime"
                               << "tosomeday"
                               << "计算某年某月某日距离某年某月某日有多啊少天。";
    QTest::newRow("todaynday") << "opttime"
                               << "todaynday"
                               << "计算今天之后或之前n天是几月几日。";
    QTest::newRow("somedaynday") << "opttime"
                                 << "somedaynday"
                                 << "计算某年某月某日之后或之前n天是几月几日。";
    QTest::newRow("workday") << "opttime"
                             << "workday"
                             << "计算两个日期之间的工作日天数，或某日之后（前）第n个工作日。";
    QTest::newRow("about") << "opttime"
                           << "about"
                           << "关于本软件。";
    QTest::newRow("exit") << "opttime"
                          << "exit"
                          << "退出。";
    QTest::newRow("CheckT1") << "opttime"
                             << "CheckT1"
                             << "使用独立于系统时间的日期";
    QTest::newRow("CommandB1") << "someday"
                               << "CommandB1"
                               << "计算。";
    QTest::newRow("Label9") << "about"
                            << "Label9"
                            << "本软件的版权归 Orvalen 开发组所有。";
}

void TestApp::hints()
{
    QFETCH(QString, panel);
    QFETCH(QString, control);
    QFETCH(QString, hint);
    MainWindow &w = *window;
    clickOn(w, panel.toLatin1().constData());
    // The column's variable is called control as well and hides the helper of that name inside
    // this function, so the helper is reached through the global scope.
    QTest::mouseMove(::control(w, control.toLatin1().constData()));
    QTRY_COMPARE(textOf(w, "tishi"), hint);
}

void TestApp::hintlessControlsKeepTheHint()
{
    MainWindow &w = *window;
    // Neither of these two has a hint. CommandT2 beside them does, which the next step uses to
    // show that the hint line is not simply stuck.
    QTest::mouseMove(control(w, "TextT1"));
    QTest::mouseMove(control(w, "CommandThelp"));
    QCOMPARE(textOf(w, "tishi"), welcome);

    clickOn(w, "CheckT1");
    QTest::mouseMove(control(w, "CommandT2"));
    QTRY_COMPARE(textOf(w, "tishi"), "这是什么？");

    clickOn(w, "tosomeday");
    QTest::mouseMove(control(w, "exit"));
    QTRY_COMPARE(textOf(w, "tishi"), "退出。");
    // These are a button, a box, a picture, a frame and a label without hints. With the empty part
    // of the window after them, none may clear or replace the hint of the exit button.
    for (const char *other : {"CommandM1", "TextM1", "Image1", "FrameM", "LabelM1"})
        QTest::mouseMove(control(w, other));
    QTest::mouseMove(w.centralWidget(), QPoint(300, 320));
    QCOMPARE(textOf(w, "tishi"), "退出。");
}

void TestApp::disabledControlShowsItsHint()
{
    MainWindow &w = *window;
    // The button is greyed while the box is unticked, and hintlessControlsKeepTheHint() reads the
    // same hint with it enabled. The user can so learn what a greyed button is about.
    QVERIFY(!control(w, "CommandT2")->isEnabled());
    QTest::mouseMove(control(w, "CommandT2"));
    QTRY_COMPARE(textOf(w, "tishi"), "这是什么？");
}

void TestApp::workDateHint()
{
    MainWindow &w = *window;
    QTest::mouseMove(control(w, "Labeldateform"));
    QTRY_COMPARE(textOf(w, "tishi"), "本软件使用的时间是2007年6月17日");
    clickOn(w, "CheckT1");
    setBoxText(w, "TextT1", "2008");
    setBoxText(w, "TextT2", "2");
    setBoxText(w, "TextT3", "29");
    clickOn(w, "CommandT2");
    // The mouse already rests on the label from the first check, so it has to leave and come back
    // for the new date to be shown.
    QTest::mouseMove(control(w, "exit"));
    QTest::mouseMove(control(w, "Labeldateform"));
    QTRY_COMPARE(textOf(w, "tishi"), "本软件使用的时间是2008年2月29日");
}

void TestApp::aboutPanel()
{
    MainWindow &w = *window;
    clickOn(w, "about");
    QCOMPARE(textOf(w, "Label1"), "Orvalen");
    QCOMPARE(textOf(w, "Label10"), "1.2.1版");
    QCOMPARE(textOf(w, "Label3"), "2007年6月17日完成编译");
    QCOMPARE(textOf(w, "Label6"), "有任何问题请与作者联系！");
    QCOMPARE(textOf(w, "Label7"), "软件帮助主题＆官方主页：");
    const QFont title = control(w, "Label1")->font();
    QCOMPARE(title.families().value(0), "华文中宋");
    QCOMPARE(title.pointSizeF(), 26.25);
    QVERIFY(title.bold() && title.italic() && title.underline());
    auto *address = control<QLineEdit>(w, "Text1");
    QVERIFY(address->isReadOnly());
    QVERIFY(!address->hasFrame());
    QVERIFY(address->text().contains("example.org"));
    // The address is an ordinary read-only box made to look like a link, so its colour has to be
    // taken from the palette by hand. aboutLinkTakesThePalettesColour() follows it through palette
    // changes.
    QCOMPARE(address->palette().color(QPalette::Text), w.palette().color(QPalette::Link));
}

namespace {

// Light text on dark grey, with a dark blue selection.
QPalette darkPalette()
{
    // This constructor takes the button's colour first and the window's second, and derives the
    // others from them. The lines below then set those that the derived ones would not give.
    QPalette dark(QColor(0x42, 0x42, 0x42), QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Highlight, QColor(0x1d, 0x35, 0x5e));
    dark.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    return dark;
}

} // namespace

void TestApp::aboutLinkTakesThePalettesColour_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("application, before the window") << "application before";
    QTest::newRow("application, while the window runs") << "application after";
    QTest::newRow("window") << "window";
}

void TestApp::aboutLinkTakesThePalettesColour()
{
    QFETCH(QString, where);
    const QPalette original = QApplication::palette();
    // The application's palette is shared by all the tests. The guard puts it back on every way
    // out, also when a failed comparison returns early.
    const auto restore = qScopeGuard([&original] { QApplication::setPalette(original); });
    const QPalette dark = darkPalette();
    std::unique_ptr<TestWindow> darkTest;
    if (where == "application before") {
        QApplication::setPalette(dark);
        // init() has built the usual window already, under the original palette. The case of a
        // dark palette from the start needs a window made after the change.
        darkTest = std::make_unique<TestWindow>();
    }
    MainWindow &w = darkTest ? darkTest->window : *window;
    if (where == "application after")
        QApplication::setPalette(dark);
    else if (where == "window")
        w.setPalette(dark);
    clickOn(w, "about");
    // The application's palette reaches its windows by a posted event.
    const QWidget *link = control(w, "Text1");
    QTRY_COMPARE(link->palette().color(QPalette::Text), dark.color(QPalette::Link));
    // The box takes the button's colour as its background, not the palette's own colour for text
    // boxes, so it keeps blending in with the panel when the palette is dark.
    QCOMPARE(link->palette().color(QPalette::Base), dark.color(QPalette::Button));
}

void TestApp::disclaimer()
{
    MainWindow &w = *window;
    // The disclaimer stands in the holiday menu, which is greyed on the clock panel, so a panel
    // that takes holidays is opened first.
    clickOn(w, "someday");
    QVERIFY(holidayMenuEnabled(w));
    control<QAction>(w, "mianze")->trigger();
    const QList<MessageRecorder::Shown> shown = messages->takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, "免责声明");
    QCOMPARE(shown[0].icon, QMessageBox::Information);
    QCOMPARE(shown[0].text,
             "这里所述的节日名称、日期均来自网络，本软件及作者均不对该节日名称、日期的准确性负责，"
             "由节日名称、日期的错误所带来的问题与本软件及作者无关。如有疑问请自行输入");
    // The disclaimer shares a menu with the holidays but inserts nothing and calculates nothing.
    QCOMPARE(textOf(w, "LabelB5"), QString());
}

// Every caption, and the widest sentence each result label can show, fits its control.
void TestApp::captionsAreNotClipped()
{
    MainWindow &w = *window;
    // Every panel in view once, as its running text is fitted to the face when it comes into view.
    for (const PanelRow &row : panelTable())
        clickOn(w, row.selector);
    // The texts are chosen for their width and need not be true: 31 December 9999 is a Friday, but
    // stands here as a Wednesday. The zero-width spaces in the file's path mark where its line may
    // break, which changes how much room it needs.
    const QStringList clipped = clippedAtTheWidest(
        w,
        {
            {"LabelB5", "今天已经超过9999年12月31日3615900天"},
            {"resultM", "9999年12月31日在9999年12月30日之后3615900天"},
            {"resultW", "今天之后2147483647天是9999年12月31日  星期三"},
            {"resultH", "9999年12月31日  之前-2147483648天是\n9999年12月31日  星期三"},
            {"resultG", "2004年12月31日至2026年12月30日共8035天，其中工作日5493天，休息日2542天。"},
            {"resultB2", "相差9899年11个月30天（共516557周6天）"},
            {"resultM2", "相差9899年11个月30天（共516557周6天）"},
            {"LabelT5", "农历甲辰年闰腊月三十 冬至"},
            {"Labellunarform", "农历闰腊月三十"},
            {"lunarW", "农历甲辰年闰腊月三十，端午节、夏至"},
            {"lunarH", "农历甲辰年闰腊月三十，端午节、夏至"},
            {"lunarG", "农历甲辰年闰腊月三十，端午节、夏至"},
            {"LabelG6",
             "已把2100年的放假安排保存到~/\u200B.local/\u200Bshare/\u200Borvalen/"
             "\u200Bworkdays.tsv。"},
            {"resultL", "农历闰腊月三十下一次是2100年12月31日，星期三，还有384天。"},
            {"resultL2", "2100年12月31日出生（农历甲辰年闰腊月三十），今天周岁200岁，虚岁201岁。"},
        },
        // The widest of the import dialog's verdicts.
        QStringLiteral(
            "第十条（中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日）：2026年12月31日在放假"
            "期间，不能调休上班"));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

void TestApp::tabOrder_data()
{
    QTest::addColumn<QString>("selector");
    // The option button that an arrow key moves on from, or none: right to its neighbour, down
    // to the one under it.
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<QStringList>("order"); // reading order: row by row, left to right
    QTest::addColumn<QStringList>("messages");
    // From the panel's selector (of the selectors, as of a group of option buttons, Tab stops at
    // the one pressed) through the panel, each date entry's picker right after its day, to the
    // exit button and round to the selector.
    const auto cycle = [](const char *selector, const QStringList &panel) {
        // The selector stands at both ends, so the round has to close. A control that Tab reached
        // beyond the expected ones would shift all the names after it.
        return QStringList{selector} + panel + QStringList{"exit", selector};
    };
    QTest::newRow("FrameT") << "opttime"
                            << ""
                            << cycle("opttime",
                                     {"CheckT1", "CommandThelp", "TextT1", "TextT2", "TextT3",
                                      "TextT1Pick", "CommandT2"})
                            << QStringList{};
    QTest::newRow("FrameB") << "someday"
                            << ""
                            << cycle("someday",
                                     {"TextB1", "TextB2", "TextB3", "TextB1Pick", "CheckB1",
                                      "CommandB1"})
                            << QStringList{};
    // The two dates of the panel are kept apart because the option button in front of each one is
    // a Tab stop only while it is selected.
    const QStringList firstDate{"TextM1", "TextM2", "TextM3", "TextM1Pick", "CheckM"};
    const QStringList secondDate{"Text2M1", "Text2M2", "Text2M3", "Text2M1Pick", "CommandM1"};
    QTest::newRow("FrameM, first date")
        << "tosomeday"
        << "" << cycle("tosomeday", QStringList{"OptionM1"} + firstDate + secondDate)
        << QStringList{};
    // The arrow shows the box that says where holidays go now.
    QTest::newRow("FrameM, second date")
        << "tosomeday"
        << "OptionM1" << cycle("tosomeday", firstDate + QStringList{"OptionM2"} + secondDate)
        << QStringList{"提示|节日日期将只允许插入到第二个日期中。"};
    QTest::newRow("FrameW, before")
        << "todaynday"
        << "" << cycle("todaynday", {"TextW1", "OptionW1", "CheckW", "CommandW1"}) << QStringList{};
    QTest::newRow("FrameW, after")
        << "todaynday"
        << "OptionW1" << cycle("todaynday", {"TextW1", "OptionW2", "CheckW", "CommandW1"})
        << QStringList{};
    const QStringList offsetDate{"TextH1", "TextH2", "TextH3", "TextH1Pick", "CheckH"};
    QTest::newRow("FrameH, before")
        << "somedaynday"
        << "" << cycle("somedaynday", offsetDate + QStringList{"OptionH1", "TextH4", "CommandH1"})
        << QStringList{};
    QTest::newRow("FrameH, after")
        << "somedaynday"
        << "OptionH1"
        << cycle("somedaynday", offsetDate + QStringList{"OptionH2", "TextH4", "CommandH1"})
        << QStringList{};
    // Each date's picker follows its day, as on the other panels, although its name comes from the
    // box with the year.
    const QStringList workdayDates{"TextG1",  "TextG2",  "TextG3",  "TextG1Pick",
                                   "Text2G1", "Text2G2", "Text2G3", "Text2G1Pick"};
    const QStringList workdayButtons{"TextG4", "CommandG1", "CommandG2", "CommandG3"};
    QTest::newRow("FrameG, after")
        << "workday"
        << ""
        << cycle("workday",
                 QStringList{"CommandG4"} + workdayDates + QStringList{"OptionG1"} + workdayButtons)
        << QStringList{};
    QTest::newRow("FrameG, before")
        << "workday"
        << "OptionG1"
        << cycle("workday",
                 QStringList{"CommandG4"} + workdayDates + QStringList{"OptionG2"} + workdayButtons)
        << QStringList{};
    QTest::newRow("FrameL") << "lunarday"
                            << ""
                            << cycle("lunarday",
                                     {"TextL1", "ComboL2", "CheckL1", "ComboL3", "CommandL1",
                                      "CommandL2", "TextL4", "TextL5", "TextL6", "TextL4Pick",
                                      "CommandL3", "CommandL4"})
                            << QStringList{};
    QTest::newRow("FrameA") << "about"
                            << "" << cycle("about", {"Text1"}) << QStringList{};
}

// Tab runs through a panel in reading order, whichever option button of a pair is selected; of a
// group of option buttons only the selected one takes the focus, as usual.
void TestApp::tabOrder()
{
    QFETCH(QString, selector);
    QFETCH(QString, arrow);
    QFETCH(QStringList, order);
    QFETCH(QStringList, messages);
    MainWindow &w = *window;
    clickOn(w, selector.toLatin1().constData());
    // The date's boxes are greyed until the box is ticked, and Tab passes over greyed controls, so
    // the whole order can only be seen with it ticked.
    if (selector == "opttime")
        clickOn(w, "CheckT1");
    if (!arrow.isEmpty()) {
        control(w, arrow.toLatin1().constData())->setFocus(Qt::TabFocusReason);
        // The second option of this one pair lies below the first, and in the other pairs beside
        // it, so the arrow key differs.
        QTest::keyClick(QApplication::focusWidget(),
                        arrow == "OptionM1" ? Qt::Key_Down : Qt::Key_Right);
        // The arrow has to move the selection and not just the focus. Otherwise the round would be
        // checked with the first option selected once more.
        QVERIFY(!control<QRadioButton>(w, arrow.toLatin1().constData())->isChecked());
        // The offscreen platform gives the activation back to no window after a message box.
        w.activateWindow();
        QTRY_VERIFY(w.isActiveWindow());
    }
    // The local list of expected messages hides the recorder of the same name, which is therefore
    // reached through this.
    QCOMPARE(this->messages->take(), messages);
    control(w, order.front().toLatin1().constData())->setFocus(Qt::TabFocusReason);
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, order);
    // And back.
    for (qsizetype i = order.size() - 2; i >= 0; --i) {
        // The focus is on the last name, the selector again, so the first step back must reach the
        // one before it. The walk ends at the first name.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }
}

// there is something to save, and the text box lets Tab go on rather than take it.
void TestApp::importDialogTabOrder()
{
    MainWindow &w = *window;
    control<QAction>(w, "menuimport")->trigger();
    auto *dialog = control<QDialog>(w, "importdialog");
    QTRY_VERIFY(dialog->isActiveWindow());
    // The count includes the box it starts from, so visited(5) presses Tab four times and a full
    // round ends with the name it began with.
    const auto visited = [dialog](int steps) {
        control(*dialog, "TextI1")->setFocus(Qt::TabFocusReason);
        QStringList names{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            names << QApplication::focusWidget()->objectName();
        }
        return names;
    };
    // With nothing pasted, the verdict and the save button are no Tab stops, so the round is two
    // shorter than the one below.
    QCOMPARE(visited(5), (QStringList{"TextI1", "CommandI1", "TextI2", "CommandI3", "TextI1"}));
    control<QPlainTextEdit>(*dialog, "TextI1")
        ->setPlainText(
            "国务院办公厅关于2026年部分节假日安排的通知\n"
            "一、元旦：1月1日（周四）至3日（周六）放假调休，共3天。1月4日（周日）上班。");
    QCOMPARE(visited(7),
             (QStringList{"TextI1", "CommandI1", "TextI2", "LabelI3", "CommandI2", "CommandI3",
                          "TextI1"}));
    // A text box may take Tab as a character to type. Two rounds have passed through this one, and
    // neither may have left a tab in it.
    QCOMPARE(control<QPlainTextEdit>(*dialog, "TextI1")->toPlainText().count('\t'), 0);
    dialog->reject();
}

void TestApp::accessibleNames()
{
    MainWindow &w = *window;
    const std::pair<const char *, const char *> names[] = {
        {"TextT1", "独立的日期 年"}, {"TextT3", "独立的日期 日"}, {"TextB1", "日期 年"},
        {"TextB2", "日期 月"},       {"TextM1", "第一个日期 年"}, {"Text2M3", "第二个日期 日"},
        {"TextW1", "天数"},          {"TextH3", "日期 日"},       {"TextH4", "天数"},
        {"TextL1", "农历年份"},      {"TextL4", "出生日期 年"},   {"Text1", "官方主页"},
    };
    for (const auto &[box, name] : names) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control(w, box));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(name));
    }
    // A result has no name while it is empty, so an answer is needed before its name can be
    // compared.
    clickOn(w, "somedaynday");
    clickOn(w, "CommandH1");
    QAccessibleInterface *result = QAccessible::queryAccessibleInterface(control(w, "resultH"));
    QCOMPARE(result->role(), QAccessible::StaticText);
    QCOMPARE(result->text(QAccessible::Name), textOf(w, "resultH"));
    // The name is the answer itself, so the description is where a user hears what kind of text it
    // is.
    QCOMPARE(result->text(QAccessible::Description), "计算结果");
}

// What a screen reader says of each control: its name, without access keys, and the hint as its
// description where the hint speaks of it.
void TestApp::controlsSayWhatTheyAre()
{
    MainWindow &w = *window;
    const std::pair<const char *, const char *> names[] = {
        {"opttime", "系统当前时间"},
        {"lunarday", "农历日期换算"},
        {"exit", "退出"},
        {"CommandThelp", "帮助"},
        {"LabelT4", "星期日"},
        {"OptionM1", "节日插入第一个日期"},
        {"OptionM2", "节日插入第二个日期"},
        {"ComboL2", "农历月"},
        {"ComboL3", "农历日"},
        {"TextM1Pick", "选择第一个日期"},
    };
    for (const auto &[name, spoken] : names) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control(w, name));
        QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(spoken));
    }
    // The label still shows its trailing blank. Only the spoken name is trimmed, so the two must
    // not be taken from the same string unchanged.
    QCOMPARE(textOf(w, "LabelT4"), "星期日 ");
    const std::pair<const char *, const char *> descriptions[] = {
        {"someday", "计算某年某月某日距离今天有多少天。"},
        {"exit", "退出。"},
        {"CheckT1", "使用独立于系统时间的日期"},
        {"CommandB1", "计算。"},
        {"TextB1Pick", "打开月历，从中选择日期。"},
        // Its hint asks what the help button beside it is for.
        {"CommandT2", ""},
    };
    for (const auto &[name, description] : descriptions) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control(w, name));
        QCOMPARE(accessible->text(QAccessible::Description), QString::fromUtf8(description));
    }
    // The lists above name a few controls exactly. This goes over the window's controls in
    // general, and the failure message lists those found wrongly named.
    const QStringList misnamed = misnamedControlsEverywhere(w);
    QVERIFY2(misnamed.isEmpty(), qPrintable(misnamed.join(QStringLiteral("; "))));
    QCOMPARE(messages->take().size(), 0);
}

// The verdict under the list is spoken after 识别 or a paste, not at every key typed; Tab reaches
// it, so that a keyboard user learns why 保存 is greyed.
void TestApp::importVerdictIsAnnounced()
{
    MainWindow &w = *window;
    control<QAction>(w, "menuimport")->trigger();
    auto *dialog = control<QDialog>(w, "importdialog");
    QTRY_VERIFY(dialog->isActiveWindow());
    auto *text = control<QPlainTextEdit>(*dialog, "TextI1");
    text->setFocus(Qt::TabFocusReason);
    // A single letter gives a verdict too, but the focus has to stay in the text, or typing would
    // be broken off after each key.
    QTest::keyClicks(text, "x");
    QCOMPARE(QApplication::focusWidget(), text);
    const QString cannotRead = textOf(*dialog, "LabelI3");
    QVERIFY(!cannotRead.isEmpty());

    // The access key of 识别 asks for the verdict, so now the focus moves to it and its text becomes
    // what is spoken.
    QTest::keyClick(dialog, Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), "LabelI3");
    QCOMPARE(
        QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name),
        cannotRead);
    // Nothing in "x" can be saved, so the button is greyed and the focused verdict is what
    // explains it.
    QVERIFY(!control(*dialog, "CommandI2")->isEnabled());

    text->setFocus(Qt::TabFocusReason);
    // Selecting everything first makes the paste replace the "x" instead of adding to it.
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(
        "国务院办公厅关于2026年部分节假日安排的通知\n"
        "一、元旦：1月1日（周四）至3日（周六）放假调休，共3天。1月4日（周日）上班。");
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), "LabelI3");
    QCOMPARE(textOf(*dialog, "LabelI3"), "与本软件已有的安排相同");
    // Arrangements equal to those already known can still be saved, so the button after the
    // verdict is enabled and Tab stops at it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), "CommandI2");
    dialog->reject();
}

void TestApp::resultsCanBeCopied()
{
    MainWindow &w = *window;
    clickOn(w, "todaynday");
    clickOn(w, "CommandW1");
    auto *result = control<ResultLabel>(w, "resultW");
    const QString sentence = result->text();
    QVERIFY(!sentence.isEmpty());
    // Drag across the whole sentence, then Ctrl+C.
    QGuiApplication::clipboard()->clear();
    // The press near the top left corner and the release at the bottom right one take in the whole
    // label, so the selection does not depend on how wide the characters are.
    QTest::mousePress(result, Qt::LeftButton, {}, QPoint(1, 2));
    QTest::mouseMove(result, QPoint(result->width() - 1, result->height() - 1));
    QTest::mouseRelease(result, Qt::LeftButton, {},
                        QPoint(result->width() - 1, result->height() - 1));
    QCOMPARE(result->selectedLines(), sentence);
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), sentence);
    // Selecting and copying must leave the shown answer as it was.
    QCOMPARE(result->text(), sentence);
}

// The widest answer of each kind, "|" marking where a line of it may end: after "，" or "；",
// before a date or a bracket, at a blank outside a date, and after a line feed.
void TestApp::resultsBreakBetweenPhrases_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("marked");
    QTest::newRow("days to today") << "LabelB5"
                                   << "今天距离|9999年12月31日还有3615900天";
    QTest::newRow("days since") << "LabelB5"
                                << "今天已经超过|9999年12月31日3615900天";
    QTest::newRow("span to today") << "resultB2"
                                   << "相差9899年11个月30天|（共516557周6天）";
    QTest::newRow("days between") << "resultM"
                                  << "9999年12月31日在|9999年12月30日之后3615900天";
    QTest::newRow("span between") << "resultM2"
                                  << "相差9899年11个月30天|（共516557周6天）";
    QTest::newRow("today plus days") << "resultW"
                                     << "今天之后2147483647天是|9999年12月31日  |星期三";
    QTest::newRow("a date plus days")
        << "resultH"
        << "9999年12月31日  |之前-2147483648天是\n|9999年12月31日  |星期三";
    QTest::newRow("working days counted")
        << "resultG"
        << "2004年12月31日至|2026年12月30日共8035天，|其中工作日5493天，|休息日2542天。";
    QTest::newRow("a made-up working day")
        << "resultG"
        << "2015年9月6日是工作日|（抗战胜利70周年纪念日调休上班）。";
    QTest::newRow("a day off") << "resultG"
                               << "2015年9月3日是休息日|（抗战胜利70周年纪念日）。";
    QTest::newRow("a statutory holiday") << "resultG"
                                         << "2015年9月3日是休息日|（抗战胜利70周年纪念日，|"
                                            "法定节假日）。";
    QTest::newRow("statutory holidays counted, computed years")
        << "resultG2"
        << "休息日中有法定节假日9天|（元旦1天、|春节4天、|清明节1天、|劳动节2天、|端午节1天）。\n|"
           "其中2028年尚无官方放假安排，|按现行放假办法推算，|仅供参考。";
    QTest::newRow("statutory holidays counted, a date of two festivals")
        << "resultG2"
        << "休息日中有法定节假日39天|（元旦4天、|春节12天、|清明节3天、|劳动节6天、|端午节3天、|"
           "国庆节9天、|中秋节3天，|其中1天既是中秋节又是国庆节）。";
    QTest::newRow("working day found")
        << "resultG"
        << "9999年12月31日之前第2147483647个工作日是|9999年12月30日，|星期四。";
    QTest::newRow("lunar line today plus days") << "lunarW"
                                                << "农历甲辰年闰腊月三十，|端午节、夏至";
    QTest::newRow("lunar line a date plus days") << "lunarH"
                                                 << "农历甲辰年闰腊月三十，|端午节、夏至";
    QTest::newRow("lunar line working day") << "lunarG"
                                            << "农历甲辰年闰腊月三十，|端午节、夏至";
}

// A Chinese text may break between any two characters: a result breaks only between phrases.
void TestApp::resultsBreakBetweenPhrases()
{
    QFETCH(QString, label);
    QFETCH(QString, marked);
    // The helper gives an empty string when the breaks are right and otherwise a text to report,
    // so the comparison prints what is wrong.
    QCOMPARE(misbrokenAnswer(*window, label.toLatin1().constData(), marked), QString());
}

void TestApp::answerIsCopied_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QStringList>("boxes"); // name=text
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("answer");
    QTest::newRow("from a box") << "somedaynday" << QStringList{} << "CommandH1"
                                << "TextH4"
                                << "2007年1月1日  之前1天是\n2006年12月31日  星期日\n"
                                   "农历丙戌年冬月十二";
    // The answer has two lines from two labels. From 1 January to 17 June are 5 months and 16
    // days, and the 167 days are 23 weeks of 7 and 6 over.
    QTest::newRow("from a button") << "someday" << QStringList{} << "CommandB1"
                                   << "CommandB1"
                                   << "今天已经超过2007年1月1日167天\n相差5个月16天（共23周6天）";
    QTest::newRow("from a result") << "todaynday" << QStringList{} << "CommandW1"
                                   << "resultW"
                                   << "今天之前1天是2007年6月16日  星期六\n农历丁亥年五月初二";
    QTest::newRow("from a selector") << "tosomeday" << QStringList{} << "CommandM1"
                                     << "tosomeday"
                                     << "2007年1月1日在2007年12月31日之前364天\n"
                                        "相差11个月30天（共52周）";
    // Over several days the lunar line is empty, and so is no line of the answer.
    QTest::newRow("an empty line left out")
        << "workday" << QStringList{"TextG1=2024",  "TextG2=9",   "TextG3=30",
                                    "Text2G1=2024", "Text2G2=10", "Text2G3=8"}
        << "CommandG1"
        << "Text2G3"
        << "2024年9月30日至2024年10月8日共9天，其中工作日2天，休息日7天。\n"
           "休息日中有法定节假日3天（国庆节3天）。";
}

// Where nothing is selected, Ctrl+C copies every line of the answer in view, in order.
void TestApp::answerIsCopied()
{
    QFETCH(QString, selector);
    QFETCH(QStringList, boxes);
    QFETCH(QString, button);
    QFETCH(QString, focus);
    QFETCH(QString, answer);
    MainWindow &w = *window;
    clickOn(w, selector.toLatin1().constData());
    // Each entry is a box's name and its new text around an equals sign: "TextG2=9" puts 9 into
    // TextG2. The other rows leave the boxes as the window filled them.
    for (const QString &box : boxes)
        setBoxText(w, box.section('=', 0, 0).toLatin1().constData(), box.section('=', 1));
    clickOn(w, button.toLatin1().constData());
    // The click may have moved the focus, so it is set again to the control under test. The line
    // below makes sure that it went there, since a hidden or greyed control would not take it.
    control(w, focus.toLatin1().constData())->setFocus();
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // A known text goes in first, so a Ctrl+C that did nothing would be seen as "before" and not
    // as an earlier copy of the same answer.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), answer);
}

// What is selected is copied, in a box as in a result.
void TestApp::selectionIsCopied()
{
    MainWindow &w = *window;
    clickOn(w, "somedaynday");
    clickOn(w, "CommandH1");
    auto *box = control<QLineEdit>(w, "TextH1");
    box->setFocus();
    // The first three characters of 2007, a part that could not be mistaken for the whole box or
    // for the answer.
    box->setSelection(0, 3);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), "200");

    // From the middle of the first line to the middle of the second, across the line feed.
    auto *result = control<ResultLabel>(w, "resultH");
    QTest::mousePress(result, Qt::LeftButton, {}, QPoint(result->width() / 2, 5));
    QTest::mouseRelease(result, Qt::LeftButton, {}, QPoint(result->width() / 2, 25));
    QCOMPARE(QApplication::focusWidget(), result);
    // Of the box and the result only one may have a selection, or it would be unclear which of
    // them Ctrl+C copies.
    QVERIFY(!box->hasSelectedText());
    const QString selected = result->selectedLines();
    // The heights 5 and 25 should fall into the first and the second line. The line feed in the
    // selection shows that they did, and the length shows that a good part was left out at the
    // ends.
    QVERIFY2(selected.contains('\n') && selected.size() < result->text().size() - 4,
             qPrintable(selected));
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), selected);
    QCOMPARE(textOf(w, "resultH"), "2007年1月1日  之前1天是\n2006年12月31日  星期日");

    // A new answer, here by Enter while the result has the focus, comes with nothing selected.
    setBoxText(w, "TextH4", "2");
    QTest::keyClick(result, Qt::Key_Return);
    QCOMPARE(textOf(w, "resultH"), "2007年1月1日  之前2天是\n2006年12月30日  星期六");
    // A selection left from the old answer would point into the new one at places that mean
    // nothing. With none, Ctrl+C takes the whole answer again, with its lunar line.
    QVERIFY(!result->hasSelection());
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             "2007年1月1日  之前2天是\n2006年12月30日  星期六\n农历丙戌年冬月十一");

    // Elsewhere the selection goes.
    result->selectAll();
    box->setFocus();
    QVERIFY(!result->hasSelection());
}

// A result's own menu: 复制 copies all of it, also where part of it is selected; 全选 selects all
// of it.
void TestApp::resultContextMenu()
{
    MainWindow &w = *window;
    clickOn(w, "somedaynday");
    clickOn(w, "CommandH1");
    auto *result = control<ResultLabel>(w, "resultH");
    const auto openMenu = [result]() -> QMenu * {
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5),
                                     result->mapToGlobal(QPoint(5, 5)));
        // The menu stays open after the event has been handled, so it can be picked up as the
        // active popup. Anything else there, or nothing, gives null, which the callers check.
        QApplication::sendEvent(result, &rightClick);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    };
    const auto item = [](QMenu *menu, const char *text) {
        for (QAction *action : menu->actions()) {
            if (action->text() == QString::fromUtf8(text))
                return action;
        }
        // Ends the whole program, so the function needs no value to return here and a caller never
        // gets a null item.
        qFatal("no item %s", text);
    };
    QMenu *menu = openMenu();
    QVERIFY(menu);
    QStringList items;
    for (const QAction *action : menu->actions())
        items << action->text();
    QCOMPARE(items, (QStringList{"复制", "全选"}));
    QGuiApplication::clipboard()->clear();
    item(menu, "复制")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), textOf(w, "resultH"));
    item(menu, "全选")->trigger();
    // Triggering an item from code does not close the menu as a click would, so it is closed by
    // hand before the result is looked at.
    menu->close();
    QCOMPARE(result->selectedLines(), textOf(w, "resultH"));

    // The first four characters are the year. Copying from the menu has to give the whole answer
    // all the same, and has to leave these four selected.
    result->select(0, 4);
    menu = openMenu();
    QVERIFY(menu);
    QGuiApplication::clipboard()->clear();
    item(menu, "复制")->trigger();
    menu->close();
    QCOMPARE(QGuiApplication::clipboard()->text(), textOf(w, "resultH"));
    QCOMPARE(result->selectedLines(), "2007");
}

void TestApp::menusByKeyboard()
{
    MainWindow &w = *window;
    QTest::keyClick(&w, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() == control(w, "calc"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return); // the second item
    QTRY_COMPARE(visiblePanel(w), "FrameM");

    // The box gets a text that no holiday would give, so the 1 found later can only come from the
    // menu.
    setBoxText(w, "TextM2", "x");
    QTest::keyClick(&w, Qt::Key_I, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() == control(w, "fastval"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right); // into 1月
    QTRY_VERIFY(QApplication::activePopupWidget() == control(w, "monthmenu1"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    // The first holiday of January puts its month into the first date, which is where holidays go
    // until the other option is selected.
    QTRY_COMPARE(textOf(w, "TextM2"), "1");
    // Choosing an item in the inner menu has to close the outer one too, or the window would stay
    // blocked by it.
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

// Every sentence, refusal and caption the walk brings up has its numbers and values filled in.
void TestApp::randomWalkLeavesNoPlaceholder()
{
    walkAtRandom(*test, 20070617, 600);
}

void TestApp::randomWalkFromTheEndsOfInt_data()
{
    // The two ends of a 32-bit int. One more than the largest, or one less than the smallest, no
    // longer fits, so a sum or a change of sign made without a check would go wrong from these.
    QTest::addColumn<QString>("first"); // in every box as the walk starts
    QTest::newRow("the largest") << "2147483647";
    QTest::newRow("the smallest") << "-2147483648";
}

// The walk types numbers next to what the boxes first hold, past the ends of int too.
void TestApp::randomWalkFromTheEndsOfInt()
{
    QFETCH(QString, first);
    // The boxes of the hidden panels are filled as well, as the walk may open any of them later.
    // It is shorter than the one above, as it runs once for each end.
    for (QLineEdit *box : test->window.findChildren<QLineEdit *>())
        box->setText(first);
    walkAtRandom(*test, 20070617, 300);
}

void TestApp::endsTheProgram_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("exit button") << "button";
    QTest::newRow("Alt+Q") << "alt-q";
    QTest::newRow("menu command") << "menu";
    QTest::newRow("title-bar close") << "close";
}

// Each way out runs in a program of its own, which must end by itself with status 0.
void TestApp::endsTheProgram()
{
    QFETCH(QString, route);
    QProcess program;
    // The child is this same program, which main() sends to runUntilEnded() on seeing --end-by. A
    // way out taken in this process would end the tests themselves.
    program.start(QCoreApplication::applicationFilePath(), {"--end-by", route});
    // The wait is longer than the ten seconds after which the child gives up by itself. A route
    // that fails is so reported by the child's status 3 and not by a bare timeout.
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // Status 2 means that the child's window did not become active, and 3 that the route did not
    // end the program in time.
    QCOMPARE(program.exitCode(), 0);
}

namespace {

// Runs a plain window in the child process, without a recorder, and returns the status that main()
// hands to the system. No translation is installed on this path, so the routes find things by
// object name or by key.
int runUntilEnded(const QString &route)
{
    const FakeClock clock;
    MainWindow window(clock);
    if (!showActive(window))
        return 2;
    // Leaves the start-up panel first, so that the program is ended from a panel where a
    // calculation has the default button.
    QTest::mouseClick(control<QAbstractButton>(window, "somedaynday"), Qt::LeftButton);
    // The route is taken once the event loop runs. Ending the program before exec() has started
    // would have no effect, and the loop would then go on.
    QTimer::singleShot(0, &window, [&] {
        if (route == "button") {
            clickOn(window, "exit");
        } else if (route == "alt-q") {
            QTest::keyClick(&window, Qt::Key_Q, Qt::AltModifier);
        } else if (route == "menu") {
            QMenuBar *bar = window.menuBar();
            QAction *quit = control<QAction>(window, "menuquit");
            // The entry stands in the menu bar itself, so it has no widget to click and its place
            // is asked of the bar.
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(quit).center());
        } else {
            window.close();
        }
    });
    // A route that does not end the program fails the test instead of hanging it.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(3); });
    // Returns 0 when a route ends the loop in the ordinary way.
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Has to be looked at before the tests run, as the test library reads the arguments itself and
    // would not know this one.
    if (argc == 3 && qstrcmp(argv[1], "--end-by") == 0)
        return runUntilEnded(QString::fromLatin1(argv[2]));
    // The tests compare Chinese sentences, so the texts are installed before the first window is
    // built.
    installTranslations(application, Language::Chinese);
    // Made after the application and so destroyed before it. A window left over by a failed
    // cleanup() thus goes while the application still exists.
    TestApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app.moc"
