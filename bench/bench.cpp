// Prints the cost of putting the working-day schedule together, of working out one computed year
// and every year, of reading a user's file of broken lines, of reading a pasted notice and the
// longest text the import dialog reads, of exporting every year's arrangement as a calendar file,
// and what the window costs: start-up against a bare window, from a new process's start to the
// first picture and within a warm process, the first click of each calculator's button and its
// clicks again, each with the repaint it causes (the working-day questions at their widest), one
// clock tick, a date entry's month page at its first and later openings, the four questions put
// to the Chinese calendar, and a span in years, months and days.

#include "app/mainwindow.h"
#include "app/startup.h"
#include "calc/span.h"
#include "dates/lunarcalendar.h"
#include "ical/holidaycalendar.h"
#include "tests/support/notices.h"
#include "texts/calendarwords.h"
#include "workdays/holidaynotice.h"
#include "workdays/mainland.h"
#include "workdays/workdayschedule.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The median time to construct a window, show it and let it paint once; taking it down again
// is not counted.
template<class Window>
double medianStartUp(int runs, const std::function<void(Window &)> &build = {})
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        auto window = std::make_unique<Window>();
        if (build)
            build(*window);
        window->show();
        QCoreApplication::processEvents();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double averageMicroseconds(int repeats, const std::function<void()> &run)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < repeats; ++i)
        run();
    return static_cast<double>(timer.nsecsElapsed()) / 1000.0 / repeats;
}

// A calculator's button on its panel, with an entry of the panel that is changed between clicks,
// so that each click gives a new answer to paint: a check box ticked and not, a list's first and
// second item, or a box's two texts.
struct Click
{
    const char *selector;
    const char *button;
    const char *entry;
    const char *texts[2] = {};
};

const Click clicks[] = {
    {"someday", "CommandB1", "CheckB1"},
    {"tosomeday", "CommandM1", "CheckM"},
    {"todaynday", "CommandW1", "CheckW"},
    {"somedaynday", "CommandH1", "CheckH"},
    {"lunarday", "CommandL1", "ComboL3"},
    {"lunarday", "CommandL2", "ComboL3"},
    {"lunarday", "CommandL3", "TextL6", {"1", "2"}},
    {"workday", "CommandG1", "Text2G3", {"30", "31"}},
    {"workday", "CommandG2", "TextG4", {"24000", "24001"}},
};

void alternate(QWidget *entry, const Click &click, bool second)
{
    if (auto *check = qobject_cast<QCheckBox *>(entry))
        check->setChecked(second);
    else if (auto *list = qobject_cast<QComboBox *>(entry))
        list->setCurrentIndex(second ? 1 : 0);
    else
        static_cast<QLineEdit *>(entry)->setText(QString::fromLatin1(click.texts[second]));
}

// The microseconds from a click to the end of the repaint it causes: the answer's, and whatever
// else changed on the window.
double clickAndPaint(QAbstractButton *button)
{
    QElapsedTimer timer;
    timer.start();
    button->click();
    QCoreApplication::processEvents();
    return static_cast<double>(timer.nsecsElapsed()) / 1000.0;
}

// What the window is measured against: a menu bar and one label.
void bareWindow(QMainWindow &window)
{
    window.menuBar()->addMenu(QStringLiteral("计算(&C)"));
    window.setCentralWidget(new QLabel(QStringLiteral("现在是："), &window));
}

// A started copy of the benchmark given this option, the window to show ("full" or "bare") and
// the steady clock's reading at its start prints the microseconds from then to the end of its
// window's first paint, and exits.
constexpr char firstPaintOption[] = "--first-paint";

