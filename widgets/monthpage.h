#pragma once

#include "dates/calendardate.h"
#include "dates/clock.h"

#include <QFrame>

#include <array>
#include <functional>
#include <memory>

class DayCell;
struct DayFonts;
class MonthGrid;
class QLabel;
class QToolButton;
class WorkdaySchedule;

// What a month page shows besides the days themselves: the working date, framed as today, and
// the working-day arrangements, whose days off and make-up working days it marks. The
// arrangements are asked for each time a page opens, and only then.
struct MonthPageSources
{
    WorkDateSource workDate;
    std::function<const WorkdaySchedule &()> schedule;
};

// A month of the calendar to look at and to pick a day from: six weeks from Monday, each day
// with its lunar day or the festivals and solar term it is named for, and its 休 or 班. A popup: a
// click or Enter picks the day and closes it, Esc closes it and picks none; the arrows move by a
// day or a week, Page Up and Page Down by a month, with Ctrl by a year. To screen readers the weeks
// are the rows of a table, each day a cell that says all it shows.
class MonthPage : public QFrame
{
    Q_OBJECT

public:
    static constexpr int cellCount = 42;

    // The parent is the button that opens the page, under which screen readers find it.
    MonthPage(MonthPageSources sources, QWidget *parent);
    ~MonthPage() override;

    // Shows the month of `day`, the focus on that day, under `below`.
    void open(CalendarDate day, const QWidget *below);
    // The month and the lunar months it spans: 2027年2月 农历丙午年腊月—丁未年正月, and
    // （推算） where the month's arrangement is computed.
    QString title() const;

signals:
    void picked(CalendarDate day);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showDay(CalendarDate day);
    void moveByMonths(int months);
    void moveByDays(int days);
    void pick(CalendarDate day);
    DayCell *currentCell() const;

    const MonthPageSources sources;
    const WorkdaySchedule *schedule = nullptr; // while open
    CalendarDate current; // the day the focus is on, which the page shows the month of
    QLabel *monthLabel;
    QLabel *lunarLabel;
    QToolButton *previousYear;
    QToolButton *previousMonth;
    QToolButton *nextMonth;
    QToolButton *nextYear;
    std::unique_ptr<const DayFonts> dayFonts; // the cells' own
    MonthGrid *grid;
    std::array<DayCell *, cellCount> cells;
};
