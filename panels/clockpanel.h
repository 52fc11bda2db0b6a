#pragma once

#include "dates/calendardate.h"
#include "dates/clock.h"
#include "panels/panel.h"
#include "widgets/dateentry.h"

class QCheckBox;
class OpaqueLabel;
class QPushButton;
class QTimer;

// The clock panel: the system's date, time, weekday and lunar date, refreshed every 100 ms, and
// the independent date that stands for today on a machine whose clock is wrong. It sets the
// working date that the whole program counts from.
class ClockPanel : public Panel
{
    Q_OBJECT

public:
    ClockPanel(const Clock &clock, WorkDate &workDate, ShowMessage showMessage,
               MonthPageSources pages, QWidget *parent = nullptr);

    bool usesIndependentDate() const;
    QPushButton *defaultButton() const override;
    HolidayEntry holidayEntry() override;
    // Shows the clock at once and then every 100 ms.
    void startClock();

signals:
    void ticked();

private:
    void tick();
    void toggleIndependentDate(bool inUse);
    void confirmIndependentDate();
    void showHelp();
    void enterSystemDateMode();
    void reportDateOutOfRange(const LocalTime &reading);

    const Clock &clock;
    WorkDate &workDate;
    const ShowMessage showMessage;
    bool outOfRangeReported = false;
    std::optional<LocalTime> lastReading; // what the lines show

    OpaqueLabel *dateLabel;
    OpaqueLabel *timeLabel;
    OpaqueLabel *weekdayLabel;
    OpaqueLabel *lunarLabel;
    QCheckBox *independentCheck;
    QPushButton *helpButton;
    DateEntry independentDate;
    QPushButton *confirmButton;
    QTimer *timer;
};
