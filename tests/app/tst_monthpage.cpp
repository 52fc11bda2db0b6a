// The month page of every date entry: its grid, its marks and names, the keys, and what a pick
// leaves in the entry and its panel.

#include "tests/support/windowtest.h"
#include "texts/translations.h"
#include "widgets/monthpage.h"
#include "workdays/mainland.h"
#include "workdays/workdayschedule.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// The page that stands open, or none.
MonthPage *openPage()
{
    return qobject_cast<MonthPage *>(QApplication::activePopupWidget());
}

// Opens the page of the entry whose year box is named so by a click on its button.
MonthPage *openFrom(const MainWindow &window, const QByteArray &yearBox)
{
    clickOn(window, yearBox + "Pick");
    return openPage();
}

QString spokenName(QWidget *control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

QAbstractButton *cell(const MonthPage &page, int index)
{
    return page.findChild<QAbstractButton *>(QStringLiteral("monthday%1").arg(index));
}

// The name of a day up to its weekday, the two parts apart: 2027年2月6日 星期六.
QString dayAndWeekday(const QString &spoken)
{
    return spoken.split(u'，').mid(0, 2).join(' ');
}

QString focusedDay()
{
    return dayAndWeekday(spokenName(QApplication::focusWidget()));
}

// An entry's year, month and day boxes are numbered on from the year's: TextB1 to TextB3,
// TextL4 to TextL6.
QList<QByteArray> entryBoxes(const QByteArray &yearBox)
{
    const QByteArray stem = yearBox.chopped(1);
    const int first = yearBox.back() - '0';
    return {stem + QByteArray::number(first), stem + QByteArray::number(first + 1),
            stem + QByteArray::number(first + 2)};
}

void typeDate(const QObject &window, const QByteArray &yearBox, const QString &date)
{
    const QStringList parts = date.split('/');
    const QList<QByteArray> names = entryBoxes(yearBox);
    for (int i = 0; i < 3; ++i)
        setBoxText(window, names[i], parts.value(i));
}

QString boxes(const QObject &window, const QByteArray &yearBox)
{
    QStringList texts;
    for (const QByteArray &name : entryBoxes(yearBox))
        texts << textOf(window, name);
    return texts.join('/');
}

// The kinds of ink under a day's number, each by its hue, also where it is blended into the
// ground at a glyph's edge: the days off's red, the brown of a festival on a working day, the
// green of a term.
struct NameInks
{
    bool red = false;
    bool brown = false;
    bool green = false;
};

NameInks inksUnderTheNumber(QWidget *cell)
{
    const QImage image = cell->grab().toImage();
    NameInks inks;
    for (int y = 21; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor ink = image.pixelColor(x, y);
            const int r = ink.red(), g = ink.green(), b = ink.blue();
            inks.red = inks.red || (r - g > 100 && std::abs(g - b) < 20);
            inks.brown = inks.brown || (r - g > 20 && r - g < 100 && g - b > 25);
            inks.green = inks.green || (g - r > 40 && g - b > 40);
        }
    }
    return inks;
}

} // namespace

class TestMonthPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void grid_data();
    void grid();
    void marksFollowTheArrangements_data();
    void marksFollowTheArrangements();
    void spokenNames_data();
    void spokenNames();
    void namesInTheirColours_data();
    void namesInTheirColours();
    void partlyGivenYearsMarks_data();
    void partlyGivenYearsMarks();
    void keys_data();
    void keys();
    void pageInTheAccessibleTree();
    void escapeChangesNothing();
    void opensOnTheWorkDateWithoutADate();
    void rangeEnds();
    void pickFillsEachEntry_data();
    void pickFillsEachEntry();
    void clickPicksADay();
    void keysOpenThePage();
    void pickButtons();

private:
    QTemporaryDir dataHome;
    std::unique_ptr<TestWindow> test;
};

