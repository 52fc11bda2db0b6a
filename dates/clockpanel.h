#pragma once

#include "dates/calendardate.h"
#include "dates/clock.h"
#include "dates/dateentryboxes.h"
#include "dates/message.h"

#include <QGroupBox>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

// The clock panel: the system's date, time and weekday, refreshed every 100 ms, and the
// independent date that stands for today on a machine whose clock is wrong. It keeps the
// working date that the whole program counts from.
class ClockPanel : public QGroupBox
{
    Q_OBJECT

public:
    ClockPanel(const Clock &clock, ShowMessage showMessage, QWidget *parent = nullptr);

    CalendarDate workDate() const { return currentWorkDate; }
    bool usesIndependentDate() const;
    QPushButton *confirmButton() const { return CommandT2; }
    void insertMonthDay(int month, int day);
    // Shows the clock at once and then every 100 ms.
    void startClock();

signals:
    void independentDateToggled(bool inUse);
    void ticked();

private:
    void tick();
    void toggleIndependentDate(bool inUse);
    void confirmIndependentDate();
    void showHelp();
    void enterSystemDateMode();

    const Clock &clock;
    const ShowMessage showMessage;
    CalendarDate currentWorkDate;

    QLabel *LabelT2;
    QLabel *LabelT3;
    QLabel *LabelT4;
    QCheckBox *CheckT1;
    QPushButton *CommandThelp;
    QPushButton *CommandT2;
    DateEntryBoxes independentDate;
    QTimer *Timer1;
};