std::int64_t steadyMicroseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Reports once the window has painted and the event loop has come round again.
class FirstPaintReporter : public QObject
{
public:
    explicit FirstPaintReporter(std::int64_t start)
        : start(start)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, [this] {
                std::printf("%lld\n", static_cast<long long>(steadyMicroseconds() - start));
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    std::int64_t start;
};

int reportFirstPaint(int argc, char *argv[])
{
    const std::int64_t start = std::stoll(argv[3]);
    const std::unique_ptr<QApplication> application = makeApplication(argc, argv);
    FirstPaintReporter reporter(start);
    std::unique_ptr<QMainWindow> window;
    if (qstrcmp(argv[2], "full") == 0) {
        window = std::make_unique<MainWindow>();
    } else {
        window = std::make_unique<QMainWindow>();
        bareWindow(*window);
    }
    window->installEventFilter(&reporter);
    window->show();
    return QApplication::exec();
}

// The median time from starting a copy of this program to its window's first paint.
double medianFirstPaint(int runs, const char *which)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess copy;
        const QStringList arguments{QString::fromLatin1(firstPaintOption),
                                    QString::fromLatin1(which),
                                    QString::number(steadyMicroseconds())};
        copy.start(QCoreApplication::applicationFilePath(), arguments);
        copy.waitForFinished(-1);
        times.push_back(copy.readAllStandardOutput().trimmed().toDouble() / 1000.0);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], firstPaintOption) == 0)
        return reportFirstPaint(argc, argv);

    QApplication application(argc, argv);
    constexpr int runs = 41;

    // Before any window. A schedule works out a computed year when it is first asked about it.
    const double built = averageMicroseconds(20, [] { WorkdaySchedule schedule(mainland(), {}); });
    const CalendarDate first2060 = *CalendarDate::fromYmd(2060, 1, 1);
    const CalendarDate last2060 = *CalendarDate::fromYmd(2060, 12, 31);
    const auto firstAnswer = [](const std::function<void(const WorkdaySchedule &)> &ask) {
        double total = 0;
        constexpr int runs = 20;
        for (int i = 0; i < runs; ++i) {
            const WorkdaySchedule schedule(mainland(), {});
            QElapsedTimer timer;
            timer.start();
            ask(schedule);
            total += static_cast<double>(timer.nsecsElapsed()) / 1000.0;
        }
        return total / runs;
    };
    const double oneYear = firstAnswer(
        [&](const WorkdaySchedule &schedule) { schedule.workdays(first2060, last2060); });
    const double everyYear = firstAnswer([](const WorkdaySchedule &schedule) {
        schedule.workdays(schedule.firstCoveredDay(), schedule.lastCoveredDay());
    });
    std::printf("the schedule: %.2f ms put together; then one computed year worked out at its "
                "first question %.3f ms, every year (2004 to 2100 counted) %.2f ms\n",
                built / 1000.0, oneYear / 1000.0, everyYear / 1000.0);
    std::string broken;
    for (int line = 0; line < 40000; ++line)
        broken += "2027-01-01 休 元旦 x\n";
    std::size_t problems = 0;
    const double reading
        = averageMicroseconds(20, [&] { problems = readSchedule(broken).errorCount; });
    std::printf("reading %zu broken lines (%zu KB): %.2f ms\n", problems, broken.size() / 1024,
                reading / 1000.0);

    // The 2026 notice with its title, its items alone (their year found from their notes) and
    // those items again and again up to the longest text the dialog reads.
    const std::string notice = (title2026 + items2026).toStdString();
    const std::string items = items2026.toStdString();
    QString longest;
    while (longest.size() < longestNoticeText)
        longest += items2026;
    longest.truncate(longestNoticeText);
    const std::string longestText = longest.toStdString();
    const auto readingCost = [](int repeats, const std::string &text) {
        return averageMicroseconds(repeats, [&text] { readNotice(text, 2026); });
    };
    std::printf("reading a notice: %.1f us with its title, %.1f us its items alone, %.2f ms %lld "
                "characters of them\n",
                readingCost(2000, notice), readingCost(200, items),
                readingCost(20, longestText) / 1000.0, static_cast<long long>(longest.size()));

    // Every covered year, on a schedule that has worked them all out already.
    {
        const WorkdaySchedule schedule(mainland(), {});
        schedule.workdays(schedule.firstCoveredDay(), schedule.lastCoveredDay());
        const HolidayExportOptions options{.firstYear = 2004, .lastYear = 2100};
        const HolidayCalendarWords words = holidayCalendarWords();
        const auto stamp
            = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
        std::size_t days = 0;
        std::size_t bytes = 0;
        const double exporting = averageMicroseconds(10, [&] {
            const std::vector<ExportedDay> exported = exportedDays(schedule, {}, options);
            days = exported.size();
            bytes = holidayCalendar(exported, options, words, stamp).size();
        });
        std::printf("exporting 2004 to 2100 as a calendar file: %.2f ms, %zu days (%zu KB)\n",
                    exporting / 1000.0, days, bytes / 1024);
    }

    constexpr int processes = 9;
    const double fullFirstPaint = medianFirstPaint(processes, "full");
    const double bareFirstPaint = medianFirstPaint(processes, "bare");
    std::printf("process start to first paint: %.1f ms, bare window %.1f ms, ratio %.2f (median of "
                "%d)\n",
                fullFirstPaint, bareFirstPaint, fullFirstPaint / bareFirstPaint, processes);

    // The first windows pay for loading fonts and styles, which both sides share.
    medianStartUp<MainWindow>(3);
    medianStartUp<QMainWindow>(3, bareWindow);
    const double full = medianStartUp<MainWindow>(runs);
    const double bare = medianStartUp<QMainWindow>(runs, bareWindow);
    std::printf("start-up: %.0f us, bare window %.0f us, ratio %.2f (median of %d)\n", full, bare,
                full / bare, runs);

    MainWindow window;
    window.show();
    QCoreApplication::processEvents();

    // Each calculator's first answer, then its answer again and again with its repaint (the
    // median of 201, every click a new answer), before anything else has been asked in this
    // window; the working-day questions at their widest, from 2004-01-01 to 2100-12-31.
    const auto findIn = [&window](const char *name) {
        return window.findChild<QWidget *>(QString::fromLatin1(name));
    };
    const auto type = [&findIn](const char *box, const char *text) {
        static_cast<QLineEdit *>(findIn(box))->setText(QString::fromLatin1(text));
    };
    const std::pair<const char *, const char *> widest[] = {
        {"TextG1", "2004"}, {"TextG2", "1"},   {"TextG3", "1"},     {"Text2G1", "2100"},
        {"Text2G2", "12"},  {"Text2G3", "31"}, {"TextG4", "24000"},
    };
    for (const auto &[box, text] : widest)
        type(box, text);
    for (const Click &click : clicks) {
        static_cast<QAbstractButton *>(findIn(click.selector))->click();
        QCoreApplication::processEvents();
        auto *button = static_cast<QAbstractButton *>(findIn(click.button));
        QWidget *entry = findIn(click.entry);
        alternate(entry, click, true);
        const double first = clickAndPaint(button);
        std::vector<double> again;
        for (int i = 0; i < 201; ++i) {
            alternate(entry, click, i % 2 == 1);
            again.push_back(clickAndPaint(button));
        }
        std::sort(again.begin(), again.end());
        std::printf("click %s with its repaint: %.0f us the first, %.0f us again\n", click.button,
                    first, again[again.size() / 2]);
    }

    auto *clockTimer = window.findChild<QTimer *>(QStringLiteral("Timer1"));
    const double tick = averageMicroseconds(100000, [clockTimer] {
        QTimerEvent event(clockTimer->timerId());
        QCoreApplication::sendEvent(clockTimer, &event);
    });
    std::printf("clock tick: %.2f us\n", tick);

    // The month page of a date entry: built and painted at its first opening, then opened and
    // painted again; the working-day arrangements are read by now.
    static_cast<QAbstractButton *>(findIn("someday"))->click();
    auto *pick = window.findChild<QAbstractButton *>(QStringLiteral("TextB1Pick"));
    const auto openPage = [pick] {
        pick->click();
        QWidget *page = QApplication::activePopupWidget();
        page->repaint();
        page->hide();
    };
    const double firstPage = averageMicroseconds(1, openPage);
    const double warmPage = averageMicroseconds(200, openPage);
    std::printf("the month page: %.2f ms built and painted at its first opening, %.2f ms "
                "opened again\n",
                firstPage / 1000.0, warmPage / 1000.0);

    // Days spread over the calendar's range, so that no answer is the last one again.
    const CalendarDate start = *CalendarDate::fromYmd(1900, 2, 1);
    volatile int sink = 0;
    int step = 0;
    const double toLunar = averageMicroseconds(200000, [&] {
        step = (step + 367) % 73000;
        sink = sink + lunar::fromDate(*start.addDays(step))->day;
    });
    std::vector<LunarDate> lunarDates;
    for (int day = 0; day < 73000; day += 367)
        lunarDates.push_back(*lunar::fromDate(*start.addDays(day)));
    std::size_t next = 0;
    const double fromLunar = averageMicroseconds(200000, [&] {
        next = (next + 1) % lunarDates.size();
        sink = sink + lunar::toDate(lunarDates[next])->day();
    });
    const double festival = averageMicroseconds(200000, [&] {
        step = (step + 7) % 201;
        sink = sink
            + lunar::festivalDay(static_cast<lunar::Festival>(step % lunar::festivalCount),
                                 1900 + step)
                  ->day();
    });
    const double term = averageMicroseconds(200000, [&] {
        step = (step + 7) % 201;
        sink = sink + lunar::solarTermDay(1900 + step, step % lunar::termCount)->day();
    });
    std::printf("a date to the lunar calendar: %.3f us, back: %.3f us, a festival's day: %.3f us, "
                "a term's day: %.3f us\n",
                toLunar, fromLunar, festival, term);
    const CalendarDate last = *CalendarDate::fromYmd(9999, 12, 31);
    const double span = averageMicroseconds(200000, [&] {
        step = (step + 367) % 3600000;
        if (const auto found
            = spanBetween(*start.addDays(step % 73000), *last.addDays(-step), true))
            sink = sink + found->days;
    });
    std::printf("a span in years, months and days: %.3f us\n", span);
    return 0;
}