void TestMonthPage::initTestCase()
{
    installTranslations(*QCoreApplication::instance(), Language::Chinese);
    QVERIFY(dataHome.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
}

void TestMonthPage::init()
{
    test = std::make_unique<TestWindow>();
    QVERIFY(showActive(test->window));
}

void TestMonthPage::cleanup()
{
    if (MonthPage *page = openPage())
        page->hide();
    QCOMPARE(test->messages.take(), QStringList());
    test.reset();
}

void TestMonthPage::grid_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("days"); // cells 0, 7, 35 and 41 of the six weeks
    QTest::newRow("starts on a Monday")
        << "2027/2/6"
        << "2027年2月 农历丙午年腊月—丁未年正月"
        << QStringList{"2027年2月1日 星期一", "2027年2月8日 星期一", "2027年3月8日 星期一",
                       "2027年3月14日 星期日"};
    QTest::newRow("six rows") << "2027/5/31"
                              << "2027年5月 农历丁未年三月—四月"
                              << QStringList{"2027年4月26日 星期一", "2027年5月3日 星期一",
                                             "2027年5月31日 星期一", "2027年6月6日 星期日"};
    QTest::newRow("one lunar month") << "2022/2/12"
                                     << "2022年2月 农历壬寅年正月"
                                     << QStringList{"2022年1月31日 星期一", "2022年2月7日 星期一",
                                                    "2022年3月7日 星期一", "2022年3月13日 星期日"};
    QTest::newRow("leap month") << "2025/8/1"
                                << "2025年8月 农历乙巳年闰六月—七月"
                                << QStringList{"2025年7月28日 星期一", "2025年8月4日 星期一",
                                               "2025年9月1日 星期一", "2025年9月7日 星期日"};
    QTest::newRow("computed, a leap month")
        << "2033/12/31"
        << "2033年12月 农历癸丑年冬月—闰冬月（推算）"
        << QStringList{"2033年11月28日 星期一", "2033年12月5日 星期一", "2034年1月2日 星期一",
                       "2034年1月8日 星期日"};
    QTest::newRow("before the lunar tables")
        << "1899/12/1"
        << "1899年12月"
        << QStringList{"1899年11月27日 星期一", "1899年12月4日 星期一", "1900年1月1日 星期一",
                       "1900年1月7日 星期日"};
}

void TestMonthPage::grid()
{
    QFETCH(QString, date);
    QFETCH(QString, title);
    QFETCH(QStringList, days);
    MainWindow &w = test->window;
    clickOn(w, "someday");
    typeDate(w, "TextB1", date);
    MonthPage *page = openFrom(w, "TextB1");
    QVERIFY(page);
    QCOMPARE(page->title(), title);
    QCOMPARE(spokenName(page), title);
    const QStringList clipped = clippedCaptions(w);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    // Under the entry, or over it where the screen ends below it.
    const QWidget *box = control(w, "TextB1");
    const QPoint boxCorner = box->mapToGlobal(QPoint(0, 0));
    QCOMPARE(page->x(), boxCorner.x());
    QVERIFY(page->y() == boxCorner.y() + box->height()
            || page->geometry().bottom() + 1 == boxCorner.y());
    QStringList shown;
    for (int index : {0, 7, 35, 41})
        shown << dayAndWeekday(spokenName(cell(*page, index)));
    QCOMPARE(shown, days);
    // The focus starts on the entry's day.
    const QStringList parts = date.split('/');
    QCOMPARE(focusedDay().section(' ', 0, 0),
             QStringLiteral("%1年%2月%3日").arg(parts[0], parts[1], parts[2]));
}

void TestMonthPage::marksFollowTheArrangements_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("computed");
    QTest::newRow("published 2027-02") << "2027/2/6" << false;
    QTest::newRow("computed 2028-10") << "2028/10/1" << true;
    QTest::newRow("published into computed, 2027-12") << "2027/12/31" << false;
    QTest::newRow("outside the arrangements, 2003-11") << "2003/11/15" << false;
}

