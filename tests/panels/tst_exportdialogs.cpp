/*
 * Drives the two calendar export dialogs, one for holidays and one for a lunar date, through a
 * real main window and reads back the .ics files they write. A test makes a window in its row's
 * language with windowIn, opens a dialog with openExport or openLunarExport, clicks its export
 * button and checks the label, the suggested name and the file, or the refusal. Both openers hand
 * the dialog the shared Chooser, which answers with a path set by the test and records the
 * suggested name. The temporary folder lasts for the whole run, while cleanup drops the window and
 * empties the chooser after each row, and fails a row that left a message unread.
 */
#include "panels/exportdialog.h"
#include "panels/lunarexportdialog.h"
#include "tests/support/windowtest.h"
#include "widgets/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// addColumn<Language> and QFETCH carry the language column through Qt's meta-type system, to which
// this makes the enumeration known.
Q_DECLARE_METATYPE(Language)

namespace {

// The files a dialog asked for, by the name it suggested, and the one it is given.
struct Chooser
{
    // Read when the dialog asks for a file, not when choose() is called, so a test may set it
    // before or after it opens the dialog, as long as the export button has not been clicked.
    QString answer;
    QStringList suggested;

    // The function returned holds this object's address, so the Chooser has to outlive the dialogs
    // it is given to. The fixture keeps one Chooser for all tests and resets it by assignment,
    // which leaves the address valid.
    ChooseFile choose()
    {
        return [this](QWidget *, const QString &name) {
            suggested << name;
            return answer;
        };
    }
};

// The controls Tab visits from the first on, the first included; empty where the dialog does
// not become the active window.
QStringList tabOrder(QDialog &dialog, const char *first, int steps)
{
    // No widget has the focus while none of the program's windows is active, and the lines below
    // use focusWidget() unchecked, so activation is waited for first.
    if (!QTest::qWaitFor([&dialog] { return dialog.isActiveWindow(); }))
        return {};
    control(dialog, first)->setFocus(Qt::TabFocusReason);
    QStringList names{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < steps; ++i) {
        // Each Tab goes to whatever has the focus at that moment, so the walk follows the dialog's
        // own chain. With one step more than there are stops the list closes on itself: 7 steps
        // over six controls end on the first name again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        names << QApplication::focusWidget()->objectName();
    }
    return names;
}

// The file's events, each its SUMMARY, unfolded.
QStringList summaries(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList found;
    // iCalendar folds a long line with CR LF and a blank, so those three bytes are taken out
    // before the text is split. Working on bytes also rejoins a character folded in its middle.
    // Splitting at LF leaves a CR at the end of a line, which trimmed() removes once the eight
    // bytes of "SUMMARY:" are cut off. Escapes such as a backslash before a comma stay in.
    for (const QByteArray &line : file.readAll().replace("\r\n ", "").split('\n')) {
        if (line.startsWith("SUMMARY:"))
            found << QString::fromUtf8(line.mid(8).trimmed());
    }
    return found;
}

} // namespace

class TestExportDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void builtWhenFirstOpened();
    void holidayExport_data();
    void holidayExport();
    void holidayRefusals_data();
    void holidayRefusals();
    void unwritableFile_data();
    void unwritableFile();
    void lunarExport_data();
    void lunarExport();
    void lunarRefusals_data();
    void lunarRefusals();
    void lunarFileName_data();
    void lunarFileName();
    void placesAndTabOrder_data();
    void placesAndTabOrder();

private:
    // Replaces the window by one built in the given language; false where it could not be shown as
    // the active window.
    bool windowIn(Language language);
    ExportDialog *openExport(const char *opener = "CommandG4");
    LunarExportDialog *openLunarExport();

    // Shared by all rows and removed at the end of the run. Since files outlive a row, the export
    // tests delete their target before they export to it.
    QTemporaryDir folder;
    // Null until windowIn has been called and again after cleanup.
    std::unique_ptr<TestWindow> test;
    Chooser chooser;
};

void TestExportDialogs::initTestCase()
{
    QVERIFY(folder.isValid());
    // The data folder is a path no test here creates, so arrangements kept by whoever runs the
    // tests cannot change the day counts the rows expect.
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath("data")));
}

