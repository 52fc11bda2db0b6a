#pragma once

#include "dates/calendardate.h"
#include "dates/clock.h"
#include "panels/panel.h"
#include "widgets/dateentry.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

// The clock panel: the system's date, time, weekday and lunar date, refreshed every 100 ms, and
// the independent date that stands for today on a machine whose clock is wrong. It keeps the
// working date that the whole program counts from, and says when it changes.
class ClockPanel : public Panel
{
    Q_OBJECT

public:
    ClockPanel(const Clock &clock, ShowMessage showMessage, QWidget *parent = nullptr);

    CalendarDate workDate() const { return currentWorkDate; }
    bool usesIndependentDate() const;
    QPushButton *defaultButton() const override;
    bool acceptsHoliday() const override;
    DateEntry *holidayEntry() override;
    // Shows the clock at once and then every 100 ms.
    void startClock();

signals:
    void ticked();
    void workDateChanged();

private:
    void tick();
    void toggleIndependentDate(bool inUse);
    void confirmIndependentDate();
    void showHelp();
    void enterSystemDateMode();
    void setWorkDate(CalendarDate date);
    void reportDateOutOfRange(const LocalTime &reading);

    const Clock &clock;
    const ShowMessage showMessage;
    CalendarDate currentWorkDate;
    bool outOfRangeReported = false;
    std::optional<CalendarDate> lunarLabelDate; // the system date the lunar line shows

    QLabel *dateLabel;
    QLabel *timeLabel;
    QLabel *weekdayLabel;
    QLabel *lunarLabel;
    QCheckBox *independentCheck;
    QPushButton *helpButton;
    DateEntry independentDate;
    QPushButton *confirmButton;
    QTimer *timer;
};