// Every day of the grid says 休 or 班 where the arrangements list it, and no more; a computed
// year's days say so, and so does the title of a computed month.
void TestMonthPage::marksFollowTheArrangements()
{
    QFETCH(QString, date);
    QFETCH(bool, computed);
    const WorkdaySchedule schedule(mainland(), {});
    MainWindow &w = test->window;
    clickOn(w, "someday");
    typeDate(w, "TextB1", date);
    MonthPage *page = openFrom(w, "TextB1");
    QVERIFY(page);
    QCOMPARE(page->title().endsWith("（推算）"), computed);
    const QStringList parts = date.split('/');
    CalendarDate day = *CalendarDate::fromYmd(parts[0].toInt(), parts[1].toInt(), 1);
    day = *day.addDays(1 - day.weekday());
    int marks = 0;
    for (int i = 0; i < MonthPage::cellCount; ++i, day = *day.addDays(1)) {
        const QString name = spokenName(cell(*page, i));
        QString mark;
        if (schedule.covers(day)) {
            if (const ListedDay *listed = schedule.listed(day)) {
                mark = listed->kind == ListedKind::DayOff ? "休" : "班";
                if (schedule.source(day.year()) == YearSource::Computed)
                    mark += "（推算）";
                ++marks;
            }
        }
        QStringList marksSaid;
        for (const QString &part : name.split(u'，')) {
            if (part == "休" || part == "班" || part.endsWith("（推算）"))
                marksSaid << part;
        }
        QVERIFY2(marksSaid == (mark.isEmpty() ? QStringList() : QStringList{mark}),
                 qPrintable(name));
    }
    // Each of these grids has days off or make-up working days, but the one before 2004.
    QCOMPARE(marks > 0, parts[0] != "2003");
}

void TestMonthPage::spokenNames_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("festival, day off")
        << "2027/2/6" << 5 << "2027年2月6日，星期六，农历正月初一，春节，休";
    QTest::newRow("make-up working day")
        << "2027/2/6" << 13 << "2027年2月14日，星期日，农历正月初九，班";
    QTest::newRow("new year's eve")
        << "2027/2/6" << 4 << "2027年2月5日，星期五，农历腊月廿九，除夕，休";
    QTest::newRow("term, next month")
        << "2027/2/6" << 33 << "2027年3月6日，星期六，农历正月廿九，惊蛰，下个月";
    QTest::newRow("month before") << "2027/4/1" << 0
                                  << "2027年3月29日，星期一，农历二月廿二，上个月";
    QTest::newRow("computed day off")
        << "2028/10/1" << 6 << "2028年10月1日，星期日，农历八月十三，国庆节，休（推算）";
    QTest::newRow("元旦") << "2027/1/1" << 4 << "2027年1月1日，星期五，农历冬月廿四，元旦，休";
    QTest::newRow("劳动节") << "2027/5/1" << 5 << "2027年5月1日，星期六，农历三月廿五，劳动节，休";
    QTest::newRow("国庆节") << "2027/10/1" << 4
                            << "2027年10月1日，星期五，农历九月初二，国庆节，休";
    QTest::newRow("清明节 for the term")
        << "2027/4/1" << 7 << "2027年4月5日，星期一，农历二月廿九，清明节，休";
    QTest::newRow("a year's own festival")
        << "2015/9/1" << 3 << "2015年9月3日，星期四，农历七月廿一，抗战胜利70周年纪念日，休";
    QTest::newRow("festival and term, a working day")
        << "2027/10/20" << 11 << "2027年10月8日，星期五，农历九月初九，重阳节，寒露";
    QTest::newRow("lunar festival and the arrangement's")
        << "2020/10/20" << 3 << "2020年10月1日，星期四，农历八月十五，中秋节，国庆节，休";
    QTest::newRow("腊八节") << "2027/1/1" << 18 << "2027年1月15日，星期五，农历腊月初八，腊八节";
    QTest::newRow("小年") << "2027/1/1" << 33 << "2027年1月30日，星期六，农历腊月廿三，小年";
    QTest::newRow("no 国庆节 outside the arrangements")
        << "2003/10/1" << 2 << "2003年10月1日，星期三，农历九月初六";
    QTest::newRow("the working date")
        << "2007/6/1" << 20 << "2007年6月17日，星期日，农历五月初三，今天";
    QTest::newRow("outside the lunar tables") << "1899/12/1" << 4 << "1899年12月1日，星期五";
}