void TestExportDialogs::cleanup()
{
    // There is no window if a test stopped before windowIn, as unwritableFile may. A failed
    // comparison leaves this function at once, and the window then stays until the next windowIn
    // drops it.
    if (test)
        QCOMPARE(test->messages.take(), QStringList());
    test.reset();
    // Done after the window is gone, and with it the dialogs that call into the chooser, so that
    // the next row starts with no answer and no recorded names.
    chooser = {};
}

bool TestExportDialogs::windowIn(Language language)
{
    // The old window goes before the language changes and the new one is built after it, so that
    // all its texts are made in the row's language.
    test.reset();
    installTranslations(*QCoreApplication::instance(), language);
    test = std::make_unique<TestWindow>();
    return showActive(test->window);
}

// Presses the given button on the working-day panel, or triggers the menu's item where that is the
// opener, and looks the dialog up by its object name. Returns null unless the dialog is there and
// visible, so callers check the result before they use it.
ExportDialog *TestExportDialogs::openExport(const char *opener)
{
    MainWindow &w = test->window;
    // The menu's item is triggered from whatever panel is shown, while the button needs the
    // working-day panel brought up first.
    if (QByteArray(opener) == "menuexport") {
        control<QAction>(w, opener)->trigger();
    } else {
        clickOn(w, "workday");
        clickOn(w, opener);
    }
    auto *dialog = w.findChild<ExportDialog *>(QStringLiteral("exportdialog"));
    if (!dialog || !dialog->isVisible())
        return nullptr;
    // Set at each opening; it gives the test its say in the file chosen and its record of the name
    // suggested.
    dialog->setChooseFile(chooser.choose());
    return dialog;
}

// Expects the lunar panel to be shown already, since callers set a date there first. Like
// openExport it returns null for a dialog that is missing or hidden.
LunarExportDialog *TestExportDialogs::openLunarExport()
{
    MainWindow &w = test->window;
    clickOn(w, "CommandL4");
    auto *dialog = w.findChild<LunarExportDialog *>(QStringLiteral("lunarexportdialog"));
    if (!dialog || !dialog->isVisible())
        return nullptr;
    dialog->setChooseFile(chooser.choose());
    return dialog;
}

void TestExportDialogs::builtWhenFirstOpened()
{
    QVERIFY(windowIn(Language::Chinese));
    MainWindow &w = test->window;
    // Neither dialog exists after start-up; the first opening makes it.
    QVERIFY(!w.findChild<QDialog *>(QStringLiteral("exportdialog")));
    QVERIFY(!w.findChild<QDialog *>(QStringLiteral("lunarexportdialog")));
    QPointer<QDialog> dialog = openExport();
    QVERIFY(dialog);
    // Esc closes it; it is kept and opened afresh.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    // Typed while the dialog is hidden. The second opening has to return the same object and still
    // show 2007, the year of the test clock's date, in place of 2030.
    setBoxText(*dialog, "TextE1", "2030");
    QCOMPARE(openExport(), dialog.data());
    QCOMPARE(textOf(*dialog, "TextE1"), "2007");
    dialog->reject();
}

// The years exported are 2027, which is published, and 2028, which is computed. Index 0 of the
// list exports both kinds, 1 the days off and 2 the make-up days. Computed years in, that is 59
// days off and 10 make-up days, 69 together; published years only, the make-up days are 5. The
// first and last summaries show that the events run by date from one year into the next.
void TestExportDialogs::holidayExport_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QByteArray>("opener");
    QTest::addColumn<int>("kinds"); // ComboE3's index
    QTest::addColumn<bool>("computed");
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("saved"); // %1: the file
    QTest::addColumn<QString>("firstSummary");
    QTest::addColumn<QString>("lastSummary");

    QTest::newRow("both, from the button")
        << Language::Chinese << QByteArray("CommandG4") << 0 << true << "放假安排2027-2028.ics"
        << "已保存到%1，共69天。"
        << "元旦（休）"
        << "国庆节（休）（推算）";
    QTest::newRow("days off, from the menu")
        << Language::Chinese << QByteArray("menuexport") << 1 << true << "放假安排2027-2028.ics"
        << "已保存到%1，共59天。"
        << "元旦（休）"
        << "国庆节（休）（推算）";
    QTest::newRow("make-up days, published only")
        << Language::Chinese << QByteArray("CommandG4") << 2 << false << "放假安排2027-2028.ics"
        << "已保存到%1，共5天。"
        << "春节（班）"
        << "国庆节（班）";
    // iCalendar escapes a comma in a text with a backslash, and summaries() does not undo it, so
    // the expected summary carries the backslash too.
    QTest::newRow("both, English")
        << Language::English << QByteArray("CommandG4") << 0 << true << "Holidays 2027-2028.ics"
        << "Saved to %1: 69 days."
        << "New Year’s Day (day off)"
        << "National Day (day off\\, estimated)";
}

