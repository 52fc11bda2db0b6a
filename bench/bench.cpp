// Prints what the window costs: start-up against a bare window, one clock tick, and one click
// of each calculator's button on an entry it accepts.

#include "app/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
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

// What the window is measured against: a menu bar and one label.
void bareWindow(QMainWindow &window)
{
    window.menuBar()->addMenu(QStringLiteral("计算(&C)"));
    window.setCentralWidget(new QLabel(QStringLiteral("现在是："), &window));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    constexpr int runs = 41;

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

    auto *clockTimer = window.findChild<QTimer *>(QStringLiteral("Timer1"));
    const double tick = averageMicroseconds(100000, [clockTimer] {
        QTimerEvent event(clockTimer->timerId());
        QCoreApplication::sendEvent(clockTimer, &event);
    });
    std::printf("clock tick: %.2f us\n", tick);

    const char *const buttons[] = {"CommandB1", "CommandM1", "CommandW1", "CommandH1"};
    for (const char *name : buttons) {
        auto *button = window.findChild<QAbstractButton *>(QString::fromLatin1(name));
        const double click = averageMicroseconds(20000, [button] { button->click(); });
        std::printf("click %s: %.2f us\n", name, click);
    }
    return 0;
}