void TestMonthPage::spokenNames()
{
    QFETCH(QString, date);
    QFETCH(int, index);
    QFETCH(QString, name);
    MainWindow &w = test->window;
    clickOn(w, "someday");
    typeDate(w, "TextB1", date);
    MonthPage *page = openFrom(w, "TextB1");
    QVERIFY(page);
    QCOMPARE(spokenName(cell(*page, index)), name);
    QCOMPARE(cell(*page, index)->toolTip(), name);
}

void TestMonthPage::namesInTheirColours_data()
{
    QTest::addColumn<QString>("date"); // the page's, its focus away from the day
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("red");
    QTest::addColumn<bool>("brown");
    QTest::addColumn<bool>("green");
    QTest::newRow("festival and term on a working day")
        << "2027/10/20" << 11 << false << true << true;
    QTest::newRow("the arrangement's festival on its day off")
        << "2027/10/20" << 4 << true << false << false;
    QTest::newRow("two festivals on a day off") << "2020/10/20" << 3 << true << false << false;
    QTest::newRow("lunar festival on a weekend") << "2020/10/1" << 27 << true << false << false;
    QTest::newRow("lunar festival on a working day") << "2027/1/1" << 18 << false << true << false;
    QTest::newRow("term alone") << "2027/10/1" << 26 << false << false << true;
}

// Red under a day's number says 休 truly: a festival takes it on a day off alone, and on a
// working day it has a colour of its own; a term keeps its own beside a festival.
void TestMonthPage::namesInTheirColours()
{
    QFETCH(QString, date);
    QFETCH(int, index);
    QFETCH(bool, red);
    QFETCH(bool, brown);
    QFETCH(bool, green);
    MainWindow &w = test->window;
    clickOn(w, "someday");
    typeDate(w, "TextB1", date);
    MonthPage *page = openFrom(w, "TextB1");
    QVERIFY(page);
    QAbstractButton *day = cell(*page, index);
    QVERIFY(!day->hasFocus());
    const NameInks inks = inksUnderTheNumber(day);
    QCOMPARE(inks.red, red);
    QCOMPARE(inks.brown, brown);
    QCOMPARE(inks.green, green);
}

void TestMonthPage::partlyGivenYearsMarks_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QStringList>("marks"); // the grid's marks, by cell
    // January 2028's grid starts on Monday 2027-12-27: 元旦 is the file's, 春节 the rules'.
    QTest::newRow("元旦 given, 春节 computed")
        << "2028/1/1"
        << QStringList{
               "",           "",           "",           "",           "休",         "休",
               "休",         "",           "",           "",           "",           "",
               "班",         "",           "",           "",           "",           "",
               "",           "",           "",           "",           "",           "",
               "",           "",           "",           "班（推算）", "",           "休（推算）",
               "休（推算）", "休（推算）", "休（推算）", "休（推算）", "休（推算）", "休（推算）",
               "休（推算）", "",           "",           "",           "班（推算）", ""};
    QTest::newRow("a month of computed festivals alone")
        << "2028/10/1"
        << QStringList{
               "",           "",           "",           "",           "",           "班（推算）",
               "休（推算）", "休（推算）", "休（推算）", "休（推算）", "休（推算）", "休（推算）",
               "休（推算）", "休（推算）", "",           "",           "",           "",
               "",           "",           "",           "",           "",           "",
               "",           "",           "",           "",           "",           "",
               "",           "",           "",           "",           "",           "",
               "",           "",           "",           "",           "",           ""};
}