void TestExportDialogs::holidayExport()
{
    QFETCH(Language, language);
    QFETCH(QByteArray, opener);
    QFETCH(int, kinds);
    QFETCH(bool, computed);
    QFETCH(QString, suggested);
    QFETCH(QString, saved);
    QFETCH(QString, firstSummary);
    QFETCH(QString, lastSummary);

    QVERIFY(windowIn(language));
    // Has to come before the dialog is opened, which takes its two years from the working date.
    setIndependentDate(test->window, 2027, 3, 1);
    chooser.answer = folder.filePath("holidays.ics");
    // A file left by the row before would hide an export that wrote nothing.
    QFile::remove(chooser.answer);
    ExportDialog *dialog = openExport(opener);
    QVERIFY(dialog);
    // The working date's year and the next, every day, the computed years too.
    QCOMPARE(textOf(*dialog, "TextE1"), "2027");
    QCOMPARE(textOf(*dialog, "TextE2"), "2028");
    QCOMPARE(control<QComboBox>(*dialog, "ComboE3")->currentIndex(), 0);
    QVERIFY(control<QCheckBox>(*dialog, "CheckE4")->isChecked());
    QVERIFY(textOf(*dialog, "LabelE4").isEmpty());

    control<QComboBox>(*dialog, "ComboE3")->setCurrentIndex(kinds);
    control<QCheckBox>(*dialog, "CheckE4")->setChecked(computed);
    clickOn(*dialog, "CommandE5");
    // A list of exactly one name also proves that the file was asked for once.
    QCOMPARE(chooser.suggested, QStringList{suggested});
    QCOMPARE(textOf(*dialog, "LabelE4"), saved.arg(chooser.answer));
    const QStringList found = summaries(chooser.answer);
    // value() gives an empty string for an index outside the list, so a missing or empty file
    // fails the comparison instead of reading past the end.
    QCOMPARE(found.value(0), firstSummary);
    QCOMPARE(found.value(found.size() - 1), lastSummary);
    QVERIFY(dialog->isVisible());
    dialog->reject();
}

// The first and last year allowed are 2004 and 2100. An empty box, a fraction and a year in
// Chinese numerals get the same message as a year outside that range; only two valid years in the
// wrong order get one of their own. The part of a message before the bar is the box's title.
void TestExportDialogs::holidayRefusals_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");

    const QString range = "输入非法|年份只能在2004至2100之间！";
    QTest::newRow("before the range") << Language::Chinese << "2003"
                                      << "2007" << range;
    QTest::newRow("after the range") << Language::Chinese << "2007"
                                     << "2101" << range;
    QTest::newRow("empty") << Language::Chinese << ""
                           << "2007" << range;
    QTest::newRow("no number") << Language::Chinese << "2007"
                               << "二〇〇八" << range;
    QTest::newRow("fraction") << Language::Chinese << "2007.5"
                              << "2008" << range;
    QTest::newRow("out of order") << Language::Chinese << "2009"
                                  << "2008"
                                  << "输入非法|起始年份不能晚于结束年份！";
    QTest::newRow("before the range, English")
        << Language::English << "1999"
        << "2007"
        << "Invalid input|The years must lie between 2004 and 2100!";
    QTest::newRow("out of order, English")
        << Language::English << "2009"
        << "2008"
        << "Invalid input|The first year cannot be later than the last!";
}

void TestExportDialogs::holidayRefusals()
{
    QFETCH(Language, language);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);

    QVERIFY(windowIn(language));
    ExportDialog *dialog = openExport();
    QVERIFY(dialog);
    setBoxText(*dialog, "TextE1", from);
    setBoxText(*dialog, "TextE2", to);
    clickOn(*dialog, "CommandE5");
    // takeShown() gives, besides title and text, the window each message was shown over, which
    // take() leaves out.
    const QList<MessageRecorder::Shown> shown = test->messages.takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title + '|' + shown[0].text, message);
    // Over the dialog, which has the focus back once the box is closed.
    QCOMPARE(shown[0].over, "exportdialog");
    // No file was asked for, and the dialog stays as it was.
    QVERIFY(chooser.suggested.isEmpty());
    QCOMPARE(textOf(*dialog, "TextE1"), from);
    QVERIFY(dialog->isVisible());
    dialog->reject();
}