// A partly given year's page draws the marks of its computed festivals as a computed year's,
// and those the user's file gives as a published year's.
void TestMonthPage::partlyGivenYearsMarks()
{
    QFETCH(QString, date);
    QFETCH(QStringList, marks);
    QFile file(dataHome.filePath("orvalen/workdays.tsv"));
    QVERIFY(QDir().mkpath(dataHome.filePath("orvalen")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("2027-12-31\t休\t元旦\n2028-01-01\t休\t元旦\n2028-01-02\t休\t元旦\n"
               "2028-01-08\t班\t元旦\n2028-01-25\t休\t春节\t推算\n");
    file.close();
    const auto remove = qScopeGuard([&file] { file.remove(); });
    test = std::make_unique<TestWindow>();
    QVERIFY(showActive(test->window));
    MainWindow &w = test->window;
    clickOn(w, "someday");
    typeDate(w, "TextB1", date);
    MonthPage *page = openFrom(w, "TextB1");
    QVERIFY(page);
    QVERIFY(!page->title().endsWith("（推算）"));
    QStringList shown;
    for (int i = 0; i < MonthPage::cellCount; ++i) {
        const QStringList parts = spokenName(cell(*page, i)).split(QStringLiteral("，"));
        const auto mark = std::find_if(parts.begin(), parts.end(), [](const QString &part) {
            return part.startsWith("休") || part.startsWith("班");
        });
        shown << (mark != parts.end() ? *mark : QString());
    }
    QCOMPARE(shown, marks);
}

void TestMonthPage::keys_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("day"); // the day the focus is on afterwards
    QTest::addColumn<QString>("month"); // and the month on view
    QTest::newRow("right into the new year")
        << "2027/12/31" << int(Qt::Key_Right) << "2028年1月1日 星期六"
        << "2028年1月";
    QTest::newRow("left into the old year")
        << "2028/1/1" << int(Qt::Key_Left) << "2027年12月31日 星期五"
        << "2027年12月";
    QTest::newRow("down into the new year")
        << "2027/12/28" << int(Qt::Key_Down) << "2028年1月4日 星期二"
        << "2028年1月";
    QTest::newRow("up into the old year")
        << "2028/1/3" << int(Qt::Key_Up) << "2027年12月27日 星期一"
        << "2027年12月";
    QTest::newRow("right within the month")
        << "2027/12/6" << int(Qt::Key_Right) << "2027年12月7日 星期二"
        << "2027年12月";
    QTest::newRow("page down into the new year")
        << "2027/12/31" << int(Qt::Key_PageDown) << "2028年1月31日 星期一"
        << "2028年1月";
    QTest::newRow("page up to a shorter month")
        << "2028/3/31" << int(Qt::Key_PageUp) << "2028年2月29日 星期二"
        << "2028年2月";
    QTest::newRow("page up into the old year")
        << "2028/1/15" << int(Qt::Key_PageUp) << "2027年12月15日 星期三"
        << "2027年12月";
    QTest::newRow("Ctrl+Page Down to a shorter February")
        << "2028/2/29" << (Qt::ControlModifier | Qt::Key_PageDown).toCombined()
        << "2029年2月28日 星期三"
        << "2029年2月";
    QTest::newRow("Ctrl+Page Up a year back")
        << "2027/12/31" << (Qt::ControlModifier | Qt::Key_PageUp).toCombined()
        << "2026年12月31日 星期四"
        << "2026年12月";
}

void TestMonthPage::keys()
{
    QFETCH(QString, date);
    QFETCH(int, key);
    QFETCH(QString, day);
    QFETCH(QString, month);
    MainWindow &w = test->window;
    clickOn(w, "someday");
    typeDate(w, "TextB1", date);
    MonthPage *page = openFrom(w, "TextB1");
    QVERIFY(page);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key & ~Qt::KeyboardModifierMask),
                    Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
    QCOMPARE(focusedDay(), day);
    QCOMPARE(page->title().section(' ', 0, 0), month);
    // Enter picks the day and closes the page.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!openPage());
    const QStringList parts = day.section(' ', 0, 0).split(QRegularExpression("[年月日]"));
    QCOMPARE(boxes(w, "TextB1"), parts.mid(0, 3).join('/'));
}

// The open page is a child of its entry's button to screen readers, its weeks the rows of a table
// and each day a cell.
void TestMonthPage::pageInTheAccessibleTree()
{
    MainWindow &w = test->window;
    clickOn(w, "tosomeday");
    typeDate(w, "TextM1", "2027/2/6");
    QAccessibleInterface *pick = QAccessible::queryAccessibleInterface(control(w, "TextM1Pick"));
    QCOMPARE(pick->childCount(), 0);
    MonthPage *page = openFrom(w, "TextM1");
    QVERIFY(page);
    QCOMPARE(pick->childCount(), 1);
    QAccessibleInterface *pageInterface = pick->child(0);
    QCOMPARE(pageInterface->object(), page);
    QCOMPARE(pageInterface->parent()->object(), control(w, "TextM1Pick"));
    QCOMPARE(pick->indexOfChild(pageInterface), 0);
    QAccessibleInterface *table = nullptr;
    for (int i = 0; i < pageInterface->childCount(); ++i) {
        if (pageInterface->child(i)->role() == QAccessible::Table)
            table = pageInterface->child(i);
    }
    QVERIFY(table);
    QCOMPARE(table->text(QAccessible::Name), page->title());
    QCOMPARE(table->childCount(), 6);
    for (int week = 0; week < 6; ++week) {
        QAccessibleInterface *row = table->child(week);
        QCOMPARE(row->role(), QAccessible::Row);
        QCOMPARE(row->childCount(), 7);
        for (int weekday = 0; weekday < 7; ++weekday) {
            QAccessibleInterface *day = row->child(weekday);
            QCOMPARE(day->role(), QAccessible::Cell);
            QCOMPARE(day->object(), cell(*page, week * 7 + weekday));
        }
    }
    QCOMPARE(table->child(0)->child(5)->text(QAccessible::Name),
             "2027年2月6日，星期六，农历正月初一，春节，休");
    QVERIFY(table->child(0)->child(5)->state().focused);
    // Pressing a cell picks its day.
    table->child(1)->child(0)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QVERIFY(!openPage());
    QCOMPARE(textOf(w, "TextM3"), "8");
    QCOMPARE(pick->childCount(), 0);
}

void TestMonthPage::escapeChangesNothing()
{
    MainWindow &w = test->window;
    clickOn(w, "someday");
    typeDate(w, "TextB1", "02027/2/6");
    MonthPage *page = openFrom(w, "TextB1");
    QVERIFY(page);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!openPage());
    QCOMPARE(boxes(w, "TextB1"), "02027/2/6");
    QCOMPARE(textOf(w, "LabelB5"), QString());
}

// Boxes without a date: the working date's month, the focus on it.
void TestMonthPage::opensOnTheWorkDateWithoutADate()
{
    MainWindow &w = test->window;
    setIndependentDate(w, 2027, 10, 1);
    clickOn(w, "somedaynday");
    typeDate(w, "TextH1", "2027/2/30");
    MonthPage *page = openFrom(w, "TextH1");
    QVERIFY(page);
    QCOMPARE(page->title(), "2027年10月 农历丁未年九月—十月");
    QCOMPARE(focusedDay(), "2027年10月1日 星期五");
}