// %1 is the folder and not the file asked for, because the rows name different things: the first
// the target itself, the second the target's parent, which is a plain file and so cannot hold
// anything.
void TestExportDialogs::unwritableFile_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("place"); // in the test's folder
    QTest::addColumn<QString>("message"); // %1: the folder

    QTest::newRow("a folder in its place")
        << Language::Chinese << "folder"
        << "错误提示|文件没有保存：%1/folder不是普通文件（例如是一个文件夹）。";
    QTest::newRow("a file in the way")
        << Language::Chinese << "file/holidays.ics"
        << "错误提示|文件没有保存：%1/file不是文件夹，文件无法写在其中。";
    QTest::newRow("a folder in its place, English")
        << Language::English << "folder"
        << "Error|The file was not saved: %1/folder is not a regular file (a folder, for example).";
}

void TestExportDialogs::unwritableFile()
{
    QFETCH(Language, language);
    QFETCH(QString, place);
    QFETCH(QString, message);

    // mkpath also succeeds on a folder that exists, and opening the file again empties it, so each
    // row can prepare the same obstacles.
    QVERIFY(QDir(folder.path()).mkpath("folder"));
    QFile file(folder.filePath("file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(windowIn(language));
    chooser.answer = folder.filePath(place);
    ExportDialog *dialog = openExport();
    QVERIFY(dialog);
    clickOn(*dialog, "CommandE5");
    QCOMPARE(test->messages.take(), QStringList{message.arg(folder.path())});
    QVERIFY(textOf(*dialog, "LabelE4").isEmpty());
    QVERIFY(dialog->isVisible());
    dialog->reject();

    // The second half puts the same obstacle before the lunar dialog, which has to word the
    // failure exactly as the holiday dialog does.
    clickOn(test->window, "lunarday");
    LunarExportDialog *lunarDialog = openLunarExport();
    QVERIFY(lunarDialog);
    clickOn(*lunarDialog, "CommandN5");
    QCOMPARE(test->messages.take(), QStringList{message.arg(folder.path())});
    lunarDialog->reject();
}

// All rows save 21 days, one for each lunar year from 2025 to 2045 with both ends counted. A leap
// month does not lower the number, since a year without it gives the day of its ordinary month.
void TestExportDialogs::lunarExport_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("leap");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("ordinaryMonth");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("saved"); // %1: the file

    QTest::newRow("四月廿三") << Language::Chinese << 4 << false << 23 << false << "农历四月廿三"
                              << "已保存到%1，共21天。";
    // 2025's sixth month is repeated; the others' leap months are other months.
    QTest::newRow("闰六月初十") << Language::Chinese << 6 << true << 10 << false << "农历闰六月初十"
                                << "已保存到%1，共21天。";
    QTest::newRow("闰六月初十 on the ordinary month")
        << Language::Chinese << 6 << true << 10 << true << "农历闰六月初十"
        << "已保存到%1，共21天。";
    QTest::newRow("四月廿三, English")
        << Language::English << 4 << false << 23 << false << "Lunar month 4, day 23"
        << "Saved to %1: 21 days.";
}

void TestExportDialogs::lunarExport()
{
    QFETCH(Language, language);
    QFETCH(int, month);
    QFETCH(bool, leap);
    QFETCH(int, day);
    QFETCH(bool, ordinaryMonth);
    QFETCH(QString, name);
    QFETCH(QString, saved);

    QVERIFY(windowIn(language));
    setIndependentDate(test->window, 2025, 3, 1);
    MainWindow &w = test->window;
    clickOn(w, "lunarday");
    // The lists count from 0, so month 6 is index 5 and day 10 is index 9.
    control<QComboBox>(w, "ComboL2")->setCurrentIndex(month - 1);
    control<QCheckBox>(w, "CheckL1")->setChecked(leap);
    control<QComboBox>(w, "ComboL3")->setCurrentIndex(day - 1);
    chooser.answer = folder.filePath("lunar.ics");
    QFile::remove(chooser.answer);
    LunarExportDialog *dialog = openLunarExport();
    QVERIFY(dialog);
    // The working date's lunar year and the 20 after; the leap month where the year has it.
    QCOMPARE(textOf(*dialog, "TextN1"), name);
    QCOMPARE(textOf(*dialog, "TextN2"), "2025");
    QCOMPARE(textOf(*dialog, "TextN3"), "2045");
    auto *ordinary = control<QCheckBox>(*dialog, "CheckN4");
    QVERIFY(!ordinary->isChecked());
    // The choice between leap and ordinary month is offered only for a date in a leap month.
    QCOMPARE(ordinary->isEnabled(), leap);
    ordinary->setChecked(ordinaryMonth);
    // Replaces the name the dialog made from the date; the file name, the events and the
    // calendar's title must all follow the typed one.
    setBoxText(*dialog, "TextN1", "妈妈生日");
    clickOn(*dialog, "CommandN5");
    QCOMPARE(chooser.suggested, QStringList{"妈妈生日.ics"});
    QCOMPARE(textOf(*dialog, "LabelN4"), saved.arg(chooser.answer));
    QCOMPARE(summaries(chooser.answer), QStringList(21, "妈妈生日"));
    QFile file(chooser.answer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("X-WR-CALNAME:妈妈生日\r\n"));
    // 2025's day: 闰六月初十 is 2025-08-03, 六月初十 2025-07-04.
    const bool onLeapMonth = leap && !ordinaryMonth;
    // contains("") is true for any text, so this line tests only the row that puts 闰六月初十 on the
    // ordinary month; the leap-month row is tested by the condition below.
    QVERIFY(text.contains(month != 6 || onLeapMonth ? "" : "DTSTART;VALUE=DATE:20250704\r\n"));
    if (onLeapMonth)
        QVERIFY(text.contains("DTSTART;VALUE=DATE:20250803\r\n"));
    dialog->reject();
}

// The lunar range starts in 1900, not in 2004 as for holidays. A name of two blanks counts as no
// name at all.
void TestExportDialogs::lunarRefusals_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");

    const QString range = "输入非法|年份只能在1900至2100之间！";
    QTest::newRow("no name") << Language::Chinese << "  "
                             << "2007"
                             << "2027"
                             << "输入非法|名称不能为空！";
    QTest::newRow("before the tables") << Language::Chinese << "生日"
                                       << "1899"
                                       << "2027" << range;
    QTest::newRow("after the tables") << Language::Chinese << "生日"
                                      << "2007"
                                      << "2101" << range;
    QTest::newRow("out of order") << Language::Chinese << "生日"
                                  << "2027"
                                  << "2007"
                                  << "输入非法|起始年份不能晚于结束年份！";
    QTest::newRow("no name, English") << Language::English << ""
                                      << "2007"
                                      << "2027"
                                      << "Invalid input|The name cannot be empty!";
    QTest::newRow("after the tables, English")
        << Language::English << "生日"
        << "2007"
        << "3000"
        << "Invalid input|The years must lie between 1900 and 2100!";
}