// The first and the last month of the range: days beyond it have no place, and the page goes
// no further.
void TestMonthPage::rangeEnds()
{
    MainWindow &w = test->window;
    clickOn(w, "someday");
    typeDate(w, "TextB1", "100/1/1");
    MonthPage *page = openFrom(w, "TextB1");
    QVERIFY(page);
    QVERIFY(!control<QToolButton>(*page, "previousmonth")->isEnabled());
    QVERIFY(!control<QToolButton>(*page, "previousyear")->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    QCOMPARE(focusedDay(), "100年1月1日 星期五");
    QVERIFY(!cell(*page, 0)->isEnabled());
    QCOMPARE(spokenName(cell(*page, 0)), QString());
    page->hide();

    typeDate(w, "TextB1", "9999/12/31");
    page = openFrom(w, "TextB1");
    QVERIFY(!control<QToolButton>(*page, "nextmonth")->isEnabled());
    QVERIFY(!control<QToolButton>(*page, "nextyear")->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(focusedDay(), "9999年12月31日 星期五");
    QVERIFY(!cell(*page, 41)->isEnabled());
    control<QToolButton>(*page, "previousyear")->click();
    QCOMPARE(page->title(), "9998年12月");
}

void TestMonthPage::pickFillsEachEntry_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QByteArray>("yearBox");
    QTest::addColumn<QString>("typed"); // before the page opens; the day after it is picked
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("button"); // the panel's calculation
    QTest::addColumn<QString>("result"); // the label that shows its answer
    QTest::addColumn<QString>("holidayBox"); // where a holiday's month goes afterwards
    const QString yearEnd = "2027/12/31";
    const QString newYear = "2028/1/1";
    QTest::newRow("FrameT") << "opttime" << QByteArray("TextT1") << yearEnd << newYear
                            << "CommandT2"
                            << "Labellunarform"
                            << "TextT2";
    QTest::newRow("FrameB") << "someday" << QByteArray("TextB1") << yearEnd << newYear
                            << "CommandB1"
                            << "LabelB5"
                            << "TextB2";
    QTest::newRow("FrameM first") << "tosomeday" << QByteArray("TextM1") << yearEnd << newYear
                                  << "CommandM1"
                                  << "resultM"
                                  << "TextM2";
    // The option buttons, not the focus, say where holidays go.
    QTest::newRow("FrameM second")
        << "tosomeday" << QByteArray("Text2M1") << yearEnd << newYear << "CommandM1"
        << "resultM"
        << "TextM2";
    QTest::newRow("FrameH") << "somedaynday" << QByteArray("TextH1") << yearEnd << newYear
                            << "CommandH1"
                            << "resultH"
                            << "TextH2";
    QTest::newRow("FrameG start") << "workday" << QByteArray("TextG1") << yearEnd << newYear
                                  << "CommandG2"
                                  << "resultG"
                                  << "TextG2";
    QTest::newRow("FrameG end") << "workday" << QByteArray("Text2G1") << yearEnd << newYear
                                << "CommandG1"
                                << "resultG"
                                << "Text2G2";
    // A birth date before the working date.
    QTest::newRow("FrameL") << "lunarday" << QByteArray("TextL4") << "1999/12/31"
                            << "2000/1/1"
                            << "CommandL3"
                            << "resultL2"
                            << "TextL5";
}

// A picked day stands in the boxes as typed digits would, the focus in the day's box, and the
// panel goes on from there as after typing: the holiday menu's target and the same answer.
void TestMonthPage::pickFillsEachEntry()
{
    QFETCH(QString, selector);
    QFETCH(QByteArray, yearBox);
    QFETCH(QString, typed);
    QFETCH(QString, picked);
    QFETCH(QString, button);
    QFETCH(QString, result);
    QFETCH(QString, holidayBox);
    MainWindow &w = test->window;
    const QByteArray calculate = button.toLatin1();
    const QByteArray answer = result.toLatin1();
    clickOn(w, selector.toLatin1().constData());
    if (selector == "opttime")
        clickOn(w, "CheckT1");
    const auto pickTheNextDay = [&] {
        typeDate(w, yearBox, typed);
        QVERIFY(openFrom(w, yearBox));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!openPage());
        QCOMPARE(boxes(w, yearBox), picked);
    };
    pickTheNextDay();
    QCOMPARE(QApplication::focusWidget()->objectName(), entryBoxes(yearBox)[2]);
    control<QAction>(w, "guoqing")->trigger();
    QCOMPARE(textOf(w, holidayBox.toLatin1()), "10");

    pickTheNextDay();
    clickOn(w, calculate);
    const QString pickedAnswer = textOf(w, answer);
    typeDate(w, yearBox, typed);
    clickOn(w, calculate);
    QVERIFY(textOf(w, answer) != pickedAnswer);
    typeDate(w, yearBox, picked);
    clickOn(w, calculate);
    QCOMPARE(textOf(w, answer), pickedAnswer);
}