void TestExportDialogs::lunarRefusals()
{
    QFETCH(Language, language);
    QFETCH(QString, name);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);

    QVERIFY(windowIn(language));
    clickOn(test->window, "lunarday");
    LunarExportDialog *dialog = openLunarExport();
    QVERIFY(dialog);
    setBoxText(*dialog, "TextN1", name);
    setBoxText(*dialog, "TextN2", from);
    setBoxText(*dialog, "TextN3", to);
    clickOn(*dialog, "CommandN5");
    const QList<MessageRecorder::Shown> shown = test->messages.takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title + '|' + shown[0].text, message);
    QCOMPARE(shown[0].over, "lunarexportdialog");
    QVERIFY(chooser.suggested.isEmpty());
    QVERIFY(dialog->isVisible());
    dialog->reject();
}

// Each of the characters / : ? becomes a hyphen. The long name has 120 characters of 3 UTF-8
// bytes; with 4 bytes for ".ics" there is room for 251, so 83 characters or 249 bytes stay, which
// is 生日 41 times and one 生.
void TestExportDialogs::lunarFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("suggested");
    QTest::newRow("characters no file name holds") << "妈妈/爸爸:生日?"
                                                   << "妈妈-爸爸-生日-.ics";
    // Most file systems take names of up to 255 bytes: a long name's file is cut to fit, at a
    // whole character, while its events keep all of it.
    QTest::newRow("a long name") << QString("生日").repeated(60)
                                 << QString("生日").repeated(41) + "生.ics";
    // 250 letters leave one byte before the limit, too little for a 4-byte emoji, so both emoji
    // go. A cut inside the first one would leave half a surrogate pair.
    QTest::newRow("a long name ending in a character beyond the BMP")
        << QString("a").repeated(250) + "😀😀" << QString("a").repeated(250) + ".ics";
}

void TestExportDialogs::lunarFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, suggested);

    QVERIFY(windowIn(Language::Chinese));
    clickOn(test->window, "lunarday");
    chooser.answer = folder.filePath("lunar.ics");
    QFile::remove(chooser.answer);
    LunarExportDialog *dialog = openLunarExport();
    QVERIFY(dialog);
    setBoxText(*dialog, "TextN1", name);
    clickOn(*dialog, "CommandN5");
    QCOMPARE(chooser.suggested, QStringList{suggested});
    QVERIFY(chooser.suggested.front().toUtf8().size() <= 255);
    // The events carry the uncut name, once for each year from 2007 to 2027, the years the dialog
    // offers by itself at the test clock's date.
    QCOMPARE(summaries(chooser.answer), QStringList(21, name));
    dialog->reject();
}

void TestExportDialogs::placesAndTabOrder_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("Chinese") << Language::Chinese;
    QTest::newRow("English") << Language::English;
}

void TestExportDialogs::placesAndTabOrder()
{
    QFETCH(Language, language);

    QVERIFY(windowIn(language));
    MainWindow &w = test->window;
    QCOMPARE(control(w, "CommandG4")->geometry(), twipRect(2910, 0, 1545, 300));
    QCOMPARE(control(w, "CommandL4")->geometry(), twipRect(1815, 2235, 1695, 375));
    // The menu item comes right under the import's.
    const QList<QAction *> items = control<QMenu>(w, "calc")->actions();
    QCOMPARE(items.indexOf(control<QAction>(w, "menuexport")),
             items.indexOf(control<QAction>(w, "menuimport")) + 1);

    ExportDialog *dialog = openExport();
    QVERIFY(dialog);
    // The window system activates a window some time after it is shown, so the focus is looked at
    // only once that has happened.
    QTRY_VERIFY(dialog->isActiveWindow());
    QCOMPARE(QApplication::focusWidget()->objectName(), "TextE1");
    QCOMPARE(control(*dialog, "TextE2")->geometry(), twipRect(2055, 240, 735, 270));
    QCOMPARE(control(*dialog, "CommandE5")->geometry(), twipRect(2040, 2400, 1215, 375));
    QCOMPARE(control(*dialog, "CommandE6")->geometry(), twipRect(3360, 2400, 1215, 375));
    // Each of the list's items fits it.
    auto *kinds = control<QComboBox>(*dialog, "ComboE3");
    // The size hint covers the widest item, so this has to be tried in both languages, whose words
    // differ in length.
    QVERIFY2(kinds->sizeHint().width() <= kinds->width(),
             qPrintable(QString::number(kinds->sizeHint().width())));
    QCOMPARE(tabOrder(*dialog, "TextE1", 7),
             (QStringList{"TextE1", "TextE2", "ComboE3", "CheckE4", "CommandE5", "CommandE6",
                          "TextE1"}));
    // Alt+C is 取消's.
    QTest::keyClick(dialog, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(!dialog->isVisible());

    clickOn(w, "lunarday");
    LunarExportDialog *lunarDialog = openLunarExport();
    QVERIFY(lunarDialog);
    QTRY_VERIFY(lunarDialog->isActiveWindow());
    QCOMPARE(QApplication::focusWidget()->objectName(), "TextN1");
    // The dialog is closed and opened again for each state of CheckL1, so that opening has to take
    // that state afresh.
    control<QCheckBox>(w, "CheckL1")->setChecked(true);
    lunarDialog->reject();
    lunarDialog = openLunarExport();
    QCOMPARE(
        tabOrder(*lunarDialog, "TextN1", 7),
        (QStringList{"TextN1", "TextN2", "TextN3", "CheckN4", "CommandN5", "CommandN6", "TextN1"}));
    lunarDialog->reject();
    control<QCheckBox>(w, "CheckL1")->setChecked(false);
    lunarDialog = openLunarExport();
    // Without a leap month CheckN4 is greyed and out of the way.
    QCOMPARE(tabOrder(*lunarDialog, "TextN1", 6),
             (QStringList{"TextN1", "TextN2", "TextN3", "CommandN5", "CommandN6", "TextN1"}));
    lunarDialog->reject();
}

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestExportDialogs)
#include "tst_exportdialogs.moc"