void TestMonthPage::clickPicksADay()
{
    MainWindow &w = test->window;
    clickOn(w, "tosomeday");
    typeDate(w, "Text2M1", "2027/2/6");
    MonthPage *page = openFrom(w, "Text2M1");
    QVERIFY(page);
    control<QToolButton>(*page, "nextmonth")->click();
    QCOMPARE(page->title(), "2027年3月 农历丁未年正月—二月");
    // A press dragged off its day picks nothing, and the day in focus stays the one Enter picks.
    QTest::mousePress(cell(*page, 20), Qt::LeftButton);
    QTest::mouseRelease(cell(*page, 20), Qt::LeftButton, {}, QPoint(-5, -5));
    QVERIFY(openPage());
    QCOMPARE(focusedDay(), "2027年3月6日 星期六");
    // A greyed day of the next month is a day as any other.
    QTest::mouseClick(cell(*page, 41), Qt::LeftButton);
    QVERIFY(!openPage());
    QCOMPARE(boxes(w, "Text2M1"), "2027/4/11");
    QCOMPARE(boxes(w, "TextM1"), "2007/1/1");
}

// Alt+Down in any box of the entry, or Enter on its button, and nothing else of the panel.
void TestMonthPage::keysOpenThePage()
{
    MainWindow &w = test->window;
    clickOn(w, "workday");
    typeDate(w, "Text2G1", "2027/2/6");
    control(w, "Text2G2")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
    QVERIFY(openPage());
    QCOMPARE(focusedDay(), "2027年2月6日 星期六");
    openPage()->hide();

    clickOn(w, "someday");
    typeDate(w, "TextB1", "2027/10/1");
    control(w, "TextB3")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), "TextB1Pick");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(openPage());
    QCOMPARE(focusedDay(), "2027年10月1日 星期五");
    QCOMPARE(textOf(w, "LabelB5"), QString());
}

// Each entry's button: its name, what it says, greyed with the clock panel's boxes. No page is
// built before one is opened.
void TestMonthPage::pickButtons()
{
    MainWindow &w = test->window;
    QVERIFY(w.findChildren<MonthPage *>().isEmpty());
    auto *pick = control<QToolButton>(w, "TextT1Pick");
    QVERIFY(!pick->isEnabled());
    clickOn(w, "CheckT1");
    QVERIFY(pick->isEnabled());
    QCOMPARE(spokenName(pick), "选择独立的日期");
    // Around the drawn leaf the button's own face shows, nothing of what the memory held.
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
        QPixmap(pick->iconSize()).fill(Qt::red);
        const QImage glyph = pick->icon().pixmap(pick->iconSize(), mode).toImage();
        QCOMPARE(glyph.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(glyph.pixelColor(13, 13).alpha(), 0);
    }
    QTest::mouseMove(pick);
    QTRY_COMPARE(textOf(w, "tishi"), "打开月历，从中选择日期。");
    clickOn(w, "TextT1Pick");
    QVERIFY(openPage());
    // A second click on the button closes the page, as the window system delivers it: to the
    // page, which stands open.
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, pick->mapTo(&w, pick->rect().center()));
    QVERIFY(!openPage());
    QCOMPARE(w.findChildren<MonthPage *>().size(), 1);
    clickOn(w, "CheckT1");
    QVERIFY(!pick->isEnabled());
    const std::pair<const char *, const char *> names[] = {
        {"TextB1Pick", "选择日期"},        {"TextM1Pick", "选择第一个日期"},
        {"Text2M1Pick", "选择第二个日期"}, {"TextH1Pick", "选择日期"},
        {"TextG1Pick", "选择开始日期"},    {"Text2G1Pick", "选择结束日期"},
        {"TextL4Pick", "选择出生日期"},
    };
    for (const auto &[pickName, spoken] : names)
        QCOMPARE(spokenName(control(w, pickName)), QString::fromUtf8(spoken));
}

QTEST_MAIN(TestMonthPage)
#include "tst_monthpage.moc"
